// contentgen's Graficos/graficos.dxg, Logo.bmp, Personajes/ and Armas/ loaded as the game loads
// them: every image the game and the editor look up, with its frame layout; the keyed-picture
// rule; the font against the default alphabet; mirrored sheets; the character and weapon files
// against the pictures they place; two runs giving the same bytes.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../../support/RunProgram.h"
#include "../../../support/TempFolder.h"
#include "common/IniFile.h"
#include "platform/ImageList.h"

namespace vm {
namespace {

using test::TempFolder;
// Key colour of keyed pictures. Every pixel compared with it has had its top byte forced by the
// helpers below, so a match depends on the colour alone.
constexpr Pixel kMagenta = Rgb(255, 0, 255);

// The pixels of frame f, row by row.
std::vector<Pixel> Cuadro(const Image& imagen, int f) {
  // Walks the frame's rectangle from PatternRect, top row first. Each pixel's top byte is forced,
  // so two frames compare equal whenever their colours do, whatever was stored in that byte.
  const Rect r = imagen.PatternRect(f);
  std::vector<Pixel> p;
  for (int y = r.Y; y < r.Bottom(); ++y) {
    for (int x = r.X; x < r.Right(); ++x) p.push_back(imagen.GetPixel(x, y) | 0xFF000000u);
  }
  return p;
}

// Flips a frame left to right, row by row: the pixel at column x moves to column ancho - 1 - x of
// the same row. With ancho 3, index 3 (row 1, column 0) lands at 5, and index 4 (row 1, column 1)
// stays at 4. p must hold whole rows of width ancho.
std::vector<Pixel> Espejo(const std::vector<Pixel>& p, int ancho) {
  std::vector<Pixel> r(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int x = static_cast<int>(i) % ancho, fila = static_cast<int>(i) / ancho;
    r[static_cast<std::size_t>(fila * ancho + ancho - 1 - x)] = p[i];
  }
  return r;
}

// A frame made only of the key colour shows nothing; an empty vector also gives false.
bool Visible(const std::vector<Pixel>& p) {
  return std::any_of(p.begin(), p.end(), [](Pixel x) { return x != kMagenta; });
}

// The rightmost column of a frame with a visible pixel, -1 for none.
int ColumnaMasDerecha(const Image& imagen, int f) {
  const Rect r = imagen.PatternRect(f);
  // Columns are scanned from the right edge inward, and the first column with any non-key pixel
  // wins. The result is its offset from the frame's left edge: in an 8-wide frame, a glyph ending
  // in its seventh column returns 6.
  for (int x = r.Right() - 1; x >= r.X; --x) {
    for (int y = r.Y; y < r.Bottom(); ++y) {
      if ((imagen.GetPixel(x, y) | 0xFF000000u) != kMagenta) return x - r.X;
    }
  }
  return -1;
}

// Runs contentgen once per suite into a temporary folder and loads its graficos.dxg. Every test
// shares that folder and that image list.
class Graficos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Generation and loading happen before any test. Their outcome is stored rather than asserted
    // here, so a failure shows up in every test through SetUp.
    carpeta_ = std::make_unique<TempFolder>();
    generacion_ = test::EjecutarPrograma(CONTENTGEN, {carpeta_->Path()});
    lista_ = std::make_unique<ImageList>();
    cargado_ = lista_->LoadFromFile(*carpeta_ / "Graficos/graficos.dxg");
  }
  static void TearDownTestSuite() {
    // The list is dropped before the folder it was loaded from is removed.
    lista_.reset();
    carpeta_.reset();
  }
  void SetUp() override {
    // Each test stops at once if generation or loading failed, rather than reading an empty list.
    ASSERT_EQ(generacion_.codigo, 0) << generacion_.errores;
    ASSERT_TRUE(cargado_);
  }
  static const Image& Imagen(const std::string& nombre) {
    const Image* i = lista_->Find(nombre);
    // Throwing turns a missing image into a failure of the running test, where returning null
    // would let the caller dereference it.
    if (!i) throw std::runtime_error("missing image " + nombre);
    return *i;
  }

