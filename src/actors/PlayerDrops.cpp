#include "actors/TJugador.h"

namespace vm {

void TJugador::SoltarObjetos() {}

}  // namespace vm
