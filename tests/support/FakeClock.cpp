/*
 * Paces share one state with the clock, so readings and Advance both move the same time.
 */
#include "FakeClock.h"

#include <utility>

namespace vm::test {

FakeClock::FakeClock(Options options)
    : state_(std::make_shared<State>(State{options.Start, options.StepPerReading, {}})) {}

GameClock FakeClock::Pace() const {
  auto state = state_;
  // Each reading adds the step before it answers: from Start 100 with step 5, it reads 105, then
  // 110.
  return GameClock([state] { return state->Time += state->Step; },
                   [state](std::uint32_t ms) { state->Sleeps.push_back(ms); });
}

std::vector<std::uint32_t> FakeClock::TakeSleeps() { return std::exchange(state_->Sleeps, {}); }

}  // namespace vm::test
