#include "view/SurfaceView.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/Surface.h"

namespace vm {
namespace {

// What the widget put on screen, read back through the same painting path a window uses.
QImage Pantalla(SurfaceView& vista) {
  return vista.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(SurfaceView, LetterBoxesTheSurfaceInTheWidget) {
  struct Caso {
    int sw, sh, w, h;
    QRect esperado;
  };
  const Caso casos[] = {
      {320, 240, 640, 480, QRect(0, 0, 640, 480)},     // exact fit, scale 2
      {320, 240, 1000, 480, QRect(180, 0, 640, 480)},  // wide widget: bars left and right
      {320, 240, 640, 1000, QRect(0, 260, 640, 480)},  // tall widget: bars above and below
      {720, 480, 640, 480, QRect(0, 26, 640, 427)},    // wide surface, 426.67 rows rounded
      {640, 480, 320, 100, QRect(93, 0, 133, 100)},    // shrunk below the surface's size
      {3, 2, 7, 7, QRect(0, 1, 7, 5)},                 // odd spare row goes below
      {2, 2, 5, 3, QRect(1, 0, 3, 3)},                 // odd spare column goes right
      {320, 240, 641, 481, QRect(0, 0, 641, 481)},     // almost exact: no one-pixel bar
      {0, 0, 640, 480, QRect()},                       // surface without pixels
  };
  for (const auto& c : casos) {
    Surface superficie(c.sw, c.sh);
    SurfaceView vista;
    vista.resize(c.w, c.h);
    vista.SetSurface(&superficie);
    EXPECT_EQ(vista.TargetRect(), c.esperado) << c.sw << "x" << c.sh << " in " << c.w << "x" << c.h;
  }
}

TEST(SurfaceView, StretchesWithoutSmoothing) {
  Surface tablero(2, 2);
  tablero.SetPixel(0, 0, Rgb(255, 0, 0));
  tablero.SetPixel(1, 0, Rgb(0, 255, 0));
  tablero.SetPixel(0, 1, Rgb(0, 0, 255));
  tablero.SetPixel(1, 1, Rgb(255, 255, 255));
  SurfaceView vista;
  vista.resize(200, 200);
  vista.SetSurface(&tablero);

  const QImage img = Pantalla(vista);
  // The pixels on both sides of the seams are where smoothing would blend the colours.
  for (int y : {0, 99, 100, 199}) {
    for (int x : {0, 99, 100, 199}) {
      EXPECT_EQ(img.pixel(x, y), tablero.GetPixel(x / 100, y / 100)) << x << "," << y;
    }
  }
}

// Every widget pixel shows the surface pixel that ToSurface names, or black in the bars, at
// scales that are not whole numbers too: the mouse and the picture never disagree.
TEST(SurfaceView, DrawsWhatTheMappingSays) {
  Surface superficie(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) superficie.SetPixel(x, y, Rgb(40 * x + 30, 70 * y + 30, 90));
  }
  const QSize tamanyos[] = {{17, 11}, {13, 29}, {640, 480}, {5, 3}, {4, 2}};
  for (const QSize& t : tamanyos) {
    SurfaceView vista;
    vista.resize(t);
    vista.SetSurface(&superficie);
    const QImage img = Pantalla(vista);
    const QRect destino = vista.TargetRect();
    int fallos = 0;
    for (int y = 0; y < t.height(); ++y) {
      for (int x = 0; x < t.width(); ++x) {
        const QPoint s = vista.ToSurface({x, y});
        const Pixel esperado =
            destino.contains(x, y) ? superficie.GetPixel(s.x(), s.y()) : Rgb(0, 0, 0);
        if (img.pixel(x, y) != esperado && fallos++ < 5) {
          ADD_FAILURE() << t.width() << "x" << t.height() << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(SurfaceView, MapsPointsBothWaysIncludingTheBars) {
  Surface superficie(320, 240);
  SurfaceView vista;
  vista.resize(1000, 480);  // the picture is (180, 0, 640, 480), two widget pixels per pixel
  vista.SetSurface(&superficie);

  struct Caso {
    QPoint widget, surface;
  };
  const Caso casos[] = {
      {{180, 0}, {0, 0}},       {{181, 1}, {0, 0}},   {{182, 2}, {1, 1}},
      {{819, 479}, {319, 239}}, {{179, 10}, {-1, 5}},  // left bar: just left of the picture
      {{820, 0}, {320, 0}},                            // right bar: just past the last column
      {{0, 0}, {-90, 0}},                              // far into the left bar
  };
  for (const auto& c : casos) {
    EXPECT_EQ(vista.ToSurface(c.widget), c.surface) << c.widget.x() << "," << c.widget.y();
  }
  EXPECT_EQ(vista.ToWidget({0, 0}), QPoint(180, 0));
  EXPECT_EQ(vista.ToWidget({319, 239}), QPoint(818, 478));
  EXPECT_EQ(vista.ToWidget({-1, 5}), QPoint(178, 10));
  EXPECT_EQ(vista.ToWidget({320, 240}), QPoint(820, 480));  // just past the picture's corner
}

TEST(SurfaceView, EveryPixelMapsBackToItselfAtUnevenScales) {
  Surface superficie(320, 240);
  SurfaceView vista;
  vista.SetSurface(&superficie);
  for (const QSize& t : {QSize(500, 400), QSize(977, 601), QSize(320, 240)}) {
    vista.resize(t);
    for (int y = -2; y < 242; y += 7) {
      for (int x = -2; x < 322; ++x) {
        ASSERT_EQ(vista.ToSurface(vista.ToWidget({x, y})), QPoint(x, y))
            << t.width() << "x" << t.height() << " at " << x << "," << y;
      }
    }
  }
}

TEST(SurfaceView, FollowsTheSurfaceWhenItChangesSize) {
  Surface superficie(320, 240);
  superficie.Fill(Rgb(255, 0, 0));
  SurfaceView vista;
  vista.resize(640, 480);
  vista.SetSurface(&superficie);
  EXPECT_EQ(Pantalla(vista).pixel(320, 5), Rgb(255, 0, 0));

  // The zoom resizes the surface between two frames; the next frame letter-boxes the new size.
  superficie.SetSize(640, 240);
  superficie.Fill(Rgb(0, 255, 0));
  EXPECT_EQ(vista.TargetRect(), QRect(0, 120, 640, 240));
  const QImage img = Pantalla(vista);
  EXPECT_EQ(img.pixel(320, 5), Rgb(0, 0, 0));
  EXPECT_EQ(img.pixel(320, 240), Rgb(0, 255, 0));
}

TEST(SurfaceView, WithoutSurfaceDrawsBlackAndMapsNowhere) {
  Surface vacia;
  for (Surface* superficie : {static_cast<Surface*>(nullptr), &vacia}) {
    SurfaceView vista;
    vista.resize(64, 48);
    vista.SetSurface(superficie);
    EXPECT_TRUE(vista.TargetRect().isEmpty());
    EXPECT_EQ(vista.ToSurface({10, 10}), QPoint(-1, -1));
    const QImage img = Pantalla(vista);
    int noNegros = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) noNegros += img.pixel(x, y) != Rgb(0, 0, 0);
    }
    EXPECT_EQ(noNegros, 0);
  }
}

}  // namespace
}  // namespace vm
