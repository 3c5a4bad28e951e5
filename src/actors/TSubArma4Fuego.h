// One flame of a burning bottle: burns through one pass of its animation, hurting every enemy it
// touches on the way (the enemy's own protection keeps it to one hit in 300 ms).
#pragma once

#include <cstdint>

#include "actors/ActorHost.h"
#include "platform/Sprite.h"

namespace vm {

class TJugador;
class World;

class TSubArma4Fuego : public ImageSpriteEx {
 public:
  // Standing on `yInferior` with its left edge at `x`, for the player of number `ownerNumber`.
  TSubArma4Fuego(SpriteEngine& motor, World& world, ActorHost& host, int ownerNumber,
                 double yInferior, double x);
  ~TSubArma4Fuego() override;

  void Mover(int ms) override;
  void Dibujar() override;

  // The owner, while it is still in the world; null once it left.
  TJugador* Duenyo() const;

  std::int16_t OwnerNumber;
  double PosicionAnterior = 0;

 private:
  World& world_;
  ActorHost& host_;
};

}  // namespace vm
