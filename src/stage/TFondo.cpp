#include "stage/TFondo.h"

#include <algorithm>

#include "platform/SpriteEngine.h"

namespace vm {

void TFondo::Mover(int ms) {
  DesplX += ms * VelocidadH;
  DesplY += ms * VelocidadV;
  // The layer's screen position is its own scroll alone while the view offset is not positive.
  X = std::max(0.0, -Engine().X) + DesplX;
  Y = std::max(0.0, -Engine().Y) + DesplY;
  if (Animado) {
    PosAnim += ms * VelocidadFrames;
    if (PosAnim >= NumFrames) PosAnim -= NumFrames;
  }
  BackgroundSprite::Mover(ms);
}

}  // namespace vm
