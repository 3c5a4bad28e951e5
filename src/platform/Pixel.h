// Pixels and rectangles of the drawing layer. A pixel is 0xAARRGGBB, the memory layout of a
// 32-bit Qt image; the drawing surface keeps alpha at 0xFF.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/Colour.h"

namespace vm {

using Pixel = std::uint32_t;

constexpr Pixel Rgb(int r, int g, int b) {
  return 0xFF000000u | static_cast<Pixel>(r & 0xFF) << 16 | static_cast<Pixel>(g & 0xFF) << 8 |
         static_cast<Pixel>(b & 0xFF);
}
constexpr int Rojo(Pixel p) { return static_cast<int>((p >> 16) & 0xFF); }
constexpr int Verde(Pixel p) { return static_cast<int>((p >> 8) & 0xFF); }
constexpr int Azul(Pixel p) { return static_cast<int>(p & 0xFF); }

// The desktop colour encoding (red in the lowest byte) to a pixel and back.
constexpr Pixel PixelFromColour(TColor c) {
  return Rgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
             static_cast<int>((c >> 16) & 0xFF));
}
constexpr TColor ColourFromPixel(Pixel p) {
  return static_cast<TColor>(Rojo(p)) | static_cast<TColor>(Verde(p)) << 8 |
         static_cast<TColor>(Azul(p)) << 16;
}

struct Rect {
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;

  constexpr int Right() const { return X + W; }   // one past the last column
  constexpr int Bottom() const { return Y + H; }  // one past the last row
  constexpr bool Empty() const { return W <= 0 || H <= 0; }
  constexpr bool Contains(int x, int y) const {
    return x >= X && x < Right() && y >= Y && y < Bottom();
  }
  constexpr Rect Intersect(const Rect& o) const {
    const int x0 = std::max(X, o.X), y0 = std::max(Y, o.Y);
    const int x1 = std::min(Right(), o.Right()), y1 = std::min(Bottom(), o.Bottom());
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{x0, y0, 0, 0};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vm
