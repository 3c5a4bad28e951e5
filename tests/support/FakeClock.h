// The game clock's time source for tests: it moves only when the test moves it, or by a fixed
// step at every reading (so a window's timer keeps finding time passed); sleeping moves nothing
// and is written down.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameClock.h"

namespace vm::test {

class FakeClock {
 public:
  struct Options {
    std::uint32_t Start = 0;
    std::uint32_t StepPerReading = 0;
  };
  FakeClock() : FakeClock(Options{}) {}
  explicit FakeClock(Options options);

  // A pace on this clock. It shares the clock's time, so it may outlive the clock.
  GameClock Pace() const;

  std::uint32_t Now() const { return state_->Time; }
  // Wraps at 2^32 as the real clock does.
  void Advance(std::uint32_t ms) { state_->Time += ms; }

  // The sleeps asked since the last call, in order; they are forgotten.
  std::vector<std::uint32_t> TakeSleeps();

 private:
  struct State {
    std::uint32_t Time;
    std::uint32_t Step;
    std::vector<std::uint32_t> Sleeps;
  };
  std::shared_ptr<State> state_;
};

}  // namespace vm::test
