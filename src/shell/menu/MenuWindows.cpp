#include "shell/menu/MenuWindows.h"

#include "actors/PlayerProfile.h"
#include "game/Juego.h"

namespace vm {

MenuWindows::MenuWindows(QWidget* principal) : seleccion_(principal), opciones_(principal) {}

void MenuWindows::Instalar(Juego& juego) {
  juego.Servicios.Menu = &menu_;
  juego.Servicios.Seleccion = &seleccion_;
  juego.Servicios.Opciones = &opciones_;
  UpgradeClearPasswords(juego.CarpetaPrograma);
}

}  // namespace vm
