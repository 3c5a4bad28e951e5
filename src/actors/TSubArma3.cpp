/*
 * The cross: power 2. Its whole picture loops for both facings, and it spins as it flies.
 */
#include "actors/TSubArma3.h"

#include <algorithm>

#include "actors/TJugador.h"
#include "common/Geometry.h"

namespace vm {

TSubArma3::TSubArma3(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner)
    : TSubArma(motor, world, host, owner, 3), HaciaDerecha(Direccion > 0) {
  AnimLooped = true;
  AnimSpeed = 0.015625;
  Potencia = 2;
}

bool TSubArma3::MoveType(int ms) {
  Giro += HaciaDerecha ? ms / 4.0 : -ms / 4.0;
  Angle = static_cast<int>(Round(Giro));
  Direccion = HaciaDerecha ? std::max(Direccion - ms / 1024.0, -2.0)
                           : std::min(Direccion + ms / 1024.0, 2.0);
  X += ms * Direccion / 4;

  // Direccion loses 1/1024 per ms towards the far side. Thrown right at 1, it stops after 1024 ms
  // and then returns, reaching up to 2 the other way.
  const bool returning = HaciaDerecha ? Direccion < 0 : Direccion > 0;
  const TJugador* owner = Duenyo();
  if (!returning || owner == nullptr) return true;
  const double centre = owner->CentroX();
  // It is caught when the owner's centre lies within its width and it lies between the owner's top
  // and foot.
  if (centre >= X && centre <= X + Width && Y > owner->Y && Y < owner->Y + owner->Height - Height) {
    MarkDead();
    return false;
  }
  return true;
}

}  // namespace vm
