// The stage's map object file, mapa.pmg, line by line: a version line, the game kind, then one
// map object per line. Also the field reader that both stage line formats share: 8-bit text,
// every field followed by a comma, numbers as the INI files write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// Stage line files are written with CRLF.
inline constexpr std::string_view kFinLinea = "\r\n";

// The lines of a file read whole: LF or CRLF ends a line; a final line without an end counts,
// the empty piece after the last end does not.
std::vector<std::string_view> DividirLineas(std::string_view contenido);

// True when the line holds nothing but blanks and control bytes.
bool LineaEnBlanco(std::string_view linea);

// The fields of one line, read in order. A field is the text up to the next comma; text after
// the last comma is not a field, so reading it fails.
class CamposLinea {
 public:
  // A trailing CR (a line of a CRLF file split on LF) is not part of the line.
  explicit CamposLinea(std::string_view linea);

  // True while text other than blanks is left after the fields read so far: the optional fields
  // at the end of a line are read while this holds.
  bool QuedaTexto() const;

  // Verbatim bytes of the next field.
  std::optional<std::string_view> Texto();
  // The next field as a 32-bit integer; a number that does not fit fails.
  std::optional<std::int32_t> Entero();
  // The next field read as a 32-bit integer, keeping its low 16 bits (70000 gives 4464).
  std::optional<std::int16_t> Entero16();

 private:
  std::string_view resto_;
};

// One map object line: fields 1-6 are the head, 7-11 the tail. The last four tail fields came in
// later versions; an older line ends before them and they keep these defaults.
struct LineaObjeto {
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
std::optional<std::int32_t> LeerVersionMapa(std::string_view primeraLinea);

// Fields 1-6 (X, Y, Columnas, Filas, Z, Imagen). The loader checks the image before going on, and
// skips a line whose image is missing without reading its tail. False when a field is missing
// or not a number; `objeto` is then partly filled.
bool LeerCabezaObjeto(CamposLinea& campos, LineaObjeto& objeto);

// Fields 7-11 (Tipo, then VelocidadAnim, Plano, Alpha, TipoDraw while the line has text left);
// a missing optional field keeps its default. Text after field 11 is ignored.
bool LeerColaObjeto(CamposLinea& campos, LineaObjeto& objeto);

// Both header lines, each with its CRLF: the version, then the game kind.
std::string EscribirCabeceraMapa(std::int32_t version, std::string_view tipoJuego);

// One object line, all eleven fields, without a line end.
std::string EscribirLineaObjeto(const LineaObjeto& objeto);
// The same with the object's world position, rounded to nearest (ties to even), in place of
// objeto.X and objeto.Y. A position beyond 32 bits is clamped so the file still loads.
std::string EscribirLineaObjeto(double xMundo, double yMundo, const LineaObjeto& objeto);

}  // namespace vm
