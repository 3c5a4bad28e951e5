/*
 * Three carriers that each scan the world's player list every tick and move the players they hold.
 * The distance is ms times Velocidad, so a movement depends on elapsed time rather than on the
 * tick count. The conveyor relies on the inherited StandsOn and Hold. The lift and the wheel use
 * InZone, and Carry marks local players as standing on a base.
 */
#include "actors/CarrierBases.h"

#include <cmath>

#include "actors/OrdinaryEnemy.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "world/World.h"

namespace vm {

namespace {

// The player's feet line lies strictly inside the base's box, height-wise, and its centre
// strictly inside it width-wise; a player rising in a jump is never taken.
bool InZone(const TBase& base, const TJugador& jugador) {
  // Players out of phase, or still rising in a jump, are never carried.
  if (!jugador.EnFase || (jugador.Saltando && !jugador.Descendiendo)) return false;
  const double centre = jugador.CentroX();
  const double pies = jugador.Y + jugador.Height;
  return centre > base.X + base.ColisionX1 && centre < base.X + base.ColisionX2 &&
         pies > base.Y + base.ColisionY1 && pies < base.Y + base.ColisionY2;
}

void Carry(TJugador& jugador) {
  // Only local players get their falling and jumping flags cleared. The position change made by
  // the caller applies to every player.
  if (!jugador.Local) return;
  jugador.SobreBase = true;
  jugador.Cayendo = false;
  jugador.Saltando = false;
}

}  // namespace

TBase5::TBase5(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
               const std::string& variante, std::int16_t capsule)
    : TBase(motor, world, host, event, id, variante, 5, capsule) {
  Golpeable = false;
  Danino = false;
}

void TBase5::MoveClass(int ms) {
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsPlayer(*p);
    if (!StandsOn(jugador)) continue;
    Hold(jugador);
    // For example, 15 ms at Velocidad 0.2 moves a player 3 px. A negative speed moves them left.
    jugador.X += ms * Velocidad;
  }
}

TBase6::TBase6(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
               const std::string& variante, std::int16_t capsule)
    : TBase(motor, world, host, event, id, variante, 6, capsule) {
  Golpeable = false;
  Danino = false;
}

void TBase6::MoveClass(int ms) {
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsPlayer(*p);
    if (!InZone(*this, jugador)) continue;
    // The feet sit at Y + Height, so Y grows downward: a positive Velocidad moves the player down
    // and a negative one lifts them.
    jugador.Y += ms * Velocidad;
    Carry(jugador);
  }
}

TBase7::TBase7(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
               const std::string& variante, std::int16_t capsule)
    : TBase(motor, world, host, event, id, variante, 7, capsule) {
  Golpeable = false;
  Danino = false;
  // Half the collision width, for example 32 px when ColisionX1 is 0 and ColisionX2 is 64.
  RadioRueda = (static_cast<double>(ColisionX2) - ColisionX1) / 2.0;
}

void TBase7::MoveClass(int ms) {
  // By elapsed time: a short tick turns it no faster, and a tick of 0 ms turns it not at all.
  AnguloRueda = std::fmod(AnguloRueda + ms * kDegreesPerMs * Velocidad, 360.0);
  // fmod keeps the sign of a negative speed, so this wraps the result back into range, for example
  // -5 becomes 355.
  if (AnguloRueda < 0) AnguloRueda += 360;
  Angle = OrdinaryEnemy::SpriteAngle(AnguloRueda);
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsPlayer(*p);
    if (!InZone(*this, jugador)) continue;
    // Only players whose feet point lies within the wheel's radius of its centre are carried.
    if (Distancia(jugador.CentroX(), jugador.Y + jugador.Height, CentroX(), CentroY()) > RadioRueda)
      continue;
    jugador.X += ms * Velocidad;
    // The lift does not depend on speed: a 16 ms tick raises the player by 2 px.
    jugador.Y -= ms / 8.0;
    Carry(jugador);
  }
}

}  // namespace vm
