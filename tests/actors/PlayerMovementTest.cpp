// The player's movement on small stages: walking, running, jumping, falling, steps, stairs,
// platforms, walls and death strips, at 15 ms ticks as the game runs them.
#include <gtest/gtest.h>

#include <algorithm>

#include "ActorFixture.h"

namespace vm::test {
namespace {

// The floor's top edge. A player standing on it has Y = kSuelo − Height.
constexpr int kSuelo = 400;

class PlayerMovement : public ::testing::Test {
 protected:
  // The floor is 2000 wide and 80 deep, starting at x 0, and every case stands on it. Cases that
  // need other blocks make their own ActorFixture.
  PlayerMovement() { f.Block(kObjetoColision, 0, kSuelo, 2000, 80); }

  ActorFixture f;
};

TEST_F(PlayerMovement, StandsStillOnTheFloor) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  f.Run(100);
  EXPECT_DOUBLE_EQ(j.X, 100);
  EXPECT_DOUBLE_EQ(j.Y, kSuelo - j.Height);
  EXPECT_FALSE(j.Cayendo);
  EXPECT_EQ(j.Pose, TJugador::kPoseStill);
}

// The first tick runs before any input. Then 100 ticks of 15 ms make 1500 ms at 0.08 px/ms, which
// is 120 px, with one tick's 1.2 px of slack.
TEST_F(PlayerMovement, WalksAtItsSpeed) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  f.Run(1);
  f.Controls(1).Right = true;
  f.Run(100);
  EXPECT_NEAR(j.X, 100 + 0.08 * 1500, 0.08 * 15);
  EXPECT_TRUE(j.MiraDerecha);
  EXPECT_EQ(j.Pose, TJugador::kPoseWalk);
}

// Screen Y grows downwards, so the apex is the smallest Y seen over 200 ticks (3000 ms). That is
// ample time to rise, fall and land.
TEST_F(PlayerMovement, JumpsSixtyPixelsHighAndLandsWhereItStarted) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  f.Run(1);
  const double inicio = j.Y;
  f.Controls(1).Jump = true;
  double cima = inicio;
  for (int i = 0; i < 200; ++i) {
    f.Run(1);
    cima = std::min(cima, j.Y);
  }
  EXPECT_NEAR(inicio - cima, 60, 2.5);
  EXPECT_FALSE(j.Saltando);
  EXPECT_NEAR(j.Y, inicio, 1);
}

// Ticks until the condition holds; -1 when it never does within `limite`.
template <class Condicion>
int TicksHasta(ActorFixture& f, Condicion condicion, int limite = 1000) {
  // Counting starts at 1, so a condition met on the first tick returns 1. Because 0 is never
  // returned, callers can test for a result above 0.
  for (int i = 1; i <= limite; ++i) {
    f.Run(1);
    if (condicion()) return i;
  }
  return -1;
}

// Right is held 3 ticks, released for `pausa` ticks, then pressed again. A 4-tick pause (60 ms)
// with boots runs at 0.16 px/ms. A 10-tick pause (150 ms), or no boots, stays at the 0.08 walk.
// Speed is measured over 50 ticks = 750 ms, after 2 ticks to settle.
TEST_F(PlayerMovement, RunsWithBootsOnASecondPressWithin120ms) {
  struct Caso {
    bool botas;
    int pausa;  // ticks between releasing and pressing again
    double velocidad;
  };
  const Caso casos[] = {{true, 4, 0.16}, {true, 10, 0.08}, {false, 4, 0.08}};
  for (const Caso& c : casos) {
    // A fresh fixture per case makes sure no speed or key state carries over from the case before.
    ActorFixture g;
    g.Block(kObjetoColision, 0, kSuelo, 2000, 80);
    TJugador& j = g.Jugador(1, 100, kSuelo);
    j.Botas = c.botas;
    g.Run(1);
    g.Controls(1).Right = true;
    g.Run(3);
    g.Controls(1).Right = false;
    g.Run(c.pausa);
    g.Controls(1).Right = true;
    g.Run(2);
    const double antes = j.X;
    g.Run(50);
    EXPECT_NEAR((j.X - antes) / 750, c.velocidad, 1e-9) << c.botas << " " << c.pausa;
  }
}

