/*
 * Reads joystick 0 once per tick into a snapshot and keeps the one before it, so that a hotkey
 * fires only on the tick its button goes down. In the full-screen menu the stick and first two
 * buttons act as the desktop pointer, with a speed that builds while anything is held and drops to
 * zero once nothing is.
 */
#include "game/ShellInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vm {

namespace {

// Dead zone 50 of a range of 1000 on each side.
constexpr int kDeadZone = 32767 * 50 / 1000;
constexpr int kMaxButtons = 32;
constexpr double kMouseAcceleration = 0.018;  // px per tick, gained per ms held
constexpr double kMaxSpeed = 15;

}  // namespace

bool InputStates::Any() const {
  if (Up || Down || Left || Right) return true;
  for (const bool b : Botones) {
    if (b) return true;
  }
  return false;
}

void ShellInput::Update() {
  UpdateJoysticks();
  // The old snapshot is saved before the new read, so JoystickHotkeys compares this tick with the
  // last one.
  previous_ = actual_;
  actual_ = Leer();
}

InputStates ShellInput::Leer() {
  InputStates states;
  SDL_Joystick* joystick = joystick_.Open();
  if (joystick == nullptr) return states;
  const int x = SDL_JoystickGetAxis(joystick, 0);
  const int y = SDL_JoystickGetAxis(joystick, 1);
  states.Left = x < -kDeadZone;
  states.Right = x > kDeadZone;
  states.Up = y < -kDeadZone;
  states.Down = y > kDeadZone;
  if (SDL_JoystickNumHats(joystick) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
    states.Up |= (hat & SDL_HAT_UP) != 0;
    states.Down |= (hat & SDL_HAT_DOWN) != 0;
    states.Left |= (hat & SDL_HAT_LEFT) != 0;
    states.Right |= (hat & SDL_HAT_RIGHT) != 0;
  }
  const int buttons = std::min(SDL_JoystickNumButtons(joystick), kMaxButtons);
  // Device button b lands in slot b + 1, so slots 1..32 are used and slot 0 stays false.
  for (int b = 0; b < buttons; ++b) states.Botones[b + 1] = SDL_JoystickGetButton(joystick, b) != 0;
  return states;
}

void ShellInput::JoystickHotkeys(const JoystickTurn& turn, int ms) {
  for (int hotkey = 0; hotkey < kHotkeyCount; ++hotkey) {
    // A button number outside 1..32 binds nothing.
    const int button = turn.Botones[hotkey];
    if (button < 1 || button > kMaxButtons) continue;
    if (actual_.Botones[button] && !previous_.Botones[button]) turn.Pulsar(turn.Teclas[hotkey]);
  }

  GameWindow& window = turn.Window;
  if (!window.PantallaCompleta() || turn.Estado != EstadoMenu) return;
  for (const int button : {1, 2}) {
    // Only changes are forwarded, so each press and each release reaches the window once.
    if (actual_.Botones[button] != previous_.Botones[button]) {
      window.SetMouseButton(button, actual_.Botones[button]);
    }
  }
  // The step is the whole part of a speed that grows after the move. At 16 ms a tick, speed rises
  // by 0.288 per tick, so the pointer stays still for four ticks and moves 1 px on the fifth. The
  // check comes before the increment, so the speed can pass 15 by one increment.
  const int step = static_cast<int>(std::floor(mouseSpeed_));
  if (actual_.Up) window.MovePointer(0, -step);
  if (actual_.Down) window.MovePointer(0, step);
  if (actual_.Left) window.MovePointer(-step, 0);
  if (actual_.Right) window.MovePointer(step, 0);
  if (actual_.Any()) {
    if (mouseSpeed_ < kMaxSpeed) mouseSpeed_ += ms * kMouseAcceleration;
  } else {
    mouseSpeed_ = 0;
  }
}

}  // namespace vm
