/*
 * The knife: its frames are split by facing, it has power 1, it stops at walls and breaks there,
 * and it moves a third of a px per ms.
 */
#include "actors/TSubArma1.h"

namespace vm {

TSubArma1::TSubArma1(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner)
    : TSubArma(motor, world, host, owner, 1) {
  FramesPerDirection();
  AnimLooped = true;
  AnimSpeed = 0.015625;
  Potencia = 1;
  ParaEnMuros = true;
  SeRompe = true;
}

bool TSubArma1::MoveType(int ms) {
  X += ms * Direccion / 3;
  return true;
}

}  // namespace vm
