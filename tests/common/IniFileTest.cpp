/*
 * Tests IniFile on files as written on Windows. Lookups ignore case, while listings keep the
 * file's spelling and order. Values are trimmed and unquoted, and typed reads fall back to the
 * given default. Changes stay in memory until UpdateFile writes CRLF text, and most writing tests
 * reload the file with a second IniFile to show memory and disk agree. Fixtures pin odd inputs
 * such as signatures, zero bytes and line breaks inside values.
 */
#include "common/IniFile.h"

#include <gtest/gtest.h>

#include <chrono>

#include "../support/TempFolder.h"

namespace vm {
namespace {

// VESPERMOOR_FIXTURES has to expand to a string literal, because it is joined to the path at
// compile time.
const std::string kWindows = VESPERMOOR_FIXTURES "/ini/windows_made.ini";

TEST(IniFile, ReadsAFileAsWindowsWroteIt) {
  IniFile ini(kWindows);
  // The literal is split after \xF1 because a hex escape takes every following hex digit, and the
  // "a" would otherwise join it.
  EXPECT_EQ(ini.ReadString("datos", "nombre", ""),
            "Castillo de la Monta\xF1"
            "a");
  EXPECT_EQ(ini.ReadInteger("DATOS", "Nivel", 1), 3);    // the first of two equal keys wins
  EXPECT_EQ(ini.ReadInteger("Datos", "Version", 1), 2);  // blanks around the value are trimmed
  EXPECT_EQ(ini.ReadString("Datos", "Falta", "def"), "def");
  EXPECT_EQ(ini.ReadString("NoSection", "Nombre", "def"), "def");
  EXPECT_EQ(ini.ReadString("Jugadores", "Titulo", ""), "  con blancos  ");  // quotes removed
}

TEST(IniFile, TypedReads) {
  IniFile ini(kWindows);
  // The last argument is the decimal separator. MultX1 parses only with ',', so reading it with
  // '.' returns its default of 9.
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Planos", "MultX1", 9, ','), 0.25);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Planos", "MultX2", 2.0 / 4, ','), 0.5);  // dot is no number here
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Planos", "MultX2", 9, '.'), 0.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Planos", "MultX1", 9, '.'), 9);
  EXPECT_EQ(ini.ReadInteger("Planos", "MultZ1", 0), -1);
  EXPECT_EQ(ini.ReadInteger("Jugadores", "X1", 0), 64);
  EXPECT_EQ(ini.ReadInteger("Jugadores", "Y1", 0), 32);
  // Nombre holds text rather than an integer, so the default comes back.
  EXPECT_EQ(ini.ReadInteger("Datos", "Nombre", -5), -5);

  struct Caso {
    const char* clave;
    bool defecto;
    bool esperado;
  };
  // ADerechas3 returns whichever default is passed, so its value is not read as a boolean.
  // ADerechas9 is absent. X1, which reads as the integer 64, counts as true.
  const Caso booleanos[] = {{"ADerechas1", true, false}, {"ADerechas2", false, true},
                            {"ADerechas3", true, true},  {"ADerechas3", false, false},
                            {"ADerechas9", true, true},  {"X1", false, true}};
  for (const auto& c : booleanos) {
    EXPECT_EQ(ini.ReadBool("Jugadores", c.clave, c.defecto), c.esperado) << c.clave << c.defecto;
  }
}

TEST(IniFile, ListsSectionsAndKeysInFileOrder) {
  IniFile ini(kWindows);
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Datos", "planos", "Jugadores"}));
  // The lookup ignores case, but keys come back as spelled in the file, and the duplicated Nivel
  // is listed once, in its first spelling.
  EXPECT_EQ(ini.ReadSection("DATOS"), (std::vector<std::string>{"Nombre", "NIVEL", "version"}));
  EXPECT_TRUE(ini.ReadSection("Falta").empty());
  EXPECT_TRUE(ini.SectionExists("PLANOS"));
  EXPECT_FALSE(ini.SectionExists("Falta"));
  EXPECT_TRUE(ini.ValueExists("jugadores", "adErechas2"));
  EXPECT_FALSE(ini.ValueExists("jugadores", "ADerechas9"));
}

TEST(IniFile, CaseInsensitiveNamesIncludeAccentedLetters) {
  test::TempFolder t;
  IniFile ini(t.Write("l.ini", "[Espa\xF1ol]\r\nA\xD1O=1\r\n"));
  // Section and key both match although they differ from the file only in the case of non-ASCII
  // single-byte letters.
  EXPECT_EQ(ini.ReadInteger("ESPA\xD1OL", "a\xF1o", 0), 1);
}

