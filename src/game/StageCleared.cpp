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
std::int32_t PointsOf(const TJugador& jugador) {
  const double points = std::trunc(jugador.PuntosFase);
  if (!(points > std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (points > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(points);
}

}  // namespace

void Juego::EndStage() {
  // The stage ends once: a second stage-ending enemy or a repeated message from the host finds
  // the results already showing, and nothing ends outside play.
  if (Estado != EstadoJugando || FaseTerminada) return;
  Sonido->PararMusica(0);
  Sonido->TocarMusica("StageClear", false, 80, 0);
  world_.MusicaFase = 0;
  Estado = EstadoFaseSuperada;
}

bool Juego::TickStageCleared() {
  if (!FaseTerminada) {
    FaseTerminada = true;
    world_.SortPlayers([](const WorldPlayer* a, const WorldPlayer* b) {
      const std::int32_t pointsA = PointsOf(AsPlayer(*a));
      const std::int32_t pointsB = PointsOf(AsPlayer(*b));
      if (pointsA != pointsB) return pointsA > pointsB;
      return a->Nombre < b->Nombre;
    });

    const std::vector<WorldPlayer*>& list = world_.ListaJugadores();
    const std::size_t jugadores = list.size();
    for (std::size_t row = 1; row <= 8; ++row) {
      ResultRow& result = display_.Resultados[row];
      result = ResultRow{};
      if (row > jugadores) continue;
      TJugador& jugador = AsPlayer(*list[row - 1]);
      result.Nombre = jugador.Nombre.substr(0, kMaxNameLength);
      result.Puntos = PointsOf(jugador);
      result.Superada = result.Puntos > 0;
      // Nobody wins alone.
      result.Winner = result.Superada && row == 1 && jugadores > 1;
      result.Local = jugador.Local;
      result.Numero = jugador.Numero;
      if (jugador.ArmaSprite != nullptr) {
        jugador.ArmaSprite->MarkDead();
        jugador.ArmaSprite = nullptr;
      }
      if (jugador.Local) {
        Services.Network->UploadResult(*this, jugador, result.Superada, result.Winner);
      }
      jugador.Fotograma = row == 1 ? kFirstFrame : kOtherFrames;
    }
  }

  if (const TMapa* mapa = world_.MapaActual()) {
    const int next = std::min<int>(mapa->Nivel + 1, std::numeric_limits<std::int16_t>::max());
    NivelAlcanzado = static_cast<std::int16_t>(std::max<int>(NivelAlcanzado, next));
  }
  if (IndiceFaseActual >= 0 && IndiceFaseActual < static_cast<int>(Catalogue.Entries.size())) {
    Catalogue.Entries[IndiceFaseActual].Superada = true;
  }
  // A dying enemy may leave others behind (drops, its entry's bookkeeping): walk a copy.
  const std::vector<WorldEnemy*> enemigos = world_.ListaEnemigos();
  for (WorldEnemy* enemy : enemigos) {
    if (!enemy->IsDead()) enemy->Morir();
  }

  Estado = EstadoJugando;
  return true;
}

}  // namespace vm
