/*
 * Converts map object lines to and from ObjectLine. An object line is read through one LineFields
 * cursor, ReadObjectHead first and ReadObjectTail next, because fields are consumed in order and
 * the loader checks the image between the two calls. Writing uses the same layout, with a comma
 * after each field, so a written line reads back field for field.
 */
#include "stage/ObjectMapFile.h"

#include <cmath>
#include <limits>

#include "common/Geometry.h"
#include "common/NumberText.h"

namespace vm {
namespace {

// Any byte at or below space counts as blank, control bytes included; the unsigned cast keeps
// bytes above 127 non-blank.
bool EsBlanco(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::int32_t WholePosition(double valor) {
  constexpr double kMinimo = std::numeric_limits<std::int32_t>::min();
  constexpr double kMaximo = std::numeric_limits<std::int32_t>::max();
  // NaN is caught first because it fails both comparisons below. The cast is reached only between
  // the 32-bit limits, so 3e9 gives 2147483647.
  if (std::isnan(valor)) return 0;
  if (valor <= kMinimo) return std::numeric_limits<std::int32_t>::min();
  if (valor >= kMaximo) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(Round(valor));
}

// Integer fields of both widths widen to this overload, so -5 is written as "-5,".
void Campo(std::string& linea, std::int64_t valor) {
  linea += std::to_string(valor);
  linea += ',';
}

void Campo(std::string& linea, std::string_view texto) {
  linea += texto;
  linea += ',';
}

}  // namespace

std::optional<std::int32_t> ReadMapVersion(std::string_view primeraLinea) {
  std::size_t inicio = 0;
  while (inicio < primeraLinea.size() && EsBlanco(primeraLinea[inicio])) ++inicio;
  std::size_t fin = inicio;
  while (fin < primeraLinea.size() && !EsBlanco(primeraLinea[fin]) && primeraLinea[fin] != ',') {
    ++fin;
  }
  return LeerEntero(primeraLinea.substr(inicio, fin - inicio));
}

bool ReadObjectHead(LineFields& campos, ObjectLine& objeto) {
  for (std::int32_t* destino : {&objeto.X, &objeto.Y, &objeto.Columnas, &objeto.Filas, &objeto.Z}) {
    const auto valor = campos.Entero();
    if (!valor) return false;
    *destino = *valor;
  }
  const auto imagen = campos.Texto();
  if (!imagen) return false;
  objeto.Imagen = std::string(*imagen);
  return true;
}

bool ReadObjectTail(LineFields& campos, ObjectLine& objeto) {
  const auto tipo = campos.Entero16();
  if (!tipo) return false;
  objeto.Tipo = *tipo;
  for (std::int16_t* destino :
       {&objeto.VelocidadAnim, &objeto.Plano, &objeto.Alpha, &objeto.TipoDraw}) {
    // A line that ends after Tipo, as in "...,3,", keeps VelocidadAnim 0, Plano 0, Alpha 255 and
    // TipoDraw 0. Text that is left over but is not a number fails.
    if (!campos.QuedaTexto()) break;
    const auto valor = campos.Entero16();
    if (!valor) return false;
    *destino = *valor;
  }
  return true;
}

std::string WriteMapHeader(std::int32_t version, std::string_view tipoJuego) {
  std::string texto = std::to_string(version);
  texto += kLineEnd;
  texto += tipoJuego;
  texto += kLineEnd;
  return texto;
}

std::string WriteObjectLine(const ObjectLine& objeto) {
  std::string linea;
  for (const std::int32_t valor : {objeto.X, objeto.Y, objeto.Columnas, objeto.Filas, objeto.Z}) {
    Campo(linea, valor);
  }
  Campo(linea, objeto.Imagen);
  for (const std::int16_t valor :
       {objeto.Tipo, objeto.VelocidadAnim, objeto.Plano, objeto.Alpha, objeto.TipoDraw}) {
    Campo(linea, valor);
  }
  return linea;
}

std::string WriteObjectLine(double xMundo, double yMundo, const ObjectLine& objeto) {
  ObjectLine enPosicion = objeto;
  enPosicion.X = WholePosition(xMundo);
  enPosicion.Y = WholePosition(yMundo);
  return WriteObjectLine(enPosicion);
}

}  // namespace vm