TEST_F(PlayerMovement, BothDirectionsHeldFaceLeft) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  f.Controls(1).Right = f.Controls(1).Left = true;
  f.Run(10);
  EXPECT_FALSE(j.MiraDerecha);
}

// The jump is released for one tick so that the next press counts as new. At 10 ticks (150 ms) the
// second jump is still before the apex and changes CimaSalto. At 40 ticks (600 ms) it is too late,
// and without the feather it never comes.
TEST_F(PlayerMovement, TheFeatherGivesASecondJumpOnlyBeforeTheApex) {
  struct Caso {
    bool pluma;
    int segundoEn;  // ticks into the first jump
    bool saltaDosVeces;
  };
  const Caso casos[] = {{true, 10, true}, {false, 10, false}, {true, 40, false}};
  for (const Caso& c : casos) {
    ActorFixture g;
    g.Block(kObjetoColision, 0, kSuelo, 2000, 80);
    TJugador& j = g.Jugador(1, 100, kSuelo);
    j.Pluma = c.pluma;
    g.Run(1);
    const double inicio = j.Y;
    g.Controls(1).Jump = true;
    g.Run(c.segundoEn);
    g.Controls(1).Jump = false;
    g.Run(1);
    const double antes = j.CimaSalto;
    g.Controls(1).Jump = true;
    g.Run(1);
    EXPECT_EQ(j.CimaSalto != antes, c.saltaDosVeces) << c.pluma << " " << c.segundoEn;
    EXPECT_EQ(j.SaltoDobleUsado, c.saltaDosVeces);
    g.Run(200);
    EXPECT_NEAR(j.Y, inicio, 1);
  }
}

// Once the player is falling off the ledge, it waits esperaMs / 15 − 1 ticks and then presses jump
// for one tick. The press lands at 4, 9 and 16 ticks: 60, 135 and 240 ms. Only the first two fall
// inside the 150 ms.
TEST_F(PlayerMovement, AJumpWithin150msOfWalkingOffALedgeStillJumps) {
  struct Caso {
    int esperaMs;
    bool salta;
  };
  for (const Caso c : {Caso{60, true}, Caso{135, true}, Caso{240, false}}) {
    ActorFixture g;
    g.Block(kObjetoColision, 0, 300, 200, 20);  // a ledge over the floor
    g.Block(kObjetoColision, 0, kSuelo, 2000, 80);
    TJugador& j = g.Jugador(1, 100, 300);
    g.Controls(1).Right = true;
    ASSERT_GT(TicksHasta(g, [&] { return j.Cayendo; }), 0);
    g.Controls(1).Right = false;
    g.Run(c.esperaMs / 15 - 1);
    g.Controls(1).Jump = true;
    g.Run(1);
    EXPECT_EQ(j.Saltando, c.salta) << c.esperaMs;
  }
}

// The platform at 300 lies 100 px above the floor, so landing more than 90 px lower shows the
// player dropped through it and did not fall back onto it.
TEST_F(PlayerMovement, DownAndJumpDropsThroughAPlatform) {
  f.Block(kObjetoPlataforma, 50, 300, 200, 10);
  TJugador& j = f.Jugador(1, 100, 300);
  f.Run(5);
  ASSERT_TRUE(j.SobrePlataforma);
  const double arriba = j.Y;
  f.Controls(1).Down = true;
  f.Controls(1).Jump = true;
  f.Run(1);
  // Clearing every control after one tick makes the drop come from that single Down-and-Jump
  // press.
  f.Controls(1) = {};
  EXPECT_TRUE(j.Cayendo);
  f.Run(100);
  EXPECT_NEAR(j.Y, kSuelo - j.Height, 1);
  EXPECT_GT(j.Y, arriba + 90);
}

