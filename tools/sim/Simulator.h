// One run of the game without a window: the game made with the simulator's own parts, its
// start-up ticks up to the menu, a game started on the chosen stage through the menu and the
// stage selection, the local players joined and equipped, then the counted ticks driven by the
// input script, with the trace and the frames written on the way, and the summary as JSON.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "InputScript.h"
#include "RecordUploads.h"
#include "SimOptions.h"
#include "SoundRecorder.h"
#include "StateJson.h"
#include "common/GamePaths.h"
#include "game/DefaultServices.h"
#include "game/Notifier.h"

namespace vm {
class Juego;
}

namespace vm::sim {

class Simulator {
 public:
  // `paths`: where the game's data is (it must exist) and where the game writes its start-up
  // files, as the game does.
  Simulator(SimOptions options, GamePaths paths);
  // A game folder holding everything.
  Simulator(SimOptions options, const std::string& gameFolder)
      : Simulator(std::move(options), PortablePaths(gameFolder)) {}
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Runs the whole simulation; the exit code: 0 when the stage loaded and every frame and the
  // trace were written, 1 otherwise.
  int Run();
  // The summary of the game as it stands, with `error` when the run failed.
  Json Summary() const;

 private:
  // Ticks of the start-up, outside the count, until the game reaches the menu.
  bool ReachMenu();
  // Starts a game on catalogue entry `index`: the menu's start, then the stage selection.
  void StartGame(int index);
  // The players of slots 1..N through the game's own join, then their gifts.
  bool JoinPlayers();
  bool OpenOutputs();
  bool WriteTraceLine(long tick);
  bool WriteFrame(long tick);
  // A key line of the script: held or let go, and a press queued as the window queues one.
  void PressKey(const InputScript::Change& key);
  // After a tick: a stage cleared, or a stage asked for (the next of `--next` then waits for the
  // ask after it).
  void FollowPath(long tick);

  SimOptions options_;
  GamePaths paths_;
  std::string gameFolder_;
  HeadlessWindow window_;
  StandInMenu menu_;
  StandInSelection selection_;
  ScriptedNotifier notifier_;
  ScriptedInputs inputs_;
  RecordUploads network_;
  // Made with the game's sound manager; it goes after the game, which plays through it.
  std::unique_ptr<SoundRecorder> sounds_;
  std::unique_ptr<Juego> game_;
  std::ofstream trace_;
  std::string stageOnDisk_;
  // With `--next`: the catalogue entries still to choose, and the stages played so far.
  std::vector<int> nextStages_;
  std::size_t nextAt_ = 0;
  int selectionsSeen_ = 0;
  Json path_ = Json::array();
  long ticks_ = 0;
  long frames_ = 0;
  std::string error_;
};

// The frame as a file shows it: the surface's picture stretched, pixel by pixel, to the
// display's size, whatever size the zoom gave the surface.
QImage DisplayFrame(const QImage& image, int width, int height);

}  // namespace vm::sim
