#include "actors/TSubArma3.h"

#include <algorithm>

#include "actors/TJugador.h"
#include "common/Geometry.h"

namespace vm {

TSubArma3::TSubArma3(SpriteEngine& motor, World& world, ActorHost& host, TJugador& duenyo)
    : TSubArma(motor, world, host, duenyo, 3), HaciaDerecha(Direccion > 0) {
  AnimLooped = true;
  AnimSpeed = 0.015625;
  Potencia = 2;
}

bool TSubArma3::MoverTipo(int ms) {
  Giro += HaciaDerecha ? ms / 4.0 : -ms / 4.0;
  Angle = static_cast<int>(Round(Giro));
  Direccion = HaciaDerecha ? std::max(Direccion - ms / 1024.0, -2.0)
                           : std::min(Direccion + ms / 1024.0, 2.0);
  X += ms * Direccion / 4;

  const bool vuelve = HaciaDerecha ? Direccion < 0 : Direccion > 0;
  const TJugador* duenyo = Duenyo();
  if (!vuelve || duenyo == nullptr) return true;
  const double centro = duenyo->CentroX();
  if (centro >= X && centro <= X + Width && Y > duenyo->Y &&
      Y < duenyo->Y + duenyo->Height - Height) {
    MarkDead();
    return false;
  }
  return true;
}

}  // namespace vm
