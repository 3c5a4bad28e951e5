/*
 * Small string routines used across the program: replacement, a two-step escaping for web queries
 * built on it, fixed-width padding and cutting, trimming, and a reversible one-byte code for small
 * numbers. Each returns a new string and none keeps state. Centrar splits the spare room with
 * Round from the geometry helpers.
 */
#include "TextHelpers.h"

#include <algorithm>
#include <cstdlib>

#include "Geometry.h"

namespace vm {

std::string Reemplazar(const std::string& patron, const std::string& reemplazo,
                       const std::string& texto) {
  if (patron.empty() || patron == reemplazo) return texto;
  std::string resultado = texto;
  // Each search here continues after the inserted replacement, so text the replacement forms with
  // what precedes it is not searched again.
  if (reemplazo.find(patron) != std::string::npos) {
    // Searching again from the start would find the replacement itself for ever.
    std::size_t desde = 0;
    for (std::size_t pos; (pos = resultado.find(patron, desde)) != std::string::npos;) {
      resultado.replace(pos, patron.size(), reemplazo);
      desde = pos + reemplazo.size();
    }
    return resultado;
  }
  // Nothing before the last occurrence can match again except where the replacement joins the
  // text in front of it, so the search restarts just far enough back to see such a join.
  std::size_t desde = 0;
  for (std::size_t pos; (pos = resultado.find(patron, desde)) != std::string::npos;) {
    resultado.replace(pos, patron.size(), reemplazo);
    // A new match across the join starts at most one pattern length minus one before pos. Example:
    // pattern "ab", replacement "a", text "aabb": the match at 1 gives "aab", the search restarts
    // at 0, finds "ab" at 1 and leaves "aa".
    desde = pos >= patron.size() - 1 ? pos - (patron.size() - 1) : 0;
  }
  return resultado;
}

std::string CodificarURL(const std::string& texto) {
  return Reemplazar("#", "*", Reemplazar(" ", "%20", texto));
}

std::string Centrar(const std::string& texto, int ancho) {
  const int longitud = static_cast<int>(texto.size());
  if (ancho < 0) ancho = 0;
  if (longitud > ancho) {
    // Example: ten characters in width 4 start at index Round(3) - 1 = 2; max keeps the start at
    // the first character.
    const int posicion = std::max(1, static_cast<int>(Round((longitud - ancho) / 2.0)));
    return texto.substr(static_cast<std::size_t>(posicion - 1), static_cast<std::size_t>(ancho));
  }
  // Example: four characters in width 8 get two blanks in front, and resize adds the two behind.
  const int delante = static_cast<int>(Round((ancho - longitud) / 2.0));
  std::string resultado(static_cast<std::size_t>(delante), ' ');
  resultado += texto;
  resultado.resize(static_cast<std::size_t>(ancho), ' ');
  return resultado;
}

std::string AlinearDerecha(const std::string& texto, int ancho) {
  if (ancho < 0) ancho = 0;
  const auto anchura = static_cast<std::size_t>(ancho);
  if (texto.size() < anchura) return std::string(anchura - texto.size(), ' ') + texto;
  return texto.substr(0, anchura);
}

std::string NumeroACaracter(int numero) {
  // The cap means 250 to 255 are never produced, so they can stand for the six awkward values and
  // CaracterANumero maps them back; 10, for instance, becomes byte 252.
  int valor = std::min(std::abs(numero), 249);
  switch (valor) {
    case 0: valor = 250; break;
    case 9: valor = 251; break;
    case 10: valor = 252; break;
    case 13: valor = 253; break;
    case 30: valor = 254; break;
    case 31: valor = 255; break;
    default: break;
  }
  return std::string(1, static_cast<char>(static_cast<std::uint8_t>(valor)));
}

std::uint8_t CaracterANumero(char caracter) {
  const auto codigo = static_cast<std::uint8_t>(caracter);
  switch (codigo) {
    case 250: return 0;
    case 251: return 9;
    case 252: return 10;
    case 253: return 13;
    case 254: return 30;
    case 255: return 31;
    default: return codigo;
  }
}

std::uint8_t CaracterANumero(const std::string& texto) {
  return texto.empty() ? 0 : CaracterANumero(texto[0]);
}

std::string Recortar(std::string_view texto, const char* blancos) {
  const auto inicio = texto.find_first_not_of(blancos);
  if (inicio == std::string_view::npos) return {};
  return std::string(texto.substr(inicio, texto.find_last_not_of(blancos) - inicio + 1));
}

}  // namespace vm
