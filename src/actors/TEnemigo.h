// Root of every enemy, boss and base: the sprite an enemy entry creates. So far it holds what the
// game flow needs (its identifier, the entry it came from, whether its death clears the stage)
// and the plain end of an enemy; hits, drops and explosions come with the enemy framework.
#pragma once

#include <cstdint>

#include "platform/Sprite.h"

namespace vm {

struct TEvento;

class TEnemigo : public ImageSpriteEx {
 public:
  TEnemigo(SpriteEngine& motor, TEvento* evento, std::int32_t id);
  // The entry forgets its living enemy.
  ~TEnemigo() override;

  // Ends the enemy: hidden, marked dead, its entry free to fire again.
  virtual void Morir();

  std::int32_t Id;
  // The entry that created it (owned by the stage); null once the entry is gone.
  TEvento* Evento;
  bool FinNivel = false;
  std::int32_t Objetivo = 0;
};

}  // namespace vm
