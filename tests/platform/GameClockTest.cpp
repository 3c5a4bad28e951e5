#include "platform/GameClock.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/FakeClock.h"

namespace vm {
namespace {

using test::FakeClock;

TEST(GameClock, SleepsUntilTheIntervalThenTicksWithTheElapsedTime) {
  FakeClock reloj({.Start = 1000});
  GameClock ritmo = reloj.Pace();
  ritmo.SetInterval(15);
  struct Paso {
    std::uint32_t avance, tick, dormido;
  };
  const Paso pasos[] = {
      {0, 0, 14},   // nothing has passed: sleep interval - max(1, 0)
      {5, 0, 10},   // 5 of 15 ms
      {10, 15, 0},  // 15 ms: a tick of 15
      {40, 40, 0},  // a late pass ticks the whole time
      {14, 0, 1},  {1, 15, 0},
  };
  for (const auto& p : pasos) {
    reloj.Advance(p.avance);
    EXPECT_EQ(ritmo.Paso(), p.tick) << reloj.Now();
    EXPECT_EQ(reloj.TakeSleeps(),
              p.dormido ? std::vector<std::uint32_t>{p.dormido} : std::vector<std::uint32_t>{});
  }
}

TEST(GameClock, WithoutIntervalEveryPassTicksAtLeastOneMillisecond) {
  FakeClock reloj({.Start = 1000});
  GameClock ritmo = reloj.Pace();
  EXPECT_EQ(ritmo.Paso(), 1u);  // no time passed: still a 1 ms tick
  reloj.Advance(3);
  EXPECT_EQ(ritmo.Paso(), 3u);
  EXPECT_TRUE(reloj.TakeSleeps().empty());
}

TEST(GameClock, FrameRateOverEachWholeSecond) {
  FakeClock reloj({.Start = 1000});
  GameClock ritmo = reloj.Pace();
  ritmo.SetInterval(10);
  for (int i = 0; i < 99; ++i) {
    reloj.Advance(10);
    ritmo.Paso();
  }
  EXPECT_EQ(ritmo.FrameRate(), 0);  // 990 ms: no whole second yet
  reloj.Advance(10);
  ritmo.Paso();
  EXPECT_EQ(ritmo.FrameRate(), 100);
  for (int i = 0; i < 40; ++i) {
    reloj.Advance(30);
    ritmo.Paso();
  }
  EXPECT_EQ(ritmo.FrameRate(), 33);  // 34 frames in 1020 ms: round(33.3)
}

TEST(GameClock, TheClockWrappingAroundStillGivesTheRightTick) {
  FakeClock reloj({.Start = 0xFFFFFFF0u});
  GameClock ritmo = reloj.Pace();
  ritmo.SetInterval(10);
  reloj.Advance(0x20);  // wrapped to 0x10
  EXPECT_EQ(ritmo.Paso(), 0x20u);
}

TEST(GameClock, TicksAreCappedAtTwoHundredMilliseconds) {
  EXPECT_EQ(LimitTick(1), 1u);
  EXPECT_EQ(LimitTick(200), 200u);
  EXPECT_EQ(LimitTick(5000), 200u);
}

}  // namespace
}  // namespace vm
