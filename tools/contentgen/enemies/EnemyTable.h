// Writes the catalogue's table sections into Enemigos.ini and their help texts into english.ini.
#pragma once

#include <string>

#include "enemies/EnemyCatalog.h"

namespace vm::contenido::enemigos {

// `carpeta` is the game's Enemigos folder, ending in '/'.
void EscribirTablas(const Catalogo& catalogo, const std::string& carpeta);

}  // namespace vm::contenido::enemigos
