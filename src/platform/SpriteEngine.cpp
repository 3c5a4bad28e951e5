#include "platform/SpriteEngine.h"

namespace vm {

SpriteEngine::~SpriteEngine() = default;

void SpriteEngine::Registrar(std::unique_ptr<Sprite> sprite) {
  sprite->orden_ = siguienteOrden_++;
  sprites_.push_back(std::move(sprite));
}

}  // namespace vm