  static std::unique_ptr<TempFolder> carpeta_;
  static std::unique_ptr<ImageList> lista_;
  static test::ResultadoPrograma generacion_;
  static bool cargado_;
};

std::unique_ptr<TempFolder> Graficos::carpeta_;
std::unique_ptr<ImageList> Graficos::lista_;
test::ResultadoPrograma Graficos::generacion_;
bool Graficos::cargado_ = false;

TEST_F(Graficos, EveryImageTheGameLooksUpHasItsFrameLayout) {
  struct Caso {
    std::string nombre;
    int ancho, alto, cuadros;
  };
  std::vector<Caso> casos = {
      {"Marcador", 78, 40, 3},      {"Vida", 2, 7, 1},
      {"VidaMonstruo", 2, 7, 1},    {"MarcoChat", 256, 64, 1},
      {"Medalla", 18, 24, 1},       {"Medalla-Online", 18, 24, 1},
      {"Fonts", 8, 10, 76},         {"PreviewDefecto", 120, 96, 1},
      {"Corazon", 12, 10, 2},       {"CorazonGrande", 18, 16, 2},
      {"ComidaPeque", 14, 12, 2},   {"ComidaGrande", 24, 16, 2},
      {"MarcadorPluma", 16, 12, 4}, {"MarcadorBotas", 16, 12, 4},
      {"MarcadorLlave", 16, 12, 4}, {"Explosion0", 16, 16, 4},
      {"Explosion1", 48, 48, 8},    {"FinSalto", 32, 12, 6},
      {"SubArma1", 16, 8, 4},       {"SubArma2", 16, 16, 4},
      {"SubArma3", 16, 16, 4},      {"SubArma4", 16, 16, 2},
      {"SubArma4Fuego", 16, 32, 8},
  };
  // Player sheets are 48 by 48 with 96 frames. Later tests index into them by fixed frame numbers,
  // up to 95.
  for (int n = 1; n <= 8; ++n) casos.push_back({"Jugador" + std::to_string(n), 48, 48, 96});
  for (int n = 1; n <= 3; ++n) casos.push_back({"Arma" + std::to_string(n), 116, 64, 14});
  for (int n = 1; n <= 3; ++n) casos.push_back({"MarcadorArma" + std::to_string(n), 16, 12, 4});
  for (int n = 1; n <= 4; ++n) casos.push_back({"MarcadorSubArma" + std::to_string(n), 16, 12, 4});
  for (const auto& c : casos) {
    const Image* i = lista_->Find(c.nombre);
    ASSERT_NE(i, nullptr) << c.nombre;
    EXPECT_EQ(i->PatternWidth(), c.ancho) << c.nombre;
    EXPECT_EQ(i->PatternHeight(), c.alto) << c.nombre;
    EXPECT_EQ(i->PatternCount(), c.cuadros) << c.nombre;
  }
  // The table holds 41 distinct names: 23 listed, then 18 from the loops. Each one was found, so
  // an equal count leaves no room for an extra image in the list.
  EXPECT_EQ(lista_->Count(), static_cast<int>(casos.size())) << "an image nobody looks up";
}

TEST_F(Graficos, KeyedPicturesAreTransparentWhereTheGameTakesTheirKey) {
  for (int i = 0; i < lista_->Count(); ++i) {
    const Image& imagen = (*lista_)[i];
    // Only keyed pictures have a key pixel to check; PreviewDefecto must not be keyed, as asserted
    // below.
    if (!imagen.Transparent()) continue;
    // The key pixel is the bottom-left of the first frame, at row PatternHeight() - 1, not the
    // bottom of the whole sheet.
    EXPECT_EQ(imagen.GetPixel(0, imagen.PatternHeight() - 1) | 0xFF000000u, kMagenta)
        << imagen.Name();
    // The game picks the key again from that pixel: it must give back the colour stored.
    Image copia;
    // The check runs on a copy, so PickTransparentColor leaves the shared list that other tests
    // read unchanged.
    copia.Assign(imagen);
    copia.PickTransparentColor();
    EXPECT_EQ(copia.TransparentColor() | 0xFF000000u, imagen.TransparentColor() | 0xFF000000u)
        << imagen.Name();
  }
  EXPECT_FALSE(Imagen("PreviewDefecto").Transparent());
}

