// The ordinary enemies that appear where they stand and go by themselves, and cannot be killed:
// the hidden animation that shows itself now and then (`TEnemigo1`), the still picture that
// plays once when a player comes near (`TEnemigo4`), and the one that comes out, stays a while
// and goes (`TEnemigo12`).
#pragma once

#include "actors/OrdinaryEnemy.h"

namespace vm {

// Hidden and harmless for `Param2` seconds, then shown and harmful for one pass of its
// animation; `Param1` passes in all.
class TEnemigo1 : public OrdinaryEnemy {
 public:
  TEnemigo1(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
            const std::string& variante, std::int16_t capsule);

 protected:
  void MoveClass(int ms) override;

 private:
  void Vanish();
};

// Still until some player is within `Param1`, then one pass of its animation, and gone.
class TEnemigo4 : public OrdinaryEnemy {
 public:
  TEnemigo4(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
            const std::string& variante, std::int16_t capsule);

 protected:
  void MoveClass(int ms) override;
};

// Comes out (row 0, once), stays `Param1` seconds (row 1), goes (row 2, once) and is gone.
class TEnemigo12 : public OrdinaryEnemy {
 public:
  TEnemigo12(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int16_t capsule);

 protected:
  void MoveClass(int ms) override;
};

}  // namespace vm
