// The end of a stage: the results.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "actors/TJugador.h"
#include "game/Juego.h"
#include "game/TSonido.h"
#include "stage/TMapa.h"
#include "world/WorldEnemy.h"

namespace vm {

namespace {

// The animation positions of the results: the best player celebrates, the rest stand.
constexpr double kFirstFrame = 39;
constexpr double kOtherFrames = 87;
constexpr std::size_t kMaxNameLength = 9;

// The score a counter stands for is its integer part.
std::int32_t PuntosDe(const TJugador& jugador) {
  const double puntos = std::trunc(jugador.PuntosFase);
  if (!(puntos > std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (puntos > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(puntos);
}

}  // namespace

void Juego::TerminarFase() {
  // The stage ends once: a second stage-ending enemy or a repeated message from the host finds
  // the results already showing, and nothing ends outside play.
  if (Estado != EstadoJugando || FaseTerminada) return;
  Sonido->PararMusica(0);
  Sonido->TocarMusica("StageClear", false, 80, 0);
  world_.MusicaFase = 0;
  Estado = EstadoFaseSuperada;
}

bool Juego::TickFaseSuperada() {
  if (!FaseTerminada) {
    FaseTerminada = true;
    world_.SortPlayers([](const WorldPlayer* a, const WorldPlayer* b) {
      const std::int32_t puntosA = PuntosDe(AsJugador(*a));
      const std::int32_t puntosB = PuntosDe(AsJugador(*b));
      if (puntosA != puntosB) return puntosA > puntosB;
      return a->Nombre < b->Nombre;
    });

    const std::vector<WorldPlayer*>& lista = world_.ListaJugadores();
    const std::size_t jugadores = lista.size();
    for (std::size_t fila = 1; fila <= 8; ++fila) {
      ResultRow& resultado = display_.Resultados[fila];
      resultado = ResultRow{};
      if (fila > jugadores) continue;
      TJugador& jugador = AsJugador(*lista[fila - 1]);
      resultado.Nombre = jugador.Nombre.substr(0, kMaxNameLength);
      resultado.Puntos = PuntosDe(jugador);
      resultado.Superada = resultado.Puntos > 0;
      // Nobody wins alone.
      resultado.Ganador = resultado.Superada && fila == 1 && jugadores > 1;
      resultado.Local = jugador.Local;
      resultado.Numero = jugador.Numero;
      if (jugador.ArmaSprite != nullptr) {
        jugador.ArmaSprite->MarkDead();
        jugador.ArmaSprite = nullptr;
      }
      if (jugador.Local) {
        Servicios.Red->SubirResultado(*this, jugador, resultado.Superada, resultado.Ganador);
      }
      jugador.Fotograma = fila == 1 ? kFirstFrame : kOtherFrames;
    }
  }

  if (const TMapa* mapa = world_.MapaActual()) {
    const int siguiente = std::min<int>(mapa->Nivel + 1, std::numeric_limits<std::int16_t>::max());
    NivelAlcanzado = static_cast<std::int16_t>(std::max<int>(NivelAlcanzado, siguiente));
  }
  if (IndiceFaseActual >= 0 && IndiceFaseActual < static_cast<int>(Catalogo.Entradas.size())) {
    Catalogo.Entradas[IndiceFaseActual].Superada = true;
  }
  // A dying enemy may leave others behind (drops, its entry's bookkeeping): walk a copy.
  const std::vector<WorldEnemy*> enemigos = world_.ListaEnemigos();
  for (WorldEnemy* enemigo : enemigos) {
    if (!enemigo->IsDead()) enemigo->Morir();
  }

  Estado = EstadoJugando;
  return true;
}

}  // namespace vm
