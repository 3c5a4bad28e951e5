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
constexpr double kScreenBottom = 500;

// An edge of the patrol box: the entry's parameters may put it past what an int holds.
std::int32_t PatrolEdge(double edge) {
  return static_cast<std::int32_t>(std::clamp<double>(
      edge, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TBase2::TBase2(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
               const std::string& variante, std::int16_t capsule)
    : TBase(motor, world, host, event, id, variante, 2, capsule) {
  Golpeable = false;
  Danino = false;
}

void TBase2::Place() {
  LimitesPatrulla.Left = PatrolEdge(X);
  LimitesPatrulla.Right = PatrolEdge(X + 10.0 * Param1);
  LimitesPatrulla.Superior = PatrolEdge(Y);
  LimitesPatrulla.Inferior = PatrolEdge(Y + 10.0 * Param2);
  PreviousX = X;
  PreviousY = Y;
}

void TBase2::MoveClass(int ms) {
  const double t = ms;
  if (Decide()) {
    // It starts still, then turns at every bound: right and down first.
    const PatrolBox& l = LimitesPatrulla;
    if (l.Right > l.Left) {
      X += DireccionX * Velocidad * t;
      if (X <= l.Left) DireccionX = 1;
      if (X >= l.Right) DireccionX = -1;
    }
    if (l.Inferior > l.Superior) {
      Y += DireccionY * Velocidad * t;
      if (Y <= l.Superior) DireccionY = 1;
      if (Y >= l.Inferior) DireccionY = -1;
    }
  }
  // A client that knows the platform's speed carries players by it, not by the jumps of the
  // host's messages.
  const double travel = !Decide() && VelocidadRemotaX != 0 ? t * VelocidadRemotaX : X - PreviousX;
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsPlayer(*p);
    if (!StandsOnAt(jugador, PreviousX, PreviousY) && !StandsOn(jugador)) continue;
    Hold(jugador);
    jugador.X += travel;
  }
  PreviousX = X;
  PreviousY = Y;
}

TBase4::TBase4(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
               const std::string& variante, std::int16_t capsule)
    : TBase(motor, world, host, event, id, variante, 4, capsule) {
  Golpeable = false;
  Danino = false;
  if (Decide()) MakeWhole();
}

void TBase4::MakeWhole() {
  crumbling_ = false;
  TiempoSobre = 0;
  ShowFrames(0, std::max(1, TotalFrames() / 2), 0, true);
}

void TBase4::MoveClass(int ms) {
  if (!Decide()) {
    // A client holds its players while the host shows the platform whole.
    const bool whole = Frame() < TotalFrames() / 2;
    for (WorldPlayer* p : world_.ListaJugadores()) {
      TJugador& jugador = AsPlayer(*p);
      if (!jugador.Local || !StandsOn(jugador)) continue;
      if (whole) {
        Hold(jugador);
      } else {
        jugador.SobreBase = false;
        jugador.Cayendo = true;
      }
    }
    return;
  }
  if (crumbling_ && AnimSpeed == 0) {
    MakeWhole();
  }
  bool anyone = false;
  const std::int64_t limit = std::int64_t{Param1} * 100;
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsPlayer(*p);
    if (!StandsOn(jugador)) continue;
    anyone = true;
    // Each player on it wears it down: two together break it twice as fast.
    TiempoSobre += ms;
    if (TiempoSobre <= limit && !crumbling_) {
      Hold(jugador);
      continue;
    }
    if (!crumbling_) {
      crumbling_ = true;
      const int half = std::max(1, TotalFrames() / 2);
      ShowFrames(half, half, 0, false);
    }
    if (jugador.Local) {
      jugador.SobreBase = false;
      if (!jugador.Cayendo) jugador.TiempoAire = 0;
      jugador.Cayendo = true;
    }
  }
  if (!anyone) TiempoSobre = 0;
}

TBase8::TBase8(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
               const std::string& variante, std::int16_t capsule)
    : TBase(motor, world, host, event, id, variante, 8, capsule) {
  Golpeable = false;
  Danino = false;
}

void TBase8::MoveClass(int ms) {
  if (!Decide()) {
    for (WorldPlayer* p : world_.ListaJugadores()) {
      TJugador& jugador = AsPlayer(*p);
      if (jugador.Local && StandsOn(jugador)) Hold(jugador);
    }
    return;
  }
  bool anyone = false;
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsPlayer(*p);
    if (!StandsOn(jugador)) continue;
    anyone = true;
    TiempoSobre += ms;
    Hold(jugador);
  }
  if (!anyone) TiempoSobre = 0;
  if (TiempoSobre > std::int64_t{Param1} * 100) Hundiendo = true;
  if (!Hundiendo) return;
  DatoMensaje = 1;
  Y += ms / 4.0;
  if (ScreenY() > kScreenBottom) Remove();
}

}  // namespace vm
