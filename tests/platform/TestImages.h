// Small pictures built in code for the drawing tests.
#pragma once

#include <string>
#include <vector>

#include "platform/Image.h"

namespace vm::test {

// A picture from rows of characters, each character a colour from the legend.
inline void Pintar(Image& imagen, const std::vector<std::string>& filas,
                   const std::vector<std::pair<char, Pixel>>& leyenda) {
  const int ancho = static_cast<int>(filas.front().size());
  const int alto = static_cast<int>(filas.size());
  std::vector<Pixel> pixels;
  for (const auto& fila : filas) {
    for (const char c : fila) {
      Pixel p = 0;
      for (const auto& [letra, color] : leyenda) {
        if (letra == c) p = color;
      }
      pixels.push_back(p);
    }
  }
  imagen.SetPicture(ancho, alto, std::move(pixels));
}

inline constexpr Pixel kNegro = Rgb(0, 0, 0);
inline constexpr Pixel kMagenta = Rgb(255, 0, 255);
inline constexpr Pixel kRojo = Rgb(200, 40, 10);
inline constexpr Pixel kVerde = Rgb(0, 180, 60);
inline constexpr Pixel kAzul = Rgb(20, 30, 250);
inline constexpr Pixel kBlancoP = Rgb(255, 255, 255);

}  // namespace vm::test
