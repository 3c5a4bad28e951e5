#include "platform/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "TestImages.h"
#include "platform/PixelFloor.h"
#include "platform/SpriteEngine.h"

namespace vm {
namespace {

TEST(ImageSprite, AnimationStep) {
  struct Caso {
    double pos, velocidad;
    bool bucle;
    int ms;
    double esperado, velocidadDespues;
  };
  const Caso casos[] = {
      {0, 0.01, true, 150, 1.5, 0.01},
      {3.5, 0.01, true, 100, 0.5, 0.01},    // wraps within 4 frames
      {0.5, -0.01, true, 100, 3.5, -0.01},  // backwards wraps too
      {2, 0.01, false, 100, 3, 0.01},       // on the last frame, still running through it
      {2, 0.02, false, 100, 3, 0},          // played once: rests on the last frame
      {1, -0.02, false, 100, 0, 0},
      {1, 0, false, 1000, 1, 0},
  };
  SpriteEngine motor;
  for (const auto& c : casos) {
    auto& s = motor.Crear<ImageSprite>();
    s.AnimCount = 4;
    s.AnimPos = c.pos;
    s.AnimSpeed = c.velocidad;
    s.AnimLooped = c.bucle;
    s.Mover(c.ms);
    EXPECT_NEAR(s.AnimPos, c.esperado, 1e-9) << c.pos << " " << c.velocidad;
    EXPECT_EQ(s.AnimSpeed, c.velocidadDespues);
  }
}

class ImageSpriteDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two 2x2 frames: red and green, each with a keyed bottom-right pixel.
    test::Pintar(imagen_, {"RRGG", "RKGK"},
                 {{'R', test::kRojo}, {'G', test::kVerde}, {'K', test::kMagenta}});
    imagen_.SetPatternWidth(2);
    imagen_.PickTransparentColor();
  }
  Image imagen_;
  Surface superficie_{6, 6};
  SpriteEngine motor_{&superficie_};
};

TEST_F(ImageSpriteDraw, TakesSizeAndFramesFromItsImageAndDrawsAtTheViewOffset) {
  // The pick takes (0, 1), red: the first frame keys red, so check the key was picked right.
  EXPECT_EQ(imagen_.TransparentColor(), test::kRojo);
  imagen_.SetTransparentColor(test::kMagenta);
  auto& s = motor_.Crear<ImageSprite>();
  s.SetImage(&imagen_);
  EXPECT_EQ(s.Width, 2);
  EXPECT_EQ(s.Height, 2);
  EXPECT_EQ(s.AnimCount, 2);
  s.X = 4;
  s.Y = 3.7;
  s.AnimStart = 0.6;
  s.AnimPos = 0.5;  // frame trunc(1.1) = 1, green
  motor_.X = -2;
  motor_.Y = -1;
  motor_.Dibujar();
  EXPECT_EQ(superficie_.GetPixel(2, 2), test::kVerde);
  EXPECT_EQ(superficie_.GetPixel(3, 3), test::kNegro);  // keyed
  EXPECT_EQ(superficie_.GetPixel(2, 3), test::kVerde);
  EXPECT_EQ(superficie_.GetPixel(4, 2), test::kNegro);
}

TEST_F(ImageSpriteDraw, ExDrawsInItsBlendMode) {
  imagen_.SetTransparentColor(test::kMagenta);
  auto& s = motor_.Crear<ImageSpriteEx>();
  s.SetImage(&imagen_);
  superficie_.Fill(Rgb(10, 10, 10));
  s.Blend = BlendMode::Add;
  s.Alpha = 255;
  motor_.Dibujar();
  EXPECT_EQ(superficie_.GetPixel(0, 0), Rgb(210, 50, 20));
  EXPECT_EQ(superficie_.GetPixel(1, 1), Rgb(10, 10, 10));
  s.Blend = BlendMode::ColorEffect;
  s.EffectColor = Rgb(255, 0, 255);
  motor_.Dibujar();
  EXPECT_EQ(superficie_.GetPixel(0, 0), Rgb(255, 40, 255));  // the effect works on the image pixel
}

