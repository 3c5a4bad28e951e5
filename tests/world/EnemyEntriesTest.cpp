// Enemy entries: when they fire, how a series is paced and numbered, the cool-down after the
// players leave, and the chance moves of the spawn point.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "WorldFixture.h"
#include "common/Random.h"
#include "world/EnemyEntries.h"

namespace vm::test {
namespace {

class EnemyEntriesTest : public ::testing::Test {
 protected:
  // MaxId 20 is where a series starts numbering its later enemies: with it, a series of three
  // sends Ids 7, 21 and 22, and MaxId ends at 22.
  void SetUp() override { f.Stage().MaxId = 20; }

  // An entry whose trigger rectangle is [1000, 1200] x [0, 480], spawning at (1100, 300).
  TEvento& Entrada(int cantidad, int cada = 0, int id = 7) {
    // The stage's enemy list takes ownership through the unique_ptr. The returned reference points
    // at the heap object, so later push_backs that move the pointers leave it valid until Vaciar
    // clears the list.
    auto entrada = std::make_unique<TEvento>();
    entrada->Tipo = EventKind::EnemyEntry;
    entrada->PosXIni = 1000;
    entrada->PosXFin = 1200;
    entrada->PosYIni = 0;
    entrada->PosYFin = 480;
    entrada->X = 1100;
    entrada->Y = 300;
    entrada->Id = id;
    entrada->Cantidad = cantidad;
    entrada->Cada = cada;
    f.Stage().Enemigos.push_back(std::move(entrada));
    return *f.Stage().Enemigos.back();
  }

  // Takes every enemy and entry away, the enemies first: they point at their entries.
  void Vaciar() {
    // Marking only flags an enemy; RemoveDead is what takes the flagged ones out of the world.
    for (WorldEnemy* enemigo : world.ListaEnemigos()) enemigo->MarkDead();
    world.RemoveDead();
    f.Stage().Enemigos.clear();
    // Clearing the recorded requests makes Creados() count from zero for the next case.
    f.factory.Creations.clear();
  }

  // Runs ticks of `ms` for `total` ms.
  void Durante(int total, int ms) {
    // Each call advances the entries by `ms`. When the total is not a multiple of ms, the last
    // tick overshoots: Durante(25, 10) runs three ticks, 30 ms.
    for (int t = 0; t < total; t += ms) FireEnemyEntries(world, ms);
  }

  // The number of requests the recording factory has received, that is, the enemies the entries
  // fired since the last Vaciar.
  std::size_t Creados() const { return f.factory.Creations.size(); }

