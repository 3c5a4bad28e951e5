#include "game/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

#include "platform/VirtualKeys.h"

namespace vm {

namespace {

constexpr std::array<std::pair<int, const char*>, 20> kNombres = {{
    {8, "back space"}, {9, "tab"},        {12, "clear"},     {13, "enter"},  {16, "shift"},
    {17, "control"},   {18, "alt"},       {20, "caps lock"}, {27, "esc"},    {32, "space"},
    {33, "page up"},   {34, "page down"}, {35, "end"},       {36, "home"},   {37, "left"},
    {38, "up"},        {39, "right"},     {40, "down"},      {45, "insert"}, {46, "delete"},
}};

constexpr int kNumPad0 = 0x60;

std::string Minusculas(std::string_view texto) {
  std::string salida(texto);
  for (char& c : salida) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return salida;
}

}  // namespace

std::string NombreTecla(int tecla) {
  if (tecla >= vk::F1 && tecla <= vk::F12)
    return std::string("f") + std::to_string(tecla - vk::F1 + 1);
  // The number pad's digits, which a key set may hold: their own codes read as letters.
  if (tecla >= kNumPad0 && tecla <= kNumPad0 + 9) return "num " + std::to_string(tecla - kNumPad0);
  for (const auto& [codigo, nombre] : kNombres) {
    if (codigo == tecla) return nombre;
  }
  return std::string(1, static_cast<char>(tecla));
}

int TeclaDeNombre(std::string_view nombre) {
  const std::string buscado = Minusculas(nombre);
  if (buscado.empty()) return 0;
  // "page down" may also be written "pagedown".
  const auto sinBlancos = [](std::string texto) {
    std::erase(texto, ' ');
    return texto;
  };
  for (const auto& [codigo, texto] : kNombres) {
    if (buscado == texto || sinBlancos(buscado) == sinBlancos(texto)) return codigo;
  }
  if (const std::string digito = sinBlancos(buscado);
      digito.size() == 4 && digito.starts_with("num") &&
      std::isdigit(static_cast<unsigned char>(digito[3]))) {
    return kNumPad0 + (digito[3] - '0');
  }
  if (buscado.size() >= 2 && buscado[0] == 'f') {
    int numero = 0;
    for (std::size_t i = 1; i < buscado.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(buscado[i]))) return 0;
      numero = numero * 10 + (buscado[i] - '0');
      if (numero > 12) return 0;
    }
    return numero >= 1 ? vk::F1 + numero - 1 : 0;
  }
  if (buscado.size() != 1) return 0;
  const unsigned char c = static_cast<unsigned char>(buscado[0]);
  if (std::isalpha(c)) return std::toupper(c);
  if (std::isdigit(c)) return c;
  return 0;
}

}  // namespace vm
