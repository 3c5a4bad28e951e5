// Loading a stage for play, taking it down, and the stage selection.
#include "shell/Juego.h"
#include "stage/TMapa.h"

namespace vm {

void Juego::CargarFase(const std::string&) {}
void Juego::LimpiarFase() {}
SeleccionFase::Resultado Juego::ElegirFase() { return SeleccionFase::Resultado::Continuar; }

}  // namespace vm
