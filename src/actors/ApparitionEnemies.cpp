#include "actors/ApparitionEnemies.h"

namespace vm {

TEnemigo1::TEnemigo1(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                     std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 1, capsula) {
  PuntosMuerte = 0;
  Golpeable = false;
  Ocultar();
}

void TEnemigo1::Ocultar() {
  Estado = 0;
  Visible = false;
  Danino = false;
  IgnoraGolpes = true;
  TiempoEstado = 0;
  Fila(0, true);
}

void TEnemigo1::MoverClase(int ms) {
  (void)ms;
  if (Estado == 0) {
    // Held on its first frame while hidden.
    Fila(0, true);
    if (TiempoEstado < std::int64_t{Param2} * 1000) return;
    Estado = 1;
    Visible = true;
    Danino = true;
    IgnoraGolpes = false;
    return;
  }
  if (!AnimacionTerminada()) return;
  ++Repeticiones;
  if (Repeticiones < Param1) {
    Ocultar();
  } else {
    Quitar();
  }
}

TEnemigo4::TEnemigo4(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                     std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 4, capsula) {
  PuntosMuerte = 0;
  Golpeable = false;
  // Played once when it wakes, whatever its definition says of looping.
  AnimLooped = false;
  VelocidadGuardada = VelocidadDefinicion();
  AnimSpeed = 0;
}

void TEnemigo4::MoverClase(int ms) {
  (void)ms;
  if (Estado == 0) {
    if (!JugadorADistancia(Param1)) return;
    Estado = 1;
    AnimSpeed = VelocidadGuardada;
    PosicionAnterior = AnimPos;
    return;
  }
  if (AnimacionTerminada()) Quitar();
}

TEnemigo12::TEnemigo12(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                       std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 12, capsula) {
  PuntosMuerte = 0;
  Golpeable = false;
  Fila(0, true);
}

void TEnemigo12::MoverClase(int ms) {
  (void)ms;
  switch (Estado) {
    case 0:
      if (!AnimacionTerminada()) return;
      Estado = 1;
      TiempoEstado = 0;
      Fila(1, true);
      return;
    case 1:
      if (TiempoEstado <= std::int64_t{Param1} * 1000) return;
      Estado = 2;
      Fila(2, true);
      return;
    default:
      if (AnimacionTerminada()) Quitar();
  }
}

}  // namespace vm
