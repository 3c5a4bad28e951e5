/*
 * Checks the explosion actor: how many moves each kind lives at several tick lengths, that a kind
 * without its picture ends at once, which kinds and option settings show anything or sound, and
 * how its light is drawn. Each case sets host options first, makes a fresh explosion through
 * Explosion, then calls Centrar, Mover or Dibujar and reads death, visibility, recorded sounds or
 * surface pixels.
 */
#include "actors/TExplosion.h"

#include <gtest/gtest.h>

#include "ItemFixture.h"

namespace vm {
namespace {

class Explosions : public ::testing::Test, public test::ItemFixture {
 protected:
  TExplosion& Explosion(int tipo) {
    return world.Create<TExplosion>(static_cast<ActorHost&>(host), tipo);
  }
};

TEST_F(Explosions, LiveOnePassOfTheirAnimationWhateverTheTickLength) {
  struct Caso {
    int tipo;
    int ms;
    int ticksVivos;  // moves it survives
  };
  // Kind 0 runs 1/32 frame per ms over 2 frames; kind 1 about 1/82 over 4. A long tick that
  // wraps the loop ends it as surely as reaching the end.
  const Caso casos[] = {{0, 16, 3}, {0, 40, 2}, {0, 100, 2}, {1, 16, 18}};
  for (const Caso& c : casos) {
    TExplosion& explosion = Explosion(c.tipo);
    int vivos = 0;
    // Counts the moves survived. The cap of 1000 turns an explosion that never ends into a failed
    // expectation instead of an endless loop.
    while (vivos < 1000) {
      explosion.Mover(c.ms);
      if (explosion.IsDead()) break;
      ++vivos;
    }
    EXPECT_EQ(vivos, c.ticksVivos) << c.tipo << " at " << c.ms << " ms";
  }
}

TEST_F(Explosions, AKindWithoutPictureEndsOnItsFirstMove) {
  host.OwnImages.Remove(host.OwnImages.IndexOf("Explosion1"));
  TExplosion& explosion = Explosion(2);
  explosion.Mover(16);
  EXPECT_TRUE(explosion.IsDead());
}

TEST_F(Explosions, NothingShowsForNegativeOrUnknownKindsOrDustWithoutBothLights) {
  struct Caso {
    int tipo;
    bool canalAlpha, transparencias, visible;
  };
  // Kinds -1 and 6 hide even with both options on. Kind 5 needs both CanalAlpha and
  // Transparencias, while kinds 0 and 4 show with neither.
  const Caso casos[] = {
      {-1, true, true, false}, {6, true, true, false},  {5, true, true, true},
      {5, false, true, false}, {5, true, false, false}, {0, false, false, true},
      {4, false, false, true},
  };
  for (const Caso& c : casos) {
    host.OwnOptions.CanalAlpha = c.canalAlpha;
    host.OwnOptions.Transparencias = c.transparencias;
    TExplosion& explosion = Explosion(c.tipo);
    explosion.Centrar(320, 240);
    EXPECT_EQ(explosion.IsDead(), !c.visible) << c.tipo;
    EXPECT_EQ(explosion.Visible, c.visible) << c.tipo;
  }
  EXPECT_EQ(sound.Calls, (std::vector<std::string>{"sound FinCuchillo", "sound Explosion4"}))
      << "a kind that shows nothing is silent";
}

TEST_F(Explosions, SoundOnlyWhenCentredOnScreen) {
  struct Caso {
    int tipo;
    double x, y;  // the centre, relative to the view's top-left corner
    bool suena;
  };
  // Kind 1 is 30 x 30: its corner lies 15 px up and left of the centre.
  const Caso casos[] = {
      {1, 320, 240, true},  {1, 700, 240, false}, {1, -34, 240, true},  {1, -35, 240, false},
      {1, 664, 240, true},  {1, 665, 240, false}, {1, 320, 514, true},  {1, 320, 515, false},
      {1, 320, -35, false}, {0, 320, 240, true},  {5, 320, 240, false},
  };
  // The view's top-left corner is at (1000, 300), so each centre is offset by it. Across, centres
  // from -34 to 664 sound and -35 or 665 do not; down, 514 sounds while 515 and -35 do not.
  View(1000, 300);
  for (const Caso& c : casos) {
    sound.Calls.clear();
    Explosion(c.tipo).Centrar(1000 + c.x, 300 + c.y);
    EXPECT_EQ(!sound.Calls.empty(), c.suena) << c.tipo << " at " << c.x << ", " << c.y;
  }
}

TEST_F(Explosions, LightAddsWithTheAlphaChannelOption) {
  world.Motor.SetSurface(&surface);
  for (const bool canalAlpha : {true, false}) {
    host.OwnOptions.CanalAlpha = canalAlpha;
    surface.Fill(Rgb(10, 10, 10));
    TExplosion& explosion = Explosion(1);  // (200, 40, 40), opaque
    explosion.Centrar(100, 100);
    explosion.Dibujar();
    // With the alpha channel the colour adds to the background: 10 + 200 = 210 and 10 + 40 = 50.
    // Without it the pixel takes the explosion's colour.
    EXPECT_EQ(surface.GetPixel(100, 100), canalAlpha ? Rgb(210, 50, 50) : Rgb(200, 40, 40));
  }
}

}  // namespace
}  // namespace vm
