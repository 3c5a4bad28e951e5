// What the world knows of a player: the sprite, its number and slot, whether it is steered on
// this machine and whether it is inside the stage. The player of the game derives from it; the
// world's rules (stage events, enemy entries, the nearest player) read only this.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Sprite.h"

namespace vm {

class World;

class WorldPlayer : public ImageSpriteEx {
 public:
  // Made through `World::Create`, on the world's engine. Joins the world's player list, and the
  // slot of its number when that slot is free.
  WorldPlayer(SpriteEngine& motor, World& world, int numero, bool local, std::string nombre);
  // Leaves the list and its slot; a followed player hands the view to the first one left.
  ~WorldPlayer() override;
  WorldPlayer(const WorldPlayer&) = delete;
  WorldPlayer& operator=(const WorldPlayer&) = delete;

  double CentroX() const { return X + Width / 2.0; }
  double CentroY() const { return Y + Height / 2.0; }

  std::int16_t Numero;
  bool Local;
  std::string Nombre;
  bool EnFase = false;
  bool Seguido = false;

 protected:
  World& world_;
};

}  // namespace vm