TEST_F(Graficos, EveryFrameShowsSomething) {
  const std::string alfabeto =
      "^ -0123456789:=.@ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz,\xBF?+\xA1!";
  for (int i = 0; i < lista_->Count(); ++i) {
    const Image& imagen = (*lista_)[i];
    for (int f = 0; f < imagen.PatternCount(); ++f) {
      // Fonts frames follow the alphabet one per character, and only the space glyph, frame 1, may
      // be blank. The size check keeps frames beyond the alphabet from indexing past it.
      if (imagen.Name() == "Fonts" && f < static_cast<int>(alfabeto.size()) &&
          alfabeto[static_cast<std::size_t>(f)] == ' ')
        continue;
      EXPECT_TRUE(Visible(Cuadro(imagen, f))) << imagen.Name() << " frame " << f;
    }
  }
}

TEST_F(Graficos, FontHasOneDistinctGlyphPerCharacterOfTheDefaultAlphabet) {
  const std::string alfabeto =
      "^ -0123456789:=.@ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz,\xBF?+\xA1!";
  const Image& fuente = Imagen("Fonts");
  // The alphabet holds 76 single-byte characters, so the font needs 76 frames, the same count the
  // layout test expects.
  ASSERT_EQ(fuente.PatternCount(), static_cast<int>(alfabeto.size()));
  EXPECT_EQ(fuente.PatternWidth(), 8);  // the advance of the text
  std::set<std::vector<Pixel>> vistos;
  for (int f = 0; f < fuente.PatternCount(); ++f) {
    // insert reports false for a frame equal to one already seen. The message then names the
    // character whose glyph repeats an earlier one.
    EXPECT_TRUE(vistos.insert(Cuadro(fuente, f)).second)
        << "glyph of '" << alfabeto[static_cast<std::size_t>(f)] << "' repeats another";
  }
  // Glyphs stay inside their advance: the last column is left clear between letters.
  for (int f = 0; f < fuente.PatternCount(); ++f) EXPECT_LT(ColumnaMasDerecha(fuente, f), 7) << f;
}

TEST_F(Graficos, PlayerSheetsFaceLeftAsMirrorsExceptTheFloatingPose) {
  std::set<std::vector<Pixel>> caras;
  for (int n = 1; n <= 8; ++n) {
    const Image& hoja = Imagen("Jugador" + std::to_string(n));
    // Frames 0 to 44 each have a mirror 48 frames later. With 96 frames this ends at 92, leaving
    // 93 to 95 outside the rule.
    for (int f = 0; f < 45; ++f) {
      EXPECT_EQ(Cuadro(hoja, f + 48), Espejo(Cuadro(hoja, f), 48))
          << "Jugador" << n << " frame " << f;
    }
    // Frames 93..95 are the pose outside a stage, drawn on their own and animated.
    EXPECT_NE(Cuadro(hoja, 93), Espejo(Cuadro(hoja, 45), 48)) << n;
    // Frames 93 and 94 must differ, so the floating pose really changes from frame to frame.
    EXPECT_NE(Cuadro(hoja, 93), Cuadro(hoja, 94)) << n;
    // Frame 8, the first standing frame, stands for each character. The set keeps one entry per
    // distinct picture, so eight entries mean no two sheets share it.
    caras.insert(Cuadro(hoja, 8));
  }
  EXPECT_EQ(caras.size(), 8u) << "two characters look alike";
}

