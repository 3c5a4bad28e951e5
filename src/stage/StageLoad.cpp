#include "stage/StageLoad.h"

#include <exception>

namespace vm {

std::unique_ptr<TMapa> LoadStage(SpriteEngine& motor, const StageLoadOptions& opciones) {
  const bool editor = opciones.Mode == StageMode::Editor;
  auto mapa = std::make_unique<TMapa>(motor, opciones.Kind, editor, opciones.SkipIntegrityCheck,
                                      opciones.Folder, opciones.Services);
  mapa->AlphaActivo = opciones.AlphaActivo;
  mapa->DrawActivo = opciones.DrawActivo;
  mapa->TipoColision = opciones.TipoColision;

  // One loader, run only while the status is 0; true when it succeeded.
  const auto cargar = [&](bool (TMapa::*paso)()) {
    if (mapa->Estado != kFaseCorrecta) return false;
    try {
      return (mapa.get()->*paso)() && mapa->Estado == kFaseCorrecta;
    } catch (const std::exception&) {
      // The loaders report their own failures; anything else that escapes them ends here.
      if (mapa->Estado == kFaseCorrecta) mapa->Estado = kFaseErrorGeneral;
      return false;
    }
  };
  if (editor) {
    if (cargar(&TMapa::CargarObjetos)) cargar(&TMapa::CargarEventos);
  } else {
    if (cargar(&TMapa::CargarEventos)) cargar(&TMapa::CargarObjetos);
  }
  return mapa;
}

}  // namespace vm
