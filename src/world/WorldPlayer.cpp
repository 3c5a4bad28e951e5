/*
 * Registers a player with its world for its whole lifetime: it is enlisted when built and
 * forgotten when destroyed.
 */
#include "world/WorldPlayer.h"

#include <utility>

#include "world/World.h"

namespace vm {

WorldPlayer::WorldPlayer(SpriteEngine& motor, World& world, int numero, bool local,
                         std::string nombre)
    : ImageSpriteEx(motor),
      Numero(static_cast<std::int16_t>(numero)),
      Local(local),
      Nombre(std::move(nombre)),
      world_(world) {
  world_.Enlist(*this);
}

WorldPlayer::~WorldPlayer() { world_.Forget(*this); }

}  // namespace vm
