// The flag writer's GIF files decode to exactly the pixels written, whatever the number of colours
// (table sizes 2 to 256, the code table restarting often or seldom) and however many data
// sub-blocks the picture needs.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <stdexcept>
#include <string>
#include <vector>

#include "skin/GifWriter.h"

namespace vm::contenido {
namespace {

// A picture using `colores` distinct colours (all of them once the picture has that many pixels),
// neighbours differing; `colores` must not be a multiple of 7.
std::vector<Pixel> Dibujo(int ancho, int alto, int colores) {
  std::vector<Pixel> pixels;
  for (int i = 0; i < ancho * alto; ++i) {
    const int c = (i * 7) % colores;
    pixels.push_back(Rgb(c & 0xFF, 40 + c / 256, (c * 37) & 0xFF));
  }
  return pixels;
}

TEST(GifWriter, DecodesToThePixelsWritten) {
  struct Caso {
    int ancho, alto, colores;
  };
  const Caso casos[] = {
      {1, 1, 1},      // the smallest table and code size
      {18, 12, 2},    // two literals between restarts
      {18, 12, 3},    // a table padded to four entries
      {18, 12, 9},    // sixteen entries
      {16, 16, 256},  // the largest table, nine-bit codes
      {200, 150, 5},  // many data sub-blocks
      {37, 3, 17},    // an odd width
  };
  for (const auto& c : casos) {
    const auto pixels = Dibujo(c.ancho, c.alto, c.colores);
    const std::string gif = CodificarGif(c.ancho, c.alto, pixels);
    QImage imagen;
    ASSERT_TRUE(
        imagen.loadFromData(QByteArray(gif.data(), static_cast<qsizetype>(gif.size())), "GIF"))
        << c.ancho << "x" << c.alto << " " << c.colores;
    ASSERT_EQ(imagen.width(), c.ancho);
    ASSERT_EQ(imagen.height(), c.alto);
    int distintos = 0;
    for (int y = 0; y < c.alto; ++y) {
      for (int x = 0; x < c.ancho; ++x) {
        if ((imagen.pixel(x, y) & 0xFFFFFF) !=
            (pixels[static_cast<std::size_t>(y * c.ancho + x)] & 0xFFFFFF))
          ++distintos;
      }
    }
    EXPECT_EQ(distintos, 0) << c.ancho << "x" << c.alto << " " << c.colores;
  }
}

TEST(GifWriter, RefusesWhatAGifCannotHold) {
  EXPECT_THROW(CodificarGif(16, 17, Dibujo(16, 17, 257)), std::invalid_argument);
  EXPECT_THROW(CodificarGif(4, 4, Dibujo(4, 3, 2)), std::invalid_argument);
  EXPECT_THROW(CodificarGif(0, 4, {}), std::invalid_argument);
  EXPECT_THROW(CodificarGif(70000, 1, Dibujo(70000, 1, 2)), std::invalid_argument);
}

}  // namespace
}  // namespace vm::contenido
