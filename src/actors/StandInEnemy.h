// The enemy an entry makes until its class has its own rules: the class's picture, standing
// where the entry puts it and animating, with the energy, points and gift of the common root.
// It hurts nobody; weapons break it, and then it leaves its capsule. A stage-ending boss of this
// kind still ends the stage when it dies.
#pragma once

#include <cstdint>

#include "actors/TEnemigo.h"

namespace vm {

class StandInEnemy : public TEnemigo {
 public:
  // `capsule`: the gift the entry's creation chose.
  StandInEnemy(SpriteEngine& motor, World& world, ActorHost& host, const SpawnRequest& request,
               std::int16_t capsule);
  // A boss broken by the last hit dies in its next move, as bosses do.
  void Mover(int ms) override;
  // It stands in for any class letter, and is hurt and dies as that letter's classes do.
  bool HurtOnlyInHitBox() const override { return Clase != "N"; }
  bool PlaysOwnDeath() const override { return Clase == "M"; }
};

}  // namespace vm
