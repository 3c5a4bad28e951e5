// Stage events: the area each kind acts in, the widening of narrow events, the scroll stops and
// locks with their limits, background fades and music areas.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "stage/TFondo.h"
#include "world/StageEvents.h"

namespace vm::test {
namespace {

// The view's width in pixels. The widening uses it, and so do the areas that start a view's width
// before an event.
constexpr int kAncho = WorldFixture::kViewWidth;

class StageEventsTest : public ::testing::Test {
 protected:
  WorldFixture f;
  World& world = f.world;
  // The world owns the stage it was given as a unique_ptr, so this pointer is valid for the
  // fixture's lifetime.
  TMapa* mapa = &f.Stage();
};

TEST_F(StageEventsTest, LimitsStartFromTheWholeStageEveryTick) {
  world.ScrollBloqueado = true;
  world.LimiteIzquierdo = 50;
  world.LimiteDerecho = 60;
  world.LimiteSuperior = 70;
  world.LimiteInferior = 80;
  // With no events, one tick clears the lock and resets the limits to the whole stage: 0 to 8000
  // across and 0 to 600 down, the fixture's default size.
  ApplyStageEvents(world, 16);
  EXPECT_FALSE(world.ScrollBloqueado);
  EXPECT_EQ(world.LimiteIzquierdo, 0);
  EXPECT_EQ(world.LimiteDerecho, 8000);
  EXPECT_EQ(world.LimiteSuperior, 0);
  EXPECT_EQ(world.LimiteInferior, 600);
}

// A left lock (kind 7) shows a + 8 and a right lock (kind 5) b - 8; with no local player both
// apply wherever the view is in their area.
TEST_F(StageEventsTest, NarrowEventsWidenToTheViewRoundingHalfToEven) {
  struct Caso {
    int xIni, xFin;
    int a, b;
  };
  // The widened span reaches one past the rounded half on each side. For 2000..2100 the half is
  // 270, so a = 2000 - 270 - 1 = 1729 and b = 2100 + 270 + 1 = 2371. A span of 640 or more (2640 -
  // 2000) is kept as it is.
  const Caso casos[] = {
      {2000, 2100, 1729, 2371},  // (640 - 100) / 2 = 270
      {2000, 2101, 1729, 2372},  // 269.5 rounds to 270
      {2000, 2103, 1731, 2372},  // 268.5 rounds to 268
      {2000, 2639, 1999, 2640},  // 0.5 rounds to 0
      {2000, 2640, 2000, 2640},  // as wide as the view: kept
      {2000, 3000, 2000, 3000},
  };
  for (const Caso& c : casos) {
    mapa->Eventos.clear();
    f.Event(EventKind::LockLeft, 0, c.xIni, c.xFin);
    f.Event(EventKind::LockRight, 0, c.xIni, c.xFin);
    // A view corner at a - 640 puts its right edge at a, the first position inside the widened
    // area. One pixel further left is already outside.
    f.View(c.a - kAncho, 0);
    ApplyStageEvents(world, 16);
    EXPECT_TRUE(world.ScrollBloqueado) << c.xIni << "-" << c.xFin;
    EXPECT_EQ(world.LimiteIzquierdo, c.a + 8) << c.xIni << "-" << c.xFin;
    EXPECT_EQ(world.LimiteDerecho, c.b - 8) << c.xIni << "-" << c.xFin;

    f.View(c.a - kAncho - 1, 0);
    ApplyStageEvents(world, 16);
    EXPECT_FALSE(world.ScrollBloqueado) << c.xIni << "-" << c.xFin << " just left of the area";
  }
}

TEST_F(StageEventsTest, AreaOfEachKind) {
  // An event over [2000, 3000] x [100, 400]; the view's corner decides.
  struct Caso {
    int tipo;
    double vx, vy;
    bool dentro;
  };
  // For kind 2 the corner's x must lie in [2000, 3000]. For kinds 6 and 8 it must lie in [1360,
  // 3000], with 1360 = 2000 - 640, and its y in [100, 400]. For kinds 5 and 7 it must lie in
  // [1360, 2360], with 2360 = 3000 - 640.
  const Caso casos[] = {
      // Show background: the event's own span.
      {2, 1999, 200, false},
      {2, 2000, 200, true},
      {2, 3000, 200, true},
      {2, 3001, 200, false},
      // Lock down and up: from a view's width before the event to its end.
      {6, 1359, 200, false},
      {6, 1360, 200, true},
      {6, 3000, 200, true},
      {6, 3001, 200, false},
      {8, 1360, 100, true},
      {8, 3000, 400, true},
      {8, 3000, 401, false},
      {8, 2000, 99, false},
      // The rest: until the view's right edge passes the event's end.
      {5, 1359, 200, false},
      {5, 1360, 200, true},
      {5, 2360, 200, true},
      {5, 2361, 200, false},
      {7, 2360, 200, true},
      {7, 2361, 200, false},
  };
  for (const Caso& c : casos) {
    mapa->Eventos.clear();
    // Each case gets a fresh hidden layer with a picture in slot 1. Kind 2 is seen through
    // Visible, the lock kinds through ScrollBloqueado.
    TFondo& capa = world.Motor.Crear<TFondo>();
    mapa->Fondos[1].Picture.Grafico = "fondo.bmp";
    mapa->SpritesFondo[1] = &capa;
    capa.Visible = false;
    f.Event(c.tipo, 1, 2000, 3000, 100, 400);
    f.View(c.vx, c.vy);
    ApplyStageEvents(world, 16);
    const bool actua = c.tipo == 2 ? capa.Visible : world.ScrollBloqueado;
    EXPECT_EQ(actua, c.dentro) << "kind " << c.tipo << " at " << c.vx << "," << c.vy;
    // The slot is emptied before the layer is marked dead, so the stage keeps no pointer to a
    // removed layer.
    mapa->SpritesFondo[1] = nullptr;
    capa.MarkDead();
  }
}

TEST_F(StageEventsTest, ViewCornerNeverCountsBelowOne) {
  // An offset past the stage's top-left still puts the view's corner at (1, 1).
  TFondo& capa = world.Motor.Crear<TFondo>();
  capa.Visible = false;
  mapa->Fondos[1].Picture.Grafico = "fondo.bmp";
  mapa->SpritesFondo[1] = &capa;
  f.Event(EventKind::ShowBackground, 1, 1, 1, 1, 1);
  // Offset -50 would put the corner at (-50, -50). It counts as (1, 1), which is inside the
  // one-point event.
  f.View(-50, -50);
  ApplyStageEvents(world, 16);
  EXPECT_TRUE(capa.Visible);
}

TEST_F(StageEventsTest, StopUntilKilledHoldsWhileThatEnemyLivesAndTheViewIsPastTheStart) {
  // An enemy whose Id 12 matches the event's value, made without an entry.
  TestEnemy& enemigo = world.Create<TestEnemy>(nullptr, 12);
  f.Event(EventKind::StopUntilKilled, 12, 2000, 3000);
  f.View(2001, 0);
  ApplyStageEvents(world, 16);
  EXPECT_TRUE(world.ScrollBloqueado);
  // The limits sit 16 px inside the event (2000 + 16 and 3000 - 16), not the 8 px of the lock
  // kinds.
  EXPECT_EQ(world.LimiteIzquierdo, 2016);
  EXPECT_EQ(world.LimiteDerecho, 2984);

  f.View(2000, 0);  // in the area, but not past the event's start
  ApplyStageEvents(world, 16);
  EXPECT_FALSE(world.ScrollBloqueado);

  f.View(2001, 0);
  enemigo.Id = 13;
  ApplyStageEvents(world, 16);
  EXPECT_FALSE(world.ScrollBloqueado) << "another enemy does not hold it";
  enemigo.Id = 12;
  enemigo.Morir();
  ApplyStageEvents(world, 16);
  EXPECT_FALSE(world.ScrollBloqueado) << "a dead enemy does not hold it";
}

TEST_F(StageEventsTest, StopForThreeSecondsHoldsForThreeSecondsPastTheStartThenNeverAgain) {
  TEvento& evento = f.Event(EventKind::StopForTime, 3, 2000, 3000);
  // Time before the view passes the start does not count.
  f.View(2000, 0);
  for (int i = 0; i < 50; ++i) ApplyStageEvents(world, 100);
  EXPECT_EQ(world.TiempoParada, 0);

  f.View(2100, 0);
  int bloqueados = 0;
  // In 100 ms ticks the stop time reaches 3000 on the 30th tick, which releases the view. So 29
  // ticks are locked, each with limits 8 px inside the event.
  for (int i = 0; i < 40; ++i) {
    ApplyStageEvents(world, 100);
    if (world.ScrollBloqueado) {
      ++bloqueados;
      EXPECT_EQ(world.LimiteIzquierdo, 2008);
      EXPECT_EQ(world.LimiteDerecho, 2992);
    }
  }
  EXPECT_EQ(bloqueados, 29) << "the tick that reaches 3000 ms releases the view";
  // Cumplido marks the stop as spent. Leaving and coming back neither locks again nor counts time.
  EXPECT_TRUE(evento.Cumplido);
  EXPECT_EQ(world.TiempoParada, 0);

  f.View(0, 0);
  ApplyStageEvents(world, 100);
  f.View(2100, 0);
  ApplyStageEvents(world, 100);
  EXPECT_FALSE(world.ScrollBloqueado);
  EXPECT_EQ(world.TiempoParada, 0);
}

TEST_F(StageEventsTest, LocksWaitForEveryLocalPlayerInside) {
  // Event [2000, 3000] x [100, 400]; players 32 x 48, measured with 16 px to spare on each side.
  struct Caso {
    int tipo;
    double x, y;
    bool bloquea;
  };
  // Across, the player plus 16 px on each side must fit in [2000, 3000]: x from 2016 to 2952,
  // since 2952 + 32 + 16 = 3000. Down, the player's full height must fit in [100, 400]: y from 100
  // to 352, since 352 + 48 = 400. Kinds 6 and 8 reach 640 further right: 3592 + 32 + 16 = 3640.
  const Caso casos[] = {
      {5, 2016, 100, true}, {5, 2015, 100, false}, {5, 2952, 352, true}, {5, 2953, 200, false},
      {5, 2500, 99, false}, {5, 2500, 353, false}, {7, 2016, 200, true}, {7, 2953, 200, false},
      {6, 3592, 200, true}, {6, 3593, 200, false}, {8, 3592, 200, true}, {8, 2015, 200, false},
  };
  for (const Caso& c : casos) {
    mapa->Eventos.clear();
    f.Event(c.tipo, 0, 2000, 3000, 100, 400);
    f.View(2000, 200);
    f.Player(1, c.x, c.y);
    f.Player(2, 0, 0, false);  // remote players do not count
    ApplyStageEvents(world, 16);
    EXPECT_EQ(world.ScrollBloqueado, c.bloquea) << "kind " << c.tipo << " at " << c.x << "," << c.y;
    // Both players go before the next case.
    world.RemovePlayers();
    world.RemoveDead();
  }
}

TEST_F(StageEventsTest, LocksTakeTheTightestLimitsAndAnyPlayerOutsideUndoesThem) {
  f.Event(EventKind::LockRight, 0, 2000, 3000, 100, 400);
  f.Event(EventKind::LockDown, 0, 2000, 3000, 100, 400);
  f.Event(EventKind::LockLeft, 0, 2000, 3000, 100, 400);
  f.Event(EventKind::LockUp, 0, 2000, 3000, 100, 400);
  // A second right lock over [1500, 2900] gives 2900 - 8 = 2892, tighter than 2992. The bottom
  // limit is 400 - 8 = 392, the left 2000 + 8 and the top 100 + 8.
  f.Event(EventKind::LockRight, 0, 1500, 2900, 0, 600);
  f.View(2000, 200);
  f.Player(1, 2500, 200);
  f.Player(2, 2600, 300);
  ApplyStageEvents(world, 16);
  EXPECT_TRUE(world.ScrollBloqueado);
  EXPECT_EQ(world.LimiteDerecho, 2892);
  EXPECT_EQ(world.LimiteInferior, 392);
  EXPECT_EQ(world.LimiteIzquierdo, 2008);
  EXPECT_EQ(world.LimiteSuperior, 108);

  // Player 3 at x 100 is outside every lock. One player outside drops them all, and the limits
  // return to the whole stage.
  f.Player(3, 100, 300);
  ApplyStageEvents(world, 16);
  EXPECT_FALSE(world.ScrollBloqueado);
  EXPECT_EQ(world.LimiteDerecho, 8000);
  EXPECT_EQ(world.LimiteIzquierdo, 0);
}

TEST_F(StageEventsTest, PlayersAtTheStageEdgesNeedNoRoomBeyondThem) {
  mapa->AnchoMapa = 3001;
  f.Event(EventKind::LockRight, 0, 2000, 3000, 0, 600);
  f.View(2000, 0);
  // 2960 + 32 + 16 = 3008 passes the stage's width of 3001, yet the lock holds: room past the
  // stage's edge is not required.
  f.Player(1, 2960, 200);  // 16 px of room would reach 3008
  ApplyStageEvents(world, 16);
  EXPECT_TRUE(world.ScrollBloqueado);

  mapa->Eventos.clear();
  f.Event(EventKind::LockLeft, 0, 1, 1000, 0, 600);
  f.View(0, 0);
  world.Jugador(1)->X = 5;  // 16 px of room would start at -11
  ApplyStageEvents(world, 16);
  EXPECT_TRUE(world.ScrollBloqueado);
}

TEST_F(StageEventsTest, BackgroundFadesInToItsAlphaAndOutBeforeHiding) {
  TFondo& capa = world.Motor.Crear<TFondo>();
  capa.AlphaMax = 200;
  capa.Visible = false;
  mapa->NumFondos = 1;
  mapa->Fondos[1].Picture.Grafico = "fondo.bmp";
  mapa->SpritesFondo[1] = &capa;
  TFondo& sinImagen = world.Motor.Crear<TFondo>();
  sinImagen.Visible = false;
  mapa->SpritesFondo[2] = &sinImagen;
  f.Event(EventKind::ShowBackground, 1, 2000, 3000);
  f.Event(EventKind::ShowBackground, 2, 2000, 3000);

  f.View(2500, 0);
  // One 32 ms tick raises the alpha from 0 to 2. Two hundred more ticks would pass 200, so the
  // rise stops at AlphaMax.
  ApplyStageEvents(world, 32);
  EXPECT_TRUE(capa.Visible);
  EXPECT_DOUBLE_EQ(capa.AlphaActual, 2);
  for (int i = 0; i < 200; ++i) ApplyStageEvents(world, 32);
  EXPECT_DOUBLE_EQ(capa.AlphaActual, 200) << "never above the layer's alpha";
  EXPECT_FALSE(sinImagen.Visible) << "a layer without a picture is left alone";

  f.View(100, 0);
  // One hundred ticks are enough for the fall from 200 to 0.
  for (int i = 0; i < 100; ++i) ApplyStageEvents(world, 32);
  EXPECT_DOUBLE_EQ(capa.AlphaActual, 0);
  EXPECT_TRUE(capa.Visible) << "hidden only on the tick after reaching 0";
  ApplyStageEvents(world, 32);
  EXPECT_FALSE(capa.Visible);
  EXPECT_DOUBLE_EQ(capa.AlphaActual, 0);
}

class MusicAreaTest : public StageEventsTest {
 protected:
  void SetUp() override {
    // Music 2 plays once at volume 70 and music 3 loops at 90, as the recorded calls show.
    mapa->NumMusicas = 3;
    mapa->Musicas[2] = {"dos.mid", 70, false};
    mapa->Musicas[3] = {"tres.mid", 90, true};
    // Loaded names are "Mapa" plus the music's number, the names the play calls use, not the
    // stage's file names.
    f.sound.Loaded = {"Mapa2", "Mapa3", "Mapa4"};  // Mapa4 is beyond the stage's musics
    f.Event(EventKind::PlayMusic, 2, 2000, 3000);
    f.Event(EventKind::PlayMusic, 3, 4000, 5000);
    f.Event(EventKind::PlayMusic, 4, 6000, 7000);
    f.Event(EventKind::PlayMusic, 1, 6000, 7000);  // music 1 has no file
  }
  // Returns the recorded calls and empties the list, so each check sees only the calls since the
  // previous one.
  std::vector<std::string> Calls() { return std::exchange(f.sound.Calls, {}); }
};

TEST_F(MusicAreaTest, EnteringStartsChangesAndLeavingStopsTheStageMusic) {
  // With MusicaFase -1 an area is free to start its music. A start fades in over 500 ms.
  world.MusicaFase = -1;
  f.View(2000, 0);
  ApplyStageEvents(world, 16);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"play Mapa2 once 70 500"}));
  EXPECT_EQ(world.MusicaFase, 2);
  ApplyStageEvents(world, 16);
  EXPECT_TRUE(Calls().empty()) << "the music already playing goes on";

  f.View(4000, 0);
  ApplyStageEvents(world, 16);
  // Leaving music 2's area stops it before music 3's area starts its own.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"stop 500", "play Mapa3 loop 90 500"}));
  EXPECT_EQ(world.MusicaFase, 3);

  // Straight from one area into another: a faded change.
  mapa->Eventos.clear();
  f.Event(EventKind::PlayMusic, 3, 4000, 5000);
  f.Event(EventKind::PlayMusic, 2, 3500, 5000);
  // The view at 4000 is inside both areas. Moving from the playing music's area into another's
  // gives one change call with a 1000 ms fade, not a stop and a play.
  ApplyStageEvents(world, 16);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"change Mapa2 once 70 1000"}));
  EXPECT_EQ(world.MusicaFase, 2);

  f.Event(EventKind::PlayMusic, 4, 6000, 7000);
  f.Event(EventKind::PlayMusic, 1, 6000, 7000);
  f.View(6000, 0);
  ApplyStageEvents(world, 16);
  // Music 4 is loaded but past NumMusicas, and music 1 has no file. Entering their area therefore
  // only stops music 3, whose area was left, and MusicaFase returns to -1.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"stop 500"}));
  EXPECT_EQ(world.MusicaFase, -1);
  ApplyStageEvents(world, 16);
  EXPECT_TRUE(Calls().empty()) << "musics without a file in the stage are never played";
}

TEST_F(MusicAreaTest, FixedMusicKeepsAreasSilentUntilItEnds) {
  world.MusicaFase = 0;  // "Start" plays until a local player joins
  f.View(2000, 0);
  // With MusicaFase 0, neither entering music 2's area nor leaving it makes a call.
  ApplyStageEvents(world, 16);
  f.View(100, 0);
  ApplyStageEvents(world, 16);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(world.MusicaFase, 0);

  world.MusicaFase = -1;
  f.View(2000, 0);
  ApplyStageEvents(world, 16);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"play Mapa2 once 70 500"}));
  EXPECT_EQ(world.MusicaFase, 2);
}

TEST_F(MusicAreaTest, LeavingAnotherMusicsAreaLeavesThePlayingOneAlone) {
  world.MusicaFase = 3;
  f.View(4000, 0);
  // The view is outside music 2's area but inside that of music 3, which is already playing. No
  // stop follows, and no new play.
  ApplyStageEvents(world, 16);
  EXPECT_TRUE(Calls().empty()) << "only the area of the music playing stops it";
  EXPECT_EQ(world.MusicaFase, 3);
}

}  // namespace
}  // namespace vm::test
