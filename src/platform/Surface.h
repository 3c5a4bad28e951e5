// The drawing surface: a 32-bit buffer of our own with a clip rectangle, onto which the game and
// the editor draw shapes, image frames in every blend mode and text. The view widget presents it.
#pragma once

#include <vector>

#include "platform/Image.h"
#include "platform/Pixel.h"

class QImage;

namespace vm {

enum class BlendMode {
  Normal,       // copied, keyed by the image's transparent colour when it is transparent
  Alpha,        // blended with an opacity 0..255
  Add,          // added, scaled by an opacity, each channel saturating at 255
  Sub,          // subtracted, scaled by an opacity, each channel stopping at 0
  ColorEffect,  // each channel raised to at least the effect colour's (the hit flash)
};

class Surface {
 public:
  Surface() = default;
  Surface(int ancho, int alto) { SetSize(ancho, alto); }

  // New size, all black; the clip becomes the whole surface.
  void SetSize(int ancho, int alto);
  int Width() const { return ancho_; }
  int Height() const { return alto_; }
  Pixel* Bits() { return pixels_.data(); }
  const Pixel* Bits() const { return pixels_.data(); }
  Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * ancho_; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * ancho_; }
  // A Qt image over the same memory, no copy; valid until the next SetSize.
  QImage AsQImage();

  // While skipped, the drawing calls below leave the pixels as they are: a run that shows or
  // keeps no picture of a frame (the simulator between the frames it writes) spends nothing on
  // it, and everything else the drawing does still happens.
  void SkipPainting(bool skip) { skip_ = skip; }
  bool PaintingSkipped() const { return skip_; }

  void SetClip(const Rect& clip);
  void ResetClip() { clip_ = {0, 0, ancho_, alto_}; }
  const Rect& Clip() const { return clip_; }

  // The pixel at (x, y), 0 outside the surface; SetPixel draws only inside the clip.
  Pixel GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Pixel color);

  void Fill(Pixel color);
  void FillRect(const Rect& r, Pixel color);
  void FrameRect(const Rect& r, Pixel color);              // one-pixel outline
  void Line(int x0, int y0, int x1, int y1, Pixel color);  // both ends included
  // Diagonal lines `separacion` pixels apart inside the rectangle (selection marks).
  void HatchRect(const Rect& r, Pixel color, int separacion = 6);

  // One frame of an image with its top-left corner at (x, y), at the frame's own size.
  void Draw(const Image& imagen, int frame, int x, int y, BlendMode modo = BlendMode::Normal,
            int alpha = 255, Pixel efecto = 0);
  // One frame stretched into a rectangle (nearest pixel).
  void StretchDraw(const Image& imagen, int frame, const Rect& destino,
                   BlendMode modo = BlendMode::Normal, int alpha = 255, Pixel efecto = 0);
  // One frame scaled to ancho x alto and turned by `angulo` 256ths of a turn clockwise about its
  // centre, which lands on (centroX, centroY).
  void DrawRotate(const Image& imagen, int frame, double centroX, double centroY, int ancho,
                  int alto, int angulo, BlendMode modo = BlendMode::Normal, int alpha = 255,
                  Pixel efecto = 0);

 private:
  void BlitAlTamanyo(const Image& imagen, int frame, int x, int y, BlendMode modo, int alpha,
                     Pixel efecto);

  int ancho_ = 0;
  int alto_ = 0;
  std::vector<Pixel> pixels_;
  Rect clip_;
  bool skip_ = false;
};

}  // namespace vm
