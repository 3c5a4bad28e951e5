// The cross: flies out, slows, turns and flies back; its owner catches it on the way back.
#pragma once

#include "actors/TSubArma.h"

namespace vm {

class TSubArma3 : public TSubArma {
 public:
  TSubArma3(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner);

  double Giro = 0;  // 256ths of a turn
  bool HaciaDerecha;

 protected:
  bool MoveType(int ms) override;
};

}  // namespace vm
