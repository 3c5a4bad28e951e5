// The names keys go by in the help text and in the simulator's scripts, for the virtual-key
// codes every file of the game stores keys as.
#pragma once

#include <string>
#include <string_view>

namespace vm {

// "page down", "f1", "esc", "num 5" (the number pad)...; any other code gives the one character
// with that code.
std::string NombreTecla(int key);

// The code of a name `NombreTecla` gives (letters in any case, so "p" is the P key); 0 when the
// name is no key's.
int KeyFromName(std::string_view nombre);

}  // namespace vm
