// The world's lists never hold an actor the engine has freed: players, enemies, bases and enemy
// entries end in every order, the stage is taken down somewhere in between, and the world walks
// its lists after every step (a freed actor still listed is a use after free under the
// sanitizer).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

#include "WorldFixture.h"
#include "world/EnemyEntries.h"
#include "world/StageEvents.h"

namespace vm::test {
namespace {

// Every listed actor is alive, in its slot, and findable by its identifier.
void ExpectListsSound(const World& world) {
  for (const WorldPlayer* jugador : world.ListaJugadores()) {
    EXPECT_FALSE(jugador->IsDead());
    EXPECT_EQ(world.Jugador(jugador->Numero), jugador);
  }
  for (int ranura = 1; ranura <= World::kMaxJugadores; ++ranura) {
    if (const WorldPlayer* jugador = world.Jugador(ranura)) {
      EXPECT_EQ(std::count(world.ListaJugadores().begin(), world.ListaJugadores().end(), jugador),
                1);
    }
  }
  for (const WorldEnemy* enemigo : world.ListaEnemigos()) {
    EXPECT_FALSE(enemigo->IsDead());
    EXPECT_EQ(world.EnemyById(enemigo->Id), enemigo);
  }
  for (const WorldEnemy* base : world.ListaBases()) {
    EXPECT_EQ(std::count(world.ListaEnemigos().begin(), world.ListaEnemigos().end(), base), 1);
  }
  if (const WorldPlayer* seguido = world.JugadorSeguido()) {
    EXPECT_TRUE(seguido->Seguido);
  }
}

TEST(WorldLists, ActorsAndEntriesEndInEveryOrderWithTheStageTakenDownBetween) {
  std::array<int, 6> order{};
  std::iota(order.begin(), order.end(), 0);
  int run = 0;
  do {
    // The stage goes down before step `stageDownAt` (after the last step when it is 6).
    const int stageDownAt = run++ % 7;
    WorldFixture f;
    World& world = f.world;
    auto entry = [&](std::int32_t id) -> TEvento& {
      f.Stage().Enemigos.push_back(std::make_unique<TEvento>());
      TEvento& entrada = *f.Stage().Enemigos.back();
      entrada.Id = id;
      entrada.Cantidad = 0;
      return entrada;
    };
    TEvento& entryA = entry(10);
    TEvento& entryB = entry(11);
    TestPlayer& player1 = f.Player(1, 100, 100);
    TestPlayer& player2 = f.Player(2, 200, 100);
    world.Follow(&player1);
    CreateCountlessEntryEnemies(world);  // the enemy of A and the base of B
    ASSERT_EQ(world.ListaEnemigos().size(), 2u);
    WorldEnemy& enemy = *world.EnemyById(10);
    WorldEnemy& base = *world.EnemyById(11);
    world.AddBase(base);
    TEvento* entradas[] = {&entryA, &entryB};

    // Only what has not ended yet may be touched: a freed actor is not ours to call.
    bool stageUp = true;
    const std::function<void()> steps[] = {
        [&] { player1.MarkDead(); },
        [&] { player2.MarkDead(); },
        [&] {
          if (stageUp) enemy.Morir();
        },
        [&] {
          if (stageUp) base.Morir();
        },
        [&] {
          if (stageUp) world.RemoveEntry(*entradas[0]);
        },
        [&] {
          if (stageUp) world.RemoveEntry(*entradas[1]);
        },
    };
    for (int i = 0; i <= 6; ++i) {
      if (i == stageDownAt) {
        world.RemoveStage();
        stageUp = false;
      }
      if (i == 6) break;
      steps[order[i]]();
      world.Motor.Mover(1);
      if (stageUp) {
        FireEnemyEntries(world, 1);
        ApplyStageEvents(world, 1);
      }
      world.RemoveDead();
      ExpectListsSound(world);
    }
    world.RemoveDead();
    EXPECT_TRUE(world.ListaJugadores().empty());
    EXPECT_TRUE(world.ListaEnemigos().empty());
    EXPECT_TRUE(world.ListaBases().empty());
    EXPECT_EQ(world.JugadorSeguido(), nullptr);
    if (HasFailure()) break;
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(WorldLists, TheTableByIdentifierForgetsOnlyTheEnemyItHolds) {
  WorldFixture f;
  World& world = f.world;
  TestEnemy& first = world.Create<TestEnemy>(nullptr, 42);
  TestEnemy& second = world.Create<TestEnemy>(nullptr, 42);  // the same identifier, later
  EXPECT_EQ(world.EnemyById(42), &second);
  first.Morir();
  world.RemoveDead();
  EXPECT_EQ(world.EnemyById(42), &second) << "the slot holds the later enemy";
  second.Morir();
  world.RemoveDead();
  EXPECT_EQ(world.EnemyById(42), nullptr);
  EXPECT_EQ(world.EnemyById(World::kMaxId + 1), nullptr);
  EXPECT_EQ(world.EnemyById(-1), nullptr);
}

TEST(WorldLists, PlayersTakeTheirSlotAndTheViewPassesOnWhenTheFollowedOneGoes) {
  WorldFixture f;
  World& world = f.world;
  TestPlayer& one = f.Player(1, 0, 0);
  TestPlayer& other = f.Player(1, 0, 0);  // the slot is taken: listed, not slotted
  TestPlayer& three = f.Player(3, 0, 0);
  EXPECT_EQ(world.Jugador(1), &one);
  EXPECT_EQ(world.ListaJugadores().size(), 3u);
  world.Follow(&one);
  one.MarkDead();
  world.RemoveDead();
  EXPECT_EQ(world.Jugador(1), nullptr);
  EXPECT_EQ(world.JugadorSeguido(), &other);
  EXPECT_TRUE(other.Seguido);
  EXPECT_FALSE(three.Seguido);
  world.RemovePlayers();
  EXPECT_EQ(world.JugadorSeguido(), nullptr);
  EXPECT_EQ(world.Jugador(3), nullptr);
}

}  // namespace
}  // namespace vm::test
