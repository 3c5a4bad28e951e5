// The simulator's network: offline, as the game's own, but it writes down each record the game
// hands to the web service (a cleared stage's results, a dead player's record), so a run shows
// what would have been uploaded.
#pragma once

#include <string>
#include <vector>

#include "game/DefaultServices.h"

namespace vm::sim {

struct Upload {
  int Slot = 0;
  std::string Name;  // the game's code page
  long Points = 0;
  bool Cleared = false;
  bool Winner = false;
};

class RecordUploads : public Offline {
 public:
  void UploadResult(GameFlow& juego, TJugador& jugador, bool superada, bool ganador) override;
  const std::vector<Upload>& Uploads() const { return uploads_; }

 private:
  std::vector<Upload> uploads_;
};

}  // namespace vm::sim
