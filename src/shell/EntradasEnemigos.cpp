// The enemy entries of the stage: enemies created while players are inside their areas.
#include "shell/Juego.h"

namespace vm {

void Juego::ProcesarEntradasEnemigos(int) {}
TEnemigo* Juego::CrearEnemigoDeEntrada(TEvento&) { return nullptr; }

}  // namespace vm
