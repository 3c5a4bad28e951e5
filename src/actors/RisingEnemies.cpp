#include "actors/RisingEnemies.h"

#include "actors/FlyingEnemies.h"
#include "actors/TJugador.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

constexpr std::int32_t kStunMs = 200;

// Hidden in the ground: not seen, not felt, not reached.
void Esconder(OrdinaryEnemy& enemigo) {
  enemigo.Visible = false;
  enemigo.Danino = false;
  enemigo.Golpeable = false;
  enemigo.IgnoraGolpes = true;
}

void Mostrar(OrdinaryEnemy& enemigo) {
  enemigo.Visible = true;
  enemigo.Danino = true;
  enemigo.Golpeable = enemigo.Energia != -1;
  enemigo.IgnoraGolpes = false;
}

// Dying: still seen, but harmless and out of reach.
void Apagar(OrdinaryEnemy& enemigo) {
  enemigo.Muerto = true;
  enemigo.Danino = false;
  enemigo.Golpeable = false;
}

}  // namespace

TEnemigo6::TEnemigo6(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                     std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 6, capsula) {
  PuntosMuerte = 200;
  Esconder(*this);
}

void TEnemigo6::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  MirarHacia(*this, objetivo, 3);
  Fila(FilaLado(0), true);
}

void TEnemigo6::MoverClase(int ms) {
  switch (Estado) {
    case 0:
      Fila(FilaLado(0), true);  // held on the first frame of its rise
      if (!JugadorADistancia(Param1)) return;
      Estado = 1;
      Mostrar(*this);
      return;
    case 1:
      if (!AnimacionTerminada()) return;
      Estado = 2;
      TiempoEstado = 0;
      Fila(FilaLado(1), true);
      return;
    case 2: {
      if (TiempoSinGolpe >= kStunMs) X += Sentido * Velocidad * ms;
      const double delante = CentroX() + 10 * Sentido;
      if (FueraDeAncho() || (TiempoEstado > 500 && (MuroEn(delante, Y + Height - 10) ||
                                                    !SueloEn(delante, Y + Height + 5)))) {
        Sentido = -Sentido;
        TiempoEstado = 0;
        Fila(FilaLado(1), false);
      }
      return;
    }
    default:
      if (AnimacionTerminada()) SoltarYQuitar();
  }
}

void TEnemigo6::Morir() {
  if (Estado == 3) return;
  Apagar(*this);
  Estado = 3;
  Fila(FilaLado(2), true);
}

TEnemigo7::TEnemigo7(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                     std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 7, capsula) {
  PuntosMuerte = 200;
  Esconder(*this);
  Fila(0, true);
}

void TEnemigo7::MoverClase(int ms) {
  (void)ms;
  switch (Estado) {
    case 0:
      Fila(0, true);
      if (!JugadorADistancia(Param1)) return;
      Estado = 1;
      Mostrar(*this);
      return;
    case 1:
      if (!AnimacionTerminada()) return;
      Estado = 2;
      Fila(1, true);
      return;
    case 2: return;
    default:
      if (AnimacionTerminada()) SoltarYQuitar();
  }
}

void TEnemigo7::Morir() {
  if (Estado == 3) return;
  Apagar(*this);
  Estado = 3;
  Fila(2, true);
}

}  // namespace vm
