#include "platform/Sprite.h"

#include "platform/SpriteEngine.h"

namespace vm {

void Sprite::Mover(int) {}
void Sprite::Dibujar() {}

double Sprite::ScreenX() const { return motor_.X + X; }
double Sprite::ScreenY() const { return motor_.Y + Y; }

}  // namespace vm
