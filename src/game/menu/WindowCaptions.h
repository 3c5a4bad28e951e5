// The captions of one of the game's translated windows in the current language: for each
// control of the window's section, the language file's text or the control's design caption.
#pragma once

#include <map>
#include <string>

namespace vm {

class Juego;

// Control name (`sb_Salir`) to caption, 8-bit text.
using Captions = std::map<std::string, std::string>;

Captions WindowCaptions(const Juego& juego, const std::string& seccion);

}  // namespace vm
