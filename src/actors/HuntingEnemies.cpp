/*
 * Steering for two flyers. TEnemigo13 keeps its horizontal speed and each tick takes a vertical
 * rate and tilt from HuntStepFor, using its height gap to the nearest player. TEnemigo15 turns
 * Rumbo a fixed amount per ms towards its target and moves along Rumbo + 180 degrees. Both refresh
 * the sprite angle every tick.
 */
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

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

// Bands are inclusive at both ends and are matched on |d|. Example: d = 100 with s = 1 falls in
// 70..149 and gives factor 1 and tilt -30; d = -100 gives -1 and 30. A gap of 0 or over 500
// matches no band and gives level flight.
HuntStep HuntStepFor(std::int64_t d, int s) {
  struct Band {
    std::int64_t desde, upTo;
    double factor, degrees;
  };
  static constexpr Band kBands[] = {
      {1, 19, 0.25, 0}, {20, 69, 0.5, 15}, {70, 149, 1, 30}, {150, 500, 2, 60}};
  const std::int64_t m = std::abs(d);
  for (const Band& b : kBands) {
    if (m < b.desde || m > b.upTo) continue;
    // Diving (the player below) tilts the nose down: against the clock for a left flyer.
    return d > 0 ? HuntStep{b.factor, -b.degrees * s} : HuntStep{-b.factor, b.degrees * s};
  }
  return {0, 0};
}

TEnemigo13::TEnemigo13(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                       std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 13, capsule) {
  PuntosMuerte = 100;
  PuedeDisparar = true;
  IntervaloDisparo = 2000;
}

void TEnemigo13::Place(const TJugador* target) {
  (void)target;
  XInicial = Width / 2;
  YInicial = Height / 2;
  // A negative speed flies right, because X -= ms × Velocidad, and it shows the second row.
  AnimStart = Velocidad >= 0 ? 0 : FramesPerRow();
}

void TEnemigo13::MoveClass(int ms) {
  X -= ms * Velocidad;
  const int numero = world_.JugadorMasCercano(X, Y);
  const WorldPlayer* jugador = numero >= 0 ? world_.Jugador(numero) : nullptr;
  if (jugador != nullptr) {
    const int s = Velocidad < 0 ? -1 : 1;
    // The factor multiplies |Velocidad|, so climbing or diving depends only on the player's side,
    // not on the flying direction.
    const HuntStep step = HuntStepFor(Round(jugador->CentroY() - CentroY()), s);
    Y += step.Factor * ms * std::abs(Velocidad);
    Angle = SpriteAngle(step.Degrees);
  }
  if (OutsideStage(false) || CentreInWall()) Quitar();
}

TEnemigo15::TEnemigo15(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                       std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 15, capsule) {
  PuntosMuerte = 100;
  PuedeDisparar = true;
  IntervaloDisparo = 2000;
  Rumbo = 270;
}

void TEnemigo15::Place(const TJugador* target) {
  (void)target;
  XInicial = Width / 2;
  YInicial = Height / 2;
  Angle = SpriteAngle(Rumbo);
}

void TEnemigo15::MoveClass(int ms) {
  if (const TJugador* target = TargetPlayer()) {
    // The heading is the direction of the flyer seen from its target: it flies the opposite way,
    // straight at the target.
    const double a = static_cast<double>(
        Round(Angulo(CentroX(), CentroY(), target->CentroX(), target->CentroY())));
    // At 0.1 degree per ms, a 16 ms tick turns 1.6 degrees. Within one degree of the target's
    // bearing, the heading is held.
    const int d = DiferenciaAngulo(Rumbo, a);
    if (d > kTurnSlack) Rumbo -= kTurnRate * ms;
    if (d < -kTurnSlack) Rumbo += kTurnRate * ms;
    // fmod keeps the sign of a negative heading, hence the added 360.
    Rumbo = std::fmod(Rumbo, 360.0);
    if (Rumbo < 0) Rumbo += 360.0;
  }
  // Example: the starting Rumbo of 270 gives a direction of 450 degrees, where cos is 0 and sin is
  // 1, so it first moves along +Y.
  X += ms * std::cos(Radians(Rumbo + 180)) * Velocidad;
  Y += ms * std::sin(Radians(Rumbo + 180)) * Velocidad;
  Angle = SpriteAngle(Rumbo);
}

}  // namespace vm
