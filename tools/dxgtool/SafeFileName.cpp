#include "SafeFileName.h"

#include <string_view>

#include "common/Latin1.h"

namespace vm::dxgtool {
namespace {

// Long enough for any name the game uses; at three UTF-8 bytes per character, far below the
// file systems' 255-byte limit even with a suffix.
constexpr std::size_t kLargoMaximo = 64;

bool Prohibido(unsigned char c) {
  constexpr std::string_view kWindows = "<>:\"/\\|?*";
  // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code page: they become C1 controls.
  return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D ||
         kWindows.find(static_cast<char>(c)) != std::string_view::npos;
}

bool EsDispositivo(const std::string& nombre) {
  const std::string raiz = UpperLatin1(nombre.substr(0, nombre.find('.')));
  if (raiz == "CON" || raiz == "PRN" || raiz == "AUX" || raiz == "NUL") return true;
  return raiz.size() == 4 && (raiz.starts_with("COM") || raiz.starts_with("LPT")) &&
         raiz[3] >= '1' && raiz[3] <= '9';
}

}  // namespace

std::string SafeBaseName(const std::string& nombre) {
  std::string seguro = nombre.substr(0, kLargoMaximo);
  for (char& c : seguro) {
    if (Prohibido(static_cast<unsigned char>(c))) c = '_';
  }
  if (seguro.empty()) return "image";
  // A blank at either end would not survive index.ini, which trims its values.
  if (seguro.front() == '.' || seguro.front() == ' ') seguro.front() = '_';
  if (seguro.back() == '.' || seguro.back() == ' ') seguro.back() = '_';
  if (EsDispositivo(seguro)) seguro.insert(0, "_");
  return seguro;
}

std::string UniqueFileNames::Next(const std::string& nombre) {
  const std::string base = SafeBaseName(nombre);
  std::string candidato = base;
  for (int n = 2; usados_.count(LowerLatin1(candidato)) != 0; ++n) {
    candidato = base + "_" + std::to_string(n);
  }
  usados_.insert(LowerLatin1(candidato));
  return candidato + ".png";
}

}  // namespace vm::dxgtool
