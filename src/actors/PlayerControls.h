// What a player's input component gives each tick: the four directions and the three buttons
// (attack, jump, sub-weapon). A local player reads its own component; the game makes one per
// local player from its profile (keyboard and joystick), the simulator from its script.
#pragma once

#include <cstdint>

namespace vm {

struct PlayerControls {
  bool Up = false;
  bool Down = false;
  bool Left = false;
  bool Right = false;
  bool Arma = false;     // button 1
  bool Jump = false;     // button 2
  bool SubArma = false;  // button 3

  bool operator==(const PlayerControls&) const = default;
};

class PlayerInput {
 public:
  virtual ~PlayerInput() = default;
  // The state of this tick.
  virtual PlayerControls Leer() = 0;
};

// An input that never presses anything (remote players, players of tests that set their state).
class NoPlayerInput : public PlayerInput {
 public:
  PlayerControls Leer() override { return {}; }
};

}  // namespace vm
