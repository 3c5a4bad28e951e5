/*
 * Draws filled and outlined rectangles, lines and hatching onto small surfaces and compares them,
 * through Dibujo, as rows where '#' is the drawing colour kC and '.' anything else. It also checks
 * the clip rules: a clip is cut to the surface, drawing outside the clip or the surface is
 * ignored, and resizing clears the pixels and resets the clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestImages.h"
#include "platform/Surface.h"

namespace vm {
namespace {

// The surface as rows of '#' (the colour) and '.' (anything else).
std::vector<std::string> Dibujo(const Surface& s, Pixel color) {
  std::vector<std::string> filas;
  for (int y = 0; y < s.Height(); ++y) {
    std::string fila;
    for (int x = 0; x < s.Width(); ++x) fila += s.GetPixel(x, y) == color ? '#' : '.';
    filas.push_back(fila);
  }
  return filas;
}

using Filas = std::vector<std::string>;
constexpr Pixel kC = test::kBlancoP;

TEST(SurfaceShapes, FillFrameAndClip) {
  Surface s(6, 4);
  // The rectangle spans -2..1 on both axes, so only its 2x2 corner inside the surface is filled.
  s.FillRect({-2, -2, 4, 4}, kC);
  EXPECT_EQ(Dibujo(s, kC), (Filas{"##....", "##....", "......", "......"}));
  s.Fill(test::kNegro);
  s.SetClip({1, 1, 10, 10});  // cut to the surface
  EXPECT_EQ(s.Clip(), (Rect{1, 1, 5, 3}));
  // Inside the clip, columns 1..5 and rows 1..3, only the right column and bottom row of the
  // full-surface outline remain.
  s.FrameRect({0, 0, 6, 4}, kC);
  EXPECT_EQ(Dibujo(s, kC), (Filas{"......", ".....#", ".....#", ".#####"}));
  s.ResetClip();
  s.SetPixel(0, 0, kC);
  s.SetPixel(6, 0, kC);  // outside: ignored
  EXPECT_EQ(s.GetPixel(0, 0), kC);
  EXPECT_EQ(s.GetPixel(-1, 0), 0u);
}

TEST(SurfaceShapes, LinesIncludeBothEnds) {
  struct Caso {
    int x0, y0, x1, y1;
    Filas esperado;
  };
  const Caso casos[] = {
      {0, 0, 4, 0, {"#####", ".....", "....."}},  {4, 2, 0, 0, {"##...", "..##.", "....#"}},
      {1, 2, 1, 0, {".#...", ".#...", ".#..."}},  {2, 1, 2, 1, {".....", "..#..", "....."}},
      {-3, 1, 8, 1, {".....", "#####", "....."}},  // clipped, not wrapped
  };
  for (const auto& c : casos) {
    Surface s(5, 3);
    s.Line(c.x0, c.y0, c.x1, c.y1, kC);
    EXPECT_EQ(Dibujo(s, kC), c.esperado) << c.x0 << "," << c.y0 << "->" << c.x1 << "," << c.y1;
  }
}

TEST(SurfaceShapes, HatchIsDiagonalAndStaysInside) {
  Surface s(8, 5);
  // Pixels are set where (x - 1) + (y - 1) is a multiple of 3, counted from the rectangle's
  // corner: row 1 gets x = 1 and 4, row 2 x = 3 and 6, row 3 x = 2 and 5.
  s.HatchRect({1, 1, 6, 3}, kC, 3);
  EXPECT_EQ(Dibujo(s, kC), (Filas{"........", ".#..#...", "...#..#.", "..#..#..", "........"}));
  // The pattern belongs to the rectangle: clipping does not shift it.
  Surface t(8, 5);
  t.SetClip({3, 0, 8, 5});
  t.HatchRect({1, 1, 6, 3}, kC, 3);
  EXPECT_EQ(Dibujo(t, kC), (Filas{"........", "....#...", "...#..#.", ".....#..", "........"}));
}

TEST(SurfaceShapes, ResizingClearsAndResetsTheClip) {
  Surface s(4, 4);
  s.Fill(kC);
  s.SetClip({1, 1, 1, 1});
  s.SetSize(3, 2);
  EXPECT_EQ(s.Width(), 3);
  EXPECT_EQ(s.Height(), 2);
  EXPECT_EQ(s.Clip(), (Rect{0, 0, 3, 2}));
  EXPECT_EQ(s.GetPixel(2, 1), test::kNegro);
  // A negative width is held at 0, and filling a zero-sized surface must not fail.
  s.SetSize(-1, 5);
  EXPECT_EQ(s.Width(), 0);
  s.Fill(kC);  // nothing to fill, nothing breaks
}

}  // namespace
}  // namespace vm
