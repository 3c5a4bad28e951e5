// The stage's map object file, mapa.pmg, line by line: a version line, the game kind, then one
// map object per line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/LineFields.h"

namespace vm {

// One map object line: fields 1-6 are the head, 7-11 the tail. The last four tail fields came in
// later versions; an older line ends before them and they keep these defaults.
struct ObjectLine {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Columnas = 1;
  std::int32_t Filas = 1;
  std::int32_t Z = 0;
  std::string Imagen;
  std::int16_t Tipo = 0;
  std::int16_t VelocidadAnim = 0;
  std::int16_t Plano = 0;
  std::int16_t Alpha = 255;
  std::int16_t TipoDraw = 0;
};

// The stage's editor version: the first number of line 1, ended by a blank, a comma or the line
// end (`15`, `15,` and `15 anything` all give 15). Nothing when it is not a number.
std::optional<std::int32_t> ReadMapVersion(std::string_view primeraLinea);

// Fields 1-6 (X, Y, Columnas, Filas, Z, Imagen). The loader checks the image before going on, and
// skips a line whose image is missing without reading its tail. False when a field is missing
// or not a number; `objeto` is then partly filled.
bool ReadObjectHead(LineFields& campos, ObjectLine& objeto);

// Fields 7-11 (Tipo, then VelocidadAnim, Plano, Alpha, TipoDraw while the line has text left);
// a missing optional field keeps its default. Text after field 11 is ignored.
bool ReadObjectTail(LineFields& campos, ObjectLine& objeto);

// Both header lines, each with its CRLF: the version, then the game kind.
std::string WriteMapHeader(std::int32_t version, std::string_view tipoJuego);

// One object line, all eleven fields, without a line end.
std::string WriteObjectLine(const ObjectLine& objeto);
// The same with the object's world position, rounded to nearest (ties to even), in place of
// objeto.X and objeto.Y. A position beyond 32 bits is clamped so the file still loads.
std::string WriteObjectLine(double xMundo, double yMundo, const ObjectLine& objeto);

}  // namespace vm
