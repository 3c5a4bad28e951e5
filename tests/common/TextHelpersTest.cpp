#include "common/TextHelpers.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vm {
namespace {

TEST(TextHelpers, Reemplazar) {
  struct Caso {
    const char* patron;
    const char* reemplazo;
    const char* texto;
    const char* esperado;
  };
  const Caso casos[] = {
      {" ", "%20", "a b c", "a%20b%20c"},
      {"x", "x", "xxx", "xxx"},  // equal pattern and replacement: unchanged
      {"", "y", "abc", "abc"},   // an empty pattern matches nothing
      {"aa", "a", "aaaa", "a"},  // searching again from the start joins new pairs
      {"ab", "a", "abbb", "a"},
      {"ab", "", "aabb", ""},
      {"q", "r", "", ""},
      {"ab", "xaby", "ab-ab", "xaby-xaby"},  // replacement holding the pattern still ends
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Reemplazar(c.patron, c.reemplazo, c.texto), c.esperado)
        << c.patron << " in " << c.texto;
  }
}

TEST(TextHelpers, CodificarURLEscapesOnlyBlanksAndHashes) {
  EXPECT_EQ(CodificarURL("a b#c"), "a%20b*c");
  EXPECT_EQ(CodificarURL("n=1&x=%"), "n=1&x=%");
  EXPECT_EQ(CodificarURL("  "), "%20%20");
}

TEST(TextHelpers, RecortarTakesOnlyTheGivenBlanksAtEitherEnd) {
  struct Caso {
    std::string_view texto;
    const char* blancos;
    const char* esperado;
  };
  const Caso casos[] = {
      {" \t a b \r\n", " \t\r\n", "a b"},  // blanks inside stay
      {"   ", " \t\r\n", ""},
      {"", " ", ""},
      {"\ta\t", " ", "\ta\t"},  // only the characters asked for
      {"xxaxx", "x", "a"},
      {std::string_view("  ab  cd", 5), " ", "ab"},  // a view ends where it ends, not at a zero
  };
  for (const auto& c : casos) EXPECT_EQ(Recortar(c.texto, c.blancos), c.esperado) << c.texto;
  EXPECT_EQ(Recortar(" \r\nlinea\r\n"), "linea");  // line ends are blanks by default
}

TEST(TextHelpers, CentrarAndAlinearDerecha) {
  struct Caso {
    const char* texto;
    int ancho;
    const char* centrado;
    const char* derecha;
  };
  const Caso casos[] = {
      {"abc", 6, "  abc ", "   abc"},  // 1.5 blanks round to 2
      {"abc", 5, " abc ", "  abc"},
      {"abcd", 7, "  abcd ", "   abcd"},  // 1.5 again
      {"ab", 7, "  ab   ", "     ab"},    // 2.5 rounds to 2, the even neighbour
      {"abcdefghij", 6, "bcdefg", "abcdef"},
      {"abcdefg", 6, "abcdef", "abcdef"},  // position 0.5 rounds to 0, counted as 1
      {"abcdef", 3, "bcd", "abc"},
      {"abc", 3, "abc", "abc"},
      {"", 3, "   ", "   "},
      {"abc", 0, "", ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Centrar(c.texto, c.ancho), c.centrado) << c.texto << "/" << c.ancho;
    EXPECT_EQ(AlinearDerecha(c.texto, c.ancho), c.derecha) << c.texto << "/" << c.ancho;
  }
}

TEST(TextHelpers, WireCharacterAvoidsControlBytes) {
  struct Caso {
    int numero;
    int codigo;
    int devuelto;
  };
  const Caso casos[] = {{0, 250, 0},   {9, 251, 9},     {10, 252, 10},   {13, 253, 13},
                        {30, 254, 30}, {31, 255, 31},   {-13, 253, 13},  {1, 1, 1},
                        {65, 65, 65},  {249, 249, 249}, {300, 249, 249}, {-5000, 249, 249}};
  for (const auto& c : casos) {
    const std::string caracter = NumeroACaracter(c.numero);
    ASSERT_EQ(caracter.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(caracter[0]), c.codigo) << c.numero;
    EXPECT_EQ(CaracterANumero(caracter), c.devuelto) << c.numero;
  }
  for (int n = 0; n < 250; ++n) {
    const char c = NumeroACaracter(n)[0];
    EXPECT_TRUE(c != 0 && c != '\t' && c != '\n' && c != '\r') << n;
    EXPECT_EQ(CaracterANumero(c), n);
  }
}

}  // namespace
}  // namespace vm
