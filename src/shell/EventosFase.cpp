// The stage events: scroll limits, background fades and music areas, evaluated every tick.
#include "shell/Juego.h"

namespace vm {

void Juego::AplicarEventosFase(int) {}

}  // namespace vm
