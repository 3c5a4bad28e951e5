/*
 * Reads one local player's keys and joystick and turns them into one PlayerControls each time Leer
 * is called. Each source the profile enables is read, and a control counts as held when either
 * source holds it. DeviceInputs::Crear makes one such reader per player, and all of them read the
 * same KeyboardState.
 */
#include "game/DeviceInput.h"

#include <SDL.h>

#include <utility>

#include "game/Joysticks.h"
#include "platform/KeyboardState.h"

namespace vm {

namespace {

// Half the axis range: a stick pushed halfway counts as a direction.
constexpr int kAxisThreshold = 16384;

}  // namespace

DeviceInput::DeviceInput(const KeyboardState& teclado, PlayerProfile profile)
    : keys_(teclado), profile_(std::move(profile)), joystick_(profile_.IDJoystick) {}

DeviceInput::~DeviceInput() = default;

PlayerControls DeviceInput::Leer() {
  PlayerControls state;
  if (profile_.Teclado) {
    state.Up = keys_.Held(profile_.TeclaArriba);
    state.Down = keys_.Held(profile_.TeclaAbajo);
    state.Left = keys_.Held(profile_.TeclaIzquierda);
    state.Right = keys_.Held(profile_.TeclaDerecha);
    state.Arma = keys_.Held(profile_.TeclaArma);
    state.Jump = keys_.Held(profile_.TeclaSalto);
    state.SubArma = keys_.Held(profile_.TeclaSubArma);
  }
  // The pad's controls are OR-ed onto the keyboard's, so with both sources on, either device can
  // press any control.
  if (profile_.Joystick) {
    const PlayerControls pad = LeerJoystick();
    state.Up |= pad.Up;
    state.Down |= pad.Down;
    state.Left |= pad.Left;
    state.Right |= pad.Right;
    state.Arma |= pad.Arma;
    state.Jump |= pad.Jump;
    state.SubArma |= pad.SubArma;
  }
  return state;
}

PlayerControls DeviceInput::LeerJoystick() {
  PlayerControls state;
  // Unplugged or not yet plugged in: the player goes on with the keyboard.
  SDL_Joystick* joystick = joystick_.Open();
  if (joystick == nullptr) return state;
  // Axes 0 and 1 are the stick, and only a push past half the range counts. For example, x =
  // -20000 is below -16384, so Left is set, while x = -10000 sets neither Left nor Right.
  const int x = SDL_JoystickGetAxis(joystick, 0);
  const int y = SDL_JoystickGetAxis(joystick, 1);
  state.Left = x < -kAxisThreshold;
  state.Right = x > kAxisThreshold;
  state.Up = y < -kAxisThreshold;
  state.Down = y > kAxisThreshold;
  // The first hat, when there is one, adds to the stick rather than replacing it.
  if (SDL_JoystickNumHats(joystick) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
    state.Up |= (hat & SDL_HAT_UP) != 0;
    state.Down |= (hat & SDL_HAT_DOWN) != 0;
    state.Left |= (hat & SDL_HAT_LEFT) != 0;
    state.Right |= (hat & SDL_HAT_RIGHT) != 0;
  }
  state.Arma = SDL_JoystickGetButton(joystick, 0) != 0;
  state.Jump = SDL_JoystickGetButton(joystick, 1) != 0;
  state.SubArma = SDL_JoystickGetButton(joystick, 2) != 0;
  return state;
}

// The player number is ignored: each input depends only on the profile and the shared keyboard.
std::unique_ptr<PlayerInput> DeviceInputs::Crear(const PlayerProfile& profile, int) {
  return std::make_unique<DeviceInput>(keys_, profile);
}

}  // namespace vm
