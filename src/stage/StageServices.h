// What the stage model asks of the program around it: sounds (the game), error messages and the
// folder of enemy pictures (the editor), the date, and whether the load may complete the stage
// folder. The tools and tests leave most of it empty, and then the load writes nothing.
#pragma once

#include <functional>
#include <string>

#include "common/DesktopDate.h"

namespace vm {

class StageSounds {
 public:
  virtual ~StageSounds() = default;
  virtual void ReproducirSonido(const std::string& nombre) = 0;
};

class StageNotices {
 public:
  virtual ~StageNotices() = default;
  // An error box with one OK button.
  virtual void MostrarError(const std::string& texto) = 0;
};

struct StageServices {
  StageSounds* Sonidos = nullptr;
  StageNotices* Avisos = nullptr;
  // Editor mode: the folder the editor shows enemy pictures from. The load empties it and writes
  // every shared enemy picture into it. Empty: no folder outside the stage is touched. A folder
  // that holds the stage being loaded is never emptied.
  std::string EditorTempFolder;
  // The day a save stamps as the update date, and the date of a stage that stores none; when
  // empty, today.
  std::function<TDateTime()> Today;
  // Whether the load creates the resource folders the stage folder lacks. Off unless the owner
  // asks (the game, the editor, a resave): a program that only reads leaves the folder as it
  // found it.
  bool CreateMissingFolders = false;
  // The game folder whose shared enemy table and pictures (`Enemigos`) the stage uses. Empty: two
  // levels above the stage folder, where a stage of the game folder's `Mapas` has it; a stage
  // kept elsewhere (the user's own stages of an installed game) names it.
  std::string GameFolder;
};

}  // namespace vm
