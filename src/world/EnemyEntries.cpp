/*
 * Runs the stage's enemy entries, the events that create enemies. FireEnemyEntries is called once
 * per tick. For each entry of kind EnemyEntry it works out whether any player stands inside the
 * entry's area, and keeps a per-entry state in the event itself: a rest timer (Espera), a pacing
 * timer (ProximaCreacion), a created count (Creados) and a series flag (EnSerie). When it is time,
 * it builds a SpawnRequest from the entry, moves it with the world's Chance and aims it at the
 * nearest player. CreateCountlessEntryEnemies instead creates one enemy for each entry whose count
 * is zero. VaryPosition is shared by both.
 */
#include "world/EnemyEntries.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/Random.h"
#include "stage/EventKind.h"
#include "stage/TMapa.h"
#include "world/World.h"
#include "world/WorldPlayer.h"

namespace vm {

namespace {

// After the last player leaves the area the entry rests this long (while no enemy of it lives).
constexpr double kWaitAfterLeaving = 5000;
// A series never creates faster than this.
constexpr double kMinInterval = 100;

// The bounds are inclusive, so a player standing exactly on an edge of the area counts as inside.
bool PlayerInside(const WorldPlayer& jugador, const TEvento& entrada) {
  return jugador.X >= entrada.PosXIni && jugador.X <= entrada.PosXFin &&
         jugador.Y >= entrada.PosYIni && jugador.Y <= entrada.PosYFin;
}

}  // namespace

std::int32_t VaryPosition(std::int32_t valor, std::int32_t variacion, Random& azar) {
  // A variation of zero or less leaves the position unchanged.
  if (variacion <= 0) return valor;
  // The variation is capped at half the int32 maximum so that 2 * limite still fits in an int32.
  const std::int32_t limite = std::min(variacion, std::numeric_limits<std::int32_t>::max() / 2);
  // The sum is done in 64 bits so that valor plus the shift cannot overflow before the clamp. For
  // example, valor 100 and variacion 10 give 100 + Entero(20) - 10.
  const std::int64_t movido = std::int64_t{valor} + azar.Entero(2 * limite) - limite;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      movido, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void FireEnemyEntries(World& world, int ms) {
  TMapa* mapa = world.MapaActual();
  // Without a stage there is nothing to fire.
  if (mapa == nullptr) return;
  const std::vector<WorldPlayer*>& jugadores = world.ListaJugadores();
  // By index: the spawned enemy may add to the stage's lists; the entries themselves stay put.
  for (std::size_t i = 0; i < mapa->Enemigos.size(); ++i) {
    TEvento& entrada = *mapa->Enemigos[i];
    if (entrada.Tipo != EventKind::EnemyEntry) continue;

    const bool estabaActivada = entrada.Activada;
    // Activada is worked out again on every tick from the current player positions.
    entrada.Activada =
        std::any_of(jugadores.begin(), jugadores.end(),
                    [&](const WorldPlayer* jugador) { return PlayerInside(*jugador, entrada); });

    // An entry that is not active and not in the middle of a series resets its count and pacing.
    // On the tick the players leave, the rest restarts at 5000 ms. The rest only counts down while
    // no enemy of the entry is alive. A series that is under way skips this block, so it carries
    // on after the players leave.
    if (!entrada.Activada && !entrada.EnSerie) {
      entrada.Creados = 0;
      entrada.ProximaCreacion = 0;
      if (estabaActivada) entrada.Espera = kWaitAfterLeaving;
      if (!entrada.Vivo) entrada.Espera -= ms;
      continue;
    }
    // The entry is still resting, even if players are back inside the area. For example, at 16 ms
    // per tick with no enemy alive, the rest runs out after about 313 ticks.
    if (entrada.Espera >= 1) continue;
    // It waits while pacing is pending, while the count is reached, while the count is below 1
    // (entries without a count are handled elsewhere), or while the single enemy of a one-enemy
    // entry still lives.
    const bool esperar = entrada.ProximaCreacion > 0 || entrada.Creados >= entrada.Cantidad ||
                         entrada.Cantidad < 1 || (entrada.Cantidad == 1 && entrada.Vivo);
    if (esperar) {
      entrada.ProximaCreacion -= ms;
      continue;
    }

    // The series flag lets an entry with a count above 1 finish its series after the players
    // leave.
    entrada.EnSerie = entrada.Cantidad > 1;
    SpawnRequest pedido = EntryAsPlaced(entrada);
    pedido.X = VaryPosition(entrada.X, entrada.VariacionX, world.Chance);
    pedido.Y = VaryPosition(entrada.Y, entrada.VariacionY, world.Chance);
    pedido.Objetivo = world.JugadorMasCercano(pedido.X, pedido.Y);
    // The first enemy of a series keeps the entry's own Id (other events refer to it); the
    // rest need Ids of their own.
    if (entrada.Creados > 0) {
      // The new Id is MaxId + 1, capped at World::kMaxId. MaxId advances unless it is at the int32
      // maximum. For example, MaxId 120 gives Id 121 and leaves MaxId at 121.
      pedido.Id = static_cast<std::int32_t>(
          std::min<std::int64_t>(mapa->MaxId + std::int64_t{1}, World::kMaxId));
      if (mapa->MaxId < std::numeric_limits<std::int32_t>::max()) ++mapa->MaxId;
    }
    world.CrearEnemigo(pedido);

    // The next enemy of the series comes after Cada ms, but never sooner than 100 ms.
    entrada.ProximaCreacion = std::max<double>(entrada.Cada, kMinInterval);
    ++entrada.Creados;
    // Once the count is reached the series ends, so the entry resets when the players leave.
    if (entrada.Creados >= entrada.Cantidad) entrada.EnSerie = false;
  }
}

void CreateCountlessEntryEnemies(World& world) {
  TMapa* mapa = world.MapaActual();
  if (mapa == nullptr) return;
  for (const auto& entrada : mapa->Enemigos) {
    if (entrada->Cantidad != 0) continue;
    // The moved position is written back into the entry itself, not only into the request.
    entrada->X = VaryPosition(entrada->X, entrada->VariacionX, world.Chance);
    entrada->Y = VaryPosition(entrada->Y, entrada->VariacionY, world.Chance);
    SpawnRequest pedido = EntryAsPlaced(*entrada);
    pedido.Objetivo = world.JugadorMasCercano(entrada->X, entrada->Y);
    world.CrearEnemigo(pedido);
  }
}

}  // namespace vm
