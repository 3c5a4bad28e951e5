// What the world knows of an enemy, a boss or a base: its identifier, the entry that made it and
// whether its death clears the stage. Every enemy of the game derives from it.
#pragma once

#include <cstdint>

#include "platform/Sprite.h"

namespace vm {

class World;
struct TEvento;

class WorldEnemy : public ImageSpriteEx {
 public:
  // Made through `World::Create`, on the world's engine. Joins the world's enemy list and takes the
  // slot of its Id; the entry knows it lives.
  WorldEnemy(SpriteEngine& motor, World& world, TEvento* evento, std::int32_t id);
  // Leaves every list of the world and its slot (only when the slot still holds it); the entry,
  // when it is still there, knows its enemy is gone.
  ~WorldEnemy() override;
  WorldEnemy(const WorldEnemy&) = delete;
  WorldEnemy& operator=(const WorldEnemy&) = delete;

  // Ends the enemy: hidden, marked dead, its entry free to fire again.
  virtual void Morir();

  std::int32_t Id;
  // The entry that created it (owned by the stage); null once the stage is taken down.
  TEvento* Evento;
  bool FinNivel = false;
  std::int32_t Objetivo = 0;

 protected:
  World& world_;
};

}  // namespace vm
