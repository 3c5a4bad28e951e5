// The presentation as the game reads it: the skin's sections and pictures, every key of the
// language file in its stored form, the flags and the fonts. Generated once into a temporary game
// folder by the module itself.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../../support/TempFolder.h"
#include "common/Generators.h"
#include "common/IniFile.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Fully opaque magenta in QImage's 0xAARRGGBB form, compared whole against the pixels QImage
// returns.
constexpr QRgb kClaveRgb = 0xFFFF00FF;

class Presentacion : public ::testing::Test {
 protected:
  // One generation per suite, run in process into a fresh temporary game folder, with the path
  // given a trailing slash.
  static void SetUpTestSuite() {
    juego_ = new TempFolder();
    contenido::GenerarPresentacion(contenido::Contexto{juego_->Path() + "/"});
  }
  static void TearDownTestSuite() {
    // The folder goes after all tests, and the pointer is reset to null so no dangling pointer
    // remains.
    delete juego_;
    juego_ = nullptr;
  }
  static std::string Ruta(const std::string& relativa) { return *juego_ / relativa; }
  static TempFolder* juego_;
};
TempFolder* Presentacion::juego_ = nullptr;

// Two-digit decimal form, valid for 0 to 99: 7 gives "07" and 42 gives "42". The picture loop
// below stays under 100.
std::string Dos(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// Accepts exactly six hex digits in either case, with no leading '#'.
bool ColorValido(const std::string& texto) {
  if (texto.size() != 6) return false;
  for (const char c : texto) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

TEST_F(Presentacion, SkinPicturesLoadWithWholeFramesAndAKeyedCorner) {
  const IniFile skin(Ruta("Skins/Default.ini"));
  const int bucle = skin.ReadInteger("config", "time_loop", 0);
  ASSERT_GT(bucle, 0);
  int imagenes = 0, moviles = 0, animadas = 0;
  // Pictures are numbered from menu_picture_00 without gaps. The loop stops at the first missing
  // section, and imagenes counts the sections seen.
  for (int n = 0; n < 100 && skin.SectionExists("menu_picture_" + Dos(n)); ++n, ++imagenes) {
    const std::string s = "menu_picture_" + Dos(n);
    const std::string bmp = skin.ReadString(s, "bmp", "");
    QImage imagen(QString::fromStdString(Ruta("Graficos/" + bmp)));
    ASSERT_FALSE(imagen.isNull()) << s << " " << bmp;
    // Frame counts default to 1, so a picture with no frame keys is one whole frame.
    const int fh = skin.ReadInteger(s, "frames_h", 1), fv = skin.ReadInteger(s, "frames_v", 1);
    EXPECT_EQ(imagen.width() % fh, 0) << bmp;
    EXPECT_EQ(imagen.height() % fv, 0) << bmp;
    // The game keys the colour at (0, frame height - 1): anything but the key there would punch
    // a real colour out of the picture.
    if (skin.ReadBool(s, "transparent", false)) {
      // Row height / fv - 1 is the bottom row of the first frame, where the key pixel lies.
      EXPECT_EQ(imagen.pixel(0, imagen.height() / fv - 1), kClaveRgb) << bmp;
    }
    const int desde = skin.ReadInteger(s, "time_in", 0), hasta = skin.ReadInteger(s, "time_out", 0);
    EXPECT_LT(desde, hasta) << s;
    // The fade after time_out counts toward the loop too; a missing fade_out reads 0.
    EXPECT_LE(hasta + skin.ReadInteger(s, "fade_out", 0), bucle)
        << s << " must be gone before the loop restarts";
    const std::string fondo = skin.ReadString(s, "bkcolor", "");
    if (!fondo.empty()) {
      EXPECT_TRUE(ColorValido(fondo)) << s;
    }
    // A second way point, x1, marks a moving picture. With x10 forbidden, a picture has at most
    // the way points x0 to x9.
    if (skin.ValueExists(s, "x1")) ++moviles;
    // Animated means more than one frame and a positive speed; either one alone does not count.
    if (fh * fv > 1 && skin.ReadInteger(s, "anim_spd", 0) > 0) ++animadas;
    EXPECT_FALSE(skin.ValueExists(s, "x10")) << "at most ten way points";
  }
  EXPECT_GE(imagenes, 5);
  EXPECT_GE(moviles, 3);
  EXPECT_GE(animadas, 1);
  // The first picture is the backdrop: opaque, covering the wide display too.
  QImage cielo(
      QString::fromStdString(Ruta("Graficos/" + skin.ReadString("menu_picture_00", "bmp", ""))));
  EXPECT_FALSE(skin.ReadBool("menu_picture_00", "transparent", true));
  // The backdrop must span from x = -40 or further left to x = 680 or further right, so starting
  // at -40 it needs a width of at least 720.
  EXPECT_LE(skin.ReadInteger("menu_picture_00", "x0", 0), -40);
  EXPECT_GE(skin.ReadInteger("menu_picture_00", "x0", 0) + cielo.width(), 680);
  EXPECT_GE(cielo.height(), 480);
}

TEST_F(Presentacion, SkinMenuAndMusicFitTheLoop) {
  const IniFile skin(Ruta("Skins/Default.ini"));
  const int bucle = skin.ReadInteger("config", "time_loop", 0);
  EXPECT_LT(skin.ReadInteger("menu", "time_in", -1), skin.ReadInteger("menu", "time_out", -1));
  // Defaulting time_out to the loop length makes a missing key fail this check.
  EXPECT_LT(skin.ReadInteger("menu", "time_out", bucle), bucle);
  for (const char* clave : {"font_color1", "font_color2", "font_color3"}) {
    EXPECT_TRUE(ColorValido(skin.ReadString("menu", clave, ""))) << clave;
  }
  int yAnterior = -1;
  for (const char* item : {"offline", "join", "create", "hiscores", "options", "exit"}) {
    const int x = skin.ReadInteger("menu", std::string(item) + "_x", -1);
    const int y = skin.ReadInteger("menu", std::string(item) + "_y", -1);
    // Items must be stacked downward in the listed order, each y greater than the previous one;
    // the first needs only y > -1.
    EXPECT_TRUE(x > 80 && x < 560 && y > yAnterior && y < 460) << item;
    yAnterior = y;
  }
  ASSERT_TRUE(skin.SectionExists("menu_music_0"));
  EXPECT_EQ(skin.ReadString("menu_music_0", "file", ""), "menu.mp3");
  EXPECT_LT(skin.ReadInteger("menu_music_0", "time_out", bucle), bucle);
}

// The keys of every section, as the game reads and writes them.
std::vector<std::string> Serie(const std::string& prefijo, int desde, int hasta) {
  // Both ends are included: Serie("l", 3, 5) gives l3, l4 and l5.
  std::vector<std::string> claves;
  for (int i = desde; i <= hasta; ++i) claves.push_back(prefijo + std::to_string(i));
  return claves;
}

struct Seccion {
  std::string Nombre;
  std::vector<std::string> Claves;
};

// Mensajes gets 130 keys: m1 to m120, with m26 split in two, m42 split into eleven lettered keys
// without m42d, and no m47. The six sections total 207 keys, the count checked below.
std::vector<Seccion> SeccionesEsperadas() {
  std::vector<std::string> mensajes = Serie("m", 1, 25);
  for (const char* m : {"m26a", "m26b"}) mensajes.push_back(m);
  for (const auto& m : Serie("m", 27, 41)) mensajes.push_back(m);
  for (const char* m :
       {"m42a", "m42b", "m42c", "m42e", "m42f", "m42g", "m42h", "m42i", "m42j", "m42k", "m42l"}) {
    mensajes.push_back(m);
  }
  for (const auto& m : Serie("m", 43, 46)) mensajes.push_back(m);
  for (const auto& m : Serie("m", 48, 120)) mensajes.push_back(m);
  // Takes the first list by value and returns it with the second appended.
  const auto con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Opciones skips l2: it holds l1, then l3 to l32, then b1 to b6.
  std::vector<std::string> opciones = con({"l1"}, Serie("l", 3, 32));
  return {{"Botones", Serie("b", 1, 12)},
          {"Mensajes", mensajes},
          {"Opciones", con(opciones, Serie("b", 1, 6))},
          {"Conectarse", con(Serie("l", 1, 5), Serie("b", 1, 2))},
          {"PartidasOnline", con(Serie("l", 1, 8), Serie("b", 1, 3))},
          {"ElegirMapa", con(Serie("l", 1, 7), Serie("b", 1, 3))}};
}

// The game's reading of a stored text: "|" is a line break that swallows the blanks after it,
// and the closing character goes.
std::string Leido(std::string valor) {
  std::string texto;
  std::size_t barra;
  // Each "|" becomes "\r" and the blanks after it are dropped. "Hello|  world@" builds "Hello\r",
  // keeps "world@", and ends as "Hello\rworld" once the last character goes.
  while ((barra = valor.find('|')) != std::string::npos) {
    texto += valor.substr(0, barra) + '\r';
    valor = valor.substr(barra + 1);
    const std::size_t primero = valor.find_first_not_of(' ');
    // A bar followed only by blanks leaves nothing after it.
    valor = primero == std::string::npos ? "" : valor.substr(primero);
  }
  texto += valor;
  // The guard keeps an empty text empty instead of popping from it.
  if (!texto.empty()) texto.pop_back();
  return texto;
}

TEST_F(Presentacion, LanguageFileHasEveryKeyAndNoOther) {
  const IniFile lng(Ruta("Lenguajes/English.lng"));
  int claves = 0;
  for (const auto& seccion : SeccionesEsperadas()) {
    // Comparing as sets ignores order but catches both missing keys and extra ones.
    const auto leidas = lng.ReadSection(seccion.Nombre);
    EXPECT_EQ(std::set<std::string>(leidas.begin(), leidas.end()),
              std::set<std::string>(seccion.Claves.begin(), seccion.Claves.end()))
        << seccion.Nombre;
    for (const auto& clave : seccion.Claves) {
      const std::string valor = lng.ReadString(seccion.Nombre, clave, "");
      // Every stored value ends in '@', the character Leido drops; an empty value compares as '\0'
      // and fails.
      EXPECT_EQ(valor.empty() ? '\0' : valor.back(), '@') << seccion.Nombre << "/" << clave;
      // A value of '@' alone reads as empty and fails.
      EXPECT_FALSE(Leido(valor).empty()) << seccion.Nombre << "/" << clave << " is left empty";
      ++claves;
    }
  }
  EXPECT_EQ(claves, 207);
  EXPECT_EQ(lng.ReadString("Idioma", "CharSet", ""), "ANSI_CHARSET");
  const std::string bandera = lng.ReadString("Idioma", "Bandera", "");
  // The language file names its flag by code, and that flag must exist under Paises as a .gif
  // file.
  EXPECT_TRUE(fs::is_regular_file(Ruta("Paises/" + bandera + ".gif"))) << bandera;
}

TEST_F(Presentacion, LanguageTextsKeepWhatTheGameJoinsThemTo) {
  const IniFile lng(Ruta("Lenguajes/English.lng"));
  const auto m = [&](const char* clave) { return lng.ReadString("Mensajes", clave, ""); };
  // Followed by a name, a path or a number: the blank before "@" must stay.
  for (const char* clave : {"m1", "m26a", "m26b", "m37", "m42a", "m42l", "m54", "m99", "m100",
                            "m101", "m112", "m115", "m117"}) {
    // The last two characters must be a blank and the closing '@', so once '@' is dropped the text
    // ends in a blank before whatever the game appends.
    EXPECT_EQ(m(clave).substr(m(clave).size() - 2), " @") << clave;
  }
  // The game puts its number where "%d" stands.
  for (const char* clave : {"m104", "m105", "m106", "m110", "m117", "m120"}) {
    EXPECT_NE(m(clave).find("%d"), std::string::npos) << clave;
  }
  // And the name of a key where "%k" stands.
  for (const char* clave : {"m118", "m119", "m120"}) {
    EXPECT_NE(m(clave).find("%k"), std::string::npos) << clave;
  }
  // Texts of several lines keep them.
  struct Lineas {
    const char* clave;
    int saltos;
  };
  const Lineas lineas[] = {{"m13", 1}, {"m14", 1}, {"m26a", 1}, {"m27", 1},  {"m28", 1},
                           {"m31", 1}, {"m38", 3}, {"m51", 1},  {"m82", 1},  {"m83", 1},
                           {"m84", 1}, {"m90", 1}, {"m104", 2}, {"m105", 1}, {"m107", 1},
                           {"m24", 0}, {"m63", 0}};
  for (const auto& l : lineas) {
    const std::string texto = Leido(m(l.clave));
    // Each '|' in the stored value becomes one '\r', so the number of line breaks equals the
    // number of bars; m24 and m63 must have none.
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\r'), l.saltos) << l.clave;
  }
}

TEST_F(Presentacion, LanguageFileIsCrlfInTheWesternCodePage) {
  const std::string bytes = TempFolder::Read(Ruta("Lenguajes/English.lng"));
  ASSERT_FALSE(bytes.empty());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\n') {
      // Every LF must follow a CR, and the first bare LF stops the test.
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
    }
    // A UTF-8 sequence would show as two wrong letters in the game.
    if (b >= 0xC2 && b <= 0xF4 && i + 1 < bytes.size()) {
      EXPECT_FALSE((static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) << "UTF-8 at " << i;
    }
  }
}

TEST_F(Presentacion, FlagsDecodeAtTheirSizeWithTheirColours) {
  std::set<std::string> codigos;
  for (const auto& entrada : fs::directory_iterator(Ruta("Paises"))) {
    const std::string nombre = entrada.path().filename().string();
    // Every file in Paises must be a GIF; anything else stops the test.
    ASSERT_EQ(entrada.path().extension(), ".gif") << nombre;
    const std::string codigo = entrada.path().stem().string();
    // A flag's file name, without extension, is its two-letter lowercase code.
    EXPECT_TRUE(codigo.size() == 2 && std::islower(static_cast<unsigned char>(codigo[0])) &&
                std::islower(static_cast<unsigned char>(codigo[1])))
        << nombre;
    QImage bandera(QString::fromStdString(entrada.path().string()), "GIF");
    ASSERT_FALSE(bandera.isNull()) << nombre;
    EXPECT_EQ(bandera.width(), 18) << nombre;
    EXPECT_EQ(bandera.height(), 12) << nombre;
    codigos.insert(codigo);
  }
  // There must be at least eleven flags, among them xx, es and gb.
  EXPECT_GE(codigos.size(), 11u);
  for (const char* necesario : {"xx", "es", "gb"})
    EXPECT_TRUE(codigos.count(necesario)) << necesario;

  struct Muestra {
    const char* codigo;
    int x, y;
    QRgb color;
  };
  const Muestra muestras[] = {
      {"fr", 0, 6, 0x0055A4},  {"fr", 9, 6, 0xFFFFFF},  {"fr", 17, 6, 0xEF4135},
      {"de", 9, 0, 0x101010},  {"de", 9, 11, 0xFFCE00}, {"jp", 9, 6, 0xBC002D},
      {"jp", 0, 0, 0xFFFFFF},  {"se", 5, 0, 0xFECC00},  {"se", 0, 0, 0x006AA7},
      {"es", 9, 0, 0xAA151B},  {"es", 12, 6, 0xF1BF00}, {"pl", 0, 0, 0xFFFFFF},
      {"pl", 0, 11, 0xDC143C},
  };
  for (const auto& m : muestras) {
    QImage bandera(QString::fromStdString(Ruta(std::string("Paises/") + m.codigo + ".gif")), "GIF");
    // Colours are compared on the low 24 bits, ignoring alpha. Every sample point lies inside the
    // 18 by 12 size checked above.
    EXPECT_EQ(bandera.pixel(m.x, m.y) & 0xFFFFFF, m.color) << m.codigo << " " << m.x << "," << m.y;
  }
}

TEST_F(Presentacion, FontsRegisterAsDejaVuSans) {
  int fuentes = 0, negritas = 0;
  for (const auto& entrada : fs::directory_iterator(Ruta("Fonts"))) {
    if (entrada.path().extension() != ".ttf") continue;
    // addApplicationFont returns -1 when the file cannot be loaded as a font.
    const int id =
        QFontDatabase::addApplicationFont(QString::fromStdString(entrada.path().string()));
    ASSERT_GE(id, 0) << entrada.path();
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id).value(0), "DejaVu Sans") << entrada.path();
    ++fuentes;
    // The menu items are bold: one of the pair must be the bold face.
    if (QRawFont(QString::fromStdString(entrada.path().string()), 12).weight() >= QFont::Bold)
      ++negritas;
  }
  // Exactly two .ttf files are expected, one of them bold by QRawFont's weight at size 12. Other
  // files in Fonts are skipped.
  EXPECT_EQ(fuentes, 2);
  EXPECT_EQ(negritas, 1);
}

}  // namespace
}  // namespace vm
