// SDL's joysticks (game controllers included), looked for again while the game runs: one update
// per tick notices devices plugged in or out, and a joystick slot opens its device whenever it
// is there.
#pragma once

struct _SDL_Joystick;

namespace vm {

// Starts SDL's joystick part once per process; false when it cannot.
bool JoysticksAvailable();
// Reads the devices' states and notices new and removed ones.
void UpdateJoysticks();

// The joystick of one device index: opened when the device is there, closed when it goes.
class JoystickSlot {
 public:
  explicit JoystickSlot(int index) : index_(index) {}
  ~JoystickSlot();
  JoystickSlot(const JoystickSlot&) = delete;
  JoystickSlot& operator=(const JoystickSlot&) = delete;

  // The open joystick, or null while that device is missing.
  _SDL_Joystick* Open();

 private:
  int index_;
  _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace vm
