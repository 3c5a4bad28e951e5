/*
 * The axe: power 3. It passes walls and enemies, spins half a unit per ms, and rises at first.
 */
#include "actors/TSubArma2.h"

#include <algorithm>

#include "common/Geometry.h"

namespace vm {

TSubArma2::TSubArma2(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner)
    : TSubArma(motor, world, host, owner, 2) {
  FramesPerDirection();
  AnimLooped = true;
  AnimSpeed = 0.015625;
  Potencia = 3;
}

bool TSubArma2::MoveType(int ms) {
  Giro += Direccion > 0 ? ms / 2.0 : -ms / 2.0;
  Angle = static_cast<int>(Round(Giro));
  X += ms * Direccion / 10;
  // The falling speed grows by 1 every 600 ms: from -1 it reaches 1 after 1200 ms, and it is
  // capped at 2.
  VelocidadVertical = std::min(VelocidadVertical + ms / 600.0, 2.0);
  Y += ms * VelocidadVertical / 4;
  return true;
}

}  // namespace vm
