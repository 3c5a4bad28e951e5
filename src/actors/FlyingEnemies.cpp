#include "actors/FlyingEnemies.h"

#include <cmath>

#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// The wave's table index: the state clock slowed by Param1 / 16 + 1.
std::int64_t PasoOnda(std::int32_t tiempo, std::int32_t param1) {
  const std::int64_t divisor = std::max<std::int64_t>(1, Round(param1 / 16.0 + 1));
  return tiempo / divisor;
}

}  // namespace

void MirarHacia(OrdinaryEnemy& enemigo, const TJugador* objetivo, int filasPorLado) {
  const bool derecha = objetivo != nullptr && objetivo->CentroX() > enemigo.X;
  enemigo.Sentido = derecha ? 1 : -1;
  enemigo.AnimStart = derecha ? static_cast<double>(filasPorLado) * enemigo.FramesPorFila() : 0;
}

TEnemigo2::TEnemigo2(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                     std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 2, capsula) {
  PuntosMuerte = 500;
  PuedeDisparar = true;
  IntervaloDisparo = 2000;
}

void TEnemigo2::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  MirarHacia(*this, objetivo, 1);
}

void TEnemigo2::MoverClase(int ms) {
  X += Sentido * Velocidad * ms;
  if (Param1 > 0) Y += ms * CosTabla(PasoOnda(TiempoEstado, Param1)) * 2 * Velocidad;
  if (FueraDeAncho()) Quitar();
}

TEnemigo5::TEnemigo5(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                     std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 5, capsula) {
  PuntosMuerte = 500;
  Sincronizado = true;
}

void TEnemigo5::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  MirarHacia(*this, objetivo, 1);
}

void TEnemigo5::MoverClase(int ms) {
  if (!Decide()) return;  // a copy shows what the host sends
  if (Estado == 0) {
    const TJugador* jugador = JugadorCercano();
    if (jugador == nullptr) return;
    Sentido = jugador->X >= X ? 1 : -1;
    Fila(Sentido > 0 ? 1 : 0, false);
    if (Distancia(X, Y, jugador->X, jugador->Y) < Param2) {
      Estado = 1;
      TiempoEstado = 0;
      Fila(Sentido > 0 ? 1 : 0, true);
    }
    return;
  }
  const double ancho = world_.MapaActual()->AnchoMapa;
  const double antes = Sentido;
  if (X < 0) {
    Sentido = 1;
  } else if (X > ancho) {
    Sentido = -1;
  } else if (TiempoEstado > 2000 && world_.Chance.Entero(100) == 0) {
    Sentido = -Sentido;
  }
  if (Sentido != antes) TiempoEstado = 0;
  Fila(Sentido > 0 ? 1 : 0, false);
  X += Sentido * Velocidad * ms;
  if (Param1 > 0) Y += ms * CosTabla(PasoOnda(TiempoEstado, Param1)) * Velocidad;
  if (FueraDeAncho()) Quitar();
}

TEnemigo9::TEnemigo9(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                     std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 9, capsula) {
  PuntosMuerte = 200;
  Golpeable = false;
}

void TEnemigo9::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  MirarHacia(*this, objetivo, 1);
}

void TEnemigo9::MoverClase(int ms) {
  X += Sentido * Velocidad * ms;
  if (TiempoEstado < 500) Y -= Velocidad * ms;
  if (FueraDeAncho()) Quitar();
}

}  // namespace vm
