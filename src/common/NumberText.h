// Numbers as the game's INI files store them: integers in decimal or hexadecimal ($FF, 0xFF),
// reals with a chosen decimal separator (stage files use a comma whatever the locale).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vm {

// A 32-bit integer: optional blanks, optional sign, then decimal digits or a hexadecimal number
// after `$`, `x` or `0x`. Hexadecimal takes the full 32 bits ($FFFFFFFF is -1). Anything else,
// trailing characters or an out-of-range value gives nothing.
std::optional<std::int32_t> LeerEntero(std::string_view texto);

// A real with `separador` as the only decimal separator and an optional exponent; blanks around
// it are allowed. Anything else gives nothing.
std::optional<double> LeerReal(std::string_view texto, char separador);

// Shortest general form with up to 15 significant digits: 0,25 or 2 or 1E-5 or 1,5E20.
std::string WriteReal(double valor, char separador);

}  // namespace vm