// The step block spans x 200 to 500 and is `alto` px high. Steps of 9 and 10 px are walked up, so
// the player ends past 250 with its feet on the step's top. A 40 px block stops it before 200,
// with its feet still on the floor.
TEST_F(PlayerMovement, WalkingUpLowStepsAndNotUpWalls) {
  struct Caso {
    int alto;
    bool sube;
  };
  for (const Caso c : {Caso{9, true}, Caso{10, true}, Caso{40, false}}) {
    ActorFixture g;
    g.Block(kObjetoColision, 0, kSuelo, 2000, 80);
    g.Block(kObjetoColision, 200, kSuelo - c.alto, 300, c.alto);
    TJugador& j = g.Jugador(1, 100, kSuelo);
    g.Controls(1).Right = true;
    g.Run(150);
    if (c.sube) {
      EXPECT_GT(j.X, 250) << c.alto;
      EXPECT_NEAR(j.Y + j.Height, kSuelo - c.alto, 1) << c.alto;
    } else {
      EXPECT_LT(j.X, 200) << c.alto;
      EXPECT_NEAR(j.Y + j.Height, kSuelo, 1) << c.alto;
    }
  }
}

// From a 100 px ledge spanning x 0 to 150, running right with jump held ends in a long fall and a
// crouch on landing. With no ledge the same input is just a jump on flat ground, with no crouch.
// The wait ends once the player has landed past x 160.
TEST_F(PlayerMovement, ALongFallEndsInDustAndACrouchAShortOneDoesNot) {
  struct Caso {
    int repisa;  // height of the ledge above the floor
    bool agacha;
  };
  for (const Caso c : {Caso{100, true}, Caso{0, false}}) {
    ActorFixture g;
    g.Block(kObjetoColision, 0, kSuelo, 2000, 80);
    if (c.repisa > 0) g.Block(kObjetoColision, 0, kSuelo - c.repisa, 150, c.repisa);
    TJugador& j = g.Jugador(1, 100, kSuelo - c.repisa);
    g.Run(1);
    g.Controls(1).Right = true;
    g.Controls(1).Jump = true;
    const int tick = TicksHasta(g, [&] { return !j.Saltando && !j.Cayendo && j.X > 160; });
    ASSERT_GT(tick, 0) << c.repisa;
    EXPECT_EQ(j.Agachado, c.agacha) << c.repisa;
  }
}

// With no floor, within 400 ticks the player must reappear near the top. Y ≥ −Height means it
// comes back at most one body height above the stage.
TEST_F(PlayerMovement, FallingBelowTheStageComesBackFromAboveTheTop) {
  ActorFixture g;  // no floor at all
  TJugador& j = g.Jugador(1, 900, 100);
  const int tick = TicksHasta(
      g, [&] { return j.Y < 0; }, 400);
  EXPECT_GT(tick, 0);
  EXPECT_GE(j.Y, -j.Height);
}

// Setting TiempoGolpe to 1 counts as a hit on the next tick. Standing, it costs one life and
// throws the player up and back, and it lands again within 100 ticks. Crouched, the player does
// not move for 25 ticks (375 ms) even with Right held, and control returns within 5 more ticks.
TEST_F(PlayerMovement, HitsKnockBackAStandingPlayerAndFreezeACrouchingOne) {
  {
    TJugador& j = f.Jugador(1, 100, kSuelo);
    f.Run(1);
    const double antes = j.Y;
    const double x = j.X;
    j.TiempoGolpe = 1;
    f.Run(1);
    EXPECT_EQ(j.Pose, TJugador::kPoseHit);
    EXPECT_EQ(static_cast<int>(j.Vidas), 24);
    f.Run(15);
    EXPECT_LT(j.Y, antes - 10);  // up
    EXPECT_LT(j.X, x);           // and back, away from where it faces
    f.Run(100);
    EXPECT_NEAR(j.Y, antes, 1);
  }
  ActorFixture g;
  g.Block(kObjetoColision, 0, kSuelo, 2000, 80);
  TJugador& j = g.Jugador(1, 100, kSuelo);
  g.Controls(1).Down = true;
  g.Run(10);
  ASSERT_TRUE(j.Agachado);
  j.TiempoGolpe = 1;
  g.Run(1);
  EXPECT_EQ(j.AnimStart, TJugador::kPoseCrouchedHit);
  const double x = j.X;
  g.Controls(1) = {};
  g.Controls(1).Right = true;
  g.Run(25);  // 375 ms: still frozen
  EXPECT_DOUBLE_EQ(j.X, x);
  EXPECT_FALSE(j.Controlable);
  g.Run(5);
  EXPECT_TRUE(j.Controlable);
}

