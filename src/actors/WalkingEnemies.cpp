/*
 * Moves three ground enemies. TEnemigo3 paces and turns at walls and ledges. TEnemigo16 walks,
 * leaps at ledges or at a near player on its level, and plays a death. TEnemigo17 hops without
 * pause. Both leapers take their vertical step from JumpStep with Param1 clamped on placement;
 * their clock stops at 128 times Param1, and a landing counts only past half of that.
 */
#include "actors/WalkingEnemies.h"

#include <algorithm>
#include <cmath>

#include "actors/FlyingEnemies.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// After an accepted hit a walker stands still this long.
constexpr std::int32_t kStunMs = 200;
// A turn is not looked for again this soon.
constexpr std::int32_t kTurnRestMs = 500;

// A leap's parameter from an entry: at least 1, and small enough that 128 times it is a clock.
std::int32_t JumpParameter(std::int32_t param1) { return std::clamp(param1, 1, 1 << 20); }

}  // namespace

// The table index runs from -128 at time 0 to 0 at 128 Param1; with Param1 = 10, time 640 reads
// CosTabla(-64).
double JumpStep(std::int32_t time, std::int32_t param1) {
  return CosTabla(Round(static_cast<double>(time) / std::max(param1, 1) - 128));
}

TEnemigo3::TEnemigo3(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                     std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 3, capsule) {
  PuntosMuerte = 200;
}

void TEnemigo3::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  FaceTowards(*this, target, 1);
}

void TEnemigo3::MoveClass(int ms) {
  X += Sentido * Velocidad * ms;
  const double ahead = CentroX() + 5 * Sentido;
  // It probes 5 px ahead of its centre: a wall 10 px above its foot, or no floor 5 px below it,
  // turns it around, at most once per 200 ms of TiempoEstado.
  if (TiempoEstado > 200 && (WallAt(ahead, Y + Height - 10) || !FloorAt(ahead, Y + Height + 5))) {
    Sentido = -Sentido;
    TiempoEstado = 0;
    Row(Sentido > 0 ? 1 : 0, false);
  }
  if (OutsideWidth()) Quitar();
}

TEnemigo16::TEnemigo16(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                       std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 16, capsule) {
  PuntosMuerte = 200;
  // Starting above kTurnRestMs allows a wall turn on the first tick.
  TiempoEstado = 501;
}

void TEnemigo16::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  FaceTowards(*this, target, 3);
  Param1 = JumpParameter(Param1);
}

void TEnemigo16::Walk(int ms, const TJugador* target) {
  X += Sentido * Velocidad * ms;
  const bool nivel = target != nullptr && std::abs(CentroY() - target->CentroY()) < 80;
  // On the player's level, within 80 px, going more than 400 px past the player turns it back;
  // heading right 500 px past gives 500 > 400.
  const bool past = nivel && Sentido * (CentroX() - target->CentroX()) > 400;
  if (OutsideWidth() ||
      (TiempoEstado > kTurnRestMs && WallAt(CentroX() + 10 * Sentido, Y + Height - 10)) || past) {
    Sentido = -Sentido;
    TiempoEstado = 0;
    Row(SideRow(CurrentRow() % 3), false);
  }
}

void TEnemigo16::MoveClass(int ms) {
  const TJugador* target = NearestPlayer();
  if (Estado == 0) {
    // For 200 ms after a hit it is stunned: no walking and no leap.
    if (TiempoSinGolpe < kStunMs) return;
    Walk(ms, target);
    const double ahead = CentroX() + 10 * Sentido;
    const bool nivel = target != nullptr && std::abs(CentroY() - target->CentroY()) < 80;
    const double toTarget = target != nullptr ? Sentido * (target->CentroX() - CentroX()) : -1;
    // It leaps where the floor ends 10 px ahead, or at a player on its level less than 100 px
    // ahead. AnimSpeed 0 lets the jump clock pick the frames.
    if (!FloorAt(ahead, Y + Height + 5) || (nivel && toTarget >= 0 && toTarget < 100)) {
      Estado = 1;
      TiempoSalto = 0;
      Row(SideRow(1), true);
      AnimSpeed = 0;
    }
  } else if (Estado == 1) {
    Walk(ms, target);
    TiempoSalto = std::min(TiempoSalto + ms, 128 * Param1);
    AnimPos = TiempoSalto < 200 ? 0 : TiempoSalto < 600 ? 1 : 2;
    Y += ms * JumpStep(TiempoSalto, Param1) * Velocidad;
    // It lands only past half the arc, on floor under its centre.
    if (TiempoSalto > 64 * Param1 && FloorAt(CentroX(), Y + Height)) {
      Estado = 0;
      Row(SideRow(0), true);
    }
  } else if (AnimationDone()) {
    DropAndRemove();
  }
  // A leap into a pit would fall for ever.
  if (Estado < 2 && Y > world_.MapaActual()->AltoMapa) Quitar();
}

void TEnemigo16::Morir() {
  // A second call does nothing; the death row plays at half its defined speed.
  if (Estado == 2) return;
  Muerto = true;
  Estado = 2;
  Danino = false;
  Golpeable = false;
  Row(SideRow(2), true);
  AnimSpeed = DefinedSpeed() / 2;
}

TEnemigo17::TEnemigo17(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                       std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 17, capsule) {
  PuntosMuerte = 200;
}

void TEnemigo17::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  Sentido = target != nullptr && target->CentroX() > X ? 1 : -1;
  Param1 = JumpParameter(Param1);
}

void TEnemigo17::MoveClass(int ms) {
  X += Sentido * Velocidad * ms;
  if (TiempoEstado > kTurnRestMs && WallAt(CentroX() + 10 * Sentido, CentroY())) {
    Sentido = -Sentido;
    TiempoEstado = 0;
  }
  TiempoSalto = std::min(TiempoSalto + ms, 128 * Param1);
  Y += ms * JumpStep(TiempoSalto, Param1) * Velocidad;
  // Each landing past half the arc starts the next hop at once.
  if (TiempoSalto > 64 * Param1 && FloorAt(CentroX(), Y + Height)) TiempoSalto = 0;
  const TMapa* mapa = world_.MapaActual();
  if (X < -Width || X > mapa->AnchoMapa || Y > mapa->AltoMapa) Quitar();
}

}  // namespace vm
