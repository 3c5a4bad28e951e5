/*
 * Runs the fourth boss: ChooseMove picks a walking speed factor and sometimes a leap, MoveClass
 * walks, falls, lands and arms sprays each tick, and Spray throws the stones. Only the copy where
 * Decide() is true re-plans, moves and sets DisparoPendiente. Any other copy takes DisparoRemoto
 * and reads a leap from standing above LineaSuelo. Armado is set again each time the walk cycle
 * passes the spray frame.
 */
#include "actors/TMonstruo4.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "actors/ShotEnemies.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "world/World.h"

namespace vm {

namespace {

constexpr int kSprayFrame = 4;
constexpr int kLeapFrames = 2;
constexpr double kLeapFramesPerMs = 0.00787304711526633;
constexpr double kLeapGravity = 0.00015;  // px per ms, each ms
// It leaps only this long after its last landing.
constexpr std::int32_t kLeapRestMs = 3000;
// Clocks stop counting here, far past any time they are compared with.
constexpr std::int32_t kClockCap = 1 << 30;

}  // namespace

// Divisor 0 gives 20, divisor 100 gives 15, and 400 or more gives the floor of 1.
int TMonstruo4::MaxSpray(std::int16_t divisor) {
  return static_cast<int>(std::max<std::int64_t>(Round((400 - divisor) / 20.0), 1));
}

TMonstruo4::TMonstruo4(SpriteEngine& motor, World& world, ActorHost& host,
                       const SpawnRequest& request, std::int16_t capsule)
    : TMonstruo(motor, world, host, request, capsule, 4) {
  PuntosGolpe = 100;
  PuntosMuerte = 5000;
  ExplosionGolpe = 1;
  ExplosionMuerte = 4;
  ExplosionNucleo = 4;
  IntervaloDisparo = 1500;
  LineaSuelo = static_cast<std::int32_t>(Y);
  // Starting at the rest time lets a first leap come as soon as the clock moves past it.
  LandingTime = kLeapRestMs;
  AnimLooped = true;
  AnimSpeed = std::abs(Sentido) / 512;
}

void TMonstruo4::ChooseMove(const TJugador* target, bool leftFree, bool rightFree) {
  Random& chance = world_.Chance;
  TiempoAux = 0;
  LimiteDecision = chance.Entero(2000) + 500;
  const double pX = target != nullptr ? target->X : X;
  // With more than 300 px from its right edge to the player it takes 3, and with more than 150 px
  // it takes 2. A player to its left, or a blocked right side, gives a left move or a random one,
  // and a player just to the right gives 1. With no target, pX is its own X, which always reaches
  // the random draw.
  if (rightFree && pX - 300 > X + Width) {
    Sentido = 3;
  } else if (rightFree && X + Width < pX - 150) {
    Sentido = 2;
  } else if (pX <= X || !rightFree) {
    if (X > pX + 300 && leftFree) {
      Sentido = -2;
    } else if (X > pX + 200 && leftFree) {
      Sentido = -1;
    } else {
      Sentido = chance.Entero(3) - 1;
      if (Sentido > 0 && !rightFree) Sentido = -0.5;
      if (Sentido < 0 && !leftFree) Sentido = 0.5;
    }
  } else {
    Sentido = 1;
  }
  if (EnSalto) return;
  // It leaps only while heading left, on a draw of 1 from Entero(4), and only after resting longer
  // than kLeapRestMs since it last landed.
  if (Sentido < 0 && chance.Entero(4) == 1 && LandingTime > kLeapRestMs) {
    EnSalto = true;
    AnimStart = kSprayFrame;
    AnimPos = 0;
    AnimCount = std::clamp(FrameTotal() - kSprayFrame, 1, kLeapFrames);
    AnimLooped = true;
    AnimSpeed = kLeapFramesPerMs;
    // A draw of 58 gives 128/512 = 0.25 px per ms upwards. Gravity of 0.00015 per ms ends the rise
    // after about 1667 ms.
    VelocidadSalto = static_cast<float>((chance.Entero(50) + 70) / 512.0);
  } else {
    AnimSpeed = std::abs(Sentido) / 512;
  }
}

void TMonstruo4::MoveClass(int ms) {
  TJugador* target = NearestTarget();
  LandingTime = std::min(LandingTime + ms, kClockCap);
  bool shoots = false;
  const bool decide = Decide();
  if (decide) {
    // Without a pause of its own it would spray on every tick of its throw frame.
    const std::int32_t pause =
        Param1 > 0 ? std::min(Param1, kClockCap / 100) * 100 : IntervaloDisparo;
    shoots = target != nullptr && TiempoSinDisparo > pause && DivisorDisparo >= 1 &&
             Distancia(CentroX(), CentroY(), target->CentroX(), target->CentroY()) < 750;
    const double foot = Y + Height;
    const bool wallLeft = WallAt(X, foot - 10);
    const bool floorLeft = FloorAt(X, foot + 5);
    const bool wallRight = WallAt(X + Width, foot - 10);
    const bool floorRight = FloorAt(X + Width, foot + 5);
    const bool leftFree = !wallLeft && floorLeft;
    const bool rightFree = !wallRight && floorRight;
    // In the air the floor probes mean nothing: only its own clock changes its mind.
    const bool bumps = !EnSalto && ((Sentido < 0 && !leftFree) || (Sentido > 0 && !rightFree));
    if (TiempoAux > LimiteDecision || bumps) ChooseMove(target, leftFree, rightFree);
    if (!EnSalto && Frame() != kSprayFrame) X += Sentido * Velocidad * ms;
    if (EnSalto) {
      VelocidadSalto -= static_cast<float>(kLeapGravity * ms);
      Y -= ms * VelocidadSalto;
      // The fall ends back on LineaSuelo, which resets the rest clock and restarts the walk from
      // frame 1.
      if (Y >= LineaSuelo) {
        Y = LineaSuelo;
        LandingTime = 0;
        EnSalto = false;
        AnimStart = 0;
        AnimPos = 1;
        AnimCount = FrameTotal();
        AnimSpeed = std::abs(Sentido) / 512;
      }
    }
    if (shoots) DisparoPendiente = true;
  } else {
    EnSalto = Y < LineaSuelo;
    shoots = std::exchange(DisparoRemoto, false);
  }
  if (shoots) {
    TiempoSinDisparo = 0;
    Armado = true;
  }
  const bool launching =
      EnSalto ? decide && static_cast<int>(AnimPos) == 0 : Frame() == kSprayFrame;
  if (Armado && launching) {
    // A ground spray holds the spray frame at speed 0 until the re-plan, due in 500 ms, lets
    // ChooseMove restore the speed.
    if (!EnSalto) AnimSpeed = 0;
    TiempoAux = 0;
    LimiteDecision = 500;
    Spray();
    Armado = false;
  }
  // Past the spray frame the cycle restarts at frame 0, at half the walking animation speed, and
  // re-arms.
  if (!EnSalto && Frame() > kSprayFrame) {
    AnimPos = 0;
    if (decide) {
      AnimCount = FrameTotal();
      AnimSpeed = std::abs(Sentido) / 1024;
    }
    Armado = true;
  }
}

void TMonstruo4::Spray() {
  Random& chance = world_.Chance;
  const int count = chance.Entero(MaxSpray(DivisorDisparo)) + 1;
  for (int i = 0; i < count; ++i) {
    auto& stone = world_.Create<TEnemigo11>(Host(), nullptr, 0, Variante, Capsula);
    stone.X = X + XInicial;
    stone.Y = Y + YInicial;
    stone.Z = Z;
    stone.Velocidad = chance.Entero(50) / 256.0;
    const int numero = world_.JugadorMasCercano(stone.X, stone.Y);
    WorldPlayer* nearest = numero >= 0 ? world_.Jugador(numero) : nullptr;
    stone.Objetivo = numero;
    stone.Place(nearest != nullptr ? &AsPlayer(*nearest) : nullptr);
    const double dx = nearest != nullptr ? nearest->CentroX() - CentroX() : 0;
    // Sentido becomes -1, 0 or 1. A player 150 px to the right gives Round(0.75) = 1, and one 50
    // px to the left gives Round(-0.25) = 0.
    stone.Sentido = static_cast<double>(Round(std::clamp(dx, -200.0, 200.0) / 200));
    stone.VelocidadY = (chance.Entero(30) - 30) / 20.0;
  }
}

}  // namespace vm
