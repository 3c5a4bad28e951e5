// The game's state as the simulator reports it: the players (in the summary and in the trace),
// and one trace line per tick with the view, the players, the enemies, the capsules, the thrown
// sub-weapons and the sounds started. Positions are rounded to 3 decimals so that the text of a
// run is stable; counters are shown as the game shows them, truncated.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vm {
class Juego;
class TJugador;
class World;
}  // namespace vm

namespace vm::sim {

using Json = nlohmann::ordered_json;

// Rounded to 3 decimals, never -0.
double Rounded(double value);

Json PlayerState(const TJugador& player);
// Every player of the world, by slot number.
Json PlayersState(const World& world);
Json EnemiesState(const World& world);
Json CapsulesState(const World& world);
Json ProjectilesState(const World& world);
// The live bases of the world's base list: class number, position and the state they show.
Json BasesState(const World& world);

// The trace line of a tick that has just run, with the effects it started.
Json TickState(const Juego& game, long tick, const std::vector<std::string>& sounds);

}  // namespace vm::sim
