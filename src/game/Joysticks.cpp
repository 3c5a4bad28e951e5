#include "game/Joysticks.h"

#include <SDL.h>

namespace vm {

bool JoysticksDisponibles() {
  static const bool disponibles = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  return disponibles;
}

void ActualizarJoysticks() {
  if (JoysticksDisponibles()) SDL_JoystickUpdate();
}

JoystickSlot::~JoystickSlot() {
  if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
}

SDL_Joystick* JoystickSlot::Abrir() {
  if (joystick_ != nullptr && SDL_JoystickGetAttached(joystick_) != SDL_TRUE) {
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
  }
  if (joystick_ == nullptr && JoysticksDisponibles() && indice_ >= 0 &&
      indice_ < SDL_NumJoysticks()) {
    joystick_ = SDL_JoystickOpen(indice_);
  }
  return joystick_;
}

}  // namespace vm
