// The players' controls and the game's keys of a simulated run, from a script with one change
// per line: `<tick> <slot> <control> down|up` or `<tick> key <name> down|up` (a key by the name
// the help text gives it, with `ctrl+`, `shift+` or `alt+` in front when held), `#` starting a
// comment. A line `--ticks N`, `--players N`, `--give ...` or `--place ...` carries an option the
// run needs, so a bot script runs as it was made with nothing more than `--input`. The changes
// apply in tick order (lines of one tick in file order) before their tick runs; every local player
// the game makes reads its slot's state through `ScriptedInputs`, and the keys go to the game as
// the window would hand them over.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/PlayerControls.h"
#include "game/GameServices.h"
#include "platform/KeyboardState.h"

namespace vm::sim {

class InputScript {
 public:
  struct Change {
    long Tick = 1;
    int Slot = 1;
    bool PlayerControls::*Control = nullptr;  // null for a key
    int Key = 0;                              // virtual-key code of a key line
    KeyModifiers Modifiers;
    bool Down = false;
    int Line = 0;  // in the script, from 1
  };

  // The script of `text`, or null with `error` naming the first malformed line ("line 3: ...").
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);

  // Applies every change of a tick up to `tick` not yet applied; answers the key lines among
  // them, in order, for the caller to hand to the game.
  std::vector<Change> ApplyUntil(long tick);
  // The keys pressed from the script (the function keys bring in players).
  bool PressesKey(int key) const;
  // The controls of a slot as the changes applied so far left them; none pressed outside 1..8.
  PlayerControls State(int slot) const;
  // In tick order.
  const std::vector<Change>& Changes() const { return changes_; }
  // The option lines, as command-line words (name, value, name, value, ...) in file order.
  const std::vector<std::string>& Options() const { return options_; }

 private:
  std::vector<Change> changes_;
  std::vector<std::string> options_;
  std::size_t next_ = 0;
  std::array<PlayerControls, 9> state_{};  // 1..8
};

// The input component of each local player: its slot's state in the script.
class ScriptedInputs : public PlayerInputs {
 public:
  explicit ScriptedInputs(const InputScript& script) : script_(script) {}
  std::unique_ptr<PlayerInput> Crear(const PlayerProfile& profile, int number) override;

 private:
  const InputScript& script_;
};

}  // namespace vm::sim
