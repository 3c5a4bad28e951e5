#include "stage/ObjectMapFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vm {

// In vm itself so that comparisons of vectors find them.
bool operator==(const ObjectLine& a, const ObjectLine& b) {
  return a.X == b.X && a.Y == b.Y && a.Columnas == b.Columnas && a.Filas == b.Filas && a.Z == b.Z &&
         a.Imagen == b.Imagen && a.Tipo == b.Tipo && a.VelocidadAnim == b.VelocidadAnim &&
         a.Plano == b.Plano && a.Alpha == b.Alpha && a.TipoDraw == b.TipoDraw;
}

std::ostream& operator<<(std::ostream& os, const ObjectLine& o) { return os << WriteObjectLine(o); }

namespace {

ObjectLine Objeto(std::int32_t x, std::int32_t y, std::int32_t columnas, std::int32_t filas,
                  std::int32_t z, std::string imagen, std::int16_t tipo,
                  std::int16_t velocidadAnim = 0, std::int16_t plano = 0, std::int16_t alpha = 255,
                  std::int16_t tipoDraw = 0) {
  return {x, y, columnas, filas, z, std::move(imagen), tipo, velocidadAnim, plano, alpha, tipoDraw};
}

// The loader's two steps over one line: the head, then (when the image is usable) the tail.
struct Lectura {
  bool cabeza = false;
  bool cola = false;
  ObjectLine objeto;
};

Lectura Leer(std::string_view linea) {
  Lectura lectura;
  LineFields campos(linea);
  lectura.cabeza = ReadObjectHead(campos, lectura.objeto);
  if (lectura.cabeza) lectura.cola = ReadObjectTail(campos, lectura.objeto);
  return lectura;
}

TEST(ObjectMapFile, ObjectLinesThatLoad) {
  struct Caso {
    const char* linea;
    ObjectLine esperado;
  };
  const Caso casos[] = {
      // Seven fields, as older editors wrote them: the last four take their defaults.
      {"10,20,3,4,5,suelo.png,2,", Objeto(10, 20, 3, 4, 5, "suelo.png", 2)},
      {"10,20,3,4,5,suelo.png,2,\r", Objeto(10, 20, 3, 4, 5, "suelo.png", 2)},
      {"-10,-20,1,1,-3,a.png,1,150,2,", Objeto(-10, -20, 1, 1, -3, "a.png", 1, 150, 2)},
      {"1,2,3,4,5,b.png,6,7,8,9,10,", Objeto(1, 2, 3, 4, 5, "b.png", 6, 7, 8, 9, 10)},
      // Fields after the eleventh belong to later versions and are ignored.
      {"1,2,3,4,5,b.png,6,7,8,9,10,11,zz,", Objeto(1, 2, 3, 4, 5, "b.png", 6, 7, 8, 9, 10)},
      // Blanks after the last comma are not a field.
      {"1,2,3,4,5,b.png,6,  \t", Objeto(1, 2, 3, 4, 5, "b.png", 6)},
      {" 7,$10,  2,0x3,+4,c.png,1,", Objeto(7, 16, 2, 3, 4, "c.png", 1)},
      {"2147483647,-2147483648,1,1,0,d.png,0,",
       Objeto(2147483647, -2147483648, 1, 1, 0, "d.png", 0)},
      // 16-bit fields keep the low 16 bits of a 32-bit number.
      {"0,0,1,1,0,e.png,65537,70000,-1,65535,32768,",
       Objeto(0, 0, 1, 1, 0, "e.png", 1, 4464, -1, -1, -32768)},
      // The image name is verbatim: blanks, Latin-1 bytes, even nothing.
      {"0,0,1,1,0, \xC1rbol \xF1o.png,0,", Objeto(0, 0, 1, 1, 0, " \xC1rbol \xF1o.png", 0)},
      {"0,0,1,1,0,,0,", Objeto(0, 0, 1, 1, 0, "", 0)},
  };
  for (const auto& c : casos) {
    const Lectura lectura = Leer(c.linea);
    EXPECT_TRUE(lectura.cabeza && lectura.cola) << c.linea;
    EXPECT_EQ(lectura.objeto, c.esperado) << c.linea;
  }
}

TEST(ObjectMapFile, ObjectLinesThatFail) {
  struct Caso {
    const char* linea;
    bool cabeza;  // the head still reads, so a missing image can skip the line before its tail
  };
  const Caso casos[] = {
      {"", false},
      {"10,20,3,4,5,suelo.png", false},             // image without its comma
      {"10,20,3,4,5,suelo.png,2", true},            // Tipo without its comma
      {"10,20,3,4,5,suelo.png,2,0,0,255,0", true},  // last optional field without its comma
      {"10,20,3,4,5,suelo.png,2,0,0,255", true},
      {"x,20,3,4,5,suelo.png,2,", false},
      {",20,3,4,5,suelo.png,2,", false},
      {"10,20,3,4,1.5,suelo.png,2,", false},
      {"2147483648,20,3,4,5,suelo.png,2,", false},
      {"10,-2147483649,3,4,5,suelo.png,2,", false},
      {"10,20,99999999999,4,5,suelo.png,2,", false},
      {"10,20,3,4,5,suelo.png,muro,", true},
      {"10,20,3,4,5,suelo.png,4294967296,", true},  // past 32 bits even for a 16-bit field
      {"10,20,3,4,5,suelo.png,2,rapido,", true},
      {"10,20,3,4,5,suelo.png,2,0,0,,0,", true},
  };
  for (const auto& c : casos) {
    const Lectura lectura = Leer(c.linea);
    EXPECT_EQ(lectura.cabeza, c.cabeza) << c.linea;
    EXPECT_FALSE(lectura.cabeza && lectura.cola) << c.linea;
    if (c.cabeza) {
      EXPECT_EQ(lectura.objeto.Imagen, "suelo.png") << c.linea;
    }
  }
}

TEST(ObjectMapFile, VersionIsTheFirstNumberOfTheFirstLine) {
  struct Caso {
    const char* linea;
    std::optional<std::int32_t> version;
  };
  const Caso casos[] = {
      {"15", 15},
      {"15,", 15},
      {"  13 Vespermoor", 13},
      {"15\r", 15},
      {"$0F,", 15},
      {"-1", -1},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"v15", std::nullopt},
      {"15a", std::nullopt},
      {"1.5", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(ReadMapVersion(c.linea), c.version) << c.linea;
}

TEST(ObjectMapFile, WorldPositionIsRoundedToNearest) {
  struct Caso {
    double x;
    double y;
    const char* esperado;
  };
  const double infinito = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {10.4, 10.6, "10,11,"},
      {10.5, 11.5, "10,12,"},  // ties to even
      {-0.5, -1.5, "0,-2,"},
      {-2.6, 3.0, "-3,3,"},
      {1e12, -1e12, "2147483647,-2147483648,"},
      {infinito, std::nan(""), "2147483647,0,"},
  };
  const ObjectLine resto = Objeto(999, 999, 2, 3, 4, "f.png", 5, 6, 1, 128, 2);
  for (const auto& c : casos) {
    EXPECT_EQ(WriteObjectLine(c.x, c.y, resto),
              std::string(c.esperado) + "2,3,4,f.png,5,6,1,128,2,")
        << c.x << " " << c.y;
  }
}

TEST(ObjectMapFile, SplitsLinesEndedByCrlfOrLf) {
  using Lineas = std::vector<std::string_view>;
  EXPECT_EQ(SplitLines("a,\r\nb,\r\n"), (Lineas{"a,", "b,"}));
  EXPECT_EQ(SplitLines("a,\nb,"), (Lineas{"a,", "b,"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n\nb\n"), (Lineas{"a", "", "", "b"}));
  EXPECT_EQ(SplitLines("\r\n"), (Lineas{""}));
  EXPECT_EQ(SplitLines(""), Lineas{});
}

// A whole mapa.pmg as the stage loader walks it: version, game kind skipped, objects, blank
// lines skipped.
struct Mapa {
  std::optional<std::int32_t> version;
  std::vector<ObjectLine> objetos;
  bool correcto = true;
};

Mapa LeerMapa(std::string_view texto) {
  Mapa mapa;
  const auto lineas = SplitLines(texto);
  if (lineas.empty()) return mapa;
  mapa.version = ReadMapVersion(lineas[0]);
  for (std::size_t i = 2; i < lineas.size(); ++i) {
    if (IsBlankLine(lineas[i])) continue;
    const Lectura lectura = Leer(lineas[i]);
    mapa.correcto = mapa.correcto && lectura.cabeza && lectura.cola;
    mapa.objetos.push_back(lectura.objeto);
  }
  return mapa;
}

std::string EscribirMapa(const Mapa& mapa) {
  std::string texto = WriteMapHeader(*mapa.version, "Vespermoor");
  for (const auto& objeto : mapa.objetos) {
    texto += WriteObjectLine(objeto);
    texto += "\r\n";
  }
  return texto;
}

TEST(ObjectMapFile, WriteReadRoundTripIsExact) {
  const std::string archivo =
      "15\r\n"
      "Vespermoor\r\n"
      "0,448,20,1,0,suelo.png,0,0,0,255,0,\r\n"
      "-64,-32,1,1,-5,nube \xE9t\xE9.png,1,120,3,128,2,\r\n"
      "100,200,2,3,7,\xC7o\xF1o.bmp,6,0,5,0,1,\r\n";
  EXPECT_EQ(WriteMapHeader(15, "Vespermoor"), "15\r\nVespermoor\r\n");

  const Mapa mapa = LeerMapa(archivo);
  ASSERT_TRUE(mapa.correcto);
  EXPECT_EQ(mapa.version, 15);
  ASSERT_EQ(mapa.objetos.size(), 3u);
  EXPECT_EQ(mapa.objetos[1], Objeto(-64, -32, 1, 1, -5, "nube \xE9t\xE9.png", 1, 120, 3, 128, 2));
  EXPECT_EQ(EscribirMapa(mapa), archivo);

  // The same file with LF ends and blank lines among the objects reads the same.
  std::string conLf;
  for (const char c : archivo) {
    if (c != '\r') conLf += c;
  }
  conLf.insert(conLf.find("-64"), "\n  \n");
  const Mapa desdeLf = LeerMapa(conLf);
  EXPECT_TRUE(desdeLf.correcto);
  EXPECT_EQ(desdeLf.objetos, mapa.objetos);
  EXPECT_EQ(EscribirMapa(desdeLf), archivo);
}

}  // namespace
}  // namespace vm
