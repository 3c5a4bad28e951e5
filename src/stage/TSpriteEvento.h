// The editor's sprite of an enemy entry; the selected one blinks through five colours.
#pragma once

#include <cstdint>

#include "platform/Sprite.h"

namespace vm {

struct TEvento;

class TSpriteEvento : public ImageSpriteEx {
 public:
  using ImageSpriteEx::ImageSpriteEx;
  // The entry it shows forgets it.
  ~TSpriteEvento() override;

  void Mover(int ms) override;
  void Dibujar() override;

  // The tint of the blink phase, or 0 while drawn plainly.
  Pixel ColorParpadeo() const;

  std::int32_t Parpadeo = 0;  // ms into the 1200 ms cycle
  bool Seleccionado = false;
  // The entry it shows; null once the entry is gone.
  TEvento* Evento = nullptr;
};

// Links an entry and the sprite that shows it: when either ends, the other forgets it.
void LinkEntrySprite(TEvento& entrada, TSpriteEvento& sprite);
// The entry's end: its sprite forgets it and is marked dead.
void UnlinkEntrySprite(TEvento& entrada);

}  // namespace vm
