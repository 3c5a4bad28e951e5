// The parts of the menu's presentation that GenerarPresentacion writes into the game folder:
// the menu skin and its pictures, the English language file, the country flags and the fonts.
#pragma once

#include <string>
#include <string_view>

#include "common/Generators.h"

namespace vm::contenido {

void GenerarSkin(const Contexto& c);            // Skins/Default.ini, Graficos/Menu*.bmp
void GenerarLenguajeIngles(const Contexto& c);  // Lenguajes/English.lng
void GenerarBanderas(const Contexto& c);        // Paises/<code>.gif
void CopiarFuentes(const Contexto& c);          // Fonts/*.ttf

// Writes exactly these bytes, creating the folder; throws std::runtime_error when it cannot.
void WriteFile(const std::string& ruta, std::string_view bytes);

}  // namespace vm::contenido