TEST(IniFile, WritesKeepOrderUseCrlfAndReplaceInPlace) {
  test::TempFolder t;
  const std::string ruta = t.Write("Config.ini", test::TempFolder::Read(kWindows));
  IniFile ini(ruta);
  ini.WriteInteger("datos", "nivel", 5);     // replaces the first NIVEL, drops its duplicate
  ini.WriteString("Datos", "Autor", "Zoe");  // new key at the end of its section
  ini.WriteFloat("Planos", "MultX2", 0.5, ',');
  ini.WriteBool("Nueva", "Estrellas", true);
  ini.WriteBool("Nueva", "Nuves", false);
  ASSERT_TRUE(ini.UpdateFile());

  const std::string texto = test::TempFolder::Read(ruta);
  // The first line break must be CRLF; the loop below checks every other one.
  EXPECT_EQ(texto.find("\n"), texto.find("\r\n") + 1);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\n') {
      ASSERT_EQ(texto[i - 1], '\r') << i;
    }
  }
  const auto pos = [&](const char* trozo) { return texto.find(trozo); };
  EXPECT_NE(pos("NIVEL=5\r\n"), std::string::npos);
  EXPECT_EQ(pos("Nivel=9"), std::string::npos);
  EXPECT_LT(pos("[Datos]"), pos("NIVEL=5"));
  EXPECT_LT(pos("NIVEL=5"), pos("version=2"));
  EXPECT_LT(pos("version=2"), pos("Autor=Zoe"));
  EXPECT_LT(pos("Autor=Zoe"), pos("[planos]"));
  // WriteFloat with ',' writes the comma, the form ReadFloat accepts when given ','.
  EXPECT_NE(pos("MultX2=0,5\r\n"), std::string::npos);
  EXPECT_LT(pos("[Jugadores]"), pos("[Nueva]"));
  EXPECT_NE(pos("Estrellas=1\r\nNuves=0\r\n"), std::string::npos);
  // Comment lines from the original file survive the rewrite.
  EXPECT_NE(pos("; Written by the stage editor on Windows"), std::string::npos);

  IniFile otra(ruta);
  EXPECT_EQ(otra.ReadString("Datos", "Nombre", ""),
            "Castillo de la Monta\xF1"
            "a");
  EXPECT_EQ(otra.ReadInteger("Datos", "Nivel", 0), 5);
  EXPECT_DOUBLE_EQ(otra.ReadFloat("Planos", "MultX2", 0, ','), 0.5);
  EXPECT_TRUE(otra.ReadBool("Nueva", "Estrellas", false));
  EXPECT_EQ(otra.ReadSections(),
            (std::vector<std::string>{"Datos", "planos", "Jugadores", "Nueva"}));
}

TEST(IniFile, EraseSectionAndDeleteKey) {
  test::TempFolder t;
  const std::string ruta = t.Write("e.ini", test::TempFolder::Read(kWindows));
  IniFile ini(ruta);
  ini.EraseSection("PLANOS");
  // Both lookups ignore case, and DeleteKey on a missing section changes nothing and does not make
  // UpdateFile fail.
  ini.DeleteKey("Datos", "nivel");  // both copies go
  ini.DeleteKey("Falta", "x");
  ASSERT_TRUE(ini.UpdateFile());
  IniFile otra(ruta);
  EXPECT_FALSE(otra.SectionExists("Planos"));
  EXPECT_FALSE(otra.ValueExists("Datos", "Nivel"));
  EXPECT_TRUE(otra.ValueExists("Datos", "Version"));
}

