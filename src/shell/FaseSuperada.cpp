// The end of a stage: the results.
#include "shell/Juego.h"

namespace vm {

void Juego::TerminarFase() {}
bool Juego::TickFaseSuperada() { return true; }

}  // namespace vm
