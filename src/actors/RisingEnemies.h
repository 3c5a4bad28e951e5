// The ordinary enemies hidden in the ground until a player comes within `Param1`: they rise, and
// then walk (`TEnemigo6`) or stay (`TEnemigo7`). While hidden they are invisible, harmless and
// out of reach of weapons; when killed they play a dying row, then leave their capsule.
#pragma once

#include "actors/OrdinaryEnemy.h"

namespace vm {

// Rows: rise, walk, die (left), then the same facing right. It stops walking for 200 ms after
// each hit; it turns at walls, ledges and the stage's sides as the fighter does.
class TEnemigo6 : public OrdinaryEnemy {
 public:
  TEnemigo6(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
            const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;
  void Morir() override;

 protected:
  void MoveClass(int ms) override;

 private:
  int SideRow(int row) const { return Sentido > 0 ? row + 3 : row; }
};

// Rows: rise, stand, die.
class TEnemigo7 : public OrdinaryEnemy {
 public:
  TEnemigo7(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
            const std::string& variante, std::int16_t capsule);
  void Morir() override;

 protected:
  void MoveClass(int ms) override;
};

}  // namespace vm
