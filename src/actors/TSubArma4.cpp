/*
 * The bottle stops at walls and platforms, where HitWhatItTouches calls Impacto, which lights it
 * instead of ending it.
 */
#include "actors/TSubArma4.h"

#include <algorithm>

#include "actors/TSubArma4Fuego.h"
#include "world/World.h"

namespace vm {

TSubArma4::TSubArma4(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner)
    : TSubArma(motor, world, host, owner, 4) {
  AnimLooped = false;
  AnimSpeed = 0;
  Potencia = 1;
  ParaEnMuros = true;
  ParaEnPlataformas = true;
}

void TSubArma4::Impacto() {
  if (Ardiendo) return;
  Ardiendo = true;
  world_.Sound().ReproducirSonido(host_.CharacterSet().Jugador(OwnerNumber).SubArmas[4].Sonido);
}

bool TSubArma4::MoveType(int ms) {
  if (!Ardiendo) {
    X += ms * Direccion / 4;
    Y += ms / 4.0;
    AnimPos = 0;
    return true;
  }
  AnimPos = std::min(1, std::max(0, AnimCount - 1));
  TiempoLlama += ms;
  // Every 70 ms Llamas rises from -1. Steps 1-5 lay flames from 0 to 40 px along Direccion, and
  // the sixth step ends the bottle, about 420 ms after it lit.
  while (TiempoLlama > kFlameStepMs) {
    TiempoLlama -= kFlameStepMs;
    if (++Llamas >= kFlames) {
      MarkDead();
      break;
    }
    world_.Create<TSubArma4Fuego>(host_, OwnerNumber, Y + Height, X + Direccion * Llamas * 10);
  }
  // Burning, it still hurts what it touches.
  return true;
}

}  // namespace vm
