// The enemy entries of the world's stage: enemies created while players are inside their areas,
// and the entries without a count that create their one enemy when the stage starts.
#pragma once

#include <cstdint>

namespace vm {

class Random;
class World;

// One tick of every entry with a count, in the stage's entry order: series paced, fresh
// identifiers for all but the first enemy of a series, the 5 s rest after the players leave.
void FireEnemyEntries(World& world, int ms);

// The entries without a count create their enemy now, at positions moved by their variations
// (kept in the entry).
void CreateCountlessEntryEnemies(World& world);

// An entry's position moved by a chance amount in [-variacion, +variacion); a damaged file's
// huge values stay within range instead of overflowing.
std::int32_t VaryPosition(std::int32_t valor, std::int32_t variacion, Random& azar);

}  // namespace vm
