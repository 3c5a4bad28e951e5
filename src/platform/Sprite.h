// The sprite engine's sprites. The engine owns them; a sprite that ends marks itself dead and
// the engine removes it when asked, after the moves. Subclasses override Mover (the per-tick
// move, with the tick's milliseconds) and Dibujar (draw).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Surface.h"

namespace vm {

class SpriteEngine;

class Sprite {
 public:
  explicit Sprite(SpriteEngine& motor) : motor_(motor) {}
  virtual ~Sprite() = default;
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  virtual void Mover(int ms);
  virtual void Dibujar();

  SpriteEngine& Engine() const { return motor_; }
  // Dead sprites are still moved and drawn until the engine removes them.
  void MarkDead() { muerto_ = true; }
  bool IsDead() const { return muerto_; }

  // Position in stage pixels; the screen position adds the engine's offset.
  double X = 0;
  double Y = 0;
  int Z = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;

  double ScreenX() const;
  double ScreenY() const;

 private:
  friend class SpriteEngine;
  SpriteEngine& motor_;
  bool muerto_ = false;
  std::uint64_t orden_ = 0;  // creation order, the tie-break of equal Z
};

// A sprite drawn from one frame of an image, with frame animation.
class ImageSprite : public Sprite {
 public:
  using Sprite::Sprite;

  // The image to draw; also takes its frame size as the sprite's size and its frame count.
  void SetImage(const Image* imagen);
  const Image* GetImage() const { return imagen_; }

  // Current frame: trunc(AnimStart + AnimPos).
  int Frame() const;
  // The animation step: AnimPos advances by AnimSpeed x ms; a looping animation wraps within
  // AnimCount, another one stops (speed 0) on its first or last frame.
  void Animar(int ms);

  void Mover(int ms) override { Animar(ms); }
  // The frame stretched into the sprite's rectangle.
  void Dibujar() override;

  double AnimStart = 0;
  double AnimPos = 0;
  int AnimCount = 0;
  double AnimSpeed = 0;  // frames per millisecond
  bool AnimLooped = false;

 protected:
  const Image* imagen_ = nullptr;
};

// An image sprite with opacity, blend mode and angle.
class ImageSpriteEx : public ImageSprite {
 public:
  using ImageSprite::ImageSprite;

  // Turned about its centre when Angle is not 0; otherwise in the blend mode at Alpha.
  void Dibujar() override;

  int Alpha = 255;
  BlendMode Blend = BlendMode::Normal;
  int Angle = 0;  // 256ths of a turn, clockwise
  Pixel EffectColor = 0;
};

// An image laid over a map of MapWidth x MapHeight cells of the frame size, repeated across the
// whole view when tiled. Each cell on screen is drawn by the handler with the cell's rectangle;
// without a handler the image's first frame is drawn there.
class BackgroundSprite : public Sprite {
 public:
  using Sprite::Sprite;
  using CellHandler = std::function<void(BackgroundSprite&, const Rect&)>;

  void SetImage(const Image* imagen) { imagen_ = imagen; }
  const Image* GetImage() const { return imagen_; }
  void SetMapSize(int ancho, int alto);
  int MapWidth() const { return mapaAncho_; }
  int MapHeight() const { return mapaAlto_; }

  void Dibujar() override;

  bool Tile = false;
  CellHandler OnDrawCell;

 private:
  const Image* imagen_ = nullptr;
  int mapaAncho_ = 0;
  int mapaAlto_ = 0;
};

}  // namespace vm
