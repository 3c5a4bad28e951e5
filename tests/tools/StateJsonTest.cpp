// The simulator's report of actors: which field of the player and of the enemy each key shows,
// counters truncated as the game shows them, positions rounded to stable text, players by slot.
#include <gtest/gtest.h>

#include "StateJson.h"
#include "actors/ActorHost.h"
#include "actors/TBase1.h"
#include "actors/TEnemigo.h"
#include "actors/TJugador.h"
#include "platform/Surface.h"
#include "world/World.h"

namespace vm::sim {
namespace {

class StateJsonTest : public ::testing::Test {
 protected:
  TJugador& Player(int slot) {
    return world_.Create<TJugador>(host_, slot, true, "P" + std::to_string(slot), 0);
  }

  // The host goes before the world and ends after it: the world's last moves still ask it.
  PlainActorHost host_;
  Surface surface_{640, 480};
  World world_{surface_, 1};
};

TEST_F(StateJsonTest, APlayerAsTheGameShowsIt) {
  TJugador& p = Player(2);
  p.X = 12.34567;
  p.Y = -0.0004;  // rounds to 0, written without a sign
  p.Width = 32;
  p.Height = 48;
  p.Pose = TJugador::kPoseJump;
  p.Fotograma = 2.9;
  p.MiraDerecha = false;
  p.AnimStart = 66;  // the frame drawn: jump frame 2, facing left
  p.Vidas = 3.99;
  p.Corazones = 12.4;
  p.Puntos = 123456.8;
  p.PuntosFase = 789.6;
  p.NivelArma = 2.7;
  p.SubArma = 3.4;
  p.Llave = true;
  p.Pluma = false;
  p.Botas = true;
  p.EnFase = true;
  p.TiempoGolpe = -1500;
  world_.Follow(&p);

  EXPECT_EQ(PlayerState(p).dump(),
            R"({"slot":2,"x":12.346,"y":0.0,"w":32,"h":48,"pose":16,"frame":66,)"
            R"("facing":"left","lives":3,"hearts":12,"points":123456,"stage_points":789,)"
            R"("weapon":2,"subweapon":3,"key":true,"feather":false,"boots":true,)"
            R"("in_stage":true,"hit_time":-1500,"followed":true})");
}

TEST_F(StateJsonTest, PlayersBySlotWhateverTheOrderOfTheList) {
  Player(5);
  Player(1).X = 7;
  Player(3);
  const Json players = PlayersState(world_);
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0]["slot"], 1);
  EXPECT_EQ(players[0]["x"], 7.0);
  EXPECT_EQ(players[1]["slot"], 3);
  EXPECT_EQ(players[2]["slot"], 5);
  EXPECT_EQ(PlayersState(World(surface_, 1)), Json::array());
}

TEST_F(StateJsonTest, AnEnemyByItsRecord) {
  auto& enemy = world_.Create<TEnemigo>(host_, nullptr, 417, "C", 6, "M");
  enemy.X = -3.14159;
  enemy.Y = 99.9996;
  enemy.Energia = 7;
  enemy.Danyo = 2;
  enemy.Muerto = true;
  EXPECT_EQ(EnemiesState(world_).dump(),
            R"([{"id":417,"class":"M","number":6,"variant":"C","x":-3.142,"y":100.0,)"
            R"("energy":7,"damage":2,"dead":true,"w":0,"h":0,"frame":0,"angle":0,)"
            R"("visible":true,"harmful":true}])");
}

TEST_F(StateJsonTest, BasesByClassPositionAndTheStateTheyShow) {
  world_.Create<TEnemigo>(host_, nullptr, 1, "A", 3, "N");  // not a base
  auto& door = world_.Create<TBase1>(host_, nullptr, 2, "A", 0);
  door.X = 480.12345;
  door.Y = 352;
  door.Estado = TBase1::kOpensLeft;
  auto& gone = world_.Create<TBase1>(host_, nullptr, 3, "B", 0);
  gone.MarkDead();
  EXPECT_EQ(BasesState(world_).dump(), R"([{"class":1,"x":480.123,"y":352.0,"state":2}])");
}

TEST(Rounded, ThreeDecimalsAndNoNegativeZero) {
  EXPECT_EQ(Rounded(1.23456), 1.235);
  EXPECT_EQ(Rounded(-1.0004), -1.0);
  EXPECT_EQ(Json(Rounded(-0.0001)).dump(), "0.0");
  EXPECT_EQ(Json(Rounded(-0.0)).dump(), "0.0");
  EXPECT_EQ(Json(Rounded(0.1 + 0.2)).dump(), "0.3");  // not 0.30000000000000004
}

}  // namespace
}  // namespace vm::sim
