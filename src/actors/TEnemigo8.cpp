/*
 * The fighter's per-tick behaviour: `MoveClass` runs the phase (`Walk`, `Attack`, the dying row,
 * or `FollowHost` on a copy), fires throws the host reported, and publishes the phase as
 * `DatoMensaje`. `Throw` creates the dagger or stone projectile, and `Finish` leaves the soul,
 * tells copies the fighter has ended and removes it. A copy's phase comes from the host's message
 * value through `TakeReportedValue`, always as `Estado` + 1, so it is never 0.
 */
#include "actors/TEnemigo8.h"

#include <cmath>

#include "actors/FlyingEnemies.h"
#include "actors/ShotEnemies.h"
#include "actors/TJugador.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// The attack's first frame is held this long, and so is its last one after the swing.
constexpr std::int32_t kHoldMs = 1000;
// The fighter faces a player at its level again after this long.
constexpr std::int32_t kFaceMs = 2000;
// A player's feet within this many pixels of its own are at its level.
constexpr double kLevel = 16;
// Both distances are measured between the left edges of the fighter and the player, and only for a
// player at its level.
constexpr double kTooClose = 60;
constexpr double kAttackReach = 120;
// What it throws flies at 50/256 px per ms.
constexpr double kThrowSpeed = 0.1953125;
// A copy of an online game shows a death for this long before it ends it.
constexpr std::int32_t kRemoteDeathMs = 2000;
// The message value of a fighter that has ended.
constexpr std::int32_t kEndedValue = 4;

}  // namespace

// The base gets 8 as the enemy number; the 200 points go to a local player who lands the fatal
// hit.
TEnemigo8::TEnemigo8(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                     std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 8, capsule) {
  PuntosMuerte = 200;
  // Synchronised, so its hits and death send enemy messages, and the host sends its state on each
  // send tick.
  Sincronizado = true;
  IntervaloDisparo = 3500;
}

void TEnemigo8::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  FaceTowards(*this, target, 3);
}

void TEnemigo8::MoveClass(int ms) {
  // When `Decide` is false this copy only follows the host's messages.
  if (!Decide()) {
    FollowHost(ms);
  } else if (Estado == kWalking) {
    Walk(ms);
  } else if (Estado == kAttacking) {
    Attack();
  } else if (Estado == kDying) {
    if (AnimationDone()) Estado = kDead;
  }
  // A throw the host reported is made here with `own` false, so the copy does not report it back.
  if (DisparoRemoto) Throw(false);
  // Returns before `DatoMensaje` is updated, so the last value a copy hears is `kEndedValue` (4,
  // which is `kDead` + 1).
  if (Estado == kDead) {
    Finish();
    return;
  }
  DatoMensaje = Estado + 1;
}

void TEnemigo8::Walk(int ms) {
  X += Sentido * Velocidad * ms;
  const double ahead = CentroX() + 10 * Sentido;
  // Waiting until the state is 500 ms old after a turn stops it flipping back each tick. The
  // checks look 10 px ahead of its centre: a wall 10 px above its feet, or no floor 5 px below
  // them.
  if (OutsideWidth() ||
      (TiempoEstado > 500 && (WallAt(ahead, Y + Height - 10) || !FloorAt(ahead, Y + Height + 5)))) {
    Sentido = -Sentido;
    TiempoEstado = 0;
    Row(SideRow(0), false);
  }
  const TJugador* jugador = NearestPlayer();
  if (jugador == nullptr) return;
  if (std::abs((jugador->Y + jugador->Height) - (Y + Height)) > kLevel) return;
  if (TiempoEstado > kFaceMs) {
    Sentido = CentroX() >= jugador->CentroX() ? -1 : 1;
    Row(SideRow(0), false);
    TiempoEstado = 0;
  }
  const double separation = std::abs(jugador->X - X);
  // This is three times its speed against the forward step above, so it backs off at twice its
  // speed. For example, at 0.1 px/ms over 20 ms it steps 2 px forward and 6 px back, 4 px back in
  // all.
  if (separation < kTooClose) X -= ms * Sentido * 3 * Velocidad;
  if (DivisorDisparo > 0 && TiempoSinDisparo > IntervaloDisparo &&
      world_.Chance.Entero(DivisorDisparo) == 1 && separation < kAttackReach) {
    Estado = kAttacking;
    TiempoEstado = 0;
    AtaqueHecho = false;
    Row(SideRow(1), true);
  }
}

