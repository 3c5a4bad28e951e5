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
std::int32_t ParametroSalto(std::int32_t param1) { return std::clamp(param1, 1, 1 << 20); }

}  // namespace

double PasoSalto(std::int32_t tiempo, std::int32_t param1) {
  return CosTabla(Round(static_cast<double>(tiempo) / std::max(param1, 1) - 128));
}

TEnemigo3::TEnemigo3(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                     std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 3, capsula) {
  PuntosMuerte = 200;
}

void TEnemigo3::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  MirarHacia(*this, objetivo, 1);
}

void TEnemigo3::MoverClase(int ms) {
  X += Sentido * Velocidad * ms;
  const double delante = CentroX() + 5 * Sentido;
  if (TiempoEstado > 200 &&
      (MuroEn(delante, Y + Height - 10) || !SueloEn(delante, Y + Height + 5))) {
    Sentido = -Sentido;
    TiempoEstado = 0;
    Fila(Sentido > 0 ? 1 : 0, false);
  }
  if (FueraDeAncho()) Quitar();
}

TEnemigo16::TEnemigo16(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                       std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 16, capsula) {
  PuntosMuerte = 200;
  TiempoEstado = 501;
}

void TEnemigo16::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  MirarHacia(*this, objetivo, 3);
  Param1 = ParametroSalto(Param1);
}

void TEnemigo16::Andar(int ms, const TJugador* objetivo) {
  X += Sentido * Velocidad * ms;
  const bool nivel = objetivo != nullptr && std::abs(CentroY() - objetivo->CentroY()) < 80;
  const bool pasado = nivel && Sentido * (CentroX() - objetivo->CentroX()) > 400;
  if (FueraDeAncho() ||
      (TiempoEstado > kTurnRestMs && MuroEn(CentroX() + 10 * Sentido, Y + Height - 10)) || pasado) {
    Sentido = -Sentido;
    TiempoEstado = 0;
    Fila(FilaLado(FilaActual() % 3), false);
  }
}

void TEnemigo16::MoverClase(int ms) {
  const TJugador* objetivo = JugadorCercano();
  if (Estado == 0) {
    if (TiempoSinGolpe < kStunMs) return;
    Andar(ms, objetivo);
    const double delante = CentroX() + 10 * Sentido;
    const bool nivel = objetivo != nullptr && std::abs(CentroY() - objetivo->CentroY()) < 80;
    const double hastaObjetivo =
        objetivo != nullptr ? Sentido * (objetivo->CentroX() - CentroX()) : -1;
    if (!SueloEn(delante, Y + Height + 5) || (nivel && hastaObjetivo >= 0 && hastaObjetivo < 100)) {
      Estado = 1;
      TiempoSalto = 0;
      Fila(FilaLado(1), true);
      AnimSpeed = 0;
    }
  } else if (Estado == 1) {
    Andar(ms, objetivo);
    TiempoSalto = std::min(TiempoSalto + ms, 128 * Param1);
    AnimPos = TiempoSalto < 200 ? 0 : TiempoSalto < 600 ? 1 : 2;
    Y += ms * PasoSalto(TiempoSalto, Param1) * Velocidad;
    if (TiempoSalto > 64 * Param1 && SueloEn(CentroX(), Y + Height)) {
      Estado = 0;
      Fila(FilaLado(0), true);
    }
  } else if (AnimacionTerminada()) {
    SoltarYQuitar();
  }
  // A leap into a pit would fall for ever.
  if (Estado < 2 && Y > world_.MapaActual()->AltoMapa) Quitar();
}

void TEnemigo16::Morir() {
  if (Estado == 2) return;
  Muerto = true;
  Estado = 2;
  Danino = false;
  Golpeable = false;
  Fila(FilaLado(2), true);
  AnimSpeed = VelocidadDefinicion() / 2;
}

TEnemigo17::TEnemigo17(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                       std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 17, capsula) {
  PuntosMuerte = 200;
}

void TEnemigo17::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  Sentido = objetivo != nullptr && objetivo->CentroX() > X ? 1 : -1;
  Param1 = ParametroSalto(Param1);
}

void TEnemigo17::MoverClase(int ms) {
  X += Sentido * Velocidad * ms;
  if (TiempoEstado > kTurnRestMs && MuroEn(CentroX() + 10 * Sentido, CentroY())) {
    Sentido = -Sentido;
    TiempoEstado = 0;
  }
  TiempoSalto = std::min(TiempoSalto + ms, 128 * Param1);
  Y += ms * PasoSalto(TiempoSalto, Param1) * Velocidad;
  if (TiempoSalto > 64 * Param1 && SueloEn(CentroX(), Y + Height)) TiempoSalto = 0;
  const TMapa* mapa = world_.MapaActual();
  if (X < -Width || X > mapa->AnchoMapa || Y > mapa->AltoMapa) Quitar();
}

}  // namespace vm
