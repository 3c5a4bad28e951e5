/*
 * Draws sprites at their position plus the engine's offset, floored to pixels, and draws nothing
 * while no image or surface is set. Image sprites step their frame in Mover; background sprites
 * walk a grid of frame-sized cells.
 */
#include "platform/Sprite.h"

#include <cmath>

#include "platform/PixelFloor.h"
#include "platform/SpriteEngine.h"

namespace vm {

void Sprite::Mover(int) {}
void Sprite::Dibujar() {}

double Sprite::ScreenX() const { return motor_.X + X; }
double Sprite::ScreenY() const { return motor_.Y + Y; }

void ImageSprite::SetImage(const Image* imagen) {
  imagen_ = imagen;
  // A null image keeps the previous size and frame count.
  if (!imagen) return;
  Width = imagen->PatternWidth();
  Height = imagen->PatternHeight();
  AnimCount = imagen->PatternCount();
}

int ImageSprite::Frame() const { return static_cast<int>(std::trunc(AnimStart + AnimPos)); }

void ImageSprite::Animar(int ms) {
  if (AnimSpeed == 0) return;
  AnimPos += AnimSpeed * ms;
  if (AnimLooped) {
    if (AnimCount > 0) {
      // fmod keeps the sign of AnimPos, hence the correction: with 4 frames, -0.5 becomes 3.5 and
      // 4.5 becomes 0.5.
      AnimPos = std::fmod(AnimPos, AnimCount);
      if (AnimPos < 0) AnimPos += AnimCount;
    } else {
      AnimPos = 0;
    }
    return;
  }
  // Played once: it rests on its last frame (or its first, when running backwards).
  if (AnimPos >= AnimCount) {
    // Past the end it rests on AnimCount - 1, or 0 when there are no frames.
    AnimPos = std::max(0, AnimCount - 1);
    AnimSpeed = 0;
  } else if (AnimPos < 0) {
    AnimPos = 0;
    AnimSpeed = 0;
  }
}

void ImageSprite::Dibujar() {
  Surface* superficie = Engine().GetSurface();
  if (!imagen_ || !superficie) return;
  superficie->StretchDraw(*imagen_, Frame(),
                          {PixelFloor(ScreenX()), PixelFloor(ScreenY()), Width, Height});
}

void ImageSpriteEx::Dibujar() {
  Surface* superficie = Engine().GetSurface();
  if (!imagen_ || !superficie) return;
  const int x = PixelFloor(ScreenX());
  const int y = PixelFloor(ScreenY());
  // Only the low 8 bits count, so 256 is a full turn and draws unrotated; the turn's centre uses
  // the unfloored position.
  if ((Angle & 255) != 0) {
    superficie->DrawRotate(*imagen_, Frame(), ScreenX() + Width / 2.0, ScreenY() + Height / 2.0,
                           Width, Height, Angle, Blend, Alpha, EffectColor);
    return;
  }
  superficie->StretchDraw(*imagen_, Frame(), {x, y, Width, Height}, Blend, Alpha, EffectColor);
}

void BackgroundSprite::SetMapSize(int ancho, int alto) {
  mapaAncho_ = std::max(0, ancho);
  mapaAlto_ = std::max(0, alto);
}

void BackgroundSprite::Dibujar() {
  Surface* superficie = Engine().GetSurface();
  if (!imagen_ || !superficie || mapaAncho_ <= 0 || mapaAlto_ <= 0) return;
  const int celdaAncho = imagen_->PatternWidth();
  const int celdaAlto = imagen_->PatternHeight();
  if (celdaAncho <= 0 || celdaAlto <= 0) return;
  const int x0 = PixelFloor(ScreenX());
  const int y0 = PixelFloor(ScreenY());
  const int mapaX = mapaAncho_ * celdaAncho;
  const int mapaY = mapaAlto_ * celdaAlto;

  // Tiled, the map repeats from the first copy that reaches the left and top edges.
  int inicioX = x0, inicioY = y0, finX = x0 + mapaX, finY = y0 + mapaY;
  if (Tile) {
    inicioX = x0 % mapaX;
    // C++ % keeps the dividend's sign, so a positive remainder is pulled back one map: x0 250 with
    // a 100-pixel map starts at -50, x0 -30 stays -30, and the first copy covers column 0.
    if (inicioX > 0) inicioX -= mapaX;
    inicioY = y0 % mapaY;
    if (inicioY > 0) inicioY -= mapaY;
    finX = superficie->Width();
    finY = superficie->Height();
  }
  for (int y = inicioY; y < finY; y += celdaAlto) {
    // Cells wholly above or left of the surface are skipped; reaching its bottom or right edge
    // ends the loop.
    if (y + celdaAlto <= 0) continue;
    if (y >= superficie->Height()) break;
    for (int x = inicioX; x < finX; x += celdaAncho) {
      if (x + celdaAncho <= 0) continue;
      if (x >= superficie->Width()) break;
      const Rect celda{x, y, celdaAncho, celdaAlto};
      if (OnDrawCell) {
        OnDrawCell(*this, celda);
      } else {
        superficie->Draw(*imagen_, 0, x, y);
      }
    }
  }
}

}  // namespace vm
