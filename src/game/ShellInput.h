// The main window's own input: joystick 0's buttons run the hotkeys bound to them in the main
// INI, once per press, and in the full-screen menu its stick and first two buttons steer the
// desktop's pointer and click (the skinned menu and the message windows are used by mouse).
#pragma once

#include <array>

#include "game/GameServices.h"
#include "game/Joysticks.h"

namespace vm {

// The states of the window's input component at one tick.
struct InputStates {
  std::array<bool, 33> Botones{};  // 1..32
  bool Up = false;
  bool Down = false;
  bool Left = false;
  bool Right = false;
  bool Any() const;
};

class ShellInput : public GameInput {
 public:
  ShellInput() : joystick_(0) {}

  void Update() override;
  void JoystickHotkeys(const JoystickTurn& turn, int ms) override;
  void ClearTyping() override {}

  // Pixels per tick of the pointer the joystick moves.
  double VelocidadRaton() const { return mouseSpeed_; }

 protected:
  // Joystick 0 now; nothing pressed without one.
  virtual InputStates Leer();

 private:
  JoystickSlot joystick_;
  InputStates previous_;
  InputStates actual_;
  double mouseSpeed_ = 0;
};

}  // namespace vm
