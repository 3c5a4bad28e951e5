/*
 * Per-tick movement and placement of three flying classes. Each Place runs the base placement and
 * then turns the sprite towards the spawn target. Each MoveClass, called from
 * OrdinaryEnemy::Mover, advances X by Sentido × Velocidad × ms and uses Quitar once X leaves the
 * stage's width. Waves index the cosine table with the state clock.
 */
#include "actors/FlyingEnemies.h"

#include <cmath>

#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// The wave's table index: the state clock slowed by Param1 / 16 + 1.
std::int64_t WaveStep(std::int32_t time, std::int32_t param1) {
  // Example: Param1 = 32 gives a divisor of 3, so the index reaches 256, one full cosine cycle,
  // after 768 ms. The max keeps a zero or negative divisor from being used.
  const std::int64_t divisor = std::max<std::int64_t>(1, Round(param1 / 16.0 + 1));
  return time / divisor;
}

}  // namespace

void FaceTowards(OrdinaryEnemy& enemy, const TJugador* target, int rowsPerSide) {
  // A null target faces left. The target's centre is compared with the enemy's left edge, and the
  // right row starts rowsPerSide rows of frames in.
  const bool derecha = target != nullptr && target->CentroX() > enemy.X;
  enemy.Sentido = derecha ? 1 : -1;
  enemy.AnimStart = derecha ? static_cast<double>(rowsPerSide) * enemy.FramesPerRow() : 0;
}

TEnemigo2::TEnemigo2(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                     std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 2, capsule) {
  PuntosMuerte = 500;
  PuedeDisparar = true;
  IntervaloDisparo = 2000;
}

void TEnemigo2::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  FaceTowards(*this, target, 1);
}

void TEnemigo2::MoveClass(int ms) {
  X += Sentido * Velocidad * ms;
  if (Param1 > 0) Y += ms * CosTabla(WaveStep(TiempoEstado, Param1)) * 2 * Velocidad;
  if (OutsideWidth()) Quitar();
}

TEnemigo5::TEnemigo5(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                     std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 5, capsule) {
  PuntosMuerte = 500;
  Sincronizado = true;
}

void TEnemigo5::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  FaceTowards(*this, target, 1);
}

void TEnemigo5::MoveClass(int ms) {
  if (!Decide()) return;  // a copy shows what the host sends
  // While waiting it only turns to the nearest player, keeping its frame. Once that player's
  // top-left corner is within Param2 it starts patrolling with the clock reset and its row
  // restarted.
  if (Estado == 0) {
    const TJugador* jugador = NearestPlayer();
    if (jugador == nullptr) return;
    Sentido = jugador->X >= X ? 1 : -1;
    Row(Sentido > 0 ? 1 : 0, false);
    if (Distancia(X, Y, jugador->X, jugador->Y) < Param2) {
      Estado = 1;
      TiempoEstado = 0;
      Row(Sentido > 0 ? 1 : 0, true);
    }
    return;
  }
  const double width = world_.MapaActual()->AnchoMapa;
  const double antes = Sentido;
  if (X < 0) {
    Sentido = 1;
  } else if (X > width) {
    Sentido = -1;
  } else if (TiempoEstado > 2000 && world_.Chance.Entero(100) == 0) {
    Sentido = -Sentido;
  }
  // Any turn restarts the state clock, which delays the next random turn by two seconds and also
  // restarts the wave.
  if (Sentido != antes) TiempoEstado = 0;
  Row(Sentido > 0 ? 1 : 0, false);
  X += Sentido * Velocidad * ms;
  // This is half the wave amplitude of TEnemigo2.
  if (Param1 > 0) Y += ms * CosTabla(WaveStep(TiempoEstado, Param1)) * Velocidad;
  if (OutsideWidth()) Quitar();
}

TEnemigo9::TEnemigo9(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                     std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 9, capsule) {
  PuntosMuerte = 200;
  Golpeable = false;
}

void TEnemigo9::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  FaceTowards(*this, target, 1);
}

void TEnemigo9::MoveClass(int ms) {
  X += Sentido * Velocidad * ms;
  // It rises at the same speed it travels across, for the first 500 ms of the state clock.
  if (TiempoEstado < 500) Y -= Velocidad * ms;
  if (OutsideWidth()) Quitar();
}

}  // namespace vm
