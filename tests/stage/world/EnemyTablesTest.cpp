/*
 * Loads the "Basico" stage of a game folder fixture and checks the enemy, boss and base tables the
 * load builds: numbered shared sections, stage variants that override them, event entries that
 * prepare pictures, and which picture file each table ends up using. The fixture class loads once
 * per test in SetUp and stops the test unless the stage state is kFaseCorrecta. Tests that change
 * the folder build their own fixture, write files, call Resellar, then load with a fresh
 * SpriteEngine.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <tuple>

#include "StageFixture.h"

namespace vm {
namespace {

class EnemyTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // Default Cargar arguments: game mode with the integrity check on. A fatal ASSERT here keeps
    // gtest from running the test body, so no test reads a failed stage.
    mapa_ = test::Cargar(motor_, juego_.Fase("Basico"));
    ASSERT_EQ(mapa_->Estado, kFaseCorrecta);
  }
  test::GameFolderFixture juego_;
  SpriteEngine motor_;
  std::unique_ptr<TMapa> mapa_;
};

TEST_F(EnemyTables, NumbersRunWhileTheSharedSectionsFollowEachOther) {
  // Enemy01, Enemy02 and Enemy04: number 4 is never read.
  ASSERT_EQ(mapa_->InfoEnemigos.size(), 3u);
  // The first index is the enemy number and the second the variant, so [1][0] is Enemy01A; number
  // 3 is absent, which is why three numbers give size 3.
  EXPECT_EQ(mapa_->InfoEnemigos[1][0].NHits, 2);
  EXPECT_EQ(mapa_->InfoEnemigos[1][0].Picture.FramesH, 2);
  EXPECT_EQ(mapa_->InfoEnemigos[1][0].Picture.AnimSpeed, 40);
  // AnimSpeed is scaled by 8192 to frames per millisecond: 40 gives 40 / 8192, about 0.0049 frames
  // a millisecond.
  EXPECT_DOUBLE_EQ(mapa_->InfoEnemigos[1][0].Picture.FramesPerMs(), 40 / 8192.0);
  EXPECT_EQ(mapa_->InfoEnemigos[2][0].Picture.AnimSpeed, 1);
  ASSERT_EQ(mapa_->Bosses.size(), 2u);
  ASSERT_EQ(mapa_->Bases.size(), 2u);
}

TEST_F(EnemyTables, StageVariantsOverrideTheSharedValues) {
  // Index 1 is variant B and index 2 variant C; B has a stage section, C does not and keeps the
  // shared value.
  EXPECT_EQ(mapa_->InfoEnemigos[2][1].NHits, 4);  // Enemy02B in the stage
  EXPECT_EQ(mapa_->InfoEnemigos[2][2].NHits, 1);  // Enemy02C: the shared value
  EXPECT_EQ(mapa_->Bosses[1][2].NHits, 90);       // Boss_01C
  EXPECT_EQ(mapa_->Bosses[1][0].NHits, 60);
  const TInfoBoss& jefe = mapa_->Bosses[1][0];
  EXPECT_TRUE(jefe.Cores[0].Activo);
  EXPECT_EQ(jefe.Cores[0].X, 24);
  EXPECT_FALSE(jefe.Cores[1].Activo);
  EXPECT_TRUE(jefe.Lasers[0].Activo);
  EXPECT_EQ(jefe.Lasers[0].Tipo, 2);
  EXPECT_EQ(jefe.Lasers[1].Tipo, 1);
  EXPECT_TRUE(jefe.Partes[0].Activo);  // part 2
  EXPECT_EQ(jefe.ColisionX2, 640);
  EXPECT_EQ(jefe.Laser1Width, 162);
  EXPECT_EQ(mapa_->Bases[1][3].XDisparo, 10);
  EXPECT_EQ(mapa_->Bases[1][3].YDisparo, 25);
}

TEST_F(EnemyTables, EntriesPrepareTheirImagesAndTakeSharedParameters) {
  // Entries of eventos.pme: Enemy01A (with Param1 in the line), Boss_01A, Enemy02A (neither).
  EXPECT_TRUE(mapa_->InfoEnemigos[1][0].Cargado);
  EXPECT_TRUE(mapa_->Bosses[1][0].Cargado);
  EXPECT_FALSE(mapa_->InfoEnemigos[1][1].Cargado);
  const TEvento& tercero = *mapa_->Enemigos[2];
  EXPECT_EQ(tercero.NombreImagen, "Enemy02A");
  EXPECT_EQ(tercero.Param1, 0);  // the shared Enemy02 has no Parametro1Value
  EXPECT_EQ(tercero.Param2, 3);
  EXPECT_EQ(mapa_->Enemigos[0]->Param1, 5);  // from the line, not the shared 7
  EXPECT_EQ(mapa_->Enemigos[1]->NombreImagen, "Boss_01A");
  EXPECT_NE(mapa_->ImagenesEnemigos.Find("BosCo01A1"), nullptr);
  EXPECT_NE(mapa_->ImagenesEnemigos.Find("Bos2_01A"), nullptr);
}

TEST_F(EnemyTables, AVariantWithoutItsOwnPictureCopiesVariantA) {
  // Enemy01C is absent from the list after loading, so the call below must create it.
  ASSERT_EQ(mapa_->ImagenesEnemigos.Find("Enemy01C"), nullptr);
  mapa_->PrepararGraficosEnemigo("N", 1, "C");
  const Image* c = mapa_->ImagenesEnemigos.Find("Enemy01C");
  const Image* a = mapa_->ImagenesEnemigos.Find("Enemy01A");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Width(), a->Width());
  // The copy is cut into frames like variant A, so a pixel and the frame width match A's.
  EXPECT_EQ(c->PatternWidth(), 16);
  EXPECT_EQ(c->GetPixel(5, 5), a->GetPixel(5, 5));
  // A variant the list already holds keeps its own picture.
  mapa_->PrepararGraficosEnemigo("N", 2, "B");
  EXPECT_EQ(mapa_->ImagenesEnemigos.Find("Enemy02B")->GetPixel(5, 5), Rgb(20, 40, 200));
  // Unknown classes, numbers and variants change nothing.
  const int antes = mapa_->ImagenesEnemigos.Count();
  // Each tuple has one bad part: class, number beyond the table, variant letter, empty class,
  // number zero.
  for (const auto& [clase, numero, variante] :
       std::vector<std::tuple<std::string, int, std::string>>{
           {"X", 1, "A"}, {"N", 7, "A"}, {"N", 1, "E"}, {"", 1, "A"}, {"N", 0, "A"}}) {
    mapa_->PrepararGraficosEnemigo(clase, numero, variante);
  }
  EXPECT_EQ(mapa_->ImagenesEnemigos.Count(), antes);
}

TEST_F(EnemyTables, TheStagesOwnPictureReplacesTheSharedOne) {
  test::GameFolderFixture juego;
  // Enemy01D from a stage picture of 2 frames with a one-pixel separator.
  std::filesystem::create_directories(juego.Fase("Basico") + "/Enemigos");
  // 34 wide, 2 frames with a 1-pixel separator gives frames of 16, as checked at the end.
  QImage dibujo(34, 17, QImage::Format_RGB32);
  dibujo.fill(QColor(10, 200, 90));
  ASSERT_TRUE(dibujo.save(QString::fromStdString(juego.Fase("Basico") + "/Enemigos/propio.bmp")));
  // The key names PROPIO.BMP while the saved file is propio.bmp, so the load is expected to find
  // the picture whatever the case.
  juego.Write("Mapas/Basico/Enemigos.ini",
              juego.Leer("Mapas/Basico/Enemigos.ini") +
                  "[Enemy01D]\r\nGrafico=PROPIO.BMP\r\nSeparadorSprite=1\r\n");
  juego.Resellar("Basico");
  SpriteEngine motor;
  const auto mapa = test::Cargar(motor, juego.Fase("Basico"));
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  mapa->PrepararGraficosEnemigo("N", 1, "D");
  const Image* d = mapa->ImagenesEnemigos.Find("Enemy01D");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Width(), 34);
  EXPECT_EQ(d->PatternWidth(), 16);  // 34 / 2 - 1
  EXPECT_EQ(d->SkipWidth(), 1);
  EXPECT_EQ(d->PatternCount(), 2);
}

// Every table reads its picture keys under its own names into the same record, whatever the
// size of the integer the file holds.
TEST(EnemyTablesPictures, EachTableReadsItsPictureKeysWhole) {
  test::GameFolderFixture juego;
  // 70000, 40000 and 100000 are outside the 16-bit range, so a read narrower than 32 bits would
  // wrap and the checks below would fail.
  juego.Write("Mapas/Basico/Enemigos.ini",
              "[Enemy01B]\r\nGrafico=cuerpo.bmp\r\nFramesH=70000\r\nSeparadorSprite=40000\r\n"
              "AnimSpeed=100000\r\nAnimado=0\r\nFreeFrames=0\r\n"
              "[Boss_01B]\r\nFramesV3=70000\r\nSeparadorSprite5=40000\r\nGfxCore2=nucleo.bmp\r\n"
              "Bos3Gfx=brazo.bmp\r\nBos4SeparadorSprite=40000\r\nAnimSpeed=-3\r\n"
              "[Base_01B]\r\nSeparadorSprite=40000\r\nBas6FramesH=70000\r\n");
  SpriteEngine motor;
  // The fourth argument skips the integrity check, since Enemigos.ini was rewritten without
  // calling Resellar.
  const auto mapa = test::Cargar(motor, juego.Fase("Basico"), false, true);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  const auto& enemigo = mapa->InfoEnemigos[1][1].Picture;
  const TInfoBoss& jefe = mapa->Bosses[1][1];
  const TInfoBase& base = mapa->Bases[1][1];
  struct Caso {
    const char* clave;
    // Held as 64-bit so each value read compares whole against the expected one, whatever the
    // width of its field.
    std::int64_t leido;
    std::int64_t esperado;
  };
  const Caso casos[] = {
      {"Enemy01B FramesH", enemigo.FramesH, 70000},
      {"Enemy01B SeparadorSprite", enemigo.SeparadorSprite, 40000},
      {"Enemy01B AnimSpeed", enemigo.AnimSpeed, 100000},
      {"Enemy01B Animado", enemigo.Animado, 0},
      {"Enemy01B FreeFrames", enemigo.FreeFrames, 0},
      {"Enemy01A FramesH (shared)", mapa->InfoEnemigos[1][0].Picture.FramesH, 2},
      {"Boss_01B FramesV3", jefe.Cores[2].Picture.FramesV, 70000},
      {"Boss_01B FramesH3 (default)", jefe.Cores[2].Picture.FramesH, 1},
      {"Boss_01B SeparadorSprite5", jefe.Cores[4].Picture.SeparadorSprite, 40000},
      {"Boss_01B Bos4SeparadorSprite", jefe.Partes[2].Picture.SeparadorSprite, 40000},
      {"Boss_01B AnimSpeed", jefe.Picture.AnimSpeed, -3},
      {"Boss_01B SeparadorSprite (body)", jefe.Picture.SeparadorSprite, 0},
      {"Base_01B SeparadorSprite", base.Picture.SeparadorSprite, 40000},
      {"Base_01B Bas6FramesH", base.Partes[4].Picture.FramesH, 70000},
      {"Base_01B FramesH (shared)", base.Picture.FramesH, 2},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.leido, c.esperado) << c.clave;
  EXPECT_EQ(enemigo.Grafico, "cuerpo.bmp");
  EXPECT_EQ(jefe.Cores[1].Picture.Grafico, "nucleo.bmp");
  EXPECT_EQ(jefe.Partes[1].Picture.Grafico, "brazo.bmp");
  EXPECT_EQ(jefe.Picture.Grafico, "");  // the body's file comes from its own stage section only
}

TEST(StageLasers, AMissingLaserPictureKeepsTheSharedOne) {
  test::GameFolderFixture juego;
  std::string config = juego.Leer("Mapas/Basico/Config.ini");
  // Laser2 names a file that is never written; Laser3 names a 32-pixel picture split into 2
  // frames.
  config += "[Laser2]\r\nGrafico=no-such.bmp\r\n[Laser3]\r\nGrafico=rayo.bmp\r\nFramesH=2\r\n";
  juego.Write("Mapas/Basico/Config.ini", config);
  std::filesystem::create_directories(juego.Fase("Basico") + "/Lasers");
  QImage rayo(32, 4, QImage::Format_RGB32);
  rayo.fill(QColor(255, 255, 0));
  ASSERT_TRUE(rayo.save(QString::fromStdString(juego.Fase("Basico") + "/Lasers/rayo.bmp")));
  juego.Resellar("Basico");
  SpriteEngine motor;
  const auto mapa = test::Cargar(motor, juego.Fase("Basico"));
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  // 16 is the shared Laser2 width, so the missing file left the shared picture in place.
  EXPECT_EQ(mapa->ImagenesEnemigos.Find("Laser2")->Width(), 16);
  const Image* laser3 = mapa->ImagenesEnemigos.Find("Laser3");
  EXPECT_EQ(laser3->Width(), 32);
  EXPECT_EQ(laser3->PatternWidth(), 16);
}

}  // namespace
}  // namespace vm
