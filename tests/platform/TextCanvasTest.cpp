/*
 * Draws and measures text on a Surface through TextCanvas, which reads single-byte text in a
 * chosen character set and renders it in a named font. The checks are coarse pixel counts and
 * width comparisons rather than exact glyph shapes.
 */
#include "platform/TextCanvas.h"

#include <gtest/gtest.h>

#include "TestImages.h"

namespace vm {
namespace {

// Counts pixels of one colour inside r; Right() and Bottom() are exclusive ends.
int Contar(const Surface& s, const Rect& r, Pixel color) {
  int n = 0;
  for (int y = r.Y; y < r.Bottom(); ++y) {
    for (int x = r.X; x < r.Right(); ++x) n += s.GetPixel(x, y) == color;
  }
  return n;
}

TEST(TextCanvas, DrawsTextIntoTheSurfaceWithinTheClip) {
  Surface superficie(200, 40);
  superficie.SetClip({0, 0, 100, 40});
  {
    // The canvas lives only in this block, so the pixel checks below run after it is destroyed.
    TextCanvas lienzo(superficie);
    lienzo.SetFont("DejaVu Sans", 12, true);
    lienzo.SetColor(test::kBlancoP);
    const std::string texto = "Espa\xF1ol STAGE CLEAR";
    // Wider than the 100-pixel clip, so the right half of the surface tests that the clip cuts it.
    EXPECT_GT(lienzo.TextWidth(texto), 100);
    EXPECT_GT(lienzo.TextHeight(texto), 10);
    lienzo.TextOut(2, 2, texto);
  }
  EXPECT_GT(Contar(superficie, {0, 0, 100, 40}, test::kBlancoP), 20);
  EXPECT_EQ(Contar(superficie, {100, 0, 100, 40}, test::kBlancoP), 0);
  // Every pixel of the top row, touched by the text or not, keeps 0xFF in its top byte.
  for (int x = 0; x < 200; ++x) EXPECT_EQ(superficie.GetPixel(x, 0) >> 24, 0xFFu);
}

TEST(TextCanvas, TextsOfALanguageCharacterSetMeasureAsTheirOwnLetters) {
  Surface superficie(10, 10);
  TextCanvas lienzo(superficie);
  lienzo.SetFont("DejaVu Sans", 12);
  // 0xDE is a capital thorn in the game's code page and a small yu in the Cyrillic one.
  const int latino = lienzo.TextWidth("\xDE\xDE\xDE\xDE");
  lienzo.SetCharset(204);
  const int cirilico = lienzo.TextWidth("\xDE\xDE\xDE\xDE");
  // Going back to charset 1 gives the first width again.
  lienzo.SetCharset(1);
  EXPECT_NE(latino, cirilico);
  EXPECT_EQ(lienzo.TextWidth("\xDE\xDE\xDE\xDE"), latino);
}

TEST(TextCanvas, WidthGrowsWithTheFontAndAccentedLettersCount) {
  Surface superficie(10, 10);
  TextCanvas lienzo(superficie);
  lienzo.SetFont("DejaVu Sans", 8);
  const int pequenyo = lienzo.TextWidth("Mapwright");
  lienzo.SetFont("DejaVu Sans", 20);
  EXPECT_GT(lienzo.TextWidth("Mapwright"), pequenyo * 2);
  EXPECT_GT(lienzo.TextWidth("\xD1"), 0);
  EXPECT_EQ(lienzo.TextWidth(""), 0);
}

TEST(TextCanvas, AnEmptySurfaceIsHarmless) {
  Surface vacia;
  TextCanvas lienzo(vacia);
  lienzo.TextOut(0, 0, "nothing");
  EXPECT_GT(lienzo.TextWidth("x"), 0);
}

}  // namespace
}  // namespace vm