TEST_F(Graficos, PlayerAnimationsMoveAndFeetStandOnTheFootProbe) {
  IniFile personaje(*carpeta_ / "Personajes/Personaje1.ini");
  // The foot probe comes from Personaje1 alone and is applied to all eight sheets. A missing key
  // reads -1, and the expected row -2 can never match.
  const int pie = personaje.ReadInteger("Colisiones", "ColB", -1);
  for (int n = 1; n <= 8; ++n) {
    const Image& hoja = Imagen("Jugador" + std::to_string(n));
    // Walk, jump and swing: every frame differs from the next.
    for (const auto& [desde, hasta] :
         std::vector<std::pair<int, int>>{{0, 7}, {16, 22}, {24, 30}, {32, 38}}) {
      // Each frame is compared with the next up to the range's last frame, so a frame equal to its
      // successor anywhere in an animation fails.
      for (int f = desde; f < hasta; ++f)
        EXPECT_NE(Cuadro(hoja, f), Cuadro(hoja, f + 1)) << n << " frame " << f;
    }
    // Standing still, the lowest drawn row (the soles' outline) lies just above the foot probe.
    for (int f = 8; f <= 10; ++f) {
      const std::vector<Pixel> p = Cuadro(hoja, f);
      int ultima = -1;
      for (std::size_t i = 0; i < p.size(); ++i) {
        // Frames are 48 wide, so index / 48 is the row. The last non-key pixel met in row order
        // gives the lowest drawn row; with ColB 46, that row must be 45.
        if (p[i] != kMagenta) ultima = static_cast<int>(i) / 48;
      }
      EXPECT_EQ(ultima, pie - 1) << n << " frame " << f;
    }
  }
}

TEST_F(Graficos, WeaponsFaceLeftAsMirrorsAndReachFurtherWithEachLevel) {
  int alcance = 0;
  for (int n = 1; n <= 3; ++n) {
    const Image& arma = Imagen("Arma" + std::to_string(n));
    // Weapon sheets hold 14 frames: 0 to 6, and their mirrors at 7 to 13, mirrored with the
    // sheet's own frame width.
    for (int f = 0; f < 7; ++f)
      EXPECT_EQ(Cuadro(arma, f + 7), Espejo(Cuadro(arma, f), arma.PatternWidth())) << n << " " << f;
    const int ahora = ColumnaMasDerecha(arma, 5);  // the lash at full reach
    // Reach must grow strictly from level to level. Because alcance starts at 0, Arma1 must reach
    // past column 0.
    EXPECT_GT(ahora, alcance) << "Arma" << n;
    alcance = ahora;
  }
}

