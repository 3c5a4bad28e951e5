/*
 * Keeps keys queued by the window until TakeQueued moves them into the tick's own list, replacing
 * the previous tick's keys; presses are counted by scanning that list.
 */
#include "platform/KeyboardState.h"

#include <algorithm>
#include <utility>

namespace vm {

void KeyboardState::Queue(int tecla, KeyModifiers modificadores, std::string texto) {
  queued_.push_back({tecla, modificadores, std::move(texto)});
}

const std::vector<KeyPress>& KeyboardState::TakeQueued() {
  thisTick_ = std::exchange(queued_, {});
  return thisTick_;
}

int KeyboardState::TimesPressed(int tecla) const {
  return static_cast<int>(std::count_if(thisTick_.begin(), thisTick_.end(),
                                        [tecla](const KeyPress& k) { return k.Tecla == tecla; }));
}

}  // namespace vm