// After the hit, 398 ticks (5970 ms) pass with the host not told and the player in its last death
// pose. Three more ticks bring it past 6000 ms, and the host records player 1.
TEST_F(PlayerMovement, TheLastLifeEndsInTheDeathSequenceAndTheGameIsTold) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  j.Vidas = 1.4;
  f.Run(1);
  j.TiempoGolpe = 1;
  f.Run(1);
  EXPECT_EQ(static_cast<int>(j.Vidas), 0);  // 1.4 - 1.000001
  f.Run(6000 / 15 - 2);
  EXPECT_TRUE(f.host.Died.empty());
  EXPECT_EQ(j.Pose, TJugador::kPoseDeath3);
  f.Run(3);
  EXPECT_EQ(f.host.Died, std::vector<int>{1});
}

// The strip lies on the floor where the player stands. Two ticks are enough to drop lives below 1
// unless the host's Invulnerable option is on. Either way, the life before it does not matter.
TEST_F(PlayerMovement, ADeathStripKillsOnTheNextTickWhateverTheLifeUnlessTheCheatIsOn) {
  for (const bool truco : {false, true}) {
    ActorFixture g;
    g.host.OwnOptions.Invulnerable = truco;
    g.Block(kObjetoColision, 0, kSuelo, 2000, 80);
    g.Block(kObjetoMuerte, 0, kSuelo - 20, 2000, 20);
    TJugador& j = g.Jugador(1, 100, kSuelo);
    j.TiempoGolpe = -2000;  // invulnerable after joining
    g.Run(2);
    EXPECT_EQ(static_cast<int>(j.Vidas) < 1, !truco) << truco;
  }
}

// Thirty ticks of swinging in front of the breakable wall at 150 empty ObjetosMuro. The
// regenerable wall first blocks the walk. One swing starts its TiempoRegeneracion. After 30 idle
// ticks the player walks past 160, while the wall stays in ObjetosMuro, which holds 1.
TEST_F(PlayerMovement, TheSwingBreaksAWallAndARegeneratingWallLetsThePlayerPassWhileGone) {
  f.Block(kObjetoMuro, 150, kSuelo - 64, 32, 64);
  f.Jugador(1, 100, kSuelo);
  f.Run(1);
  f.Controls(1).Arma = true;
  f.Run(30);
  EXPECT_TRUE(f.Stage().ObjetosMuro.empty());

  ActorFixture g;
  g.Block(kObjetoColision, 0, kSuelo, 2000, 80);
  TObjetoMapa& regenera = g.Block(kObjetoRegenerable, 150, kSuelo - 64, 32, 64);
  TJugador& k = g.Jugador(1, 100, kSuelo);
  g.Controls(1).Right = true;
  g.Run(60);
  EXPECT_LT(k.X, 150);  // it blocks while whole
  g.Controls(1) = {};
  g.Controls(1).Arma = true;
  g.Run(2);
  EXPECT_GT(regenera.TiempoRegeneracion, 0);
  g.Controls(1) = {};
  g.Run(30);
  g.Controls(1).Right = true;
  g.Run(60);
  EXPECT_GT(k.X, 160);  // gone for a while
  EXPECT_EQ(g.Stage().ObjetosMuro.size(), 1u);
}

// Frames are collected while Atacando holds and run from 0 to 6. The loop stops on the first tick
// after the swing, so `ticks − 1` counts the swing's own ticks.
TEST_F(PlayerMovement, ASwingShowsSevenFramesOf50msAndEndsAfter350ms) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  f.Run(1);
  f.Controls(1).Arma = true;
  std::vector<int> frames;
  int ticks = 0;
  while (ticks < 100) {
    f.Run(1);
    ++ticks;
    if (!j.Atacando) break;
    frames.push_back(static_cast<int>(j.Fotograma));
  }
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames.back(), 6);
  EXPECT_NEAR((ticks - 1) * 15, 350, 15);  // counted from the tick the swing began
  EXPECT_EQ(j.Pose, TJugador::kPoseStill);
}

