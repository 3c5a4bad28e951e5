#include "shell/menu/MenuWindows.h"

#include "game/Juego.h"

namespace vm {

MenuWindows::MenuWindows(QWidget* principal) : seleccion_(principal) {}

void MenuWindows::Instalar(Juego& juego) { juego.Servicios.Seleccion = &seleccion_; }

}  // namespace vm