TEST_F(ImageSpriteDraw, ExTurnsAboutItsOwnCentre) {
  imagen_.SetTransparent(false);
  auto& s = motor_.Crear<ImageSpriteEx>();
  s.SetImage(&imagen_);
  s.X = 2;
  s.Y = 2;
  s.Angle = 64;
  motor_.Dibujar();
  // Still covering the same 2x2 square, now with the keyed corner at the bottom left.
  EXPECT_EQ(superficie_.GetPixel(2, 2), test::kRojo);
  EXPECT_EQ(superficie_.GetPixel(3, 2), test::kRojo);
  EXPECT_EQ(superficie_.GetPixel(3, 3), test::kRojo);
  EXPECT_EQ(superficie_.GetPixel(2, 3), test::kMagenta);
  EXPECT_EQ(superficie_.GetPixel(1, 2), test::kNegro);
  EXPECT_EQ(superficie_.GetPixel(4, 3), test::kNegro);
}

TEST_F(ImageSpriteDraw, SpritesWhereNoPixelReachesDrawNothing) {
  // Stage files can send an actor to any place a double holds, turned or not.
  imagen_.SetTransparent(false);
  auto& plano = motor_.Crear<ImageSprite>();
  auto& girado = motor_.Crear<ImageSpriteEx>();
  plano.SetImage(&imagen_);
  girado.SetImage(&imagen_);
  girado.Angle = 64;
  const double lugares[] = {-3e9, 3e9, -1e300, 1e300, std::nan("")};
  for (const double x : lugares) {
    for (const double y : {0.0, x}) {
      plano.X = girado.X = x;
      plano.Y = girado.Y = y;
      motor_.Dibujar();
      for (int py = 0; py < 6; ++py) {
        for (int px = 0; px < 6; ++px) ASSERT_EQ(superficie_.GetPixel(px, py), test::kNegro);
      }
    }
  }
}

TEST(PixelFloor, TakesTheFloorAndHoldsFarPlacesFarAway) {
  constexpr int kFar = 1 << 30;
  const std::pair<double, int> casos[] = {
      {2.5, 2},       {-0.5, -1},         {-2.0, -2},           {1e12, kFar},
      {-1e12, -kFar}, {kFar + 0.5, kFar}, {std::nan(""), -kFar}};
  for (const auto& [valor, esperado] : casos) EXPECT_EQ(PixelFloor(valor), esperado) << valor;
}

TEST(BackgroundSprite, TiledCellsCoverTheWholeView) {
  Image imagen;
  imagen.SetPicture(4, 3, std::vector<Pixel>(12, test::kAzul));
  Surface superficie(10, 7);
  SpriteEngine motor(&superficie);
  auto& fondo = motor.Crear<BackgroundSprite>();
  fondo.SetImage(&imagen);
  fondo.SetMapSize(1, 1);
  fondo.Tile = true;
  fondo.X = 5;  // screen position 5 - 2 = 3, so cells start at 3 - 4 = -1
  fondo.Y = 1;
  motor.X = -2;
  std::vector<Rect> celdas;
  fondo.OnDrawCell = [&](BackgroundSprite&, const Rect& r) { celdas.push_back(r); };
  motor.Dibujar();
  std::vector<Rect> esperadas;
  for (int y = -2; y < 7; y += 3) {
    for (int x = -1; x < 10; x += 4) esperadas.push_back({x, y, 4, 3});
  }
  EXPECT_EQ(celdas, esperadas);

  // Without tiling the map is drawn once where it is, by the default drawing.
  fondo.Tile = false;
  fondo.OnDrawCell = nullptr;
  motor.Dibujar();
  EXPECT_EQ(superficie.GetPixel(3, 1), test::kAzul);
  EXPECT_EQ(superficie.GetPixel(6, 3), test::kAzul);
  EXPECT_EQ(superficie.GetPixel(7, 1), test::kNegro);
  EXPECT_EQ(superficie.GetPixel(2, 1), test::kNegro);
}

}  // namespace
}  // namespace vm
