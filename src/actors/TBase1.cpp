#include "actors/TBase1.h"

#include <algorithm>

#include "actors/TJugador.h"
#include "world/World.h"

namespace vm {

namespace {

// While closed the door shows its first two frames (the lock glints).
constexpr int kClosedFrames = 2;

}  // namespace

TBase1::TBase1(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
               const std::string& variante, std::int16_t capsule)
    : TBase(motor, world, host, event, id, variante, 1, capsule) {
  Golpeable = false;
  Danino = false;
  if (Decide()) ShowFrames(0, std::min(kClosedFrames, TotalFrames()), 0, true);
}

void TBase1::MoveClass(int ms) {
  (void)ms;
  // The host's messages carry which way it opened.
  DatoMensaje = Estado;
  if (Estado != kClosed) return;
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsPlayer(*p);
    if (!jugador.Local || !jugador.EnFase) continue;
    const double centre = jugador.CentroX();
    if (!(centre > X && centre < X + Width)) continue;
    if (!(Y - jugador.Height < jugador.Y && jugador.Y < Y + Height)) continue;
    if (jugador.Llave) {
      jugador.Llave = false;
      Open(jugador);
      DatoMensaje = Estado;
      return;
    }
    // Its run ends against the door, and it stands with its centre on the near edge.
    jugador.Multiplicador = 1;
    jugador.X = centre < CentroX() ? X - jugador.Width / 2.0 : X + Width - jugador.Width / 2.0;
  }
}

void TBase1::Open(const TJugador& jugador) {
  world_.Sound().ReproducirSonido("Puerta");
  ShowOpening(CentroX() > jugador.CentroX() ? kOpensLeft : kOpensRight);
  if (Host().Online()) SendState(Estado, 0);
}

void TBase1::ShowOpening(std::int16_t direction) {
  IgnoraGolpes = true;
  const int half = std::max(1, TotalFrames() / 2);
  Estado = direction;
  ShowFrames(direction == kOpensLeft ? half : 0, half, 1, false);
}

void TBase1::TakeReportedValue(std::int32_t valor, std::int32_t hits) {
  (void)hits;
  // An open door never closes, so only the first word of its opening counts.
  if (Estado == kClosed && (valor == kOpensRight || valor == kOpensLeft))
    ShowOpening(static_cast<std::int16_t>(valor));
}

}  // namespace vm
