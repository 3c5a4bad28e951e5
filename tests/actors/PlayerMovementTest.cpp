// The player's movement on small stages: walking, running, jumping, falling, steps, stairs,
// platforms, walls and death strips, at 15 ms ticks as the game runs them.
#include <gtest/gtest.h>

#include <algorithm>

#include "ActorFixture.h"

namespace vm::test {
namespace {

constexpr int kSuelo = 400;

class PlayerMovement : public ::testing::Test {
 protected:
  PlayerMovement() { f.Block(kObjetoColision, 0, kSuelo, 2000, 80); }

  ActorFixture f;
};

TEST_F(PlayerMovement, StandsStillOnTheFloor) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  f.Run(100);
  EXPECT_DOUBLE_EQ(j.X, 100);
  EXPECT_DOUBLE_EQ(j.Y, kSuelo - j.Height);
  EXPECT_FALSE(j.Cayendo);
  EXPECT_EQ(j.Pose, TJugador::kPoseQuieto);
}

TEST_F(PlayerMovement, WalksAtItsSpeed) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  f.Run(1);
  f.Controls(1).Derecha = true;
  f.Run(100);
  EXPECT_NEAR(j.X, 100 + 0.08 * 1500, 0.08 * 15);
  EXPECT_TRUE(j.MiraDerecha);
  EXPECT_EQ(j.Pose, TJugador::kPoseAndar);
}

TEST_F(PlayerMovement, JumpsSixtyPixelsHighAndLandsWhereItStarted) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  f.Run(1);
  const double inicio = j.Y;
  f.Controls(1).Salto = true;
  double cima = inicio;
  for (int i = 0; i < 200; ++i) {
    f.Run(1);
    cima = std::min(cima, j.Y);
  }
  EXPECT_NEAR(inicio - cima, 60, 2.5);
  EXPECT_FALSE(j.Saltando);
  EXPECT_NEAR(j.Y, inicio, 1);
}

}  // namespace
}  // namespace vm::test
