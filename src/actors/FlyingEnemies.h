// The ordinary enemies that fly across the stage and leave it at its sides: the flyer that may
// wave up and down (`TEnemigo2`), the one that waits for a player and then patrols with random
// turns (`TEnemigo5`), and the one that rises as it sets off, which a fighter may leave behind
// (`TEnemigo9`). Their sheets hold a left row and a right row.
#pragma once

#include "actors/OrdinaryEnemy.h"

namespace vm {

// Straight across; with `Param1` > 0 it also waves, the larger `Param1` the longer the wave.
class TEnemigo2 : public OrdinaryEnemy {
 public:
  TEnemigo2(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
            const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// Faces the nearest player until one is within `Param2`, then patrols: it turns at the stage's
// sides and, after two seconds without turning, now and then by chance; `Param1` > 0 waves.
class TEnemigo5 : public OrdinaryEnemy {
 public:
  TEnemigo5(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
            const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// Straight across, rising during its first half second; it cannot be hurt.
class TEnemigo9 : public OrdinaryEnemy {
 public:
  TEnemigo9(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
            const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// Turns `enemy` towards `target` (right when the target's centre is right of its X, else
// left) and shows the row of that side, `rowsPerSide` rows apart.
void FaceTowards(OrdinaryEnemy& enemy, const TJugador* target, int rowsPerSide);

}  // namespace vm
