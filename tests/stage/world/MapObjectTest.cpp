#include <gtest/gtest.h>

#include "StageFixture.h"
#include "stage/TSpriteEvento.h"

namespace vm {
namespace {

class MapObjects : public ::testing::Test {
 protected:
  void Cargar(bool alphaActivo = true) {
    servicios_.Sonidos = &registro_;
    motor_.SetSurface(&superficie_);
    StageLoadOptions opciones;
    opciones.Folder = juego_.Fase("Basico");
    opciones.Services = servicios_;
    opciones.AlphaActivo = alphaActivo;
    mapa_ = LoadStage(motor_, opciones);
    ASSERT_EQ(mapa_->Estado, kFaseCorrecta);
  }
  TObjetoMapa& Regenerable() {
    for (TObjetoMapa* o : mapa_->ObjetosMuro) {
      if (o->Tipo == kObjetoRegenerable) return *o;
    }
    throw std::runtime_error("no regenerating wall");
  }
  test::GameFolderFixture juego_;
  test::Registro registro_;
  StageServices servicios_;
  Surface superficie_{640, 480};
  SpriteEngine motor_;
  std::unique_ptr<TMapa> mapa_;
};

TEST_F(MapObjects, ARegeneratingWallComesBackFourSecondsAfterTheHit) {
  Cargar();
  TObjetoMapa& muro = Regenerable();
  EXPECT_TRUE(muro.Golpear());
  EXPECT_FALSE(muro.Golpear());  // a second hit within the four seconds does not count
  EXPECT_EQ(registro_.sonidos, (std::vector<std::string>{"Regenerative"}));
  struct Paso {
    int ms;
    int alpha;
  };
  // Invisible until 1020 ms remain, then fading in to whole.
  const Paso pasos[] = {{1000, 0},  {1980, 0}, {400, 100}, {500, 255 - 120 / 4},
                        {100, 250}, {50, 255}};
  for (const auto& p : pasos) {
    muro.Mover(p.ms);
    EXPECT_EQ(muro.Alpha, p.alpha) << muro.TiempoRegeneracion;
    EXPECT_TRUE(muro.Visible);
  }
  EXPECT_EQ(muro.TiempoRegeneracion, 0);
  EXPECT_TRUE(muro.Golpear());
}

TEST_F(MapObjects, WithoutOpacityEffectsTheWallIsHiddenUntilWhole) {
  Cargar(false);
  TObjetoMapa& muro = Regenerable();
  muro.Golpear();
  muro.Mover(3999);
  EXPECT_FALSE(muro.Visible);
  muro.Mover(1);
  EXPECT_TRUE(muro.Visible);
  EXPECT_EQ(muro.Alpha, 255);
}

TEST_F(MapObjects, ABrokenWallCellLeavesItsListWithItsSound) {
  Cargar();
  const std::size_t antes = mapa_->ObjetosMuro.size();
  TObjetoMapa* celda = mapa_->ObjetosMuro[0];
  ASSERT_EQ(celda->Tipo, kObjetoMuro);
  EXPECT_TRUE(celda->Golpear());
  EXPECT_TRUE(celda->IsDead());
  motor_.RemoveDead();
  EXPECT_EQ(mapa_->ObjetosMuro.size(), antes - 1);
  EXPECT_EQ(registro_.sonidos, (std::vector<std::string>{"Wall"}));
  // Off screen on the left: no sound. Taking the stage down: no sound either.
  mapa_->ObjetosMuro[0]->X = -50;
  mapa_->ObjetosMuro[0]->MarkDead();
  motor_.RemoveDead();
  EXPECT_EQ(registro_.sonidos.size(), 1u);
  mapa_.reset();
  EXPECT_EQ(registro_.sonidos.size(), 1u);
  EXPECT_EQ(motor_.Count(), 0);
}

TEST_F(MapObjects, PlanesScrollByTheirFactors) {
  Cargar();
  mapa_->MultX[4] = 1;
  TObjetoMapa& cerca = *mapa_->ObjetosColision[0];  // plane 0
  TObjetoMapa& lejos = *mapa_->ObjetosFondo[0];     // plane 1, factor 0.25 and 0.1
  lejos.Plano = 4;
  motor_.X = -400;
  motor_.Y = -100;
  motor_.Mover(1);
  EXPECT_DOUBLE_EQ(cerca.ScreenX(), cerca.XMundo - 400);
  EXPECT_DOUBLE_EQ(lejos.ScreenX(), lejos.XMundo);  // factor 1: fixed on the screen
  lejos.Plano = 1;
  lejos.ActualizarPantalla();
  EXPECT_DOUBLE_EQ(lejos.X, lejos.XMundo + 400 * 0.25);
  EXPECT_DOUBLE_EQ(lejos.Y, lejos.YMundo + 100 * 0.1);
  // Dragged in the editor: the world position follows back.
  lejos.X += 10;
  lejos.ActualizarMundo();
  EXPECT_DOUBLE_EQ(lejos.XMundo, 50);
}

TEST_F(MapObjects, DrawModesAndAModeThatDrawsNothing) {
  Cargar();
  TObjetoMapa& suelo = *mapa_->ObjetosColision[0];
  motor_.Y = -200;  // floor at y 300 drawn at 100
  struct Caso {
    int tipoDraw;
    int alpha;
    bool pinta;
  };
  for (const Caso& c :
       {Caso{0, 255, true}, Caso{0, 100, true}, Caso{1, 255, true}, Caso{3, 255, false}}) {
    superficie_.Fill(Rgb(0, 0, 0));
    suelo.TipoDraw = static_cast<std::int16_t>(c.tipoDraw);
    suelo.Alpha = c.alpha;
    suelo.Dibujar();
    EXPECT_EQ(superficie_.GetPixel(20, 105) != Rgb(0, 0, 0), c.pinta)
        << c.tipoDraw << "/" << c.alpha;
    EXPECT_EQ(superficie_.GetPixel(20, 99), Rgb(0, 0, 0));
  }
  suelo.Columnas = 0;
  superficie_.Fill(Rgb(0, 0, 0));
  suelo.TipoDraw = 0;
  suelo.Dibujar();
  EXPECT_EQ(superficie_.GetPixel(20, 105), Rgb(0, 0, 0));
}

// A stage can give an object millions of tiles; drawing it costs only what reaches the screen and
// paints the same as an object just big enough, from a first tile partly off the surface.
TEST_F(MapObjects, AHugeTiledObjectPaintsOnlyWhatTheScreenShows) {
  Cargar();
  TObjetoMapa& suelo = *mapa_->ObjetosColision[0];
  const Image& imagen = *suelo.GetImage();
  // The first tile half off the top left corner.
  motor_.X = -(suelo.XMundo + imagen.PatternWidth() / 2);
  motor_.Y = -(suelo.YMundo + imagen.PatternHeight() / 2);
  motor_.Mover(1);
  const auto pinta = [&](int columnas, int filas) {
    suelo.Columnas = columnas;
    suelo.Filas = filas;
    superficie_.Fill(Rgb(0, 0, 0));
    suelo.Dibujar();
    std::vector<Pixel> pixeles;
    for (int y = 0; y < superficie_.Height(); ++y) {
      for (int x = 0; x < superficie_.Width(); ++x) pixeles.push_back(superficie_.GetPixel(x, y));
    }
    return pixeles;
  };
  const int bastantesX = superficie_.Width() / imagen.PatternWidth() + 2;
  const int bastantesY = superficie_.Height() / imagen.PatternHeight() + 2;
  const auto justo = pinta(bastantesX, bastantesY);
  EXPECT_NE(justo.front(), Rgb(0, 0, 0));  // the half-shown first tile is drawn
  EXPECT_TRUE(pinta(19999999, 2000000) == justo);
  EXPECT_TRUE(pinta(19999999, -3) == pinta(1, 0));  // no rows: nothing
}

TEST_F(MapObjects, BackgroundLayersScrollAnimateAndFade) {
  Cargar();
  TFondo& capa = *mapa_->SpritesFondo[1];
  motor_.X = -300;
  capa.Mover(10);  // SpeedH 256: one pixel a millisecond
  EXPECT_DOUBLE_EQ(capa.DesplX, 10);
  EXPECT_DOUBLE_EQ(capa.X, 310);
  EXPECT_DOUBLE_EQ(capa.ScreenX(), 10);
  motor_.X = 50;  // a positive offset does not push the layer
  capa.Mover(0);
  EXPECT_DOUBLE_EQ(capa.X, 10);

  capa.NumFrames = 4;
  capa.Animado = true;
  capa.VelocidadFrames = 1;  // AnimSpeed 8192: a new frame every millisecond
  capa.Mover(3);
  EXPECT_DOUBLE_EQ(capa.PosAnim, 3);
  capa.Mover(2);
  EXPECT_DOUBLE_EQ(capa.PosAnim, 1);

  // Shown at its opacity through the stage's tile handler.
  capa.PosAnim = 0;  // the picture itself has one frame
  capa.Visible = true;
  capa.AlphaActual = 0;
  motor_.X = 0;
  superficie_.Fill(Rgb(0, 0, 0));
  motor_.Dibujar();
  const Pixel apagado = superficie_.GetPixel(2, 2);
  capa.AlphaActual = 200;
  superficie_.Fill(Rgb(0, 0, 0));
  motor_.Dibujar();
  EXPECT_NE(superficie_.GetPixel(2, 2), apagado);
}

TEST(EventSprite, ASelectedEntryBlinksThroughFiveColours) {
  SpriteEngine motor;
  TSpriteEvento& sprite = motor.Crear<TSpriteEvento>();
  sprite.Seleccionado = true;
  struct Caso {
    int ms;
    Pixel color;
  };
  const Caso casos[] = {{199, 0},
                        {51, Rgb(255, 255, 0)},
                        {150, Rgb(0, 0, 255)},
                        {200, Rgb(255, 0, 0)},
                        {200, Rgb(255, 0, 255)},
                        {200, Rgb(0, 255, 0)},
                        {199, Rgb(0, 255, 0)},
                        {1, 0}};
  for (const auto& c : casos) {
    sprite.Mover(c.ms);
    EXPECT_EQ(sprite.ColorParpadeo(), c.color) << sprite.Parpadeo;
  }
  EXPECT_EQ(sprite.Parpadeo, 0);
  sprite.Mover(300);
  sprite.Seleccionado = false;
  EXPECT_EQ(sprite.ColorParpadeo(), 0u);
}

TEST_F(MapObjects, AnObjectLeavesTheListsWhateverItsKindBecame) {
  Cargar();
  TObjetoMapa& muro = Regenerable();
  muro.Tipo = kObjetoEscalera;  // no longer the kind of the list it joined
  muro.MarkDead();
  motor_.RemoveDead();
  for (const auto* lista : {&mapa_->ObjetosMuro, &mapa_->ObjetosEscalera}) {
    EXPECT_EQ(std::count(lista->begin(), lista->end(), &muro), 0);
  }
  mapa_.reset();  // walks what is left of its lists
}

TEST(EntrySprites, EitherSideEndingLeavesTheOtherWithoutALink) {
  Surface superficie(64, 64);
  SpriteEngine motor(&superficie);
  auto mapa = std::make_unique<TMapa>(motor, kVespermoorKind, 640, 480);
  mapa->Enemigos.push_back(std::make_unique<TEvento>());
  TEvento& entrada = *mapa->Enemigos.back();

  // The sprite goes first: the entry forgets it.
  LinkEntrySprite(entrada, motor.Crear<TSpriteEvento>());
  entrada.Sprite->MarkDead();
  motor.RemoveDead();
  EXPECT_EQ(entrada.Sprite, nullptr);

  // The entry goes first (with its stage): its sprite forgets it and ends.
  TSpriteEvento& sprite = motor.Crear<TSpriteEvento>();
  LinkEntrySprite(entrada, sprite);
  mapa.reset();
  EXPECT_EQ(motor.Count(), 0);
}

}  // namespace
}  // namespace vm
