/*
 * Runs the built content generator once into a temporary game folder and checks the enemy content
 * it leaves there: the Enemigos.ini table, the enemigos.dxg picture list and the English help
 * file. The fixture generates in SetUpTestSuite and shares that folder with every test. Each SetUp
 * asserts that generation succeeded, then loads the picture list afresh. The tests walk the three
 * families by section name and compare each picture's frame layout with the table's values. They
 * also check the 0xFF00FF key pixel, and finally load a stage through TMapa to see that every
 * class and variant gets prepared images with the same frames.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../../../support/RunProgram.h"
#include "../../../support/TempFolder.h"
#include "common/IniFile.h"
#include "platform/ImageList.h"
#include "platform/SpriteEngine.h"
#include "stage/TMapa.h"

namespace vm {
namespace {

// Runs the built generator into a fresh game folder, on Qt's offscreen platform whatever the
// test's own display.
test::ResultadoPrograma Generar(const std::string& carpeta) {
  test::RunOptions opciones;
  opciones.Environment = {{"QT_QPA_PLATFORM", "offscreen"}};
  return test::EjecutarPrograma(CONTENTGEN, {carpeta}, opciones);
}

// Builds a section name from a prefix and a number zero-padded to two digits, so ("Enemy", 3)
// gives "Enemy03" and ("Boss_", 4) gives "Boss_04".
std::string Seccion(const char* prefijo, int n) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%s%02d", prefijo, n);
  return texto;
}

// Letra is the class letter handed to PrepararGraficosEnemigo; the tests also read it to look for
// cores only on "M" and parts on anything but "N".
struct Familia {
  const char* Prefijo;
  const char* Letra;
  int Cuantos;
};
// The classes the game has: 18 ordinary enemies, 4 bosses, 10 bases.
const Familia kFamilias[] = {{"Enemy", "N", 18}, {"Boss_", "M", 4}, {"Base_", "B", 10}};
const char* const kVariants[] = {"A", "B", "C", "D"};

// One generated game folder shared by the tests of this program.
class ContenidoEnemigos : public ::testing::Test {
 protected:
  // The generation result is only stored here; each test's SetUp asserts on it, so every test
  // reports a failed run with its error output.
  static void SetUpTestSuite() {
    juego_ = new test::TempFolder;
    generacion_ = Generar(juego_->Path());
  }
  static void TearDownTestSuite() {
    delete juego_;
    juego_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(generacion_.codigo, 0) << generacion_.errores;
    // lista_ is a per-test member, so the picture list is read from disk again before every test.
    ASSERT_TRUE(lista_.LoadFromFile(Ruta("Enemigos/enemigos.dxg")));
  }
  static std::string Ruta(const std::string& relativa) { return *juego_ / relativa; }

  // The image of that name, its frames laid out as the table says.
  void ComprobarMarco(const std::string& nombre, int framesH, int framesV, int separador) {
    SCOPED_TRACE(nombre);
    const Image* imagen = lista_.Find(nombre);
    ASSERT_NE(imagen, nullptr);
    EXPECT_EQ(imagen->SkipWidth(), separador);
    // Each frame takes its pattern width plus the separator, so 4 frames across of 32 px with
    // separator 1 make an image 132 px wide; heights follow the same rule.
    EXPECT_EQ(imagen->Width(), framesH * (imagen->PatternWidth() + separador));
    EXPECT_EQ(imagen->Height(), framesV * (imagen->PatternHeight() + separador));
    EXPECT_EQ(imagen->PatternCount(), framesH * framesV);
  }

  static test::TempFolder* juego_;
  static test::ResultadoPrograma generacion_;
  ImageList lista_;
};
test::TempFolder* ContenidoEnemigos::juego_ = nullptr;
test::ResultadoPrograma ContenidoEnemigos::generacion_;

TEST_F(ContenidoEnemigos, EveryClassHasItsVariantAPictureCutAsTheTableSays) {
  const IniFile tabla(Ruta("Enemigos/Enemigos.ini"));
  for (const Familia& f : kFamilias) {
    for (int n = 1; n <= f.Cuantos; ++n) {
      const std::string s = Seccion(f.Prefijo, n);
      ASSERT_TRUE(tabla.SectionExists(s)) << s;
      ComprobarMarco(s + "A", tabla.ReadInteger(s, "FramesH", 1),
                     tabla.ReadInteger(s, "FramesV", 1),
                     tabla.ReadInteger(s, "SeparadorSprite", 0));
      // A parameter the editor offers has a default for new entries.
      for (const char* p : {"Parametro1", "Parametro2"}) {
        // Only a parameter the table switches on must carry a matching "…Value" key; a missing or
        // false flag needs nothing.
        if (tabla.ReadBool(s, p, false)) {
          EXPECT_TRUE(tabla.ValueExists(s, std::string(p) + "Value")) << s << p;
        }
      }
    }
    // The numbers stop where the game's classes do.
    EXPECT_FALSE(tabla.SectionExists(Seccion(f.Prefijo, f.Cuantos + 1)));
  }
}

TEST_F(ContenidoEnemigos, EnabledCoresAndPartsHaveTheirPictures) {
  const IniFile tabla(Ruta("Enemigos/Enemigos.ini"));
  int nucleos = 0, partes = 0;
  for (const Familia& f : kFamilias) {
    for (int n = 1; n <= f.Cuantos; ++n) {
      // substr(5) drops the five-character prefix, leaving the two digits: "Boss_03" gives "03",
      // which then goes into picture names such as "BosCo03A1".
      const std::string s = Seccion(f.Prefijo, n), nn = s.substr(5);
      // Because of the loop condition, this runs no iteration at all unless the family letter is
      // "M"; bosses may enable up to five cores.
      for (int i = 1; i <= 5 && f.Letra[0] == 'M'; ++i) {
        const std::string k = std::to_string(i);
        if (!tabla.ReadBool(s, "Core" + k, false)) continue;
        ++nucleos;
        const int framesH = tabla.ReadInteger(s, "FramesH" + k, 1),
                  framesV = tabla.ReadInteger(s, "FramesV" + k, 1);
        ComprobarMarco("BosCo" + nn + "A" + k, framesH, framesV,
                       tabla.ReadInteger(s, "SeparadorSprite" + k, 0));
        // The inner core opens over four frames before it shows damage; an outer one needs a
        // whole and a broken frame, and a picture name, or the boss leaves it out.
        EXPECT_GE(framesH * framesV, i == 1 ? 5 : 2) << s << " core " << i;
        if (i > 1) {
          EXPECT_FALSE(tabla.ReadString(s, "GfxCore" + k, "").empty()) << s << " core " << i;
        }
      }
      const std::string parte = f.Letra[0] == 'M' ? "Bos" : "Bas";
      // Parts 2 to 6 exist for bosses ("Bos") and bases ("Bas"), never for ordinary enemies.
      for (int k = 2; k <= 6 && f.Letra[0] != 'N'; ++k) {
        const std::string p = parte + std::to_string(k);
        if (!tabla.ReadBool(s, p + "Enabled", false)) continue;
        ++partes;
        ComprobarMarco(p + "_" + nn + "A", tabla.ReadInteger(s, p + "FramesH", 1),
                       tabla.ReadInteger(s, p + "FramesV", 1),
                       tabla.ReadInteger(s, p + "SeparadorSprite", 0));
      }
    }
  }
  // The serpent's body and tail, the lantern's glow, the skeleton's bones and the arm's three
  // parts are parts; the brood mother and the owl carry cores.
  EXPECT_GE(partes, 7);
  EXPECT_GE(nucleos, 4);
}

TEST_F(ContenidoEnemigos, EveryPictureIsKeyedByTheBottomLeftPixelOfItsFirstFrame) {
  ASSERT_GT(lista_.Count(), 0);
  for (int i = 0; i < lista_.Count(); ++i) {
    const Image& imagen = lista_[i];
    SCOPED_TRACE(imagen.Name());
    // Row PatternHeight()-1 at column 0 is the bottom-left pixel of frame 0; masking to 24 bits
    // ignores whatever the top byte holds.
    EXPECT_EQ(imagen.GetPixel(0, imagen.PatternHeight() - 1) & 0xFFFFFFu, 0xFF00FFu);
    EXPECT_EQ(imagen.TransparentColor() & 0xFFFFFFu, 0xFF00FFu);
    EXPECT_TRUE(imagen.Transparent());
    // The first frame shows something: nothing was drawn off its canvas.
    const Rect marco = imagen.PatternRect(0);
    // Counts the pixels of frame 0 that differ from the key colour; zero would mean the whole
    // frame is transparent.
    int visibles = 0;
    for (int y = marco.Y; y < marco.Bottom(); ++y) {
      for (int x = marco.X; x < marco.Right(); ++x)
        visibles += (imagen.GetPixel(x, y) & 0xFFFFFFu) != 0xFF00FFu;
    }
    EXPECT_GT(visibles, 0);
  }
  for (const char* laser : {"Laser1", "Laser2", "Laser3"})
    EXPECT_NE(lista_.Find(laser), nullptr) << laser;
}

TEST_F(ContenidoEnemigos, AStageOfTheGameFolderPreparesEveryClassAndVariant) {
  // Writes a minimal stage config into the generated folder, with CRLF lines like the table's, so
  // TMapa has a stage to load beside the enemy content.
  juego_->Write("Mapas/Prueba/Config.ini", "[Configuracion]\r\nVersionEditor=15\r\n");
  SpriteEngine motor;
  TMapa mapa(motor, kVespermoorKind, false, true, Ruta("Mapas/Prueba"));
  ASSERT_EQ(mapa.Estado, kFaseCorrecta);
  // The counts are one more than the family sizes (18, 4, 10), matching the later indexing by
  // class number starting at 1.
  ASSERT_EQ(mapa.InfoEnemigos.size(), 19u);
  ASSERT_EQ(mapa.Bosses.size(), 5u);
  ASSERT_EQ(mapa.Bases.size(), 11u);
  for (const Familia& f : kFamilias) {
    for (int n = 1; n <= f.Cuantos; ++n) {
      const std::string s = Seccion(f.Prefijo, n);
      const Image* a = lista_.Find(s + "A");
      ASSERT_NE(a, nullptr) << s;
      for (const char* v : kVariants) {
        SCOPED_TRACE(s + v);
        // Prepares the images of one class and variant; the result is then looked up under the
        // section name plus the variant letter.
        mapa.PrepararGraficosEnemigo(f.Letra, n, v);
        const Image* imagen = mapa.ImagenesEnemigos.Find(s + v);
        ASSERT_NE(imagen, nullptr);
        // A recoloured or borrowed variant keeps the frames the class reads.
        EXPECT_EQ(imagen->Width(), a->Width());
        EXPECT_EQ(imagen->PatternWidth(), a->PatternWidth());
        EXPECT_EQ(imagen->PatternHeight(), a->PatternHeight());
        if (f.Letra[0] == 'M') {
          // Entry 0 of the boss's record decides which cores and parts must have prepared images.
          const TInfoBoss& jefe = mapa.Bosses[static_cast<std::size_t>(n)][0];
          for (int i = 1; i <= 5; ++i) {
            if (!jefe.Cores[static_cast<std::size_t>(i - 1)].Activo) continue;
            const std::string nombre = "BosCo" + s.substr(5) + v + std::to_string(i);
            const Image* nucleo = mapa.ImagenesEnemigos.Find(nombre);
            ASSERT_NE(nucleo, nullptr) << nombre;
            // A variant's core must have the same frame count as variant A's core, since the boss
            // reads frames by index.
            EXPECT_EQ(nucleo->PatternCount(),
                      lista_.Find("BosCo" + s.substr(5) + "A" + std::to_string(i))->PatternCount())
                << nombre;
          }
          for (int k = 2; k <= 6; ++k) {
            if (!jefe.Partes[static_cast<std::size_t>(k - 2)].Activo) continue;
            EXPECT_NE(mapa.ImagenesEnemigos.Find("Bos" + std::to_string(k) + "_" + s.substr(5) + v),
                      nullptr)
                << k;
          }
        }
        if (f.Letra[0] == 'B') {
          const TInfoBase& base = mapa.Bases[static_cast<std::size_t>(n)][0];
          for (int k = 2; k <= 6; ++k) {
            if (!base.Partes[static_cast<std::size_t>(k - 2)].Activo) continue;
            EXPECT_NE(mapa.ImagenesEnemigos.Find("Bas" + std::to_string(k) + "_" + s.substr(5) + v),
                      nullptr)
                << k;
          }
        }
      }
    }
  }
}

TEST_F(ContenidoEnemigos, EveryClassHasHelpInEnglish) {
  const IniFile ayuda(Ruta("Enemigos/english.ini"));
  for (const Familia& f : kFamilias) {
    for (int n = 1; n <= f.Cuantos; ++n) {
      EXPECT_FALSE(ayuda.ReadString(Seccion(f.Prefijo, n), "Help", "").empty())
          << Seccion(f.Prefijo, n);
    }
  }
  const std::string texto = test::TempFolder::Read(Ruta("Enemigos/Enemigos.ini"));
  // Checked on the raw text because the IniFile reader hides line endings; the table must use CRLF
  // after section headers.
  EXPECT_NE(texto.find("[Enemy01]\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vm
