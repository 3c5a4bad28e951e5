// One run of the game without a window: the game made with the simulator's own parts, its
// start-up ticks up to the menu, a game started on the chosen stage through the menu and the
// stage selection, then the counted ticks, frames written on the way, and the summary as JSON.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "SimOptions.h"
#include "game/Notifier.h"
#include "game/StandInServices.h"

namespace vm {
class Juego;
}

namespace vm::sim {

using Json = nlohmann::ordered_json;

class Simulator {
 public:
  // `gameFolder`: the game folder, which must exist; the game writes its start-up files there
  // as the game does.
  Simulator(SimOptions options, std::string gameFolder);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Runs the whole simulation; the exit code: 0 when the stage loaded and every frame was
  // written, 1 otherwise.
  int Run();
  // The summary of the game as it stands, with `error` when the run failed.
  Json Summary() const;

 private:
  // Ticks of the start-up, outside the count, until the game reaches the menu.
  bool ReachMenu();
  // Starts a game on catalogue entry `index`: the menu's start, then the stage selection.
  void StartGame(int index);
  bool WriteFrame(long tick);

  SimOptions options_;
  std::string gameFolder_;
  HeadlessWindow window_;
  StandInMenu menu_;
  StandInSelection selection_;
  ScriptedNotifier notifier_;
  std::unique_ptr<Juego> game_;
  std::string stageOnDisk_;
  long ticks_ = 0;
  long frames_ = 0;
  std::string error_;
};

}  // namespace vm::sim
