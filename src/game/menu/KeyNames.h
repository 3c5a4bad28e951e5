// The names the game shows for virtual-key codes (the options' key boxes, the help text).
#pragma once

#include <string>

namespace vm {

// "left", "space", "f5"...; a code without a name gives the one character of that code.
std::string NombreTecla(int codigo);

}  // namespace vm
