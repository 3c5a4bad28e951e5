// The ten bases on a stage made in memory: scripted players standing on, walking into and
// jumping off each one, the skeleton's round from bones to bones, the light, the wheel's turn
// and the arm's segments.
#include <gtest/gtest.h>

#include <cmath>

#include "BaseFixture.h"
#include "actors/CarrierBases.h"
#include "actors/OrdinaryEnemy.h"
#include "actors/PlatformBases.h"
#include "actors/TBase1.h"
#include "actors/TBase10.h"
#include "actors/TBase3.h"
#include "actors/TBase9.h"
#include "actors/TCapsula.h"

namespace vm::test {
namespace {

constexpr int kSuelo = BaseFixture::kSuelo;

enum class Accion { Nada, Right, Jump };

struct Camino {
  const char* nombre;
  int base, x, y, velocidad, param1, param2;
  int jugadores;     // standing side by side at the same feet line
  double jx, jpies;  // the first player's left edge and feet
  bool llave;
  Accion accion;
  int ticks;
  double dx, dy, tolerancia;  // the first player's move
  int estado;                 // the base's state as it shows it
  double baseDx, baseDy;      // the base's move
};

TEST(Bases, ScriptedPlayersAreStoppedCarriedHeldAndDroppedAsEachBaseSays) {
  const Camino caminos[] = {
      // The door stops a player without the key with its centre on the near edge (before the
      // player's own step of the tick, which it then takes)...
      {"door, no key", 1, 300, 336, 16, 0, 0, 1, 180, kSuelo, false, Accion::Right, 100, 96.2, 0,
       0.01, TBase1::kClosed, 0, 0},
      // ... and opens away from one with it, who walks on through.
      {"door, key", 1, 300, 336, 16, 0, 0, 1, 180, kSuelo, true, Accion::Right, 100, 120, 0, 1.3,
       TBase1::kOpensLeft, 0, 0},
      // A platform patrolling 100 px to the right carries its rider as far as it goes; it stands
      // still on its first tick and then turns right.
      {"moving platform", 2, 300, 300, 16, 10, 0, 1, 307, 300, false, Accion::Nada, 40, 36.5625, 0,
       1e-9, 0, 36.5625, 0},
      {"moving platform, no width", 2, 300, 300, 16, 0, 10, 1, 307, 300, false, Accion::Nada, 40, 0,
       36.5625, 1e-9, 0, 0, 36.5625},
      // A rider who jumps rises free of it.
      {"moving platform, jump", 2, 300, 300, 0, 0, 0, 1, 307, 300, false, Accion::Jump, 10, 0, -24,
       0.01, 0, 0, 0},
      // The ledge holds 500 ms of standing, then gives way under its rider.
      {"crumbling, held", 4, 300, 300, 16, 5, 0, 1, 307, 300, false, Accion::Nada, 33, 0, 0, 1e-9,
       0, 0, 0},
      {"crumbling, gives way", 4, 300, 300, 16, 5, 0, 1, 307, 300, false, Accion::Nada, 40, 0, 16.8,
       0.01, 1, 0, 0},
      // Two riders wear it down twice as fast.
      {"crumbling, two riders", 4, 300, 300, 16, 5, 0, 2, 297, 300, false, Accion::Nada, 20, 0, 7.2,
       0.01, 1, 0, 0},
      // The conveyor carries its rider at its speed.
      {"conveyor", 5, 300, 384, 32, 0, 0, 1, 307, 384, false, Accion::Nada, 10, 18.75, 0, 1e-9, 0,
       0, 0},
      // The lift zone raises a player standing in it at its speed.
      {"lift", 6, 300, 276, -26, 0, 0, 1, 291, kSuelo, false, Accion::Nada, 50, 0, -76.171875, 1e-9,
       0, 0, 0},
      // The wheel carries a player on its rim along and up.
      {"wheel", 7, 300, 304, 16, 0, 0, 1, 315, 340, false, Accion::Nada, 10, 9.375, -18.75, 1e-9, 0,
       0, 0},
      // The raft holds 300 ms of standing, then sinks a quarter pixel per ms with its rider.
      {"falling platform", 8, 300, 300, 16, 3, 0, 1, 307, 300, false, Accion::Nada, 30, 0, 33.75,
       0.01, 1, 0, 37.5},
  };
  for (const Camino& c : caminos) {
    BaseFixture f;
    TBase& base =
        f.SpawnBase<TBase>(f.BaseEntry(c.base, c.x, c.y, c.velocidad, c.param1, c.param2));
    TJugador& j = f.Jugador(1, c.jx, c.jpies);
    j.Llave = c.llave;
    if (c.jugadores > 1) f.Jugador(2, c.jx + 20, c.jpies);
    const double x0 = j.X, y0 = j.Y, bx0 = base.X, by0 = base.Y;
    f.Controls(1).Right = c.accion == Accion::Right;
    f.Controls(1).Jump = c.accion == Accion::Jump;
    f.Run(c.ticks);
    EXPECT_NEAR(j.X - x0, c.dx, c.tolerancia) << c.nombre;
    EXPECT_NEAR(j.Y - y0, c.dy, c.tolerancia) << c.nombre;
    EXPECT_EQ(base.ShownState(), c.estado) << c.nombre;
    EXPECT_NEAR(base.X - bx0, c.baseDx, 0.01) << c.nombre;
    EXPECT_NEAR(base.Y - by0, c.baseDy, 0.01) << c.nombre;
    EXPECT_EQ(j.Llave, false) << c.nombre;
  }
}

TEST(Bases, ADoorEndsARunAndHoldsBackPlayersFromEitherSide) {
  BaseFixture f;
  auto& puerta = f.SpawnBase<TBase1>(f.BaseEntry(1, 300, kSuelo - 64));
  TJugador& izquierda = f.Jugador(1, 280, kSuelo);
  TJugador& derecha = f.Jugador(2, 295, kSuelo);  // its centre just past the door's middle
  izquierda.Multiplicador = 2;                    // running
  f.Run(1);
  EXPECT_EQ(izquierda.Multiplicador, 1);
  EXPECT_DOUBLE_EQ(izquierda.CentroX(), 300);
  EXPECT_DOUBLE_EQ(derecha.CentroX(), 332);
  EXPECT_EQ(puerta.Estado, TBase1::kClosed);
  // Walked into with the key, it opens, lets both through and never closes again.
  izquierda.Llave = true;
  f.Controls(1).Right = true;
  f.Run(2);
  EXPECT_EQ(puerta.Estado, TBase1::kOpensLeft);
  EXPECT_TRUE(puerta.IgnoraGolpes);
  derecha.X = 290;
  f.Run(20);
  EXPECT_DOUBLE_EQ(derecha.X, 290);
  EXPECT_EQ(puerta.Estado, TBase1::kOpensLeft);
}

TEST(Bases, TheWheelTurnsByElapsedTimeWhateverTheTick) {
  // 32 x speed / 15 degrees per 15 ms tick: speed 225 / 256 px per ms turns it 1.875 degrees a
  // tick, 0.125 a ms, however long the ticks are.
  struct Caso {
    int ms, ticks;
    double grados;
  };
  const Caso casos[] = {{15, 1, 1.875}, {15, 20, 37.5}, {5, 60, 37.5}, {50, 6, 37.5},
                        {1, 300, 37.5}, {15, 200, 15},  {0, 10, 0}};
  for (const Caso& c : casos) {
    BaseFixture f;
    auto& rueda = f.SpawnBase<TBase7>(f.BaseEntry(7, 300, 304, 225));
    f.Run(c.ticks, c.ms);
    EXPECT_NEAR(rueda.AnguloRueda, c.grados, 1e-9) << c.ms << " x " << c.ticks;
    EXPECT_EQ(rueda.Angle, OrdinaryEnemy::SpriteAngle(c.grados)) << c.ms << " x " << c.ticks;
  }
}

TEST(Bases, TheLightBreaksUnderAWeaponAndLeavesItsCapsuleAndNoGlow) {
  BaseFixture f;
  TEvento& entrada = f.BaseEntry(3, 300, 200);
  entrada.Capsula = 2;
  auto& luz = f.SpawnBase<TBase3>(entrada);
  f.Run(1);
  ImageSpriteEx* brillo = luz.SpriteBrillo;
  EXPECT_EQ(brillo->Z, luz.Z - 1);
  EXPECT_EQ(brillo->Blend, BlendMode::Add);
  EXPECT_DOUBLE_EQ(brillo->X + brillo->Width / 2.0, luz.CentroX());
  EXPECT_DOUBLE_EQ(brillo->Y + brillo->Height / 2.0, luz.CentroY());
  EXPECT_EQ(luz.RecibirGolpe(nullptr, luz.X + 4, 1, luz.Y + 4), 1);
  EXPECT_TRUE(luz.IsDead());
  f.world.RemoveDead();
  f.Run(1);
  int capsulas = 0, brillos = 0;
  for (Sprite* s : f.world.Motor.Sprites()) {
    capsulas += dynamic_cast<TCapsula*>(s) != nullptr;
    brillos += s->Width == 64 && s->Height == 64;
  }
  EXPECT_EQ(capsulas, 1);
  EXPECT_EQ(brillos, 0);
  EXPECT_TRUE(f.world.ListaBases().empty());
}

// Ticks of 15 ms until the condition holds; -1 when it never does within `limite`.
template <class Condicion>
int TicksHasta(BaseFixture& f, Condicion condicion, int limite = 1000) {
  for (int i = 1; i <= limite; ++i) {
    f.Run(1);
    if (condicion()) return i;
  }
  return -1;
}

TEST(Bases, TheSkeletonRisesNearAPlayerStandsThrowsCollapsesWhenBrokenAndRisesAgain) {
  BaseFixture f;
  TEvento& entrada = f.BaseEntry(9, 600, kSuelo - 40, 16, 10);
  entrada.Disparo = 99;  // a throw decision one tick in eight
  entrada.Capsula = 2;
  auto& esqueleto = f.SpawnBase<TBase9>(entrada);
  TJugador& j = f.Jugador(1, 100, kSuelo);
  // Far away (its centre 475 px off), it keeps lying however long it waits.
  f.Run(100);
  EXPECT_EQ(esqueleto.Estado, TBase9::kLying);
  EXPECT_FALSE(esqueleto.Danino);
  EXPECT_FALSE(esqueleto.SpriteHuesos->Visible);
  // Within 400 it assembles in the whirl of bones: frame 1 at once, one more each 500 ms,
  // harmful from frame 2, hittable once it stands at frame 4.
  j.X = 300;
  f.Run(1);
  EXPECT_EQ(esqueleto.Estado, TBase9::kAssembling);
  EXPECT_EQ(esqueleto.Frame(), 1);
  EXPECT_TRUE(esqueleto.SpriteHuesos->Visible);
  EXPECT_FALSE(esqueleto.Danino);
  EXPECT_EQ(TicksHasta(f, [&] { return esqueleto.Danino; }), 34);
  EXPECT_EQ(esqueleto.Frame(), 2);
  EXPECT_FALSE(esqueleto.Golpeable);
  EXPECT_EQ(TicksHasta(f, [&] { return esqueleto.Estado == TBase9::kStanding; }), 66);
  EXPECT_TRUE(esqueleto.Golpeable);
  EXPECT_FALSE(esqueleto.SpriteHuesos->Visible);
  // Standing, it throws bones at the player from its throwing pose.
  const auto huesos = [&] {
    int n = 0;
    for (WorldEnemy* e : f.world.ListaEnemigos()) n += AsEnemy(*e).Numero == 18;
    return n;
  };
  EXPECT_GT(TicksHasta(
                f, [&] { return huesos() > 0; }, 400),
            0);
  EXPECT_EQ(esqueleto.Frame(), 5);
  // Three hits break it in its throwing pose: it leaves its capsule and falls apart over two
  // seconds, harmless, and is never removed.
  for (int golpe = 0; golpe < 3; ++golpe) {
    EXPECT_EQ(esqueleto.RecibirGolpe(nullptr, esqueleto.X + 5, 1, esqueleto.Y + 5), 1);
    if (golpe < 2) f.Run(21);
  }
  f.Run(1);
  EXPECT_EQ(esqueleto.Estado, TBase9::kCrumbling);
  EXPECT_FALSE(esqueleto.Danino);
  EXPECT_FALSE(esqueleto.Golpeable);
  EXPECT_EQ(TicksHasta(f, [&] { return esqueleto.Estado == TBase9::kLying; }), 134);
  EXPECT_FALSE(esqueleto.IsDead());
  EXPECT_FALSE(esqueleto.Muerto);
  EXPECT_EQ(esqueleto.Danyo, 0);
  EXPECT_EQ(esqueleto.Capsula, 0);
  // After Param1 x 100 ms lying, with the player still near, it assembles again.
  EXPECT_EQ(TicksHasta(f, [&] { return esqueleto.Estado == TBase9::kAssembling; }), 67);
}

TEST(Bases, AnArmAlwaysHasItsTipAndDiesWithIt) {
  struct Caso {
    int segmentos;
    std::size_t hechos;
  };
  const Caso casos[] = {{6, 6}, {1, 1}, {0, 1}, {-3, 1}};
  for (const Caso& c : casos) {
    BaseFixture f;
    auto& brazo = f.SpawnBase<TBase10>(f.BaseEntry(10, 800, 200, 16, c.segmentos));
    ASSERT_EQ(brazo.Brazo.size(), c.hechos) << c.segmentos;
    TBase10aux& punta = *brazo.Brazo.back();
    EXPECT_TRUE(punta.Golpeable);
    EXPECT_EQ(punta.Energia, 2);
    EXPECT_EQ(punta.Z, brazo.Z);
    for (std::size_t k = 0; k + 1 < brazo.Brazo.size(); ++k) {
      EXPECT_FALSE(brazo.Brazo[k]->Golpeable);
      EXPECT_EQ(brazo.Brazo[k]->Z, brazo.Z - 1);
    }
    f.Run(20);
    // Two hits break the tip, and the arm goes with it and every segment.
    f.Run(punta.RecibirGolpe(nullptr, punta.X + 2, 1, punta.Y + 2) > 0 ? 21 : 0);
    punta.RecibirGolpe(nullptr, punta.X + 2, 1, punta.Y + 2);
    f.Run(3);
    EXPECT_TRUE(f.world.ListaEnemigos().empty()) << c.segmentos;
  }
}

TEST(Bases, TheArmsSegmentsTrailTowardsTheSwayAndStayJoined) {
  BaseFixture f;
  auto& brazo = f.SpawnBase<TBase10>(f.BaseEntry(10, 800, 200, 16, 6));
  f.Run(200);
  const auto& s = brazo.Brazo;
  // The first stays at the idol's side; the tip reaches out to the left.
  EXPECT_DOUBLE_EQ(s.front()->CentroX(), brazo.X);
  EXPECT_LT(s.back()->CentroX(), brazo.X - 40);
  for (std::size_t k = 1; k < s.size(); ++k) {
    const double d =
        std::hypot(s[k]->CentroX() - s[k - 1]->CentroX(), s[k]->CentroY() - s[k - 1]->CentroY());
    EXPECT_LE(d, 0.8 * s[k]->Height + 1e-9) << k;
  }
}

TEST(Bases, ASegmentOfAnArmThatWentFirstTouchesNothing) {
  BaseFixture f;
  auto& brazo = f.SpawnBase<TBase10>(f.BaseEntry(10, 800, 200, 16, 4));
  TBase10aux& segmento = *brazo.Brazo[1];
  f.Run(5);
  // The arm goes without dying (its stage went, say): its segments forget it and go too.
  brazo.MarkDead();
  f.world.RemoveDead();
  EXPECT_EQ(segmento.Duenyo, nullptr);
  f.Run(3);
  EXPECT_TRUE(f.world.ListaEnemigos().empty());

  // A middle segment that goes first leaves its arm, which then dies.
  BaseFixture g;
  auto& otro = g.SpawnBase<TBase10>(g.BaseEntry(10, 800, 200, 16, 4));
  otro.Brazo[1]->MarkDead();
  g.world.RemoveDead();
  EXPECT_EQ(otro.Brazo.size(), 3u);
  EXPECT_TRUE(otro.Muerto);
  g.Run(3);
  EXPECT_TRUE(g.world.ListaEnemigos().empty());
}

}  // namespace
}  // namespace vm::test
