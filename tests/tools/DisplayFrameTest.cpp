// Frame files have the display's size whatever the zoom made of the surface: a smaller surface
// is stretched pixel by pixel, one of the display's size is written as it is.
#include <gtest/gtest.h>

#include <QImage>

#include "Simulator.h"

namespace vm::sim {
namespace {

// Every pixel a different colour from its column and row.
QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
  }
  return image;
}

TEST(DisplayFrame, ASmallerSurfaceIsStretchedPixelByPixel) {
  const struct {
    int surfaceWidth, surfaceHeight, displayWidth;
  } cases[] = {
      {320, 240, 640},  // the double zoom
      {360, 240, 720},  // the double zoom in wide mode
      {160, 120, 640},
  };
  for (const auto& c : cases) {
    const QImage surface = Pattern(c.surfaceWidth, c.surfaceHeight);
    const QImage frame = DisplayFrame(surface, c.displayWidth, 480);
    ASSERT_EQ(frame.width(), c.displayWidth);
    ASSERT_EQ(frame.height(), 480);
    const int scale = c.displayWidth / c.surfaceWidth;
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < c.displayWidth; ++x) {
        wrong += frame.pixel(x, y) != surface.pixel(x / scale, y / scale);
      }
    }
    EXPECT_EQ(wrong, 0) << c.surfaceWidth << "x" << c.surfaceHeight;
  }
}

TEST(DisplayFrame, ASurfaceOfTheDisplaysSizeIsTheFrame) {
  const QImage surface = Pattern(640, 480);
  EXPECT_EQ(DisplayFrame(surface, 640, 480), surface);
}

}  // namespace
}  // namespace vm::sim
