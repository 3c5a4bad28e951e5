// The ordinary enemies that are shots: the straight one (`TEnemigo10`), the lobbed arc
// (`TEnemigo11`), the one aimed at a player (`TEnemigo14`) and the thrown bone that bursts on
// bases (`TEnemigo18`). They leave at the stage's edges and where they meet a wall. Every machine
// of an online game flies its own copy.
#pragma once

#include "actors/OrdinaryEnemy.h"

namespace vm {

// Straight across at `Velocidad` in its direction.
class TEnemigo10 : public OrdinaryEnemy {
 public:
  TEnemigo10(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// Across at `Sentido` x `Velocidad` (from an entry `Sentido` is `Param1` / 120 towards the
// target), falling: `VelocidadY` (from an entry -`Param2` / 120) grows by 1 every 1024 ms up to 2,
// and a quarter of it is the fall in px per ms.
class TEnemigo11 : public OrdinaryEnemy {
 public:
  TEnemigo11(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// Straight along the line to the target's centre taken at its creation.
class TEnemigo14 : public OrdinaryEnemy {
 public:
  TEnemigo14(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// As `TEnemigo14`, but any ground stops it, and after its first 150 ms it bursts on a base.
class TEnemigo18 : public OrdinaryEnemy {
 public:
  TEnemigo18(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// Aims `enemy` at the centre of `target` from its top-left corner at `enemy.Velocidad`
// along the longer axis: VelocidadX and VelocidadY. Without a target it stays still.
void Aim(OrdinaryEnemy& enemy, const TJugador* target);

}  // namespace vm
