// The editor's sprite of an enemy entry; the selected one blinks through five colours.
#pragma once

#include <cstdint>

#include "platform/Sprite.h"

namespace vm {

class TSpriteEvento : public ImageSpriteEx {
 public:
  using ImageSpriteEx::ImageSpriteEx;

  void Mover(int ms) override;
  void Dibujar() override;

  // The tint of the blink phase, or 0 while drawn plainly.
  Pixel ColorParpadeo() const;

  std::int32_t Parpadeo = 0;  // ms into the 1200 ms cycle
  bool Seleccionado = false;
};

}  // namespace vm
