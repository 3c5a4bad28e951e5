/*
 * Checks how Surface draws image frames, pixel by pixel: each blend mode with its opacity, the
 * alpha blend on every channel, clipping at every edge, frames cut out between separators,
 * nearest-pixel stretching, and rotation. Blend cases draw a 1x1 image over a filled 3x3 surface,
 * so one pixel changes and its neighbours show nothing spilled. The clipping cases compare the
 * whole surface against Referencia, a plain per-pixel copy that honours the key and the clip.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestImages.h"
#include "platform/Surface.h"

namespace vm {
namespace {

using test::kMagenta;

// Source and destination colours for the blend cases; every channel differs, so a swapped or
// dropped channel shows.
constexpr Pixel kS = Rgb(200, 40, 10);
constexpr Pixel kD = Rgb(100, 50, 200);

TEST(SurfaceBlit, EachModeIsPixelExact) {
  struct Caso {
    BlendMode modo;
    int alpha;
    Pixel esperado;
  };
  // Alpha 128 worked: red (200*128 + 100*127) / 255 = 150.2, so 150; Add 128 adds
  // round(s*128/255), so red 100 + 100 = 200; Add 255 clamps red 200 + 100 at 255. Opacity above
  // 255 acts as 255 and below 0 as 0.
  const Caso casos[] = {
      {BlendMode::Normal, 255, kS},
      {BlendMode::Normal, 10, kS},  // plain drawing ignores the opacity
      {BlendMode::Alpha, 128, Rgb(150, 45, 105)},
      {BlendMode::Alpha, 255, kS},
      {BlendMode::Alpha, 300, kS},
      {BlendMode::Alpha, 0, kD},
      {BlendMode::Alpha, -5, kD},
      {BlendMode::Add, 255, Rgb(255, 90, 210)},
      {BlendMode::Add, 128, Rgb(200, 70, 205)},
      {BlendMode::Add, 0, kD},
      {BlendMode::Sub, 255, Rgb(0, 10, 190)},
      {BlendMode::Sub, 128, Rgb(0, 30, 195)},
      {BlendMode::ColorEffect, 255, Rgb(255, 40, 255)},
  };
  Image imagen;
  imagen.SetPicture(1, 1, {kS});
  imagen.SetTransparent(false);
  for (const auto& c : casos) {
    for (const bool estirado : {false, true}) {
      Surface superficie(3, 3);
      superficie.Fill(kD);
      if (estirado) {
        // Stretched to a 2x1 rectangle the single pixel fills both (1, 1) and (2, 1).
        superficie.StretchDraw(imagen, 0, {1, 1, 2, 1}, c.modo, c.alpha, kMagenta);
        EXPECT_EQ(superficie.GetPixel(2, 1), c.esperado);
      } else {
        superficie.Draw(imagen, 0, 1, 1, c.modo, c.alpha, kMagenta);
      }
      EXPECT_EQ(superficie.GetPixel(1, 1), c.esperado)
          << static_cast<int>(c.modo) << " alpha " << c.alpha << (estirado ? " stretched" : "");
      // The neighbours left and below keep the destination colour, so nothing spilled outside the
      // drawn rectangle.
      EXPECT_EQ(superficie.GetPixel(0, 1), kD);
      EXPECT_EQ(superficie.GetPixel(1, 2), kD);
    }
  }
}

TEST(SurfaceBlit, BlendArithmeticHoldsForEveryChannelValue) {
  // Against the plain formula: round((s * a + d * (255 - a)) / 255).
  Image imagen;
  // Opacities 0 and 255 are covered by the mode cases; s runs 0, 17, ..., 255. Example: a = 128, s
  // = 255 gives d = 170 and red round((32640 + 21590) / 255) = round(212.67) = 213.
  for (int a : {1, 77, 128, 254}) {
    for (int s = 0; s < 256; s += 17) {
      imagen.SetPicture(1, 1, {Rgb(s, 255 - s, s / 2)});
      imagen.SetTransparent(false);
      Surface superficie(1, 1);
      const int d = 255 - s / 3;
      superficie.Fill(Rgb(d, d, d));
      superficie.Draw(imagen, 0, 0, 0, BlendMode::Alpha, a);
      const auto esperado = [&](int canal) {
        return static_cast<int>(std::lround((canal * a + d * (255 - a)) / 255.0));
      };
      const Pixel p = superficie.GetPixel(0, 0);
      EXPECT_EQ(Rojo(p), esperado(s)) << s << " " << a;
      EXPECT_EQ(Verde(p), esperado(255 - s));
      EXPECT_EQ(Azul(p), esperado(s / 2));
    }
  }
}

// The reference result of drawing a frame at (x, y): every frame pixel inside the clip that is
// not the key.
Surface Referencia(const Image& imagen, int frame, int x, int y, const Rect& clip, Pixel fondo,
                   int ancho, int alto) {
  // Starts from the background and copies frame pixels one by one: keyed pixels are skipped only
  // when the image is transparent, and each copy is kept only if the clip contains its
  // destination.
  Surface s(ancho, alto);
  s.Fill(fondo);
  const Rect marco = imagen.PatternRect(frame);
  for (int fy = 0; fy < marco.H; ++fy) {
    for (int fx = 0; fx < marco.W; ++fx) {
      const Pixel p = imagen.GetPixel(marco.X + fx, marco.Y + fy);
      if (imagen.Transparent() && p == imagen.TransparentColor()) continue;
      if (clip.Contains(x + fx, y + fy)) s.SetPixel(x + fx, y + fy, p);
    }
  }
  return s;
}

TEST(SurfaceBlit, ClippingAtEveryEdgeAndKeyedPixels) {
  Image imagen;
  test::Pintar(imagen,
               {"RRGK",  //
                "RKGB",  //
                "KBBB",  //
                "GGKR"},
               {{'R', test::kRojo}, {'G', test::kVerde}, {'B', test::kAzul}, {'K', kMagenta}});
  imagen.SetTransparentColor(kMagenta);
  // The last clip is empty, so nothing at all may be drawn with it.
  const Rect clips[] = {{0, 0, 6, 5}, {1, 1, 3, 2}, {2, 0, 1, 5}, {0, 0, 0, 0}};
  // Positions such as (6, 0), (0, 5) and (-4, 0) put the whole 4x4 frame off the 6x5 surface; (-3,
  // -3) leaves just its corner pixel on it.
  const std::pair<int, int> posiciones[] = {{1, 1}, {-2, 1}, {-3, -3}, {4, 2}, {3, 3},  {0, -2},
                                            {2, 3}, {-4, 0}, {6, 0},   {0, 5}, {-1, -1}};
  for (const bool transparente : {true, false}) {
    imagen.SetTransparent(transparente);
    for (const auto& clip : clips) {
      for (const auto& [x, y] : posiciones) {
        Surface superficie(6, 5);
        superficie.Fill(test::kNegro);
        superficie.SetClip(clip);
        superficie.Draw(imagen, 0, x, y);
        // The reference takes the clip the surface holds, not the one asked for, because SetClip
        // cuts the rectangle to the surface.
        const Surface esperado = Referencia(imagen, 0, x, y, superficie.Clip(), test::kNegro, 6, 5);
        for (int py = 0; py < 5; ++py) {
          for (int px = 0; px < 6; ++px) {
            ASSERT_EQ(superficie.GetPixel(px, py), esperado.GetPixel(px, py))
                << "at " << x << "," << y << " pixel " << px << "," << py << " clip " << clip.X
                << "," << clip.Y << "," << clip.W << "," << clip.H << " transparent "
                << transparente;
          }
        }
      }
    }
  }
}

TEST(SurfaceBlit, FramesWithSeparatorsAreCutOutRight) {
  // Three 2x2 frames in a row with a one-pixel separator column and row after each frame.
  Image imagen;
  test::Pintar(imagen,
               {"RR|GG|BB|",  //
                "RR|GG|BB|",  //
                "---------"},
               {{'R', test::kRojo},
                {'G', test::kVerde},
                {'B', test::kAzul},
                {'|', kMagenta},
                {'-', kMagenta}});
  // With 2-pixel frames and 1-pixel skips, frame f starts at column 3f, so frames 0, 1 and 2 start
  // at 0, 3 and 6 with the magenta separators between them.
  imagen.SetPatternWidth(2);
  imagen.SetPatternHeight(2);
  imagen.SetSkipWidth(1);
  imagen.SetSkipHeight(1);
  // Not transparent, so a cut that took in a separator would show magenta.
  imagen.SetTransparent(false);
  const Pixel colores[] = {test::kRojo, test::kVerde, test::kAzul};
  for (int f = 0; f < 3; ++f) {
    Surface superficie(2, 2);
    superficie.Draw(imagen, f, 0, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(superficie.GetPixel(i % 2, i / 2), colores[f]) << f;
  }
  Surface fuera(2, 2);
  fuera.Draw(imagen, 3, 0, 0);  // no such frame: nothing drawn
  fuera.Draw(imagen, -1, 0, 0);
  EXPECT_EQ(fuera.GetPixel(0, 0), test::kNegro);
}

TEST(SurfaceBlit, StretchTakesTheNearestPixel) {
  Image imagen;
  test::Pintar(imagen, {"RG", "BK"},
               {{'R', test::kRojo}, {'G', test::kVerde}, {'B', test::kAzul}, {'K', kMagenta}});
  imagen.SetTransparentColor(kMagenta);
  Surface superficie(5, 5);
  // Doubling the 2x2 frame gives each source pixel a 2x2 block from (1, 1); the keyed bottom-right
  // pixel leaves (3..4, 3..4) untouched.
  superficie.StretchDraw(imagen, 0, {1, 1, 4, 4});
  const char* esperado[] = {".....", ".RRGG", ".RRGG", ".BB..", ".BB.."};
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      const char c = esperado[y][x];
      const Pixel p = c == 'R'   ? test::kRojo
                      : c == 'G' ? test::kVerde
                      : c == 'B' ? test::kAzul
                                 : test::kNegro;
      EXPECT_EQ(superficie.GetPixel(x, y), p) << x << "," << y;
    }
  }
  // Shrunk to one pixel: the pixel nearest the centre of the frame.
  Surface uno(1, 1);
  uno.StretchDraw(imagen, 0, {0, 0, 1, 1});
  EXPECT_EQ(uno.GetPixel(0, 0), test::kNegro);  // (1, 1) is the key
}

TEST(SurfaceBlit, RotationTurnsClockwiseAboutTheCentre) {
  Image imagen;
  test::Pintar(imagen, {"RGB"}, {{'R', test::kRojo}, {'G', test::kVerde}, {'B', test::kAzul}});
  imagen.SetTransparent(false);
  struct Caso {
    int angulo;
    std::vector<std::pair<int, int>> rojo;  // where R, G and B land around the centre (3, 3)
    std::vector<std::pair<int, int>> azul;
  };
  const Caso casos[] = {{0, {{2, 3}}, {{4, 3}}},
                        {64, {{3, 2}}, {{3, 4}}},  // a quarter turn clockwise: R above, B below
                        {128, {{4, 3}}, {{2, 3}}},
                        {192, {{3, 4}}, {{3, 2}}},
                        {256 + 64, {{3, 2}}, {{3, 4}}}};
  for (const auto& c : casos) {
    Surface superficie(7, 7);
    // The centre (3.5, 3.5) is the middle of pixel (3, 3); angles are in 256ths of a turn, so 64
    // is a quarter turn and 256 + 64 wraps back to 64.
    superficie.DrawRotate(imagen, 0, 3.5, 3.5, 3, 1, c.angulo);
    EXPECT_EQ(superficie.GetPixel(3, 3), test::kVerde) << c.angulo;
    for (auto [x, y] : c.rojo) EXPECT_EQ(superficie.GetPixel(x, y), test::kRojo) << c.angulo;
    for (auto [x, y] : c.azul) EXPECT_EQ(superficie.GetPixel(x, y), test::kAzul) << c.angulo;
    int pintados = 0;
    // Exactly three painted pixels means the turn neither leaves gaps nor doubles pixels.
    for (int i = 0; i < 49; ++i) pintados += superficie.GetPixel(i % 7, i / 7) != test::kNegro;
    EXPECT_EQ(pintados, 3) << c.angulo;
  }
}

TEST(SurfaceBlit, RotationKeepsTheCentreAtEveryAngle) {
  // A square with one marked corner: whatever the angle, the drawn pixels stay centred.
  Image imagen;
  std::vector<Pixel> pixels(16 * 16, test::kVerde);
  pixels[0] = test::kRojo;
  imagen.SetPicture(16, 16, pixels);
  imagen.SetTransparent(false);
  for (int angulo = 0; angulo < 256; angulo += 8) {
    Surface superficie(64, 64);
    // Drawn at Alpha 200 over black, every covered pixel still differs from black, so the count
    // below finds all of them.
    superficie.DrawRotate(imagen, 0, 30, 34, 16, 16, angulo, BlendMode::Alpha, 200);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (superficie.GetPixel(x, y) != test::kNegro) {
          sx += x + 0.5;
          sy += y + 0.5;
          ++n;
        }
      }
    }
    // More than 200 surface pixels must be painted, and the mean of their pixel centres must stay
    // within 0.6 of (30, 34) at each of the 32 angles.
    ASSERT_GT(n, 200) << angulo;
    EXPECT_NEAR(sx / n, 30, 0.6) << angulo;
    EXPECT_NEAR(sy / n, 34, 0.6) << angulo;
  }
}

}  // namespace
}  // namespace vm
