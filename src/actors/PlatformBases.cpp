#include "actors/PlatformBases.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "actors/TJugador.h"
#include "world/World.h"

namespace vm {

namespace {

// A sinking platform is gone once its screen Y passes this.
constexpr double kFondoPantalla = 500;

// An edge of the patrol box: the entry's parameters may put it past what an int holds.
std::int32_t PatrolEdge(double borde) {
  return static_cast<std::int32_t>(std::clamp<double>(
      borde, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TBase2::TBase2(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento, std::int32_t id,
               const std::string& variante, std::int16_t capsula)
    : TBase(motor, world, host, evento, id, variante, 2, capsula) {
  Golpeable = false;
  Danino = false;
}

void TBase2::Colocar() {
  LimitesPatrulla.Izquierdo = PatrolEdge(X);
  LimitesPatrulla.Derecho = PatrolEdge(X + 10.0 * Param1);
  LimitesPatrulla.Superior = PatrolEdge(Y);
  LimitesPatrulla.Inferior = PatrolEdge(Y + 10.0 * Param2);
  PosicionPreviaX = X;
  PosicionPreviaY = Y;
}

void TBase2::MoverClase(int ms) {
  const double t = ms;
  if (Decide()) {
    // It starts still, then turns at every bound: right and down first.
    const PatrolBox& l = LimitesPatrulla;
    if (l.Derecho > l.Izquierdo) {
      X += DireccionX * Velocidad * t;
      if (X <= l.Izquierdo) DireccionX = 1;
      if (X >= l.Derecho) DireccionX = -1;
    }
    if (l.Inferior > l.Superior) {
      Y += DireccionY * Velocidad * t;
      if (Y <= l.Superior) DireccionY = 1;
      if (Y >= l.Inferior) DireccionY = -1;
    }
  }
  // A client that knows the platform's speed carries players by it, not by the jumps of the
  // host's messages.
  const double recorrido =
      !Decide() && VelocidadRemotaX != 0 ? t * VelocidadRemotaX : X - PosicionPreviaX;
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsJugador(*p);
    if (!StandsOnAt(jugador, PosicionPreviaX, PosicionPreviaY) && !StandsOn(jugador)) continue;
    Hold(jugador);
    jugador.X += recorrido;
  }
  PosicionPreviaX = X;
  PosicionPreviaY = Y;
}

TBase4::TBase4(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento, std::int32_t id,
               const std::string& variante, std::int16_t capsula)
    : TBase(motor, world, host, evento, id, variante, 4, capsula) {
  Golpeable = false;
  Danino = false;
  if (Decide()) MakeWhole();
}

void TBase4::MakeWhole() {
  desmoronando_ = false;
  TiempoSobre = 0;
  ShowFrames(0, std::max(1, TotalFrames() / 2), 0, true);
}

void TBase4::MoverClase(int ms) {
  if (!Decide()) {
    // A client holds its players while the host shows the platform whole.
    const bool entera = Frame() < TotalFrames() / 2;
    for (WorldPlayer* p : world_.ListaJugadores()) {
      TJugador& jugador = AsJugador(*p);
      if (!jugador.Local || !StandsOn(jugador)) continue;
      if (entera) {
        Hold(jugador);
      } else {
        jugador.SobreBase = false;
        jugador.Cayendo = true;
      }
    }
    return;
  }
  if (desmoronando_ && AnimSpeed == 0) {
    MakeWhole();
  }
  bool alguien = false;
  const std::int64_t limite = std::int64_t{Param1} * 100;
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsJugador(*p);
    if (!StandsOn(jugador)) continue;
    alguien = true;
    // Each player on it wears it down: two together break it twice as fast.
    TiempoSobre += ms;
    if (TiempoSobre <= limite && !desmoronando_) {
      Hold(jugador);
      continue;
    }
    if (!desmoronando_) {
      desmoronando_ = true;
      const int mitad = std::max(1, TotalFrames() / 2);
      ShowFrames(mitad, mitad, 0, false);
    }
    if (jugador.Local) {
      jugador.SobreBase = false;
      if (!jugador.Cayendo) jugador.TiempoAire = 0;
      jugador.Cayendo = true;
    }
  }
  if (!alguien) TiempoSobre = 0;
}

TBase8::TBase8(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento, std::int32_t id,
               const std::string& variante, std::int16_t capsula)
    : TBase(motor, world, host, evento, id, variante, 8, capsula) {
  Golpeable = false;
  Danino = false;
}

void TBase8::MoverClase(int ms) {
  if (!Decide()) {
    for (WorldPlayer* p : world_.ListaJugadores()) {
      TJugador& jugador = AsJugador(*p);
      if (jugador.Local && StandsOn(jugador)) Hold(jugador);
    }
    return;
  }
  bool alguien = false;
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsJugador(*p);
    if (!StandsOn(jugador)) continue;
    alguien = true;
    TiempoSobre += ms;
    Hold(jugador);
  }
  if (!alguien) TiempoSobre = 0;
  if (TiempoSobre > std::int64_t{Param1} * 100) Hundiendo = true;
  if (!Hundiendo) return;
  DatoMensaje = 1;
  Y += ms / 4.0;
  if (ScreenY() > kFondoPantalla) Remove();
}

}  // namespace vm