void TEnemigo8::Attack() {
  if (!AtaqueHecho) {
    // During the hold, the frame, `PosicionAnterior` and `DisparoHecho` are reset on every tick,
    // so the swing starts clean once the second is over.
    if (TiempoEstado < kHoldMs) {
      AnimPos = 0;
      PosicionAnterior = 0;
      DisparoHecho = false;
      return;
    }
    // The throw happens once per swing: with 8 frames in a row, at `AnimPos` 4.
    if (!DisparoHecho && AnimPos >= FramesPerRow() / 2.0) {
      DisparoHecho = true;
      Throw(true);
    }
    if (AnimationDone()) {
      AtaqueHecho = true;
      TiempoEstado = 0;
    }
    return;
  }
  // The swing is over: its last frame stays a moment.
  AnimPos = FramesPerRow() - 1;
  AnimSpeed = 0;
  if (TiempoEstado < kHoldMs) return;
  Estado = kWalking;
  TiempoEstado = 0;
  Row(SideRow(0), true);
}

void TEnemigo8::Throw(bool own) {
  DisparoRemoto = false;
  const int numero = world_.JugadorMasCercano(X, Y);
  // The qualified `OrdinaryEnemy::Place` call skips any override in the projectile's own class. A
  // `Param2` other than 1 or 2 throws nothing.
  if (Param2 == 1) {
    auto& dagger = world_.Create<TEnemigo10>(Host(), nullptr, 0, Variante, 0);
    dagger.X = CentroX() - dagger.Width / 2.0;
    dagger.Y = Y + 1.1 * dagger.Height;
    dagger.Z = Z;
    dagger.Velocidad = kThrowSpeed;
    dagger.Sentido = Sentido;
    dagger.Objetivo = numero;
    dagger.OrdinaryEnemy::Place(nullptr);
  } else if (Param2 == 2) {
    auto& stone = world_.Create<TEnemigo11>(Host(), nullptr, 0, Variante, 0);
    stone.X = CentroX() - stone.Width / 2.0;
    stone.Y = Y + stone.Height;
    stone.Z = Z;
    stone.Velocidad = kThrowSpeed;
    stone.Sentido = Sentido;
    // A negative starting Y speed sends the stone upwards first.
    stone.VelocidadY = -1;
    stone.Objetivo = numero;
    stone.OrdinaryEnemy::Place(nullptr);
  }
  if (own) DisparoPendiente = true;
}

void TEnemigo8::Morir() {
  // A second fatal hit during the dying row does nothing. Unlike the base death, no explosion is
  // left here; the capsule drops in `Finish`.
  if (Estado >= kDying) return;
  if (!Muerto) {
    Muerto = true;
    if (Sincronizado) SendState();
  }
  Danino = false;
  Golpeable = false;
  Estado = kDying;
  Row(SideRow(2), true);
}

void TEnemigo8::Finish() {
  if (Param1 == 1) {
    auto& alma = world_.Create<TEnemigo9>(Host(), nullptr, 0, Variante, 0);
    alma.Y = Y + Height - alma.Height;
    alma.X = Sentido > 0 ? X + Width - alma.Width : X;
    alma.Z = Z;
    alma.Velocidad = 2 * Velocidad;
    alma.Objetivo = world_.JugadorMasCercano(X, Y);
    alma.Sentido = Sentido;
    // When facing right, the soul starts on its second row of frames.
    alma.AnimStart = Sentido > 0 ? alma.FramesPerRow() : 0;
    alma.OrdinaryEnemy::Place(nullptr);
  }
  // Copies take the value 4 as `Estado` 3, `kDead`, and finish at once.
  if (Host().Online() && Host().Hosting()) SendState(kEndedValue, 0);
  DropAndRemove();
}

void TEnemigo8::FollowHost(int ms) {
  (void)ms;
  if (Estado >= kDying) {
    Golpeable = false;
    Danino = false;
    // A copy ends a death after two seconds even without the host's last word. `TiempoEstado` is
    // held at 0 until then, so this clock starts when the dying phase is heard.
    if (Estado == kDying && TiempoEstado > kRemoteDeathMs) Estado = kDead;
  } else {
    TiempoEstado = 0;
  }
  // Its facing is read from the frame the host sent: frames below three times `AnimCount` belong
  // to the left-facing rows.
  Sentido = Frame() < AnimCount * 3 ? -1 : 1;
}

void TEnemigo8::TakeReportedValue(std::int32_t valor, std::int32_t hits) {
  (void)hits;
  // The host ignores values about its own fighter.
  if (!Host().Hosting()) Estado = static_cast<std::int16_t>(valor - 1);
}

}  // namespace vm
