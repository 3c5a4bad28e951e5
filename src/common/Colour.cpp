/*
 * Parses hexadecimal colour texts into the red-lowest TColor layout and builds linear colour ramps
 * between two or three colours, channel by channel.
 */
#include "Colour.h"

#include <optional>
#include <stdexcept>

#include "Geometry.h"

namespace vm {
namespace {

// Empty text or any non-hex character gives nothing; pieces are at most two digits, so the value
// stays within 0..255.
std::optional<unsigned> LeerHex(const std::string& parte) {
  if (parte.empty()) return std::nullopt;
  unsigned valor = 0;
  for (const char c : parte) {
    unsigned digito;
    if (c >= '0' && c <= '9')
      digito = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digito = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digito = static_cast<unsigned>(c - 'A' + 10);
    else
      return std::nullopt;
    valor = valor * 16 + digito;
  }
  return valor;
}

// Up to two characters from `desde`; past the end it is empty, which LeerHex rejects, so any text
// shorter than five characters is white.
std::string Trozo(const std::string& texto, std::size_t desde) {
  return desde < texto.size() ? texto.substr(desde, 2) : std::string();
}

}  // namespace

TColor ColorDeTexto(const std::string& texto) {
  const auto rojo = LeerHex(Trozo(texto, 0));
  const auto verde = LeerHex(Trozo(texto, 2));
  const auto azul = LeerHex(Trozo(texto, 4));
  if (!rojo || !verde || !azul) return kBlanco;
  // Example: "1A2B3C" gives 0x3C2B1A; characters after the sixth are ignored.
  return *rojo | *verde << 8 | *azul << 16;
}

void Degradado(const std::vector<TColor>& colores, std::vector<TColor>& tabla) {
  if (colores.size() < 2 || colores.size() > 3) {
    throw std::invalid_argument("El n\xFAmero de colores debe estar entre 2..3");
  }
  const int segmentos = static_cast<int>(colores.size()) - 1;
  const int largo = static_cast<int>(Round(255.0 / segmentos));
  tabla.clear();
  for (int i = 0; i < segmentos; ++i) {
    const TColor desde = colores[static_cast<std::size_t>(i)] & 0xFFFFFF;
    const TColor hasta = colores[static_cast<std::size_t>(i) + 1] & 0xFFFFFF;
    // The last segment ends at step 254. Two colours give one run of 0..254 (255 entries). Three
    // give 0..128 then 0..126 (256 entries), and the middle colour appears twice.
    const int pasos = i == segmentos - 1 ? 254 - i * largo : largo;
    for (int j = 0; j <= pasos; ++j) {
      const double t = static_cast<double>(j) / pasos;
      TColor entrada = 0;
      for (int canal = 0; canal < 3; ++canal) {
        const int c0 = static_cast<int>((desde >> (8 * canal)) & 0xFF);
        const int c1 = static_cast<int>((hasta >> (8 * canal)) & 0xFF);
        const auto valor = static_cast<int>(c0 + (c1 - c0) * t);  // truncated towards zero
        entrada |= static_cast<TColor>(valor) << (8 * canal);
      }
      tabla.push_back(entrada);
    }
  }
}

}  // namespace vm
