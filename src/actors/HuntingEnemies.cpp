#include "actors/HuntingEnemies.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// The homing flyer turns by this many degrees per ms, and not within a degree of its target.
constexpr double kTurnRate = 0.1;
constexpr int kTurnSlack = 1;

double Radianes(double grados) { return grados * std::numbers::pi / 180.0; }

}  // namespace

HuntStep PasoCaza(std::int64_t d, int s) {
  struct Banda {
    std::int64_t desde, hasta;
    double factor, grados;
  };
  static constexpr Banda kBandas[] = {
      {1, 19, 0.25, 0}, {20, 69, 0.5, 15}, {70, 149, 1, 30}, {150, 500, 2, 60}};
  const std::int64_t m = std::abs(d);
  for (const Banda& b : kBandas) {
    if (m < b.desde || m > b.hasta) continue;
    // Diving (the player below) tilts the nose down: against the clock for a left flyer.
    return d > 0 ? HuntStep{b.factor, -b.grados * s} : HuntStep{-b.factor, b.grados * s};
  }
  return {0, 0};
}

TEnemigo13::TEnemigo13(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                       std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 13, capsula) {
  PuntosMuerte = 100;
  PuedeDisparar = true;
  IntervaloDisparo = 2000;
}

void TEnemigo13::Colocar(const TJugador* objetivo) {
  (void)objetivo;
  XInicial = Width / 2;
  YInicial = Height / 2;
  AnimStart = Velocidad >= 0 ? 0 : FramesPorFila();
}

void TEnemigo13::MoverClase(int ms) {
  X -= ms * Velocidad;
  const int numero = world_.JugadorMasCercano(X, Y);
  const WorldPlayer* jugador = numero >= 0 ? world_.Jugador(numero) : nullptr;
  if (jugador != nullptr) {
    const int s = Velocidad < 0 ? -1 : 1;
    const HuntStep paso = PasoCaza(Round(jugador->CentroY() - CentroY()), s);
    Y += paso.Factor * ms * std::abs(Velocidad);
    Angle = AnguloSprite(paso.Grados);
  }
  if (FueraDeFase(false) || CentroEnMuro()) Quitar();
}

TEnemigo15::TEnemigo15(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                       std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 15, capsula) {
  PuntosMuerte = 100;
  PuedeDisparar = true;
  IntervaloDisparo = 2000;
  Rumbo = 270;
}

void TEnemigo15::Colocar(const TJugador* objetivo) {
  (void)objetivo;
  XInicial = Width / 2;
  YInicial = Height / 2;
  Angle = AnguloSprite(Rumbo);
}

void TEnemigo15::MoverClase(int ms) {
  if (const TJugador* objetivo = JugadorObjetivo()) {
    // The heading is the direction of the flyer seen from its target: it flies the opposite way,
    // straight at the target.
    const double a = static_cast<double>(
        Round(Angulo(CentroX(), CentroY(), objetivo->CentroX(), objetivo->CentroY())));
    const int d = DiferenciaAngulo(Rumbo, a);
    if (d > kTurnSlack) Rumbo -= kTurnRate * ms;
    if (d < -kTurnSlack) Rumbo += kTurnRate * ms;
    Rumbo = std::fmod(Rumbo, 360.0);
    if (Rumbo < 0) Rumbo += 360.0;
  }
  X += ms * std::cos(Radianes(Rumbo + 180)) * Velocidad;
  Y += ms * std::sin(Radianes(Rumbo + 180)) * Velocidad;
  Angle = AnguloSprite(Rumbo);
}

}  // namespace vm
