/*
 * Checks that a bitmap font draws each character of its alphabet with the frame at the same
 * position in a glyph image. A character missing from the alphabet leaves a blank gap one glyph
 * wide. It also checks text blended at a given alpha, and that a font with no image draws and
 * measures nothing.
 */
#include "platform/BitmapFont.h"

#include <gtest/gtest.h>

#include "TestImages.h"

namespace vm {
namespace {

// Glyph i is a 2x1 frame whose colour encodes i; the glyph image has four frames per row.
void Glifos(Image& imagen, int cuenta) {
  std::vector<Pixel> pixels(static_cast<std::size_t>(8 * ((cuenta + 3) / 4)), test::kMagenta);
  for (int i = 0; i < cuenta; ++i) {
    // Four 2-pixel glyphs fill each 8-pixel row, so glyph 5 sits in row 1, column 1: base = 8 + 2
    // = 10.
    const std::size_t base = static_cast<std::size_t>((i / 4) * 8 + (i % 4) * 2);
    pixels[base] = Rgb(i, 100, 0);
    pixels[base + 1] = test::kMagenta;
  }
  imagen.SetPicture(8, (cuenta + 3) / 4, pixels);
  imagen.SetPatternWidth(2);
  imagen.SetPatternHeight(1);
  imagen.SetTransparentColor(test::kMagenta);
}

TEST(BitmapFont, EachCharacterDrawsItsGlyph) {
  const std::string alfabeto =
      "^ -0123456789:=.@ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz,\xBF?+\xA1!";
  Image glifos("Fonts");
  Glifos(glifos, static_cast<int>(alfabeto.size()));
  BitmapFont fuente(&glifos, alfabeto);
  struct Caso {
    char c;
    int glifo;
  };
  // 'A' comes after 17 symbols and digits, so its index is 17; characters not in the alphabet give
  // -1.
  const Caso casos[] = {{'^', 0},     {' ', 1},  {'0', 3},  {'A', 17},   {'a', 44},
                        {'\xBF', 71}, {'!', 75}, {'#', -1}, {'\xF1', -1}};
  for (const auto& c : casos) EXPECT_EQ(fuente.GlyphIndex(c.c), c.glifo) << c.c;

  Surface superficie(12, 2);
  fuente.TextOut(superficie, 1, 1, "A#0?");
  EXPECT_EQ(superficie.GetPixel(1, 1), Rgb(17, 100, 0));
  EXPECT_EQ(superficie.GetPixel(2, 1), test::kNegro);  // keyed half of the glyph
  EXPECT_EQ(superficie.GetPixel(3, 1), test::kNegro);  // '#' is not in the alphabet: a gap
  EXPECT_EQ(superficie.GetPixel(5, 1), Rgb(3, 100, 0));
  // '?' is alphabet position 72, drawn at x = 7 after three 2-pixel advances.
  EXPECT_EQ(superficie.GetPixel(7, 1), Rgb(72, 100, 0));
  EXPECT_EQ(superficie.GetPixel(1, 0), test::kNegro);
  EXPECT_EQ(fuente.TextWidth("A#0?"), 8);
}

TEST(BitmapFont, BlendedTextAndNoImage) {
  Image glifos("Fonts");
  Glifos(glifos, 4);
  BitmapFont fuente(&glifos, "ABCD");
  Surface superficie(4, 1);
  superficie.Fill(Rgb(0, 0, 200));
  fuente.TextOut(superficie, 0, 0, "D", 128);
  // At alpha 128, about half of each channel comes from the glyph and half from the background:
  // 200 blue becomes 100, 100 green becomes 50.
  EXPECT_EQ(superficie.GetPixel(0, 0), Rgb(2, 50, 100));
  BitmapFont vacia;
  vacia.TextOut(superficie, 0, 0, "ABC");
  EXPECT_EQ(vacia.TextWidth("ABC"), 0);
}

}  // namespace
}  // namespace vm
