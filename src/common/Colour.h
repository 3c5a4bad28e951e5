// Colours in the desktop encoding (red in the lowest byte, then green, then blue) and the colour
// ramps of skins and the on-screen display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vm {

using TColor = std::uint32_t;

inline constexpr TColor kBlanco = 0xFFFFFF;

// RRGGBB in hexadecimal, any case. Read two characters at a time from the left; a text that
// cannot be read so gives white.
TColor ColorDeTexto(const std::string& texto);

// Fills `tabla` with a ramp through 2 colours (255 entries) or 3 colours (256 entries). Any other
// count throws std::invalid_argument with the game's message.
void Degradado(const std::vector<TColor>& colores, std::vector<TColor>& tabla);

}  // namespace vm
