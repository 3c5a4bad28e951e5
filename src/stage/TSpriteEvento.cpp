/*
 * Ties an editor sprite to the enemy entry it shows through a pointer on each side, and makes the
 * selected sprite blink. Linking first cuts both old partners loose; either side's end clears the
 * other's pointer. The blink is a 1200 ms cycle: 200 ms plain, then five 200 ms tints drawn with a
 * colour effect.
 */
#include "stage/TSpriteEvento.h"

#include "stage/TEvento.h"

#include <cmath>

#include "platform/SpriteEngine.h"

namespace vm {

TSpriteEvento::~TSpriteEvento() {
  if (Evento != nullptr && Evento->Sprite == this) Evento->Sprite = nullptr;
}

void LinkEntrySprite(TEvento& entrada, TSpriteEvento& sprite) {
  // Old partners are cleared first, so no earlier entry or sprite keeps pointing at one now linked
  // elsewhere.
  if (entrada.Sprite != nullptr) entrada.Sprite->Evento = nullptr;
  if (sprite.Evento != nullptr) sprite.Evento->Sprite = nullptr;
  entrada.Sprite = &sprite;
  sprite.Evento = &entrada;
}

void UnlinkEntrySprite(TEvento& entrada) {
  if (entrada.Sprite == nullptr) return;
  entrada.Sprite->Evento = nullptr;
  entrada.Sprite->MarkDead();
  entrada.Sprite = nullptr;
}

void TSpriteEvento::Mover(int ms) {
  Parpadeo += ms;
  if (Parpadeo >= 1200) Parpadeo -= 1200;
  Animar(ms);
}

Pixel TSpriteEvento::ColorParpadeo() const {
  if (!Seleccionado || Parpadeo < 200) return 0;
  static constexpr Pixel kFases[] = {Rgb(255, 255, 0), Rgb(0, 0, 255), Rgb(255, 0, 0),
                                     Rgb(255, 0, 255), Rgb(0, 255, 0)};
  // Parpadeo 650 gives (650 - 200) / 200 = 2, red; the clamp holds 1000..1199 on green.
  return kFases[std::min(4, (Parpadeo - 200) / 200)];
}

void TSpriteEvento::Dibujar() {
  const Pixel tinte = ColorParpadeo();
  Surface* superficie = Engine().GetSurface();
  if (tinte == 0 || !imagen_ || !superficie) {
    ImageSpriteEx::Dibujar();
    return;
  }
  superficie->StretchDraw(*imagen_, Frame(),
                          {static_cast<int>(std::floor(ScreenX())),
                           static_cast<int>(std::floor(ScreenY())), Width, Height},
                          BlendMode::ColorEffect, 255, tinte);
}

}  // namespace vm
