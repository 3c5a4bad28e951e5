#include "actors/TBase1.h"

#include <algorithm>

#include "actors/TJugador.h"
#include "world/World.h"

namespace vm {

namespace {

// While closed the door shows its first two frames (the lock glints).
constexpr int kFramesCerrada = 2;

}  // namespace

TBase1::TBase1(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento, std::int32_t id,
               const std::string& variante, std::int16_t capsula)
    : TBase(motor, world, host, evento, id, variante, 1, capsula) {
  Golpeable = false;
  Danino = false;
  if (Decide()) ShowFrames(0, std::min(kFramesCerrada, TotalFrames()), 0, true);
}

void TBase1::MoverClase(int ms) {
  (void)ms;
  // The host's messages carry which way it opened.
  DatoMensaje = Estado;
  if (Estado != kCerrada) return;
  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsJugador(*p);
    if (!jugador.Local || !jugador.EnFase) continue;
    const double centro = jugador.CentroX();
    if (!(centro > X && centro < X + Width)) continue;
    if (!(Y - jugador.Height < jugador.Y && jugador.Y < Y + Height)) continue;
    if (jugador.Llave) {
      jugador.Llave = false;
      Abrir(jugador);
      DatoMensaje = Estado;
      return;
    }
    // Its run ends against the door, and it stands with its centre on the near edge.
    jugador.Multiplicador = 1;
    jugador.X = centro < CentroX() ? X - jugador.Width / 2.0 : X + Width - jugador.Width / 2.0;
  }
}

void TBase1::Abrir(const TJugador& jugador) {
  world_.Sound().ReproducirSonido("Puerta");
  ShowOpening(CentroX() > jugador.CentroX() ? kAbreIzquierda : kAbreDerecha);
  if (Host().Online()) SendState(Estado, 0);
}

void TBase1::ShowOpening(std::int16_t sentido) {
  IgnoraGolpes = true;
  const int mitad = std::max(1, TotalFrames() / 2);
  Estado = sentido;
  ShowFrames(sentido == kAbreIzquierda ? mitad : 0, mitad, 1, false);
}

void TBase1::TakeReportedValue(std::int32_t valor, std::int32_t golpes) {
  (void)golpes;
  // An open door never closes, so only the first word of its opening counts.
  if (Estado == kCerrada && (valor == kAbreDerecha || valor == kAbreIzquierda))
    ShowOpening(static_cast<std::int16_t>(valor));
}

}  // namespace vm
