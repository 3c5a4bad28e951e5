// The ordinary enemies that steer after players: the one that flies level and climbs or dives
// towards the nearest player's height, tilting as it does (`TEnemigo13`), and the homing flyer
// that turns its heading towards its target (`TEnemigo15`). Sprite angles are in the engine's
// 256ths of a turn.
#pragma once

#include "actors/OrdinaryEnemy.h"

namespace vm {

// Flies left at `Velocidad` (right when it is negative, on its second row); the farther the
// nearest player is above or below (up to 500 px), the faster it climbs or dives and the more it
// tilts. It leaves at the stage's sides and at walls.
class TEnemigo13 : public OrdinaryEnemy {
 public:
  TEnemigo13(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// Heads along `Rumbo` + 180 degrees and turns it by 0.1 degree per ms towards its target; its
// heading stays within [0, 360). It leaves only by being killed.
class TEnemigo15 : public OrdinaryEnemy {
 public:
  TEnemigo15(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// The climb or dive of a `TEnemigo13` for `d` pixels from its centre down to the nearest
// player's: the factor of |speed| it moves down by (negative: up) and its tilt in degrees for a
// left flyer (`s` = 1; a right flyer, `s` = -1, tilts the other way).
struct HuntStep {
  double Factor;
  double Degrees;
};
HuntStep HuntStepFor(std::int64_t d, int s);

}  // namespace vm
