/*
 * Keeps each JoystickSlot's SDL handle current: an unplugged device's handle is closed, and its
 * index is reopened once SDL lists it again.
 */
#include "game/Joysticks.h"

#include <SDL.h>

namespace vm {

bool JoysticksAvailable() {
  // A static local: SDL's joystick part is started once, and a failure is never retried.
  static const bool available = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  return available;
}

void UpdateJoysticks() {
  if (JoysticksAvailable()) SDL_JoystickUpdate();
}

JoystickSlot::~JoystickSlot() {
  if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
}

SDL_Joystick* JoystickSlot::Open() {
  if (joystick_ != nullptr && SDL_JoystickGetAttached(joystick_) != SDL_TRUE) {
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
  }
  if (joystick_ == nullptr && JoysticksAvailable() && index_ >= 0 && index_ < SDL_NumJoysticks()) {
    joystick_ = SDL_JoystickOpen(index_);
  }
  return joystick_;
}

}  // namespace vm