  WorldFixture f;
  World& world = f.world;
};

TEST_F(EnemyEntriesTest, ActivationRectangleIsInclusiveAndCountsRemotePlayers) {
  struct Caso {
    double x, y;
    bool local;
    bool activa;
  };
  // Every edge value (1000, 1200, 0, 480) is inside, and one unit past any edge is outside. The
  // last case shows a remote player at (1100, 200) still activates the entry.
  const Caso casos[] = {
      {1000, 0, true, true},    {1200, 480, true, true}, {999, 100, true, false},
      {1201, 100, true, false}, {1100, -1, true, false}, {1100, 481, true, false},
      {1100, 200, false, true},
  };
  TEvento& entrada = Entrada(1);
  TestPlayer& jugador = f.Player(1, 0, 0);
  // One entry and one player serve all cases, so Activada must follow the player's current spot.
  // For example, (999, 100) right after (1200, 480) must read false.
  for (const Caso& c : casos) {
    jugador.X = c.x;
    jugador.Y = c.y;
    jugador.Local = c.local;
    FireEnemyEntries(world, 10);
    EXPECT_EQ(entrada.Activada, c.activa) << c.x << "," << c.y;
  }
}

TEST_F(EnemyEntriesTest, WhatHoldsAnEntryBack) {
  struct Caso {
    const char* nombre;
    int cantidad, creados;
    double espera, proxima;
    bool vivo;
    bool crea;
  };
  // Espera 1 blocks while 0.5 does not, so a cool-down counts as over below one ms.
  // ProximaCreacion 30 blocks and is 20 after the tick. Cantidad 0 or -1 never fires, and Vivo
  // blocks only when Cantidad is 1.
  const Caso casos[] = {
      {"fresh", 1, 0, 0, 0, false, true},
      {"cooling down", 1, 0, 1, 0, false, false},
      {"cool-down under one ms", 1, 0, 0.5, 0, false, true},
      {"series interval running", 3, 1, 0, 30, false, false},
      {"count reached", 2, 2, 0, 0, false, false},
      {"count zero", 0, 0, 0, 0, false, false},
      {"negative count", -1, 0, 0, 0, false, false},
      {"single enemy still alive", 1, 0, 0, 0, true, false},
      {"alive only matters for a single enemy", 2, 0, 0, 0, true, true},
  };
  f.Player(1, 1100, 200);
  for (const Caso& c : casos) {
    // Vaciar also removes the enemy the previous case created, so the Vivo set below is the only
    // sign of a living enemy.
    Vaciar();
    TEvento& entrada = Entrada(c.cantidad);
    entrada.Creados = c.creados;
    entrada.Espera = c.espera;
    entrada.ProximaCreacion = c.proxima;
    entrada.Vivo = c.vivo;
    // Activada is set directly so each case tests only what holds back a creation, not the
    // rectangle check.
    entrada.Activada = true;
    FireEnemyEntries(world, 10);
    EXPECT_EQ(Creados(), c.crea ? 1u : 0u) << c.nombre;
    // With the player inside, a cool-down of one ms or more is not counted down by the tick.
    if (c.espera >= 1) {
      EXPECT_EQ(entrada.Espera, c.espera) << c.nombre << ": frozen while inside";
    }
    // The series interval is counted down even on a tick that creates nothing: 30 becomes 20.
    if (c.proxima > 0) {
      EXPECT_EQ(entrada.ProximaCreacion, c.proxima - 10) << c.nombre;
    }
  }
}

TEST_F(EnemyEntriesTest, SeriesOfThreeIsPacedByAtLeastOneHundredMsAndNumbersTheRest) {
  struct Caso {
    int ms;
    std::int32_t maxId;
    int separacion;  // ms between creations: the interval counted down in whole ticks, then one
    std::vector<std::int32_t> ids;
  };
  // With 30 ms ticks, 100 ms takes four ticks to run out (120 ms), and the creation comes one tick
  // later, at 150. With 1 ms ticks: 100 + 1 = 101. When MaxId starts at 62498, the third enemy is
  // sent as 62499 again while MaxId still reaches 62500.
  const Caso casos[] = {
      {1, 20, 101, {7, 21, 22}},
      {10, 20, 110, {7, 21, 22}},
      {30, 20, 150, {7, 21, 22}},
      {10, 62498, 110, {7, 62499, 62499}},
  };
  for (const Caso& c : casos) {
    Vaciar();
    f.Stage().MaxId = c.maxId;
    TEvento& entrada = Entrada(3, 50);
    TestPlayer& jugador = f.Player(1, 1100, 200);

    std::vector<int> momentos;
    // Running to 2000 ms goes far beyond the third creation for every tick size here, so exactly
    // three moments show the series stops at its count.
    for (int t = c.ms; t <= 2000; t += c.ms) {
      const std::size_t antes = Creados();
      FireEnemyEntries(world, c.ms);
      if (Creados() > antes) momentos.push_back(t);
      // The series goes on after the player has left.
      if (t == c.ms) jugador.X = 0;
    }
    ASSERT_EQ(momentos.size(), 3u) << c.ms;
    EXPECT_EQ(momentos[1] - momentos[0], c.separacion) << c.ms;
    EXPECT_EQ(momentos[2] - momentos[1], c.separacion) << c.ms;
    std::vector<std::int32_t> ids;
    for (const auto& creacion : f.factory.Creations) {
      ids.push_back(creacion.Id);
      EXPECT_EQ(creacion.EntryId, 7) << "the request carries the Id, not the entry";
    }
    EXPECT_EQ(ids, c.ids) << c.ms;
    // MaxId grows by one for each enemy after the first, whatever Id is sent.
    EXPECT_EQ(f.Stage().MaxId, c.maxId + 2);
    EXPECT_EQ(entrada.Id, 7) << "the entry keeps its stored Id";
    EXPECT_FALSE(entrada.EnSerie);
    // Removing the player leaves each case with only its own Player(1, ...).
    jugador.MarkDead();
    world.RemoveDead();
  }
}

TEST_F(EnemyEntriesTest, SingleEnemyFiresAgainOnlyAfterFiveSecondsWithoutPlayersOrEnemy) {
  TEvento& entrada = Entrada(1);
  TestPlayer& jugador = f.Player(1, 1100, 200);
  // The first tick with the player inside fires at once and marks the entry's enemy as alive.
  FireEnemyEntries(world, 10);
  ASSERT_EQ(Creados(), 1u);
  ASSERT_TRUE(entrada.Vivo);

  Durante(3000, 10);
  EXPECT_EQ(Creados(), 1u) << "no second enemy while the player stays";

  // Away for long, but the enemy lives: the cool-down does not run.
  jugador.X = 0;
  Durante(10000, 10);
  jugador.X = 1100;
  Durante(1000, 10);
  EXPECT_EQ(Creados(), 1u);

  // The enemy dies; 4.9 s away are not enough, and the time inside does not count.
  jugador.X = 0;
  FireEnemyEntries(world, 10);
  world.ListaEnemigos().front()->Morir();
  Durante(4900, 10);
  jugador.X = 1100;
  Durante(1000, 10);
  EXPECT_EQ(Creados(), 1u);

  // Leaving starts the count again; after 5 s away the next visit fires.
  jugador.X = 0;
  // 5010 rather than 5000 puts the time away one tick past the 5 s line.
  Durante(5010, 10);
  jugador.X = 1100;
  FireEnemyEntries(world, 10);
  EXPECT_EQ(Creados(), 2u);
  EXPECT_EQ(f.factory.Creations.back().Id, 7) << "a single enemy keeps the entry's Id";
}

TEST_F(EnemyEntriesTest, SpawnPointMovesWithinTheHalfOpenVariationFromTheGameGenerator) {
  // With 100 ms ticks the series fires every second tick: 100 ms counted down, then one tick more.
  // So 200 enemies need 399 ticks, within the 401 run here.
  TEvento& entrada = Entrada(200, 0);
  entrada.VariacionX = 2;
  entrada.VariacionY = 3;
  f.Player(1, 1100, 200);

  // A copy of the world's generator taken before the tick replays the same draws, X first and then
  // Y. Entero(2v) minus v gives offsets from -v to v - 1.
  Random copia = world.Chance;
  FireEnemyEntries(world, 100);
  ASSERT_EQ(Creados(), 1u);
  const int esperadaX = 1100 + copia.Entero(4) - 2;
  const int esperadaY = 300 + copia.Entero(6) - 3;
  EXPECT_EQ(f.factory.Creations[0].X, esperadaX);
  EXPECT_EQ(f.factory.Creations[0].Y, esperadaY);

  Durante(40000, 100);
  ASSERT_EQ(Creados(), 200u);
  std::set<int> movimientosX, movimientosY;
  for (const auto& creacion : f.factory.Creations) {
    movimientosX.insert(creacion.X - 1100);
    movimientosY.insert(creacion.Y - 300);
    ASSERT_EQ(creacion.EntryX, 1100) << "the request carries the place, not the entry";
    ASSERT_EQ(creacion.EntryY, 300);
  }
  // Across 200 draws every offset in the half-open range shows up, and none outside it.
  EXPECT_EQ(movimientosX, (std::set<int>{-2, -1, 0, 1}));
  EXPECT_EQ(movimientosY, (std::set<int>{-3, -2, -1, 0, 1, 2}));
  EXPECT_EQ(entrada.X, 1100) << "the entry keeps its stored point";
  EXPECT_EQ(entrada.Y, 300);
}

TEST_F(EnemyEntriesTest, NoVariationDrawsNothing) {
  TEvento& entrada = Entrada(1);
  entrada.VariacionX = 0;
  // A negative variation, like zero, gives no offset and no draw.
  entrada.VariacionY = -5;
  f.Player(1, 1100, 200);
  const Random antes = world.Chance;
  FireEnemyEntries(world, 10);
  ASSERT_EQ(Creados(), 1u);
  EXPECT_EQ(f.factory.Creations[0].X, 1100);
  EXPECT_EQ(f.factory.Creations[0].Y, 300);
  Random despues = world.Chance;
  // The next value from a copy taken before the tick matches one taken after it, which shows the
  // tick used no numbers.
  Random referencia = antes;
  EXPECT_EQ(despues.Siguiente(), referencia.Siguiente()) << "the generator was not drawn from";
}

TEST_F(EnemyEntriesTest, EnemyAimsAtThePlayerNearestToItsSpawnPoint) {
  Entrada(1);
  f.Player(1, 1000, 0);    // inside the area, far from the spawn point
  f.Player(2, 1090, 270);  // next to it
  FireEnemyEntries(world, 10);
  ASSERT_EQ(Creados(), 1u);
  // Objetivo holds the chosen player's number.
  EXPECT_EQ(f.factory.Creations[0].Objetivo, 2);
}

}  // namespace
}  // namespace vm::test
