// Keyed pictures drawn in characters for the collision tests: '.' is the key colour, any other
// character an opaque colour of its own.
#pragma once

#include <string>
#include <vector>

#include "platform/Image.h"

namespace vm::test {

inline constexpr Pixel kClave = Rgb(255, 0, 255);

// The picture cut into frames of ancho x alto with `salto` separator pixels after each; the key
// is picked where the game picks it, the bottom-left pixel of the first frame.
inline void Dibujar(Image& imagen, const std::vector<std::string>& filas, int ancho = 0,
                    int alto = 0, int salto = 0) {
  std::vector<Pixel> pixels;
  for (const auto& fila : filas) {
    for (const char c : fila) pixels.push_back(c == '.' ? kClave : Rgb(c, 255 - c, 40));
  }
  imagen.SetPicture(static_cast<int>(filas.front().size()), static_cast<int>(filas.size()),
                    std::move(pixels));
  imagen.SetPatternWidth(ancho);
  imagen.SetPatternHeight(alto);
  imagen.SetSkipWidth(salto);
  imagen.SetSkipHeight(salto);
  imagen.PickTransparentColor();
  imagen.SetTransparent(true);
}

}  // namespace vm::test
