/*
 * Three enemies that cannot be hit and leave by themselves, each driven by a small state machine
 * on Estado that MoveClass advances once per tick. Each one's waits compare TiempoEstado against a
 * Param given in seconds times 1000. Animation rows and AnimationDone decide when each phase ends,
 * and Quitar removes the enemy at the end.
 */
#include "actors/ApparitionEnemies.h"

namespace vm {

TEnemigo1::TEnemigo1(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                     std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 1, capsule) {
  PuntosMuerte = 0;
  Golpeable = false;
  // Starts hidden through the same reset that runs between its passes.
  Vanish();
}

void TEnemigo1::Vanish() {
  Estado = 0;
  Visible = false;
  Danino = false;
  IgnoraGolpes = true;
  TiempoEstado = 0;
  // Restarts the hidden wait from zero and rewinds to row 0, so each pass waits the full Param2
  // again.
  Row(0, true);
}

void TEnemigo1::MoveClass(int ms) {
  (void)ms;
  if (Estado == 0) {
    // Held on its first frame while hidden.
    Row(0, true);
    // For example, with Param2 = 3 it stays hidden until TiempoEstado reaches 3000.
    if (TiempoEstado < std::int64_t{Param2} * 1000) return;
    Estado = 1;
    Visible = true;
    Danino = true;
    IgnoraGolpes = false;
    return;
  }
  if (!AnimationDone()) return;
  ++Repeticiones;
  // Repeticiones counts finished passes. Until it reaches Param1 the enemy hides again, and after
  // that it is removed.
  if (Repeticiones < Param1) {
    Vanish();
  } else {
    Quitar();
  }
}

TEnemigo4::TEnemigo4(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                     std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 4, capsule) {
  PuntosMuerte = 0;
  Golpeable = false;
  // Played once when it wakes, whatever its definition says of looping.
  AnimLooped = false;
  VelocidadGuardada = DefinedSpeed();
  AnimSpeed = 0;
}

void TEnemigo4::MoveClass(int ms) {
  (void)ms;
  if (Estado == 0) {
    if (!PlayerWithin(Param1)) return;
    Estado = 1;
    AnimSpeed = VelocidadGuardada;
    PosicionAnterior = AnimPos;
    return;
  }
  if (AnimationDone()) Quitar();
}

TEnemigo12::TEnemigo12(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                       std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 12, capsule) {
  PuntosMuerte = 0;
  Golpeable = false;
  Row(0, true);
}

void TEnemigo12::MoveClass(int ms) {
  (void)ms;
  switch (Estado) {
    case 0:
      if (!AnimationDone()) return;
      Estado = 1;
      // The stay timer is reset here, so Param1 counts from the moment it has fully come out.
      TiempoEstado = 0;
      Row(1, true);
      return;
    case 1:
      // The comparison is strict, so with Param1 = 2 it leaves on the first tick after 2000.
      if (TiempoEstado <= std::int64_t{Param1} * 1000) return;
      Estado = 2;
      Row(2, true);
      return;
    default:
      if (AnimationDone()) Quitar();
  }
}

}  // namespace vm
