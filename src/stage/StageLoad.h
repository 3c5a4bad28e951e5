// The one way every program gets a stage: TMapa built from its folder, the drawing settings
// given, then the object map and the events loaded in the order the mode needs (the game loads
// events first, the editor objects first), each only while the status is still 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/SpriteEngine.h"
#include "stage/StageServices.h"
#include "stage/TMapa.h"

namespace vm {

enum class StageMode { Game, Editor };

struct StageLoadOptions {
  std::string Kind = kVespermoorKind;  // the game kind the stage opens as
  StageMode Mode = StageMode::Game;
  // Loads a stage whose integrity digest differs (the editor, for a stage it has just made).
  bool SkipIntegrityCheck = false;
  std::string Folder;  // the stage folder, with or without a trailing separator
  StageServices Services;
  // The drawing settings the objects take as they load: the game's display settings; the
  // editor and the tools have every effect on.
  bool AlphaActivo = true;
  std::uint16_t DrawActivo = 1;
  int TipoColision = 0;
};

// Never null. Estado is 0 when the stage, its objects and its events all loaded; otherwise the
// status of the step that failed, and the steps after it were not run.
std::unique_ptr<TMapa> LoadStage(SpriteEngine& motor, const StageLoadOptions& opciones);

}  // namespace vm
