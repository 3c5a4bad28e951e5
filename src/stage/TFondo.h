// A background layer: a screen-filling tiled image that scrolls by itself, animates, and fades in
// when a "Show Background" event shows it.
#pragma once

#include <cstdint>

#include "platform/Sprite.h"

namespace vm {

class TFondo : public BackgroundSprite {
 public:
  using BackgroundSprite::BackgroundSprite;

  void Mover(int ms) override;

  std::int32_t NumFrames = 0;
  bool Animado = false;
  double VelocidadH = 0;  // pixels per millisecond
  double VelocidadV = 0;
  double PosAnim = 0;
  std::int32_t FrameInicio = 0;
  double VelocidadFrames = 0;  // frames per millisecond
  std::int16_t TipoDraw = 0;
  std::int16_t AlphaMax = 255;
  double AlphaActual = 0;
  double DesplX = 0;
  double DesplY = 0;
};

}  // namespace vm
