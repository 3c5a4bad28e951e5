/*
 * Builds the JSON the simulator reports: players, enemies, bases, capsules, thrown sub-weapons and
 * the per-tick trace line. TickState gathers the others and adds the view, the sounds passed in
 * and the players waiting to join. Every position goes through Rounded so equal runs give the same
 * text, and counters go through Shown, which truncates them. Capsules and projectiles are found by
 * scanning the engine's sprites, while enemies and bases come from the world's own lists.
 */
#include "StateJson.h"

#include <algorithm>
#include <cmath>

#include "actors/OrdinaryEnemy.h"
#include "actors/TBase.h"
#include "actors/TEnemigo.h"
#include "actors/TJugador.h"
#include "common/Latin1.h"
#include "game/Juego.h"
#include "world/World.h"

#include "actors/TCapsula.h"
#include "actors/TSubArma.h"

namespace vm::sim {

namespace {

// The integer part, which is what the game shows of a counter.
long long Shown(double counter) { return static_cast<long long>(counter); }

// The sprites of one actor class alive in the engine, in engine order.
template <class T>
std::vector<const T*> Alive(const World& world) {
  std::vector<const T*> actors;
  for (const Sprite* sprite : world.Motor.Sprites()) {
    // dynamic_cast also accepts classes derived from T, and dead actors are left out.
    const auto* actor = dynamic_cast<const T*>(sprite);
    if (actor != nullptr && !actor->IsDead()) actors.push_back(actor);
  }
  return actors;
}

}  // namespace

// Adding 0.0 turns -0.0 into +0.0: -0.0004 rounds to 0, not -0, and 1.23456 gives 1.235.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0 + 0.0; }

Json PlayerState(const TJugador& player) {
  Json j;
  j["slot"] = player.Numero;
  j["x"] = Rounded(player.X);
  j["y"] = Rounded(player.Y);
  j["w"] = player.Width;
  j["h"] = player.Height;
  j["pose"] = player.Pose;
  j["frame"] = player.Frame();  // the frame drawn
  j["facing"] = player.MiraDerecha ? "right" : "left";
  // Counters are truncated, not rounded: 5.4 hearts shows as 5.
  j["lives"] = Shown(player.Vidas);
  j["hearts"] = Shown(player.Corazones);
  j["points"] = Shown(player.Puntos);
  j["stage_points"] = Shown(player.PuntosFase);
  j["weapon"] = Shown(player.NivelArma);
  j["subweapon"] = Shown(player.SubArma);
  j["key"] = player.Llave;
  j["feather"] = player.Pluma;
  j["boots"] = player.Botas;
  j["in_stage"] = player.EnFase;
  j["hit_time"] = player.TiempoGolpe;
  j["followed"] = player.Seguido;
  return j;
}

Json PlayersState(const World& world) {
  std::vector<const WorldPlayer*> players(world.ListaJugadores().begin(),
                                          world.ListaJugadores().end());
  // stable_sort orders by slot number and keeps the world's order between equal numbers.
  std::stable_sort(players.begin(), players.end(), [](const WorldPlayer* a, const WorldPlayer* b) {
    return a->Numero < b->Numero;
  });
  Json list = Json::array();
  for (const WorldPlayer* player : players) list.push_back(PlayerState(AsPlayer(*player)));
  return list;
}

Json EnemiesState(const World& world) {
  Json list = Json::array();
  for (const WorldEnemy* listed : world.ListaEnemigos()) {
    // Entries that are not TEnemigo are skipped; OrdinaryEnemy entries also get their state and
    // direction.
    const auto* enemy = dynamic_cast<const TEnemigo*>(listed);
    if (enemy == nullptr) continue;
    list.push_back({{"id", enemy->Id},
                    {"class", Latin1AUtf8(enemy->Clase)},
                    {"number", enemy->Numero},
                    {"variant", Latin1AUtf8(enemy->Variante)},
                    {"x", Rounded(enemy->X)},
                    {"y", Rounded(enemy->Y)},
                    {"energy", enemy->Energia},
                    {"damage", enemy->Danyo},
                    {"dead", enemy->Muerto},
                    {"w", enemy->Width},
                    {"h", enemy->Height},
                    {"frame", enemy->Frame()},
                    {"angle", enemy->Angle},
                    {"visible", enemy->Visible},
                    {"harmful", enemy->Danino}});
    if (const auto* ordinary = dynamic_cast<const OrdinaryEnemy*>(enemy)) {
      list.back()["state"] = ordinary->Estado;
      list.back()["direction"] = Rounded(ordinary->Sentido);
    }
  }
  return list;
}

Json BasesState(const World& world) {
  Json list = Json::array();
  for (const WorldEnemy* listed : world.ListaBases()) {
    const auto* base = dynamic_cast<const TBase*>(listed);
    // Dead bases are left out, and the "class" field holds the base's Numero.
    if (base == nullptr || base->IsDead()) continue;
    list.push_back({{"class", base->Numero},
                    {"x", Rounded(base->X)},
                    {"y", Rounded(base->Y)},
                    {"state", base->ShownState()}});
  }
  return list;
}

Json CapsulesState(const World& world) {
  Json list = Json::array();
  for (const TCapsula* capsule : Alive<TCapsula>(world)) {
    list.push_back(
        {{"kind", capsule->TipoCapsula}, {"x", Rounded(capsule->X)}, {"y", Rounded(capsule->Y)}});
  }
  return list;
}

Json ProjectilesState(const World& world) {
  Json list = Json::array();
  for (const TSubArma* thrown : Alive<TSubArma>(world)) {
    list.push_back(
        {{"kind", thrown->TipoSubArma}, {"x", Rounded(thrown->X)}, {"y", Rounded(thrown->Y)}});
  }
  return list;
}

Json TickState(const Juego& game, long tick, const std::vector<std::string>& sounds) {
  const World& world = game.World();
  Json j;
  j["tick"] = tick;
  j["state"] = StateName(game.Estado);
  // The engine offset is negated back to view coordinates, as in the summary, but here it is
  // rounded.
  j["view"] = {{"x", Rounded(-world.Motor.X)},
               {"y", Rounded(-world.Motor.Y)},
               {"w", game.Screen.Width()},
               {"h", game.Screen.Height()}};
  j["players"] = PlayersState(world);
  j["enemies"] = EnemiesState(world);
  j["capsules"] = CapsulesState(world);
  j["projectiles"] = ProjectilesState(world);
  j["bases"] = BasesState(world);
  Json started = Json::array();
  for (const std::string& name : sounds) started.push_back(Latin1AUtf8(name));
  j["sounds"] = started;
  Json waiting = Json::array();
  // Slots 1 to 8 are scanned; only slots with a pending profile name are listed, each with its
  // EsperaEntrada value as ms.
  for (int slot = 1; slot <= 8; ++slot) {
    if (game.Joins().PerfilPendiente[slot].empty()) continue;
    waiting.push_back({{"slot", slot},
                       {"profile", Latin1AUtf8(game.Joins().PerfilPendiente[slot])},
                       {"ms", game.Joins().EsperaEntrada[slot]}});
  }
  j["waiting"] = waiting;
  j["paused"] = game.Paused;
  j["zoom"] = game.Config.Pantalla.Zoom;
  j["boss_life"] = world.VidaJefe;
  return j;
}

}  // namespace vm::sim