// With 5.4 hearts and a SubArma of 1.8 the sub-weapon is thrown and one heart is spent (4 left).
// With 0.4 hearts, or a SubArma of 0.3, the button swings the main weapon instead: ArmaSprite is
// set and no heart is spent. The count is checked again after the swing ends.
TEST_F(PlayerMovement, TheSubWeaponButtonCostsOneHeartOrSwingsWithoutHearts) {
  struct Caso {
    double corazones, subArma;
    bool lanza;
    int corazonesDespues;
  };
  const Caso casos[] = {{5.4, 1.8, true, 4}, {0.4, 1.8, false, 0}, {5.4, 0.3, false, 5}};
  for (const Caso& c : casos) {
    ActorFixture g;
    g.Block(kObjetoColision, 0, kSuelo, 2000, 80);
    TJugador& j = g.Jugador(1, 100, kSuelo);
    j.Corazones = c.corazones;
    j.SubArma = c.subArma;
    g.Run(1);
    g.Controls(1).SubArma = true;
    g.Run(1);
    EXPECT_EQ(j.LanzandoSubArma, c.lanza) << c.corazones << " " << c.subArma;
    EXPECT_EQ(j.ArmaSprite != nullptr, !c.lanza);
    EXPECT_EQ(static_cast<int>(j.Corazones), c.corazonesDespues);
    g.Run(40);
    EXPECT_FALSE(j.Atacando);
    EXPECT_EQ(static_cast<int>(j.Corazones), c.corazonesDespues);
  }
}

// The ledge's top is at kSuelo − 128, level with the fourth step's top. The climb counts as done
// once the feet reach it past x 330. The way back goes left until the player touches the stairs,
// then Down is added until it reaches the floor left of 200.
TEST_F(PlayerMovement, StairsAreClimbedUpAndDown) {
  // Four steps of 32 ascending to the right from x 200 up to a ledge at 272.
  for (int i = 0; i < 4; ++i) f.Stairs(200 + 32 * i, kSuelo - 32 - 32 * i, true);
  f.Block(kObjetoColision, 328, kSuelo - 128, 300, 16);
  TJugador& j = f.Jugador(1, 160, kSuelo);
  f.Controls(1).Right = true;
  f.Controls(1).Up = true;
  const int arriba = TicksHasta(
      f, [&] { return j.Y + j.Height <= kSuelo - 127 && j.X > 330; }, 600);
  EXPECT_GT(arriba, 0) << "x " << j.X << " y " << j.Y;
  f.Controls(1) = {};
  f.Run(5);
  // Walk to the top of the stairs, then down.
  f.Controls(1).Left = true;
  ASSERT_GT(TicksHasta(
                f, [&] { return j.TocaEscalera; }, 200),
            0);
  f.Controls(1).Down = true;
  const int abajo = TicksHasta(
      f, [&] { return j.Y + j.Height >= kSuelo - 1 && j.X < 200; }, 600);
  EXPECT_GT(abajo, 0) << "x " << j.X << " y " << j.Y;
}

// Outside a stage, 300 ticks of Left and Up hold the player at the surface corner 0, 0. Its frame
// must stay between 93 and 95.
TEST_F(PlayerMovement, OutsideAStageThePlayerFloatsWithinTheSurface) {
  TJugador& j = f.Jugador(1, 100, kSuelo);
  j.EnFase = false;
  f.Controls(1).Left = true;
  f.Controls(1).Up = true;
  f.Run(300);
  EXPECT_DOUBLE_EQ(j.X, 0);
  EXPECT_DOUBLE_EQ(j.Y, 0);
  const int frame = j.Frame();
  EXPECT_GE(frame, 93);
  EXPECT_LE(frame, 95);
}

}  // namespace
}  // namespace vm::test
