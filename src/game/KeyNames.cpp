/*
 * Converts between virtual-key codes and the names players see or write for them, in both
 * directions. `NombreTecla` checks the function keys, then the number pad, then the name table,
 * and otherwise returns the code as one character. `KeyFromName` lower-cases its input and tries,
 * in order, the table (with or without blanks), "num N", "fN", and a single letter or digit. Names
 * it gives for table keys, function keys, number-pad digits, letters and digits read back to the
 * same code.
 */
#include "game/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

#include "platform/VirtualKeys.h"

namespace vm {

namespace {

// Searched linearly both ways; the names are lower case, so a lower-cased input compares with them
// directly.
constexpr std::array<std::pair<int, const char*>, 20> kNames = {{
    {8, "back space"}, {9, "tab"},        {12, "clear"},     {13, "enter"},  {16, "shift"},
    {17, "control"},   {18, "alt"},       {20, "caps lock"}, {27, "esc"},    {32, "space"},
    {33, "page up"},   {34, "page down"}, {35, "end"},       {36, "home"},   {37, "left"},
    {38, "up"},        {39, "right"},     {40, "down"},      {45, "insert"}, {46, "delete"},
}};

// Code of the number pad's 0; the pad's 1..9 follow it, so the digit is `key - kNumPad0`.
constexpr int kNumPad0 = 0x60;

// Goes through unsigned char so bytes above 127 do not reach `tolower` as negative values.
std::string Lowercase(std::string_view texto) {
  std::string output(texto);
  for (char& c : output) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return output;
}

}  // namespace

std::string NombreTecla(int key) {
  // Function keys are checked first: `vk::F1 + 4` gives "f5".
  if (key >= vk::F1 && key <= vk::F12) return std::string("f") + std::to_string(key - vk::F1 + 1);
  // The number pad's digits, which a key set may hold: their own codes read as letters.
  if (key >= kNumPad0 && key <= kNumPad0 + 9) return "num " + std::to_string(key - kNumPad0);
  for (const auto& [code, nombre] : kNames) {
    if (code == key) return nombre;
  }
  // Letters and digits fall here; a letter code is its capital, so 65 gives "A".
  return std::string(1, static_cast<char>(key));
}

int KeyFromName(std::string_view nombre) {
  const std::string wanted = Lowercase(nombre);
  // An empty name is no key.
  if (wanted.empty()) return 0;
  // "page down" may also be written "pagedown".
  const auto withoutBlanks = [](std::string texto) {
    std::erase(texto, ' ');
    return texto;
  };
  for (const auto& [code, texto] : kNames) {
    // "PageDown" becomes "pagedown", which matches "page down" once both lose their blanks, giving
    // 34.
    if (wanted == texto || withoutBlanks(wanted) == withoutBlanks(texto)) return code;
  }
  // "Num 7" becomes "num7": four characters with a digit last, so the result is kNumPad0 + 7.
  if (const std::string digit = withoutBlanks(wanted);
      digit.size() == 4 && digit.starts_with("num") &&
      std::isdigit(static_cast<unsigned char>(digit[3]))) {
    return kNumPad0 + (digit[3] - '0');
  }
  // Only "f" followed by digits; the running value is capped at 12, so "f13" or "f123" give 0
  // early and "f0" gives 0 at the end. A lone "f" has size 1 and is read below as the F key.
  if (wanted.size() >= 2 && wanted[0] == 'f') {
    int numero = 0;
    for (std::size_t i = 1; i < wanted.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(wanted[i]))) return 0;
      numero = numero * 10 + (wanted[i] - '0');
      if (numero > 12) return 0;
    }
    return numero >= 1 ? vk::F1 + numero - 1 : 0;
  }
  // Single characters: letters go to upper case, since a letter's virtual-key code is its capital;
  // a digit is its own code; anything else is 0.
  if (wanted.size() != 1) return 0;
  const unsigned char c = static_cast<unsigned char>(wanted[0]);
  if (std::isalpha(c)) return std::toupper(c);
  if (std::isdigit(c)) return c;
  return 0;
}

}  // namespace vm
