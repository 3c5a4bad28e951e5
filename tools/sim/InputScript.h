// The players' controls of a simulated run, from a script with one change per line:
// `<tick> <slot> <control> down|up`, `#` starting a comment. The changes apply in tick order
// (lines of one tick in file order) before their tick runs; every local player the game makes
// reads its slot's state through `ScriptedInputs`.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/PlayerControls.h"
#include "game/GameServices.h"

namespace vm::sim {

class InputScript {
 public:
  struct Change {
    long Tick = 1;
    int Slot = 1;
    bool PlayerControls::*Control = nullptr;
    bool Down = false;
    int Line = 0;  // in the script, from 1
  };

  // The script of `text`, or null with `error` naming the first malformed line ("line 3: ...").
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);

  // Applies every change of a tick up to `tick` not yet applied.
  void ApplyUntil(long tick);
  // The controls of a slot as the changes applied so far left them; none pressed outside 1..8.
  PlayerControls State(int slot) const;
  // In tick order.
  const std::vector<Change>& Changes() const { return changes_; }

 private:
  std::vector<Change> changes_;
  std::size_t next_ = 0;
  std::array<PlayerControls, 9> state_{};  // 1..8
};

// The input component of each local player: its slot's state in the script.
class ScriptedInputs : public PlayerInputs {
 public:
  explicit ScriptedInputs(const InputScript& script) : script_(script) {}
  std::unique_ptr<PlayerInput> Crear(Juego& game, const PlayerProfile& profile,
                                     int number) override;

 private:
  const InputScript& script_;
};

}  // namespace vm::sim
