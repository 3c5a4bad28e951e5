// Root of every enemy, boss and base: the sprite an enemy entry creates. So far it holds what the
// world and the game flow need (its identifier, the entry it came from, whether its death clears
// the stage: `WorldEnemy`); hits, drops and explosions come with the enemy framework.
#pragma once

#include <cstdint>

#include "world/WorldEnemy.h"

namespace vm {

class TEnemigo : public WorldEnemy {
 public:
  // Made through `World::Create`: it joins the world's enemy list and the slot of its Id.
  TEnemigo(SpriteEngine& motor, World& world, TEvento* evento, std::int32_t id);
};

}  // namespace vm
