// The camera on plain values: the zoom and the target it picks for the players, the stage and the
// lock, how the view travels there, and its input read from a world.
#include "world/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"

namespace vm::test {
namespace {

// Players are 32 x 48 unless a case says otherwise: half the average size is 16 x 24.
CameraPlayer Local(double x, double y) { return {x, y, 32, 48, true}; }
CameraPlayer Remote(double x, double y) { return {x, y, 32, 48, false}; }

// A 640 x 480 display on an 8000 x 600 stage at automatic zoom, player 1 starting at
// (2000, 200), ticks of 15 ms; the first player given is followed.
CameraInput Input(std::vector<CameraPlayer> players, int zoom = 0) {
  CameraInput in;
  in.Players = std::move(players);
  in.Followed = in.Players.empty() ? -1 : 0;
  in.HasStage = true;
  in.StageWidth = 8000;
  in.StageHeight = 600;
  in.StartX = 2000;
  in.StartY = 200;
  in.LimiteDerecho = 8000;
  in.LimiteInferior = 600;
  in.Zoom = zoom;
  in.Ms = 15;
  return in;
}

// Where the camera aims: from a view far enough away it goes straight there.
CameraView Target(CameraInput in) {
  in.X = in.Y = 100000;
  return PlaceCamera(in);
}

TEST(Camera, SizeAndTargetFollowTheZoomThePlayersTheStageAndTheLock) {
  struct Case {
    const char* name;
    CameraInput in;
    int w, h;
    double x, y;
  };
  CameraInput wide = Input({Local(1000, 300), Local(1500, 300)});
  wide.EscalaPantalla = 1.125;
  CameraInput tall = Input({Local(1000, 100), Local(1000, 500)});
  tall.StageHeight = 2000;
  CameraInput zoom1Wide = Input({Local(1000, 300)}, 1);
  zoom1Wide.EscalaPantalla = 1.125;
  CameraInput locked = Input({Local(2900, 300)}, 1);
  locked.ScrollBloqueado = true;
  locked.LimiteIzquierdo = 2000;
  locked.LimiteDerecho = 3000;
  CameraInput catchingUp = locked;  // the lock ended; the view has not caught up with that yet
  catchingUp.ScrollBloqueado = false;
  catchingUp.ScrollBloqueadoAntes = true;
  CameraInput lockedLow = Input({Local(1000, 40)}, 1);
  lockedLow.StageHeight = 2000;
  lockedLow.ScrollBloqueado = true;
  lockedLow.LimiteSuperior = 300;
  lockedLow.LimiteInferior = 1000;
  CameraInput narrow = Input({Local(100, 100)}, 1);
  narrow.StageWidth = 400;
  narrow.StageHeight = 300;
  CameraInput narrowTall = Input({Local(100, 1500)}, 1);
  narrowTall.StageWidth = 400;
  narrowTall.StageHeight = 2000;
  CameraInput narrowLocked = narrow;
  narrowLocked.ScrollBloqueado = true;
  narrowLocked.LimiteDerecho = 400;
  narrowLocked.LimiteInferior = 300;

  const Case cases[] = {
      // v = 32 (one player): the smallest automatic view, 320 x 240.
      {"one player, automatic", Input({Local(1000, 300)}), 320, 240, 160 - 1016, 120 - 324},
      // v = 500 + 32 = 532: 560 wide (14 x 40) and 420 high (ceil(399 / 30) x 30).
      {"two players 500 apart", Input({Local(1000, 300), Local(1500, 300)}), 560, 420, 280 - 1266,
       210 - 324},
      {"the same in wide mode", wide, 600, 420, 300 - 1266, 210 - 324},
      // Spread taller than 3/4 of its width: v = 400 + 48 = 448, 450 high, 600 wide.
      {"two players 400 apart vertically", tall, 600, 450, 300 - 1016, 225 - 324},
      // A spread past the display clamps at 640; the far one is outside the near box.
      {"two players 3000 apart", Input({Local(1000, 300), Local(4000, 300)}), 640, 480, 320 - 1016,
       240 - 324},
      {"zoom 1", Input({Local(1000, 300), Local(1500, 300)}, 1), 640, 480, 320 - 1266, 240 - 324},
      {"zoom 1 in wide mode", zoom1Wide, 720, 480, 360 - 1016, 240 - 324},
      {"zoom 2", Input({Local(1000, 300), Local(1500, 300)}, 2), 320, 240, 160 - 1266, 120 - 324},
      {"at the stage's start", Input({Local(10, 10)}), 320, 240, 0, 0},
      {"at the stage's end", Input({Local(7990, 590)}), 320, 240, 320 - 8000, 240 - 600},
      {"a lock's right limit holds", locked, 640, 480, 640 - 3000, 240 - 324},
      {"a lock holds until the view caught up with its end", catchingUp, 640, 480, 640 - 3000,
       240 - 324},
      {"a lock's upper limit holds", lockedLow, 640, 480, 320 - 1016, -300},
      {"a stage smaller than the view sits in its middle", narrow, 640, 480, 120, 90},
      {"a narrow tall stage: centred across, followed down", narrowTall, 640, 480, 120, 240 - 1524},
      {"centred under a lock too", narrowLocked, 640, 480, 120, 90},
  };
  for (const Case& c : cases) {
    const CameraView view = Target(c.in);
    EXPECT_EQ(view.Width, c.w) << c.name;
    EXPECT_EQ(view.Height, c.h) << c.name;
    EXPECT_EQ(view.X, c.x) << c.name;
    EXPECT_EQ(view.Y, c.y) << c.name;
  }
  // The same player without the lock: the view would go on right.
  CameraInput unlocked = locked;
  unlocked.ScrollBloqueado = false;
  EXPECT_EQ(Target(unlocked).X, 320 - 2916);
}

TEST(Camera, TheAutomaticZoomKeepsANearStageEndingBossInViewWhole) {
  // The followed player at (1000, 300); a 96 x 80 boss above and ahead of him.
  CameraInput fight = Input({Local(1000, 300)});
  fight.Bosses = {{1200, 100, 96, 80}};
  // Spans: x 1000..1264 (the boss's right edge less a player's width), y 100..300; the spread is
  // taller than 3/4 of its width: v = 200 + 48 = 248, so 270 high and 360 wide.
  const CameraView view = Target(fight);
  EXPECT_EQ(view.Width, 360);
  EXPECT_EQ(view.Height, 270);
  EXPECT_EQ(view.X, 180 - 1148);
  EXPECT_EQ(view.Y, 135 - 224);
  // The boss and the player are both wholly inside.
  EXPECT_LE(-view.X, 1200);
  EXPECT_GE(-view.X + view.Width, 1296);
  EXPECT_LE(-view.Y, 100);
  EXPECT_GE(-view.Y + view.Height, 348);

  // A fixed zoom frames the players only; a boss two views away does not pull the view.
  CameraInput zoom1 = fight;
  zoom1.Zoom = 1;
  CameraInput farBoss = fight;
  farBoss.Bosses = {{1000 + 2 * 640 + 10, 100, 96, 80}};
  const CameraView alone = Target(Input({Local(1000, 300)}));
  EXPECT_EQ(Target(zoom1).X, Target(Input({Local(1000, 300)}, 1)).X);
  EXPECT_EQ(Target(zoom1).Y, Target(Input({Local(1000, 300)}, 1)).Y);
  EXPECT_EQ(Target(farBoss).Width, alone.Width);
  EXPECT_EQ(Target(farBoss).X, alone.X);
  EXPECT_EQ(Target(farBoss).Y, alone.Y);
}

TEST(Camera, AFarLocalPlayerCountsMirroredAtTheViewsEdgeAndAFartherOneNotAtAll) {
  // The followed player is at (1000, 300); the second local player's place, the current view,
  // and the target. Zoom 1 keeps the size still, so only the near box moves the target.
  struct Case {
    const char* name;
    double x, y;
    int viewWidth, viewHeight;
    double tx, ty;
  };
  const Case cases[] = {
      {"within a view: as he is", 1500, 300, 640, 480, 320 - (1250 + 16), 240 - 324},
      // 960 right: mirrored at 1640 to 1320.
      {"1.5 views right", 1960, 300, 640, 480, 320 - (1160 + 16), 240 - 324},
      // 960 left: mirrored at 360 to 680.
      {"1.5 views left", 40, 300, 640, 480, 320 - (840 + 16), 240 - 324},
      {"beyond two views: not counted", 2400, 300, 640, 480, 320 - 1016, 240 - 324},
      // The view is zoomed in to 320: 500 away is already past its edge (1320), so 1140.
      {"measured on the current view", 1500, 300, 320, 240, 320 - (1070 + 16), 240 - 324},
      // 720 below on a tall stage: mirrored at 780 to 540.
      {"1.5 views down", 1000, 1020, 640, 480, 320 - 1016, 240 - (420 + 24)},
  };
  for (const Case& c : cases) {
    CameraInput in = Input({Local(1000, 300), Local(c.x, c.y)}, 1);
    in.StageHeight = 4000;
    in.Width = c.viewWidth;
    in.Height = c.viewHeight;
    const CameraView view = Target(in);
    EXPECT_EQ(view.X, c.tx) << c.name;
    EXPECT_EQ(view.Y, c.ty) << c.name;
  }
}

TEST(Camera, RemotePlayersWidenTheAverageSizeButNotTheBoxes) {
  // Sizes 32 x 48 and 96 x 144: half the average is 32 x 48. The remote player far away
  // neither widens the zoom nor pulls the view.
  CameraInput in = Input({Local(1000, 300), {5000, 100, 96, 144, false}});
  const CameraView view = Target(in);
  EXPECT_EQ(view.Width, 320);  // v = 0 + 64, clamped to 320
  EXPECT_EQ(view.Height, 240);
  EXPECT_EQ(view.X, 160 - (1000 + 32));
  EXPECT_EQ(view.Y, 120 - (300 + 48));
}

TEST(Camera, TheViewJumpsFromAfarGlidesFromNearAndSettlesWithinFourPixels) {
  const CameraInput base = Input({Local(1000, 300)}, 1);
  const double tx = 320 - 1016, ty = 240 - 324;
  struct Case {
    const char* name;
    double dx, dy;  // where the view starts, from the target
    double ex, ey;  // where it is after one 15 ms tick, from the target
  };
  const Case cases[] = {
      {"700 away (a respawn): there at once", 700, 0, 0, 0},
      {"600 away: there at once", 0, -600, 0, 0},
      {"599 away: 3.75 closer", 599, 0, 599 - 3.75, 0},
      {"each axis at its own pace", -100, 50, -100 + 3.75, 50 - 3.75},
      {"never past the target on an axis", 100, 2, 100 - 3.75, 0},
      {"4.5 away: 3.75 closer", 0, 4.5, 0, 0.75},
      {"4 away: settled", 4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CameraInput in = base;
    in.X = tx + c.dx;
    in.Y = ty + c.dy;
    const CameraView view = PlaceCamera(in);
    EXPECT_EQ(view.X - tx, c.ex) << c.name;
    EXPECT_EQ(view.Y - ty, c.ey) << c.name;
  }
}

TEST(Camera, ATarget100PixelsAwayIsReachedInAbout400MsOf15MsTicks) {
  CameraInput in = Input({Local(1000, 300)}, 1);
  const double tx = 320 - 1016;
  in.X = tx + 100;
  in.Y = 240 - 324;
  int ms = 0;
  std::vector<double> steps;
  while (in.X != tx && ms < 1000) {
    const CameraView view = PlaceCamera(in);
    steps.push_back(in.X - view.X);
    in.X = view.X;
    in.Y = view.Y;
    ms += in.Ms;
  }
  // 26 ticks of 3.75 px leave 2.5 px (390 ms), which the 27th settles.
  EXPECT_EQ(ms, 405);
  ASSERT_EQ(steps.size(), 27u);
  for (std::size_t i = 0; i < 26; ++i) EXPECT_EQ(steps[i], 3.75) << i;
  EXPECT_EQ(steps.back(), 2.5);
}

TEST(Camera, ALockThatBeginsOrEndsIsTakenOverOnlyOnceTheViewHasCaughtUp) {
  // The player at 2900 on zoom 1; the lock keeps the view's right edge at 3000.
  CameraInput in = Input({Local(2900, 300)}, 1);
  in.LimiteIzquierdo = 2000;
  in.LimiteDerecho = 3000;
  const double locked = 640 - 3000, free = 320 - 2916, y = 240 - 324;

  // A lock begins with the view where it was free: it glides to the lock's limit first.
  in.ScrollBloqueado = true;
  in.X = free;
  in.Y = y;
  CameraView view = PlaceCamera(in);
  EXPECT_EQ(view.X, free + 3.75);
  EXPECT_FALSE(view.ScrollBloqueadoAntes);
  // Within 4 px it settles there and the camera's copy of the lock follows.
  in.X = locked - 3;
  view = PlaceCamera(in);
  EXPECT_EQ(view.X, locked);
  EXPECT_TRUE(view.ScrollBloqueadoAntes);

  // The lock ends: the camera still aims at the lock's limit this frame and lets go of it...
  in.ScrollBloqueado = false;
  in.ScrollBloqueadoAntes = true;
  in.X = locked;
  view = PlaceCamera(in);
  EXPECT_EQ(view.X, locked);
  EXPECT_FALSE(view.ScrollBloqueadoAntes);
  // ...and glides towards the player from the next.
  in.ScrollBloqueadoAntes = false;
  view = PlaceCamera(in);
  EXPECT_EQ(view.X, locked - 3.75);
  EXPECT_FALSE(view.ScrollBloqueadoAntes);
}

TEST(Camera, WithoutAFollowedLocalPlayerTheViewIsPlacedAtOnceAtAFixedZoom) {
  struct Case {
    const char* name;
    std::vector<CameraPlayer> players;
    int followed;
    int zoom;
    int w, h;
    double x, y;
  };
  const Case cases[] = {
      // A little left of player 1's start (2000, 200).
      {"nobody, automatic zoom", {}, -1, 0, 320, 240, 160 - 2025, 120 - 225},
      {"nobody, zoom 1", {}, -1, 1, 640, 480, 320 - 2025, 0},
      {"nobody, zoom 2", {}, -1, 2, 320, 240, 160 - 2025, 120 - 225},
      {"players but nobody followed", {Local(5000, 100)}, -1, 0, 320, 240, 160 - 2025, 120 - 225},
      // The watched player's centre in the middle; local players play no part.
      {"a remote player followed, automatic zoom",
       {Remote(3000, 400), Local(100, 100)},
       0,
       0,
       320,
       240,
       160 - 3016,
       120 - 424},
      {"a remote player followed, zoom 1",
       {Remote(3000, 400)},
       0,
       1,
       640,
       480,
       320 - 3016,
       480 - 600},
      {"a remote player followed at the start", {Remote(40, 40)}, 0, 0, 320, 240, 0, 0},
  };
  for (const Case& c : cases) {
    CameraInput in = Input(c.players, c.zoom);
    in.Followed = c.followed;
    const CameraView target = Target(in);
    // From 50 px away: no gliding.
    in.X = target.X + 50;
    in.Y = target.Y - 50;
    const CameraView view = PlaceCamera(in);
    EXPECT_EQ(view.Width, c.w) << c.name;
    EXPECT_EQ(view.Height, c.h) << c.name;
    EXPECT_EQ(view.X, c.x) << c.name;
    EXPECT_EQ(view.Y, c.y) << c.name;
  }
  // Player 1's start: the same view the stage's first view gave, a stage shorter than the view
  // centred in it.
  CameraInput small = Input({}, 1);
  small.StageWidth = 64;
  small.StageHeight = 316;
  small.StartX = 20;
  small.StartY = 100;
  EXPECT_EQ(PlaceCamera(small).X, 288);
  EXPECT_EQ(PlaceCamera(small).Y, 82);
}

TEST(Camera, WithoutAStageTheOffsetIsZeroAndTheZoomStillChosen) {
  struct Case {
    const char* name;
    std::vector<CameraPlayer> players;
    int followed, zoom;
    int w, h;
  };
  const Case cases[] = {
      {"a local player", {Local(100, 100)}, 0, 0, 320, 240},
      // The boxes start from a 320 x 240 view: a player at 1000 spans 320..1000.
      {"a local player far right", {Local(1000, 100)}, 0, 0, 640, 480},
      {"a local player, zoom 1", {Local(100, 100)}, 0, 1, 640, 480},
      {"a remote player", {Remote(3000, 400)}, 0, 0, 320, 240},
      {"nobody, zoom 1", {}, -1, 1, 640, 480},
  };
  for (const Case& c : cases) {
    CameraInput in = Input(c.players, c.zoom);
    in.Followed = c.followed;
    in.HasStage = false;
    in.X = -300;
    in.Y = -200;
    const CameraView view = PlaceCamera(in);
    EXPECT_EQ(view.Width, c.w) << c.name;
    EXPECT_EQ(view.Height, c.h) << c.name;
    EXPECT_EQ(view.X, 0) << c.name;
    EXPECT_EQ(view.Y, 0) << c.name;
  }
}

TEST(Camera, ReadsItsInputFromTheWorld) {
  WorldFixture f(5000, 900);
  f.Stage().JugadorX[1] = 70;
  f.Stage().JugadorY[1] = 80;
  f.Player(1, 100, 200);
  TestPlayer& two = f.Player(2, 300, 400, false, 40, 60);
  f.world.Follow(&two);
  f.world.LimiteIzquierdo = 1;
  f.world.LimiteDerecho = 2;
  f.world.LimiteSuperior = 3;
  f.world.LimiteInferior = 4;
  f.world.ScrollBloqueado = true;
  f.View(250, 120);
  // Of the enemies only a living, shown stage-ending one is a boss to keep in view.
  const auto enemy = [&](std::int32_t id, double x, bool endsStage) -> TestEnemy& {
    TestEnemy& e = f.world.Create<TestEnemy>(nullptr, id);
    e.X = x;
    e.Y = 50;
    e.Width = 96;
    e.Height = 80;
    e.FinNivel = endsStage;
    return e;
  };
  enemy(1, 600, true);
  enemy(2, 700, false);
  enemy(3, 800, true).Visible = false;
  enemy(4, 900, true).MarkDead();

  const CameraInput in = CameraInputOf(f.world, 2, 1.125, 17);
  ASSERT_EQ(in.Bosses.size(), 1u);
  EXPECT_EQ(in.Bosses[0].X, 600);
  EXPECT_EQ(in.Bosses[0].Y, 50);
  EXPECT_EQ(in.Bosses[0].Width, 96);
  EXPECT_EQ(in.Bosses[0].Height, 80);
  ASSERT_EQ(in.Players.size(), 2u);
  EXPECT_EQ(in.Followed, 1);
  EXPECT_EQ(in.Players[1].X, 300);
  EXPECT_EQ(in.Players[1].Y, 400);
  EXPECT_EQ(in.Players[1].Width, 40);
  EXPECT_EQ(in.Players[1].Height, 60);
  EXPECT_FALSE(in.Players[1].Local);
  EXPECT_TRUE(in.Players[0].Local);
  EXPECT_TRUE(in.HasStage);
  EXPECT_EQ(in.StageWidth, 5000);
  EXPECT_EQ(in.StageHeight, 900);
  EXPECT_EQ(in.StartX, 70);
  EXPECT_EQ(in.StartY, 80);
  EXPECT_EQ(in.LimiteIzquierdo, 1);
  EXPECT_EQ(in.LimiteDerecho, 2);
  EXPECT_EQ(in.LimiteSuperior, 3);
  EXPECT_EQ(in.LimiteInferior, 4);
  EXPECT_TRUE(in.ScrollBloqueado);
  EXPECT_FALSE(in.ScrollBloqueadoAntes);
  EXPECT_EQ(in.Zoom, 2);
  EXPECT_EQ(in.EscalaPantalla, 1.125);
  EXPECT_EQ(in.Width, 640);
  EXPECT_EQ(in.Height, 480);
  EXPECT_EQ(in.X, -250);
  EXPECT_EQ(in.Y, -120);
  EXPECT_EQ(in.Ms, 17);

  f.world.Follow(nullptr);
  f.world.RemoveStage();
  const CameraInput bare = CameraInputOf(f.world, 0, 1.0, 15);
  EXPECT_EQ(bare.Followed, -1);
  EXPECT_FALSE(bare.HasStage);
}

}  // namespace
}  // namespace vm::test
