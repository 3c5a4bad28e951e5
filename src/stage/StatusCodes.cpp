/*
 * Maps a load status to the message the editor shows. Statuses 0, 9 to 12, 20 and any unknown
 * number get an empty string, so the caller can test for it before showing a box.
 */
#include "stage/StatusCodes.h"

namespace vm {

const char* StageStatusMessage(int estado) {
  switch (estado) {
    case kFaseEditorAntiguo:
      return "The stage is make with an earlier version of the Mapwright that is not compatible.";
    case kFaseEditorNuevo:
      return "The stage is make with an newer version of the Mapwright that is not compatible.";
    case kFaseManipulada: return "Stage manipulated.";
    case kFaseErrorConfig: return "Error while reading stage configuration file.";
    case kFaseErrorEnemigos: return "Error while loading stage enemies.";
    case kFaseErrorGraficos: return "Error while loading stage graphics.";
    case kFaseErrorFondo: return "Error while loading stage background image.";
    default: return "";
  }
}

}  // namespace vm
