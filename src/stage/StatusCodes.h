// The status a stage load ends in, and the editor's text for each.
#pragma once

#include <cstdint>

namespace vm {

enum EstadoFase : std::uint16_t {
  kFaseCorrecta = 0,
  kFaseEditorAntiguo = 1,  // made by an older, incompatible editor
  kFaseEditorNuevo = 2,    // made by a newer one, or its object map is newer
  kFaseManipulada = 3,     // integrity digest differs
  kFaseErrorConfig = 4,    // Config.ini / Info.ini unreadable
  kFaseErrorEnemigos = 5,  // enemy tables or images
  kFaseErrorGraficos = 7,  // Graficos images, or clearing objects
  kFaseErrorFondo = 8,     // a background layer
  kFaseErrorMapa = 9,      // mapa.pmg unreadable
  kFaseErrorEventos = 10,  // eventos.pme unreadable
  kFaseErrorLimpiarEventos = 11,
  kFaseErrorGeneral = 12,  // empty identifier or kind, anything else
  kFaseSinPassword = 20,   // set by the editor: password question cancelled or wrong
};

// The editor's message for a status; empty where it shows none.
const char* StageStatusMessage(int estado);

}  // namespace vm
