/*
 * Runs the third boss: ChooseMove sets a plan of speeds, hover time and perhaps a charge towards
 * one player, and MoveClass drives it each tick. The copy where Decide() is true plans, moves and
 * flags its shots in DisparoPendiente; any other copy takes its shot from DisparoRemoto and reads
 * a charge from the dive frame. Either copy releases one dart per armed shot at the release frame.
 */
#include "actors/TMonstruo3.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "actors/HuntingEnemies.h"
#include "actors/TJugador.h"
#include "world/World.h"

namespace vm {

namespace {

// Frames of its sheet: the hover loop, the dart's release, the dive.
constexpr int kHoverFrames = 6;
// The full sheet used after a shot: the hover frames plus the wings, the dart and the dive.
constexpr int kShotFrames = 10;
constexpr int kReleaseFrame = 7;
constexpr int kDiveFrame = 8;
// Until this many ms into a plan it hovers about; then it flies the plan.
constexpr std::int32_t kHoverMs = 1000;
// A charge's larger speed component, in units of its speed squared.
constexpr double kChargeSpeed = 32;

}  // namespace

TMonstruo3::TMonstruo3(SpriteEngine& motor, World& world, ActorHost& host,
                       const SpawnRequest& request, std::int16_t capsule)
    : TMonstruo(motor, world, host, request, capsule, 3) {
  PuntosGolpe = 100;
  PuntosMuerte = 5000;
  ExplosionGolpe = 1;
  ExplosionMuerte = 4;
  ExplosionNucleo = 4;
  IntervaloDisparo = 2000;
  AnimCount = std::min(kHoverFrames, FrameTotal());
  AnimLooped = AnimCount > 1;
}

void TMonstruo3::ChooseMove(const TJugador& target) {
  Random& chance = world_.Chance;
  Embestida = false;
  TiempoAux = 0;
  // The next plan comes once TiempoAux passes this limit, or earlier when MoveClass finds the boss
  // out of its band.
  LimiteDecision = chance.Entero(1000) + 1000;
  const double pY = target.Y;
  // Y grows downwards. More than 300 px above the player's top it sinks at 2, and more than 100 px
  // below that top it climbs at 2. In between, it climbs at 1 if its centre is below the top, or
  // else drifts at random.
  if (Y < pY - 300) {
    VelocidadY = 2;
  } else if (Y <= pY + 100) {
    if (CentroY() > pY) {
      VelocidadY = -1;
      // A start of 1000 or 1500 puts the plan at or past the kHoverMs mark, so such a move skips
      // most or all of the hover.
      TiempoAux = 1000;
    } else {
      // A draw of 8 gives -0.5; draws above 16 drift down and draws below 16 drift up.
      VelocidadY = (chance.Entero(30) - 16) / 16.0;
    }
  } else {
    VelocidadY = -2;
    TiempoAux = 1000;
  }
  const double pX = target.X;
  if (X < pX - 200) {
    VelocidadX = 2;
    TiempoAux = 1000;
  } else if (X > pX + 400) {
    VelocidadX = -2;
    TiempoAux = 1000;
  } else if (pX <= X) {
    VelocidadX = (chance.Entero(30) - 16) / 16.0;
  } else {
    VelocidadX = 1;
    TiempoAux = 1500;
  }
  // Far right of the player and above it, it charges at the player's right edge. For example, dx =
  // -300 and dy = 150 scale to -32 and 16 times Velocidad, so the larger side is always
  // kChargeSpeed. The guard skips a zero distance.
  if (X > target.CentroX() + 200 && Y < target.Y - 100) {
    Embestida = true;
    const double dx = target.X + target.Width - X;
    const double dy = target.Y - CentroY();
    const double largest = std::max(std::abs(dx), std::abs(dy));
    if (largest > 0) {
      VelocidadX = dx / largest * kChargeSpeed * Velocidad;
      VelocidadY = dy / largest * kChargeSpeed * Velocidad;
    }
  }
}

void TMonstruo3::MoveClass(int ms) {
  TJugador* target = NearestTarget();
  bool shoots = false;
  const bool decide = Decide();
  if (decide) {
    shoots = DecidesToShoot(target, IntervaloDisparo, false);
    if (target != nullptr) {
      // The band runs from the target's X to 400 px right of it, and from 300 px above the
      // target's top down to that top.
      const bool outsideBand =
          X < target->X || X > target->X + 400 || Y < target->Y - 300 || Y > target->Y;
      if (TiempoAux > LimiteDecision || (TiempoAux > 1500 && outsideBand)) ChooseMove(*target);
    }
    Random& chance = world_.Chance;
    if (TiempoAux <= kHoverMs) {
      X += ms * (chance.Entero(7) - 3) / 2.0 * Velocidad;
      Y += ms * (chance.Entero(7) - 3) / 2.0 * Velocidad;
    } else {
      Y += VelocidadY * Velocidad * ms;
      X += VelocidadX * Velocidad * ms;
    }
    if (shoots) DisparoPendiente = true;
  } else {
    Embestida = Frame() == kDiveFrame + 1;
    shoots = std::exchange(DisparoRemoto, false);
  }
  if (shoots) {
    TiempoSinDisparo = 0;
    if (decide) AnimCount = std::min(kShotFrames, FrameTotal());
    Armado = true;
  }
  if (Frame() == kReleaseFrame && Armado) {
    auto& dart = world_.Create<TEnemigo13>(Host(), nullptr, 0, Variante, 0);
    dart.X = X + XInicial;
    dart.Y = Y + YInicial;
    dart.Z = Z;
    dart.Velocidad = Velocidad;
    dart.Place(nullptr);
    dart.AnimStart = 0;
    Armado = false;
  }
  if (decide) {
    if (Frame() > kDiveFrame) {
      AnimPos = 1;
      AnimCount = std::min(kHoverFrames, FrameTotal());
      Armado = true;
    }
    // A charge older than 2000 ms shows the dive frame, kept within a shorter sheet.
    if (Embestida && TiempoAux > 2000) {
      AnimCount = std::min(kShotFrames, FrameTotal());
      AnimPos = std::min(kDiveFrame, AnimCount - 1);
    }
  }
}

}  // namespace vm
