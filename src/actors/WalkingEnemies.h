// The ordinary enemies that keep to the ground: the walker that turns at walls and ledges
// (`TEnemigo3`), the one that leaps at a player and over gaps (`TEnemigo16`) and the one that
// bounces along (`TEnemigo17`). Leaps and bounces follow the cosine table over 128 x `Param1` ms:
// up at full speed, the apex half way, down at full speed.
#pragma once

#include "actors/OrdinaryEnemy.h"

namespace vm {

// Walks; turns at a wall or a ledge 5 px ahead (not within 200 ms of its last turn).
class TEnemigo3 : public OrdinaryEnemy {
 public:
  TEnemigo3(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
            const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// Walks towards the nearest player (stopping for 200 ms after each hit), turns at walls and once
// it has passed its target by 400 px, leaps over a ledge or at a target 100 px ahead at its
// level. Rows: walk, leap, die (left), then the same facing right.
class TEnemigo16 : public OrdinaryEnemy {
 public:
  TEnemigo16(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;
  // Falls over: harmless, its dying row at half speed, then its capsule and gone.
  void Morir() override;

 protected:
  void MoveClass(int ms) override;

 private:
  // Walks one step and turns where it must; `target` may be null.
  void Walk(int ms, const TJugador* target);
  int SideRow(int row) const { return Sentido > 0 ? row + 3 : row; }
};

// Walks and bounces; turns at a wall ahead at its middle height.
class TEnemigo17 : public OrdinaryEnemy {
 public:
  TEnemigo17(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;

 protected:
  void MoveClass(int ms) override;
};

// The vertical speed factor of a leap `time` ms in, for an arc of 128 x `param1` ms.
double JumpStep(std::int32_t time, std::int32_t param1);

}  // namespace vm
