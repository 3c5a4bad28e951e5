/*
 * Tests the language texts: the stored form used in .lng files, where | separates lines and @ ends
 * a value, with LngATexto and TextoALng converting each way. It also covers charset names, the
 * built-in Spanish texts and window captions, and loading, saving and listing language files. A
 * Language starts with the built-in texts. Load first goes back to those, then takes each key the
 * file has, so missing keys keep the built-in text. Saving writes every key in stored form, keeps
 * an existing Idioma section and takes captions either from a given list or from the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../support/TempFolder.h"
#include "common/IniFile.h"
#include "game/Language.h"

namespace vm {
namespace {

// The fixture folder comes from the VESPERMOOR_FIXTURES macro.
const std::string kFixtures = std::string(VESPERMOOR_FIXTURES) + "/languages/";

// LngATexto drops the last character, which should be @, turns each bar into \r and drops blanks
// and tabs right after a bar. Without @, the last real letter is lost: "sin arroba" gives "sin
// arrob".
TEST(LanguageStoredForm, StoredToText) {
  struct Caso {
    const char* almacenado;
    const char* texto;
  };
  const Caso casos[] = {
      {"aceptar@", "aceptar"},
      {"no se encuentra el fichero @", "no se encuentra el fichero "},  // the @ keeps the blank
      {"uno|   dos@", "uno\rdos"},                                      // blanks after a bar go
      {"uno   |dos@", "uno   \rdos"},                                   // blanks before it stay
      {"uno||dos@", "uno\r\rdos"},
      {"a|b|c@", "a\rb\rc"},
      {"sin arroba", "sin arrob"},  // written by hand without @: the last letter is lost
      {"|@", "\r"},
      {"@", ""},
      {"", ""},
      {"contrase\xF1"
       "a|\xBF s\xED ?@",
       "contrase\xF1"
       "a\r\xBF s\xED ?"},
      {"fin|  \t @", "fin\r"},
  };
  for (const auto& c : casos) EXPECT_EQ(LngATexto(c.almacenado), c.texto) << c.almacenado;
}

// TextoALng turns \r into a bar, drops blanks after a break and appends @. Trailing blanks go only
// on lines after a break, so "fichero " keeps its own.
TEST(LanguageStoredForm, TextToStored) {
  struct Caso {
    const char* texto;
    const char* almacenado;
  };
  const Caso casos[] = {
      {"aceptar", "aceptar@"},
      {"fichero ", "fichero @"},
      {"uno\rdos", "uno|dos@"},
      {"uno\r   dos", "uno|dos@"},
      {"uno\r\rdos", "uno||dos@"},  // an empty line stays
      {"uno\r\tdos ", "uno|dos@"},  // the last line loses its trailing blanks too
      {"", "@"},
      {"\xBF desea salir del juego ?", "\xBF desea salir del juego ?@"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoALng(c.texto), c.almacenado) << c.texto;
}

// After a break, reading keeps only 999 of the 1200 characters, while writing keeps 1000.
TEST(LanguageStoredForm, OnlyAThousandCharactersFollowALineBreak) {
  const std::string largo(1200, 'x');
  EXPECT_EQ(LngATexto("a|" + largo + "@"), "a\r" + std::string(999, 'x'));
  EXPECT_EQ(TextoALng("a\r" + largo), "a|" + std::string(1000, 'x') + "@");
}

// Every built-in stored text round-trips exactly, except m26a and m105. Those lose blanks next to
// a later line, as the two expected results below show.
TEST(LanguageStoredForm, BuiltInTextsSurviveTheRoundTripSaveForBlanksAroundLaterLines) {
  for (const auto& t : BuiltinTexts()) {
    const std::string clave = t.Key;
    if (clave == "m26a" || clave == "m105") continue;
    EXPECT_EQ(TextoALng(LngATexto(t.Stored)), t.Stored) << t.Key;
  }
  const Language es;
  EXPECT_EQ(TextoALng(es.Texto("m26a")),
            "la version del juego no coincide.|el servidor tiene la version@");
  EXPECT_EQ(TextoALng(es.Mensaje(105)),
            "est\xE1 intentando entrar un jugador con el nombre %d |pero ese nombre ya existe en "
            "la partida.@");
}

// Only exact names match. A different case, a trailing blank, an empty name or a digit string
// gives 1, the code of DEFAULT_CHARSET.
TEST(LanguageCharset, NamesAreComparedExactly) {
  struct Caso {
    const char* nombre;
    int codigo;
  };
  const Caso casos[] = {
      {"ANSI_CHARSET", 0},
      {"DEFAULT_CHARSET", 1},
      {"SYMBOL_CHARSET", 2},
      {"MAC_CHARSET", 77},
      {"SHIFTJIS_CHARSET", 128},
      {"CHINESEBIG5_CHARSET", 136},
      {"GREEK_CHARSET", 161},
      {"RUSSIAN_CHARSET", 204},
      {"EASTEUROPE_CHARSET", 238},
      {"OEM_CHARSET", 255},
      {"ansi_charset", 1},
      {"ANSI_CHARSET ", 1},
      {"", 1},
      {"0", 1},
  };
  for (const auto& c : casos) EXPECT_EQ(CharsetCode(c.nombre), c.codigo) << c.nombre;
}

TEST(LanguageBuiltIn, KeysAreTheGamesKeysInOrder) {
  const auto textos = BuiltinTexts();
  std::vector<std::string> claves;
  for (const auto& t : textos) claves.push_back(t.Key);
  // There are 142 keys: twelve buttons b1 to b12, then the messages from m1 to m120, with lettered
  // sub-keys and gaps in the numbering.
  ASSERT_EQ(claves.size(), 142u);
  EXPECT_EQ(claves[0], "b1");
  EXPECT_EQ(claves[11], "b12");
  EXPECT_EQ(claves[12], "m1");
  EXPECT_EQ(claves.back(), "m120");
  const std::set<std::string> unicas(claves.begin(), claves.end());
  EXPECT_EQ(unicas.size(), claves.size());
  for (const char* ausente : {"m26", "m42d", "m47", "b13", "m121"})
    EXPECT_FALSE(unicas.count(ausente)) << ausente;
  for (const char* presente : {"m26a", "m26b", "m42a", "m42c", "m42e", "m42l", "m46", "m48"}) {
    EXPECT_TRUE(unicas.count(presente)) << presente;
  }
}

// Built-in texts are compared byte for byte, with \r as the line break. A key with no built-in
// text, such as m47, gives an empty string.
TEST(LanguageBuiltIn, SpanishTextsAreByteExact) {
  const Language es;
  EXPECT_EQ(es.Button(1), "aceptar");
  EXPECT_EQ(es.Texto("m3"),
            "debe especificar la contrase\xF1"
            "a anterior.");
  EXPECT_EQ(es.Mensaje(24), "\xBF desea salir del juego ?");
  EXPECT_EQ(es.Mensaje(13),
            "esta fase est\xE1 hecha con una versi\xF3n anterior no compatible.\r"
            "descarga la nueva versi\xF3n de esta fase.");
  EXPECT_EQ(es.Mensaje(38),
            "el servidor de las partidas no responde. intentelo mas tarde.\r\r"
            "la partida se ha creado pero no esta visible en internet.\r"
            "indique su direccion IP a los jugadores.");
  EXPECT_EQ(es.Texto("m26b"), " y esta version es la ");
  EXPECT_EQ(es.Mensaje(56), "creando la  sesi\xF3n...");
  EXPECT_EQ(es.Mensaje(91), "MISI\xD3N COMPLETADA");
  EXPECT_EQ(es.Mensaje(105),
            "est\xE1 intentando entrar un jugador con el nombre %d \rpero ese nombre ya existe en "
            "la partida.");
  EXPECT_EQ(es.Texto("m47"), "");
  EXPECT_EQ(es.Charset(), 1);
}

TEST(LanguageBuiltIn, WindowCaptions) {
  const auto titulos = WindowTitles();
  // 65 captions in all, split over the windows with these counts. Botones has none, and Opciones
  // has no l2 among its 37.
  ASSERT_EQ(titulos.size(), 65u);
  EXPECT_EQ(TitlesOfWindow("Opciones").size(), 37u);
  EXPECT_EQ(TitlesOfWindow("Conectarse").size(), 7u);
  EXPECT_EQ(TitlesOfWindow("PartidasOnline").size(), 11u);
  EXPECT_EQ(TitlesOfWindow("ElegirMapa").size(), 10u);
  EXPECT_TRUE(TitlesOfWindow("Botones").empty());
  for (const auto& t : TitlesOfWindow("Opciones")) EXPECT_STRNE(t.Key, "l2");

  const auto opciones = TitlesOfWindow("Opciones");
  EXPECT_STREQ(opciones[0].Control, "l_Online");
  EXPECT_STREQ(opciones[0].Default, "informaci\xF3n online");
  EXPECT_STREQ(opciones[25].Control, "l_Transparencias");
  EXPECT_STREQ(opciones[25].Default, "objetos  transparentes");
  EXPECT_STREQ(opciones[28].Default, "panor\xE1mico 16:9");
  EXPECT_STREQ(opciones[33].Default, "click aqu\xED para registrarse");
  EXPECT_STREQ(TitlesOfWindow("PartidasOnline")[5].Default, "conexi\xF3n directa:");
  EXPECT_STREQ(TitlesOfWindow("ElegirMapa")[9].Control, "sb_Continuar");
}

// Parcial.lng sets charset 161 and overrides some texts. Every key it leaves out, checked in the
// loop below, keeps the built-in text.
TEST(LanguageFile, MissingKeysKeepTheBuiltInText) {
  Language l;
  l.Load(kFixtures + "Parcial.lng");
  const Language es;
  EXPECT_EQ(l.Charset(), 161);
  EXPECT_EQ(l.Button(1), "vale");
  EXPECT_EQ(l.Button(3), "s\xED ");  // keys and sections found whatever their case
  EXPECT_EQ(l.Mensaje(13), "primera l\xEDnea\rsegunda l\xEDnea");
  // The INI layer drops leading blanks; texts joined after a name get their blank back.
  EXPECT_EQ(l.Texto("m26b"), " y la suya es la ");
  EXPECT_EQ(l.Mensaje(38), "uno\r\rdos");
  EXPECT_EQ(l.Texto("m42a"), "sin arrob");
  // A value of blanks and @ becomes "@", and that reads as an empty text.
  EXPECT_EQ(l.Mensaje(110), "");  // a value of blanks and @ is trimmed to "@"
  for (const char* clave : {"b2", "b12", "m1", "m26a", "m42l", "m109"}) {
    EXPECT_EQ(l.Texto(clave), es.Texto(clave)) << clave;
  }
}

TEST(LanguageFile, MissingFileOrUnknownCharsetGivesTheDefaults) {
  test::TempFolder carpeta;
  Language l;
  l.Load(kFixtures + "Parcial.lng");
  // A missing file brings back all built-in texts and charset 1. Load does not create the missing
  // file.
  l.Load(carpeta / "Lenguajes/Nada.lng");  // replaced as a whole, not merged
  const Language es;
  for (const auto& t : BuiltinTexts()) EXPECT_EQ(l.Texto(t.Key), es.Texto(t.Key));
  EXPECT_EQ(l.Charset(), 1);
  EXPECT_FALSE(std::filesystem::exists(carpeta / "Lenguajes/Nada.lng"));

  carpeta.Write("Raro.lng", "[Idioma]\r\nCharSet=KLINGON_CHARSET\r\n");
  // An unknown charset name falls back to 1.
  l.Load(carpeta / "Raro.lng");
  EXPECT_EQ(l.Charset(), 1);
}

TEST(LanguageFile, EnglishFileHoldsEveryKey) {
  const IniFile fichero(kFixtures + "English.lng");
  const auto textos = BuiltinTexts();
  // The first kButtonCount built-in keys must sit under Botones and the rest under Mensajes.
  for (std::size_t i = 0; i < textos.size(); ++i) {
    EXPECT_TRUE(fichero.ValueExists(i < kButtonCount ? "Botones" : "Mensajes", textos[i].Key))
        << textos[i].Key;
  }
  for (const auto& t : WindowTitles()) {
    EXPECT_TRUE(fichero.ValueExists(t.Seccion, t.Key)) << t.Seccion << "/" << t.Key;
  }

  Language en;
  en.Load(kFixtures + "English.lng");
  EXPECT_EQ(en.Charset(), 0);
  EXPECT_EQ(en.Button(1), "ok");
  EXPECT_EQ(en.Mensaje(1), "cannot find the file ");
  EXPECT_EQ(en.Mensaje(14),
            "this stage was made with a newer version.\rdownload the new version of the game.");
  EXPECT_EQ(en.Mensaje(38),
            "the games server does not answer. try again later.\r\rthe game has been created but "
            "cannot be seen on the internet.\rgive your IP address to the players.");

  // TitlesOnCreate gives one entry per caption. TranslatedTitle returns the given default when the
  // file lacks the key.
  const auto titulos = TitlesOnCreate(fichero);
  ASSERT_EQ(titulos.size(), WindowTitles().size());
  EXPECT_EQ(titulos[0].Texto, "online information");
  EXPECT_EQ(TranslatedTitle(fichero, "ElegirMapa", "b2", "cargar mapa"), "load map");
  EXPECT_EQ(TranslatedTitle(fichero, "ElegirMapa", "l9", "sin clave"), "sin clave");
}

TEST(LanguageFile, SaveThenLoadGivesTheSameTexts) {
  test::TempFolder carpeta;
  const std::string ruta = carpeta / "Prueba.lng";
  Language l;
  l.Load(kFixtures + "English.lng");
  // m1 ends in a blank on its second line, so the save drops it. In b4 the blanks after the break
  // are lost.
  l.SetText("m1", "dos\rl\xEDneas ");
  l.SetText("m2", "");
  l.SetText("b4", "con\r  blancos");
  ASSERT_TRUE(l.Guardar(ruta));

  Language leido;
  leido.Load(ruta);
  for (const auto& t : BuiltinTexts()) {
    const std::string& texto = l.Texto(t.Key);
    // Only the blanks around the lines after a break are lost.
    if (texto.find('\r') == std::string::npos) {
      EXPECT_EQ(leido.Texto(t.Key), texto) << t.Key;
    }
  }
  EXPECT_EQ(leido.Mensaje(38), l.Mensaje(38));
  EXPECT_EQ(leido.Mensaje(1), "dos\rl\xEDneas");
  EXPECT_EQ(leido.Button(4), "con\rblancos");
  EXPECT_EQ(leido.Mensaje(2), "");
  EXPECT_EQ(leido.Mensaje(18), "error while loading the music:");

  // A second save over an already saved text is a fixed point, so nothing changes.
  Language otraVez;  // a second save changes nothing more
  ASSERT_TRUE(leido.Guardar(ruta));
  otraVez.Load(ruta);
  for (const auto& t : BuiltinTexts()) EXPECT_EQ(otraVez.Texto(t.Key), leido.Texto(t.Key));

  const IniFile fichero(ruta);
  EXPECT_EQ(fichero.ReadString("Mensajes", "m1", ""), "dos|l\xEDneas@");
  // No Idioma section is written when the file had none.
  EXPECT_FALSE(fichero.SectionExists("Idioma"));
  // Captions come from the file as it stood: the built-in ones, written in the stored form.
  EXPECT_EQ(fichero.ReadString("Opciones", "l4", ""),
            "contrase\xF1"
            "a@");
}

TEST(LanguageFile, SavingKeepsTheLanguageSectionAndGivenCaptions) {
  test::TempFolder carpeta;
  const std::string ruta = carpeta.Write(
      "Ingles.lng",
      "[Idioma]\r\nCharSet=ANSI_CHARSET\r\nBandera=gb\r\n\r\n[Opciones]\r\nl1=online info@\r\n");
  Language l;
  const std::vector<CurrentTitle> abiertos = {{"Opciones", "l1", "info\r  en linea"},
                                              {"Opciones", "b1", "save"}};
  // Captions given by the caller replace the file's, and the existing Idioma section with both its
  // keys is kept.
  ASSERT_TRUE(l.Guardar(ruta, &abiertos));
  const IniFile fichero(ruta);
  EXPECT_EQ(fichero.ReadString("Idioma", "CharSet", ""), "ANSI_CHARSET");
  EXPECT_EQ(fichero.ReadString("Idioma", "Bandera", ""), "gb");
  EXPECT_EQ(fichero.ReadString("Opciones", "l1", ""), "info|en linea@");
  EXPECT_EQ(fichero.ReadString("Opciones", "b1", ""), "save@");

  // Without captions given, the windows' captions come from the file itself.
  ASSERT_TRUE(l.Guardar(ruta));
  const IniFile otra(ruta);
  EXPECT_EQ(otra.ReadString("Opciones", "l1", ""), "info|en linea@");
  EXPECT_EQ(otra.ReadString("Conectarse", "b1", ""), "conectarse@");
}

TEST(LanguageFile, FirstStartWritesEveryKeyWithoutTheLanguageSection) {
  test::TempFolder juego;
  std::filesystem::create_directories(juego / "Lenguajes");
  // An empty Lenguajes folder lists nothing. CargarLenguaje then finds no file and leaves the
  // built-in texts.
  EXPECT_TRUE(LanguageList(juego.Path()).empty());
  Language textos;
  CargarLenguaje(textos, juego.Path(), "Espa\xF1ol");
  ASSERT_TRUE(GuardarLenguaje(textos, juego.Path(), "Espa\xF1ol"));
  ASSERT_TRUE(std::filesystem::exists(juego / "Lenguajes/Espa\xC3\xB1ol.lng"));  // UTF-8 on disk

  const IniFile fichero(juego / "Lenguajes/Espa\xC3\xB1ol.lng");
  EXPECT_FALSE(fichero.SectionExists("Idioma"));
  // Every text as written, leading blanks included (reading them back will drop those).
  const std::string escrito = test::TempFolder::Read(juego / "Lenguajes/Espa\xC3\xB1ol.lng");
  for (const auto& t : BuiltinTexts()) {
    // The raw text is searched because IniFile drops leading blanks when it reads, and these lines
    // are expected exactly as written.
    const std::string linea =
        "\r\n" + std::string(t.Key) + "=" + TextoALng(LngATexto(t.Stored)) + "\r\n";
    EXPECT_NE(escrito.find(linea), std::string::npos) << t.Key;
  }
  EXPECT_NE(escrito.find("\r\nm42k= ha muerto.@\r\n"), std::string::npos);
  for (const auto& t : WindowTitles()) {
    EXPECT_EQ(fichero.ReadString(t.Seccion, t.Key, "?"), std::string(t.Default) + "@")
        << t.Seccion << "/" << t.Key;
  }
  const std::vector<std::string> secciones = {"Botones",    "Mensajes",       "Opciones",
                                              "Conectarse", "PartidasOnline", "ElegirMapa"};
  // The sections appear in exactly this order.
  EXPECT_EQ(fichero.ReadSections(), secciones);

  EXPECT_EQ(LanguageList(juego.Path()), std::vector<std::string>{"espa\xF1ol"});
  // The configuration keeps the name lower-cased; the file is still found.
  Language leido;
  leido.SetText("m24", "otro");
  // The text set before loading is replaced, which proves the file was found under the lower-cased
  // name.
  CargarLenguaje(leido, juego.Path(), "espa\xF1ol");
  EXPECT_EQ(leido.Mensaje(24), "\xBF desea salir del juego ?");
}

// Only regular files ending in .lng, whatever their case and with a non-empty stem, are listed.
// Names are lower-cased, converted to the code page and sorted, so a directory named .lng and
// notes are skipped.
TEST(LanguageList, OrdinaryLngFilesLowerCasedAndSorted) {
  test::TempFolder juego;
  juego.Write("Lenguajes/English.lng", "");
  juego.Write("Lenguajes/\xC3\x89uskara.LNG", "");
  juego.Write("Lenguajes/Catala.lng", "");
  juego.Write("Lenguajes/notas.txt", "");
  juego.Write("Lenguajes/.lng", "");
  std::filesystem::create_directories(juego / "Lenguajes/Carpeta.lng");
  const std::vector<std::string> esperada = {"catala", "english", "\xE9uskara"};
  const auto lista = LanguageList(juego.Path());
  EXPECT_EQ(lista, esperada);
  // LanguageIndex compares without regard to case and gives -1 for a name not listed.
  EXPECT_EQ(LanguageIndex(lista, "English"), 1);
  EXPECT_EQ(LanguageIndex(lista, "\xC9USKARA"), 2);
  EXPECT_EQ(LanguageIndex(lista, "Espa\xF1ol"), -1);
  // A missing Lenguajes folder gives an empty list.
  EXPECT_TRUE(LanguageList(juego / "nada").empty());
}

TEST(LanguageFile, TextsJoinedAfterANameKeepTheirLeadingBlank) {
  test::TempFolder carpeta;
  const std::string ruta = carpeta / "Espanol.lng";
  ASSERT_TRUE(Language().Guardar(ruta));
  Language leido;
  leido.Load(ruta);
  // These texts keep their leading blank after a save and load, even though the INI layer drops
  // leading blanks.
  EXPECT_EQ(leido.Texto("m42k"), " ha muerto.");
  EXPECT_EQ(leido.Texto("m26b"), " y esta version es la ");
  EXPECT_EQ(leido.Texto("m42b"), " se ha unido a la sesi\xF3n.");

  // A translation written without the blank gets it; texts that never had one stay as written.
  const std::string traducido =
      carpeta.Write("Otro.lng", "[Mensajes]\r\nm42k=has died.@\r\nm42c=  has left.@\r\nm3=x@\r\n");
  Language otro;
  otro.Load(traducido);
  // A translation written without the blank gets one back. Two leading blanks read as one, and m3,
  // which never had a blank, stays as written.
  EXPECT_EQ(otro.Texto("m42k"), " has died.");
  EXPECT_EQ(otro.Texto("m42c"), " has left.");
  EXPECT_EQ(otro.Texto("m3"), "x");
}

}  // namespace
}  // namespace vm