TEST(IniFile, MalformedLinesStayOnTheirOwnLine) {
  test::TempFolder t;
  // Each line tests one recovery. A key before any section creates no section, loose text is
  // skipped, and "[Abierta" without ']' still opens a section. "[B]]" is section B, a bare '\n'
  // ends a line, and only the first '=' splits key from value. A zero byte also ends a line and is
  // dropped from Texto.
  const std::string texto =
      std::string("sinseccion=1\r\n[A]\r\ntexto suelto\r\nk=1\r\n[Abierta\r\nz=2\r\n") +
      "[B]]\r\ny=3\r\n[C]\nx = 4 = 5\n" + std::string(1, '\0') + "w=6\r\n";
  IniFile ini(t.Write("roto.ini", texto));
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A", "Abierta", "B", "C"}));
  EXPECT_EQ(ini.ReadInteger("A", "k", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Abierta", "z", 0), 2);
  EXPECT_EQ(ini.ReadInteger("B", "y", 0), 3);
  EXPECT_EQ(ini.ReadString("C", "x", ""), "4 = 5");
  EXPECT_EQ(ini.ReadInteger("C", "w", 0), 6);
  EXPECT_EQ(ini.Texto().find('\0'), std::string::npos);
}

TEST(IniFile, OpenSectionAfterASignatureEndsWithItsLine) {
  // Found by fuzzing: behind a UTF-8 signature (then with zero bytes before it, then twice), an
  // open first section took the next line into its name, and the name's line break wrote a
  // different file.
  struct Caso {
    const char* fichero;
    const char* seccion;
    const char* clave;
    int valor;
    const char* siguiente;
  };
  const Caso casos[] = {{"signature_open_section.ini", "Datn = 2", "Nivel", 9, "plaechas3=si"},
                        {"signature_after_zeros.ini", "Da!oa",
                         "N\xB7\xB2"
                         "EL",
                         4, nullptr},
                        {"signature_twice.ini", "DaMMM9", "Nuves", 1, "Fondo1"}};
  for (const Caso& c : casos) {
    const IniFile ini(std::string(VESPERMOOR_FIXTURES "/ini/") + c.fichero);
    std::vector<std::string> secciones{c.seccion};
    if (c.siguiente) secciones.emplace_back(c.siguiente);
    EXPECT_EQ(ini.ReadSections(), secciones) << c.fichero;
    EXPECT_EQ(ini.ReadInteger(c.seccion, c.clave, 0), c.valor) << c.fichero;
    // Texto must begin with exactly '[', the name, ']' and CRLF, which is the name's length plus 4
    // characters. This shows no signature bytes are kept and the name ends on its own line.
    EXPECT_EQ(ini.Texto().substr(0, std::string(c.seccion).size() + 4),
              "[" + std::string(c.seccion) + "]\r\n")
        << c.fichero;
  }
}

TEST(IniFile, WrittenValuesReadTheSameBeforeAndAfterTheFile) {
  // Found by fuzzing: a line break inside a value wrote a key of its own into the file.
  struct Caso {
    std::string escrito;
    std::string leido;
  };
  // A written value is cut at its first CR, LF or zero byte, then trimmed of blanks and of
  // enclosing double quotes. So "\r\nInyectada=1" leaves an empty value.
  const Caso casos[] = {{"uno\r\nInyectada=1", "uno"},
                        {"dos\nInyectada=1", "dos"},
                        {std::string("tres\0Inyectada=1", 16), "tres"},
                        {"\r\nInyectada=1", ""},
                        {"  con blancos\t", "con blancos"},
                        {" \"entre comillas\" ", "entre comillas"}};
  test::TempFolder t;
  const std::string ruta = t.Path() + "/valores.ini";
  {
    IniFile ini(ruta);
    for (const Caso& c : casos) {
      ini.WriteString("S", "Clave", c.escrito);
      EXPECT_EQ(ini.ReadString("S", "Clave", "-"), c.leido) << c.escrito;
      // Each case is also kept under its own key, K plus the case's index taken by pointer
      // difference, so it can be checked after the reload.
      ini.WriteString("S", "K" + std::to_string(&c - casos), c.escrito);
    }
    ASSERT_TRUE(ini.UpdateFile());
  }
  const IniFile otra(ruta);
  for (const Caso& c : casos) {
    EXPECT_EQ(otra.ReadString("S", "K" + std::to_string(&c - casos), "-"), c.leido) << c.escrito;
  }
  // No cut-off tail became a key of its own in the file.
  EXPECT_FALSE(otra.ValueExists("S", "Inyectada"));

  // The fixture the finding came from, copied key by key, has the same keys when read back.
  const IniFile windows(kWindows);
  IniFile copia(t.Path() + "/copia.ini");
  // The copy goes through ReadString and WriteString, so a value that wrote extra lines would show
  // up as extra keys in the reloaded listing.
  for (const std::string& seccion : windows.ReadSections()) {
    for (const std::string& clave : windows.ReadSection(seccion)) {
      copia.WriteString(seccion, clave, windows.ReadString(seccion, clave, ""));
    }
  }
  ASSERT_TRUE(copia.UpdateFile());
  const IniFile releida(t.Path() + "/copia.ini");
  EXPECT_EQ(releida.ReadSections(), windows.ReadSections());
  for (const std::string& seccion : windows.ReadSections()) {
    EXPECT_EQ(releida.ReadSection(seccion), windows.ReadSection(seccion)) << seccion;
  }
}

TEST(IniFile, QuotesInsideBlanksReadTheSameWrittenAndReloaded) {
  const IniFile fichero(VESPERMOOR_FIXTURES "/ini/quotes_inside_blanks.ini");
  struct Caso {
    const char* clave;
    const char* leido;
    const char* copiado;
  };
  // Read from the file, blanks and quotes are kept when the quotes sit inside the blanks. Written
  // back, the same text is trimmed and then unquoted, and the reload matches the in-memory copy.
  const Caso casos[] = {{"Comillas", " \"a\" ", "a"},
                        {"Simples", " 'b' ", "b"},
                        {"Blancos", "  c  ", "c"},
                        {"Vacio", " ", ""}};
  test::TempFolder t;
  IniFile copia(t.Path() + "/copia.ini");
  for (const Caso& c : casos) {
    EXPECT_EQ(fichero.ReadString("Textos", c.clave, "-"), c.leido) << c.clave;
    copia.WriteString("Textos", c.clave, fichero.ReadString("Textos", c.clave, "-"));
    EXPECT_EQ(copia.ReadString("Textos", c.clave, "-"), c.copiado) << c.clave;
  }
  ASSERT_TRUE(copia.UpdateFile());
  const IniFile releida(t.Path() + "/copia.ini");
  for (const Caso& c : casos) {
    EXPECT_EQ(releida.ReadString("Textos", c.clave, "-"), c.copiado) << c.clave;
  }
}

TEST(IniFile, RewritingEveryKeyOfABigFileKeepsSpellingAndStaysQuick) {
  // Writing a key used to walk every key of its section: a language file's few hundred texts,
  // written back one by one, cost a square of that; here it would take minutes.
  constexpr int kClaves = 20000;
  // The file has 20000 keys plus a differently spelled repeat of Clave7, and every key is
  // rewritten with a lower-case name. The 20-second bound catches writes whose cost grows with the
  // number of keys.
  std::string texto = "[Mensajes]\r\n";
  for (int i = 0; i < kClaves; ++i)
    texto += "Clave" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  texto += "CLAVE7=repetida\r\n";
  test::TempFolder t;
  IniFile ini(t.Write("grande.ini", texto));
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < kClaves; ++i) {
    ini.WriteInteger("mensajes", "clave" + std::to_string(i), -i);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
  const std::string escrito = ini.Texto();
  // Clave0 is written as -0, which prints as 0.
  EXPECT_NE(escrito.find("[Mensajes]\r\nClave0=0\r\nClave1=-1\r\n"), std::string::npos);
  EXPECT_NE(escrito.find("Clave7=-7\r\n"), std::string::npos);
  EXPECT_EQ(escrito.find("repetida"), std::string::npos);  // the repeat of a written key goes
  EXPECT_EQ(escrito.find("clave"), std::string::npos);     // the file's spelling stays
  // The repeat is gone, which leaves exactly kClaves keys.
  EXPECT_EQ(ini.ReadSection("Mensajes").size(), static_cast<std::size_t>(kClaves));
}

TEST(IniFile, MissingFileStartsEmptyAndIsCreated) {
  test::TempFolder t;
  IniFile ini(t / "Nuevo.ini");
  EXPECT_TRUE(ini.ReadSections().empty());
  EXPECT_EQ(ini.ReadInteger("Datos", "Nivel", 1), 1);
  ini.WriteString("Datos", "Nombre", "Fase");
  ASSERT_TRUE(ini.UpdateFile());
  // The new file holds only the section and the key, each line ending in CRLF.
  EXPECT_EQ(test::TempFolder::Read(t / "Nuevo.ini"), "[Datos]\r\nNombre=Fase\r\n");
}

TEST(IniFile, FailedWriteIsReportedAndLeavesNothingBehind) {
  test::TempFolder t;
  IniFile ini(t / "no-such-folder/x.ini");
  ini.WriteString("a", "b", "c");
  EXPECT_FALSE(ini.UpdateFile());
  // IniFile is pointed at the temporary folder itself: UpdateFile must fail and leave the folder
  // in place.
  IniFile carpeta(t.Path());  // a folder is not a file
  carpeta.WriteString("a", "b", "c");
  EXPECT_FALSE(carpeta.UpdateFile());
  EXPECT_TRUE(std::filesystem::is_directory(t.Path()));
}

}  // namespace
}  // namespace vm
