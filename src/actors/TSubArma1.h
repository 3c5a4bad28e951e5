// The knife: flies straight and fast, and ends at a wall or at the first hit an enemy refuses.
#pragma once

#include "actors/TSubArma.h"

namespace vm {

class TSubArma1 : public TSubArma {
 public:
  TSubArma1(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner);

 protected:
  bool MoveType(int ms) override;
};

}  // namespace vm