TEST_F(Graficos, CharacterFilesPlaceTheWeaponsSymmetricallyAndNameExistingSounds) {
  IniFile sonidos(*carpeta_ / "Sonidos/Sonidos.ini");
  std::set<std::string> nombres;
  for (int n = 1; n <= 8; ++n) {
    IniFile ini(*carpeta_ / ("Personajes/Personaje" + std::to_string(n) + ".ini"));
    const std::string nombre = ini.ReadString("Datos", "Nombre", "");
    EXPECT_FALSE(nombre.empty()) << n;
    EXPECT_TRUE(nombres.insert(nombre).second) << nombre;
    EXPECT_EQ(ini.ReadString("Datos", "Grafico", "x"), "") << "the sheets are built in";
    for (const char* clave : {"ColCI", "ColI", "ColSI", "ColCD", "ColD", "ColSD", "ColC", "ColZ",
                              "ColA", "ColB", "MarcoSuperiorPie", "MarcoSuperiorArr",
                              "MarcoDerecha", "MarcoInferior", "MarcoIzquierda"}) {
      EXPECT_TRUE(ini.ValueExists("Colisiones", clave)) << n << " " << clave;
    }
    // Probes of the left side mirror those of the right about the frame's middle.
    EXPECT_EQ(ini.ReadInteger("Colisiones", "ColCI", 0) + ini.ReadInteger("Colisiones", "ColCD", 0),
              47);
    EXPECT_EQ(ini.ReadInteger("Colisiones", "ColI", 0) + ini.ReadInteger("Colisiones", "ColD", 0),
              47);
    EXPECT_EQ(ini.ReadInteger("Colisiones", "ColSI", 0) + ini.ReadInteger("Colisiones", "ColSD", 0),
              47);
    for (int k = 1; k <= 3; ++k) {
      const std::string s = "Arma" + std::to_string(k);
      const int tipo = ini.ReadInteger(s, "Tipo", 0);
      // The weapon picture follows the section's Tipo, not k. A missing Tipo reads 0, and Imagen
      // throws for the absent Arma0.
      const Image& arma = Imagen("Arma" + std::to_string(tipo));
      // Facing left the weapon frame is the mirror image, so it must sit mirrored too.
      EXPECT_EQ(ini.ReadInteger(s, "XIzq", 0),
                48 - arma.PatternWidth() - ini.ReadInteger(s, "XDer", 0))
          << n << s;
      EXPECT_TRUE(ini.ValueExists(s, "YPie") && ini.ValueExists(s, "YArr")) << n << s;
      // Every weapon sound must name a section of Sonidos.ini, the same table the throw, attack
      // and damage sounds below are checked against.
      EXPECT_TRUE(sonidos.SectionExists(ini.ReadString(s, "Sonido", ""))) << n << s;
    }
    for (int k = 1; k <= 4; ++k) {
      const std::string s = "SubArma" + std::to_string(k);
      const int frame = ini.ReadInteger(s, "LanzarEnFrame", -1);
      // The throw frame must lie in 0 to 7; the default -1 makes a missing key fail.
      EXPECT_TRUE(frame >= 0 && frame <= 7) << n << s;
      EXPECT_TRUE(sonidos.SectionExists(ini.ReadString(s, "Sonido", ""))) << n << s;
    }
    for (const char* clave : {"Ataque1", "Ataque2", "Ataque3", "Danyo1", "Danyo2", "Danyo3"}) {
      EXPECT_TRUE(sonidos.SectionExists(ini.ReadString("Sonidos", clave, ""))) << n << " " << clave;
    }
  }
}

TEST_F(Graficos, WeaponFilesTimeSevenFramesInOrder) {
  for (int n = 1; n <= 3; ++n) {
    IniFile ini(*carpeta_ / ("Armas/Arma" + std::to_string(n) + ".ini"));
    // Seven frames across and two down match the 14-frame Arma sheets checked above.
    EXPECT_EQ(ini.ReadInteger("Datos", "FramesH", 0), 7);
    EXPECT_EQ(ini.ReadInteger("Datos", "FramesV", 0), 2);
    int antes = 0;
    for (int i = 0; i < 7; ++i) {
      // Each frame's end time must exceed the one before it. Since antes starts at 0, Frame0 must
      // be positive, and a missing key, read as -1, fails.
      const int fin = ini.ReadInteger("TiempoDisparo", "Frame" + std::to_string(i), -1);
      EXPECT_GT(fin, antes) << n << " Frame" << i;
      antes = fin;
    }
  }
}

TEST_F(Graficos, SplashIsCutOutByItsBlackCorner) {
  QImage logo(QString::fromStdString(*carpeta_ / "Graficos/Logo.bmp"));
  ASSERT_FALSE(logo.isNull());
  // The top-left pixel is taken as the cut-out colour, and its colour bits must be black.
  const QRgb esquina = logo.pixel(0, 0);
  EXPECT_EQ(esquina & 0xFFFFFF, 0u);
  int dentro = 0, magenta = 0;
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      // dentro compares whole QRgb values, alpha included, while the magenta count looks at the
      // colour bits alone.
      dentro += logo.pixel(x, y) != esquina;
      magenta += (logo.pixel(x, y) & 0xFFFFFF) == 0xFF00FF;
    }
  }
  // More than a fifth of the area must differ from the corner colour: a 100 by 100 logo needs over
  // 2000 such pixels.
  EXPECT_GT(dentro, logo.width() * logo.height() / 5) << "the logo is mostly cut away";
  EXPECT_EQ(magenta, 0);
}

}  // namespace
}  // namespace vm
