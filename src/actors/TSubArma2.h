// The axe: thrown up in an arc, spinning, through everything until it leaves the stage.
#pragma once

#include "actors/TSubArma.h"

namespace vm {

class TSubArma2 : public TSubArma {
 public:
  TSubArma2(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner);

  double VelocidadVertical = -1;  // px per 4 ms, downwards
  double Giro = 0;                // 256ths of a turn

 protected:
  bool MoveType(int ms) override;
};

}  // namespace vm
