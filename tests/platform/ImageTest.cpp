/*
 * Checks how frame size and separators split a picture into frames, and where the transparent
 * colour is taken from. It also covers loading BMP, PNG and GIF with the old picture kept on
 * failure, copying with Assign, and drawing after a key change. Each frame counts its size plus
 * one separator, so a row holds as many whole steps as fit: 51 / (16 + 1) = 3 frames across.
 */
#include "platform/Image.h"
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <QImage>

#include "../support/TempFolder.h"
#include "TestImages.h"

namespace vm {
namespace {

TEST(Image, FrameLayoutWithSeparators) {
  struct Caso {
    int ancho, alto, patronAncho, patronAlto, salto;
    int porFila, cuenta;
    Rect marco2;
  };
  const Caso casos[] = {
      {64, 32, 16, 16, 0, 4, 8, {32, 0, 16, 16}},
      {68, 34, 16, 16, 1, 4, 8, {34, 0, 16, 16}},  // 4 x (16 + 1) across
      {51, 34, 16, 16, 1, 3, 6, {34, 0, 16, 16}},
      {20, 40, 10, 10, 0, 2, 8, {0, 10, 10, 10}},  // frame 2 starts the second row
      {30, 30, 0, 0, 0, 1, 1, {}},                 // no frame size: one frame, the whole picture
      {15, 15, 16, 16, 0, 0, 0, {}},               // smaller than a frame: no frames
  };
  for (const auto& c : casos) {
    Image imagen;
    imagen.SetPicture(c.ancho, c.alto,
                      std::vector<Pixel>(static_cast<std::size_t>(c.ancho) * c.alto));
    imagen.SetPatternWidth(c.patronAncho);
    imagen.SetPatternHeight(c.patronAlto);
    imagen.SetSkipWidth(c.salto);
    imagen.SetSkipHeight(c.salto);
    EXPECT_EQ(imagen.PatternsPerRow(), c.porFila) << c.ancho << "x" << c.alto;
    EXPECT_EQ(imagen.PatternCount(), c.cuenta) << c.ancho << "x" << c.alto;
    // Frame 2 out of range, as in the last two cases, gives an empty Rect.
    EXPECT_EQ(imagen.PatternRect(2), c.marco2) << c.ancho << "x" << c.alto;
  }
}

TEST(Image, TransparentColourIsTheBottomLeftPixelOfTheFirstFrame) {
  Image imagen;
  // The first 2x3 frame covers columns 0-1 of rows 0-2, so its bottom-left pixel is the 'B' at (0,
  // 2).
  test::Pintar(imagen, {"RGRG", "RGRG", "BGRG", "RGRG"},
               {{'R', test::kRojo}, {'G', test::kVerde}, {'B', test::kAzul}});
  imagen.SetPatternWidth(2);
  imagen.SetPatternHeight(3);
  imagen.PickTransparentColor();
  EXPECT_EQ(imagen.TransparentColor(), test::kAzul);
  // With height 0 the frame spans all four rows, so the bottom-left pixel is the 'R' at (0, 3).
  imagen.SetPatternHeight(0);  // whole picture: the last row
  imagen.PickTransparentColor();
  EXPECT_EQ(imagen.TransparentColor(), test::kRojo);
}

TEST(Image, LoadsBmpPngAndGifAndKeepsThePictureOnFailure) {
  test::TempFolder t;
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(QColor(10, 20, 30));
  picture.setPixel(2, 1, qRgb(250, 0, 5));
  // Qt writes no GIF: this one is made by hand, the same 3x2 picture in two colours.
  const std::string gif(
      "\x47\x49\x46\x38\x39\x61\x03\x00\x02\x00\x80\x00\x00\x0a\x14\x1e\xfa\x00\x05\x2c\x00"
      "\x00\x00\x00\x03\x00\x02\x00\x00\x02\x04\x04\x00\x10\x05\x00\x3b",
      37);
  // Named with an upper-case extension, like the p.BMP and p.PNG files Qt writes below.
  t.Write("p.GIF", gif);
  for (const char* formato : {"BMP", "PNG", "GIF"}) {
    const std::string ruta = t / (std::string("p.") + formato);
    if (std::string(formato) != "GIF") {
      ASSERT_TRUE(picture.save(QString::fromStdString(ruta), formato));
    }
    Image imagen;
    ASSERT_TRUE(imagen.LoadFromFile(ruta)) << formato;
    EXPECT_EQ(imagen.Width(), 3);
    EXPECT_EQ(imagen.Height(), 2);
    EXPECT_EQ(imagen.GetPixel(0, 0), Rgb(10, 20, 30)) << formato;
    EXPECT_EQ(imagen.GetPixel(2, 1), Rgb(250, 0, 5)) << formato;
  }
  Image imagen;
  ASSERT_TRUE(imagen.LoadFromFile(t / "p.PNG"));
  EXPECT_FALSE(imagen.LoadFromFile(t / "missing.bmp"));
  EXPECT_FALSE(imagen.LoadFromFile(t.Write("broken.bmp", "BM not really")));
  EXPECT_FALSE(imagen.LoadFromFile(t.Path()));
  // None of the three failed loads, including the folder path, replaced the picture loaded before
  // them.
  EXPECT_EQ(imagen.Width(), 3);  // the earlier picture stays
}

TEST(Image, AssignCopiesEverythingButTheName) {
  Image a("Origen");
  test::Pintar(a, {"RG", "BR"}, {{'R', test::kRojo}, {'G', test::kVerde}, {'B', test::kAzul}});
  a.SetPatternWidth(1);
  a.SetSkipHeight(1);
  a.SetTransparentColor(test::kAzul);
  a.SetTransparent(false);
  Image b("Copia");
  b.Assign(a);
  // Assign takes pixels and settings but keeps the target's own name.
  EXPECT_EQ(b.Name(), "Copia");
  EXPECT_EQ(b.GetPixel(0, 1), test::kAzul);
  EXPECT_EQ(b.PatternWidth(), 1);
  EXPECT_EQ(b.SkipHeight(), 1);
  EXPECT_EQ(b.TransparentColor(), test::kAzul);
  EXPECT_FALSE(b.Transparent());
}

TEST(Image, ChangingTheKeyRedrawsWithTheNewRuns) {
  Image imagen;
  test::Pintar(imagen, {"RG"}, {{'R', test::kRojo}, {'G', test::kVerde}});
  imagen.SetTransparentColor(test::kRojo);
  Surface s(2, 1);
  s.Draw(imagen, 0, 0, 0);
  EXPECT_EQ(s.GetPixel(0, 0), test::kNegro);
  imagen.SetTransparentColor(test::kVerde);
  s.Fill(test::kNegro);
  s.Draw(imagen, 0, 0, 0);
  // Had the old key stayed in use, pixel 0 would still be black and pixel 1 green.
  EXPECT_EQ(s.GetPixel(0, 0), test::kRojo);
  EXPECT_EQ(s.GetPixel(1, 0), test::kNegro);
}

}  // namespace
}  // namespace vm
