#include "actors/TEnemigo.h"

namespace vm {

TEnemigo::TEnemigo(SpriteEngine& motor, World& world, TEvento* evento, std::int32_t id)
    : WorldEnemy(motor, world, evento, id) {}

}  // namespace vm
