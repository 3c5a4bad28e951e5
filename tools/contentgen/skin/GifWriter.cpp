#include "skin/GifWriter.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace vm::contenido {
namespace {

// Codes are packed from the lowest bit up and the bytes cut into sub-blocks of at most 255.
class Bits {
 public:
  void Codigo(unsigned codigo, int ancho) {
    acumulado_ |= static_cast<std::uint32_t>(codigo) << cuenta_;
    cuenta_ += ancho;
    while (cuenta_ >= 8) {
      bytes_.push_back(static_cast<char>(acumulado_ & 0xFF));
      acumulado_ >>= 8;
      cuenta_ -= 8;
    }
  }
  std::string Bloques() {
    if (cuenta_ > 0) bytes_.push_back(static_cast<char>(acumulado_ & 0xFF));
    acumulado_ = 0;
    cuenta_ = 0;
    std::string salida;
    for (std::size_t i = 0; i < bytes_.size(); i += 255) {
      const std::size_t n = std::min<std::size_t>(255, bytes_.size() - i);
      salida += static_cast<char>(n);
      salida.append(bytes_, i, n);
    }
    salida += '\0';
    return salida;
  }

 private:
  std::string bytes_;
  std::uint32_t acumulado_ = 0;
  int cuenta_ = 0;
};

void Palabra(std::string& s, int valor) {
  s += static_cast<char>(valor & 0xFF);
  s += static_cast<char>((valor >> 8) & 0xFF);
}

}  // namespace

std::string CodificarGif(int ancho, int alto, const std::vector<Pixel>& pixels) {
  if (ancho <= 0 || alto <= 0 || ancho > 65535 || alto > 65535 ||
      pixels.size() != static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto)) {
    throw std::invalid_argument("GIF picture of the wrong size");
  }
  std::vector<Pixel> colores;
  std::vector<unsigned> indices;
  indices.reserve(pixels.size());
  for (const Pixel p : pixels) {
    const Pixel color = p & 0xFFFFFFu;
    std::size_t i = 0;
    while (i < colores.size() && colores[i] != color) ++i;
    if (i == colores.size()) {
      if (colores.size() == 256) throw std::invalid_argument("GIF picture with over 256 colours");
      colores.push_back(color);
    }
    indices.push_back(static_cast<unsigned>(i));
  }
  int bitsTabla = 1;  // the table holds 2^bitsTabla entries, at least 2
  while ((1u << bitsTabla) < colores.size()) ++bitsTabla;
  colores.resize(std::size_t{1} << bitsTabla, 0);

  std::string gif = "GIF89a";
  Palabra(gif, ancho);
  Palabra(gif, alto);
  gif += static_cast<char>(0x80 | (bitsTabla - 1) << 4 | (bitsTabla - 1));
  gif += '\0';  // background colour
  gif += '\0';  // square pixels
  for (const Pixel c : colores) {
    gif += static_cast<char>(Rojo(c));
    gif += static_cast<char>(Verde(c));
    gif += static_cast<char>(Azul(c));
  }
  gif += ',';
  Palabra(gif, 0);
  Palabra(gif, 0);
  Palabra(gif, ancho);
  Palabra(gif, alto);
  gif += '\0';  // no local table, not interlaced

  // Each literal after the first adds a table entry; the width stays minimo + 1 while the
  // table has room, so the table is cleared after 2^minimo - 2 literals.
  const int minimo = bitsTabla < 2 ? 2 : bitsTabla;
  const unsigned limpiar = 1u << minimo, fin = limpiar + 1;
  const int anchoCodigo = minimo + 1;
  const std::size_t porTabla = (std::size_t{1} << minimo) - 2;
  gif += static_cast<char>(minimo);
  Bits bits;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % porTabla == 0) bits.Codigo(limpiar, anchoCodigo);
    bits.Codigo(indices[i], anchoCodigo);
  }
  bits.Codigo(fin, anchoCodigo);
  gif += bits.Bloques();
  gif += ';';
  return gif;
}

}  // namespace vm::contenido
