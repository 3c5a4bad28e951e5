/*
 * Tests for SmallWindow, driven through QTest and the widgets' own geometry. They cover its
 * frameless, on-top, black look, its opacity switch, dragging, and centring whenever it is shown.
 * The drag fixture shows, exposes and places a 200 x 100 window before each test. Each drag test
 * then measures moves against the position read back in inicio_.
 */
#include "view/SmallWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace vm {
namespace {

TEST(SmallWindow, IsFramelessBlackAndAboveTheOthers) {
  SmallWindow ventana;
  EXPECT_TRUE(ventana.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(ventana.palette().color(QPalette::Window), QColor(Qt::black));

  ventana.resize(80, 40);
  // The grab paints the widget offscreen, so the centre pixel (40, 20) of the 80 x 40 window shows
  // the painted background.
  const QImage img = ventana.grab().toImage();
  EXPECT_EQ(img.pixelColor(40, 20), QColor(Qt::black));
}

TEST(SmallWindow, TranslucentFlagSetsTheOpacity) {
  SmallWindow ventana;
  EXPECT_FALSE(ventana.IsTranslucent());
  EXPECT_DOUBLE_EQ(ventana.windowOpacity(), 1.0);
  ventana.SetTranslucent(true);
  EXPECT_TRUE(ventana.IsTranslucent());
  // The opacity is held in 256 steps, so 0.85 comes back only within one step of 1/255.
  EXPECT_NEAR(ventana.windowOpacity(), 0.85, 1.0 / 255);  // kept in 256 steps
  ventana.SetTranslucent(false);
  EXPECT_DOUBLE_EQ(ventana.windowOpacity(), 1.0);
}

class SmallWindowDrag : public testing::Test {
 protected:
  void SetUp() override {
    ventana_.resize(200, 100);
    ventana_.show();
    // The window is exposed before it is moved, and inicio_ is read back afterwards, so the
    // expected positions rest on where it actually is.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana_));
    ventana_.move(100, 100);
    inicio_ = ventana_.pos();
  }

  SmallWindow ventana_;
  QPoint inicio_;
};

TEST_F(SmallWindowDrag, BackgroundDragMovesByTheMouseDelta) {
  QTest::mousePress(&ventana_, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(&ventana_, QPoint(40, 30));
  // Press at (10, 10) and move to (40, 30): a delta of (30, 20).
  EXPECT_EQ(ventana_.pos(), inicio_ + QPoint(30, 20));
  // The window moved under the mouse: the next delta still counts from the press on screen.
  QTest::mouseMove(&ventana_, QPoint(50, 50));
  // The window already moved by (30, 20), so local (50, 50) is (80, 70) from the first place. Less
  // the press at (10, 10), the delta is (70, 60).
  EXPECT_EQ(ventana_.pos(), inicio_ + QPoint(70, 60));
  QTest::mouseRelease(&ventana_, Qt::LeftButton, {}, QPoint(50, 50));

  const QPoint soltada = ventana_.pos();
  // After the release a move without a button must leave the window where it was.
  QTest::mouseMove(&ventana_, QPoint(5, 5));
  EXPECT_EQ(ventana_.pos(), soltada);
}

TEST_F(SmallWindowDrag, RightButtonDoesNotDrag) {
  QTest::mousePress(&ventana_, Qt::RightButton, {}, QPoint(10, 10));
  QTest::mouseMove(&ventana_, QPoint(40, 30));
  QTest::mouseRelease(&ventana_, Qt::RightButton, {}, QPoint(40, 30));
  EXPECT_EQ(ventana_.pos(), inicio_);
}

TEST_F(SmallWindowDrag, PressOnAButtonClicksItWithoutDragging) {
  auto* boton = new QPushButton("OK", &ventana_);
  boton->setGeometry(10, 10, 80, 30);
  boton->show();
  QSignalSpy pulsado(boton, &QPushButton::clicked);

  // Points are in the button's coordinates; the button takes the press, so the window must not
  // follow.
  QTest::mousePress(boton, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(boton, QPoint(60, 25));
  QTest::mouseRelease(boton, Qt::LeftButton, {}, QPoint(60, 25));
  EXPECT_EQ(ventana_.pos(), inicio_);
  EXPECT_EQ(pulsado.count(), 1);  // the button kept the mouse: released on it, it clicked
}

// A label takes no mouse: pressing on a window's text drags it like its background.
TEST_F(SmallWindowDrag, PressOnALabelDrags) {
  auto* texto = new QLabel("Loading...", &ventana_);
  texto->setGeometry(10, 10, 120, 20);
  texto->show();
  QTest::mousePress(texto, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(texto, QPoint(25, 15));
  QTest::mouseRelease(texto, Qt::LeftButton, {}, QPoint(25, 15));
  // Points are in the label's coordinates, from (5, 5) to (25, 15): a delta of (20, 10).
  EXPECT_EQ(ventana_.pos(), inicio_ + QPoint(20, 10));
}

TEST(SmallWindow, ShowsCentredOnItsParentEachTime) {
  QWidget principal;
  principal.setGeometry(150, 120, 640, 480);
  principal.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));

  SmallWindow ventana(&principal);
  ventana.resize(201, 101);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  EXPECT_EQ(ventana.frameGeometry().center(), principal.frameGeometry().center());

  // Dragged away, hidden and shown again: back in the middle.
  ventana.move(0, 0);
  ventana.hide();
  ventana.show();
  EXPECT_EQ(ventana.frameGeometry().center(), principal.frameGeometry().center());
}

TEST(SmallWindow, WithoutParentShowsCentredOnTheScreen) {
  SmallWindow ventana;
  ventana.resize(200, 100);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  // The expected centre is that of the screen's available area, not of its full geometry.
  const QRect pantalla = ventana.screen()->availableGeometry();
  EXPECT_EQ(ventana.frameGeometry().center(), pantalla.center());
}

}  // namespace
}  // namespace vm
