/*
 * Reads and writes the comma-terminated lines of the event file. ReadEventLine takes eleven
 * required fields through LineFields, then up to thirteen optional ones through
 * ReadOptionalFields, and then clamps the ranges. WriteEventLine emits all 24 fields, each
 * followed by the comma that Texto looks for as a field's end. WriteEvents joins such lines, each
 * ended with kLineEnd.
 */
#include "stage/EventFile.h"

#include <algorithm>
#include <type_traits>

#include "stage/LineFields.h"

namespace vm {
namespace {

// Leido means the field was read, Fin means the line ended first, and Malo means the field was
// present but invalid.
enum class Opcional { Leido, Fin, Malo };

// An optional field is read only while the line has text left.
Opcional ReadOptional(LineFields& campos, std::int32_t& destino) {
  // Trailing blanks after the last comma count as the end of the line, not as a bad field.
  if (!campos.QuedaTexto()) return Opcional::Fin;
  const auto valor = campos.Entero();
  if (!valor) return Opcional::Malo;
  destino = *valor;
  return Opcional::Leido;
}

Opcional ReadOptional(LineFields& campos, std::string& destino) {
  if (!campos.QuedaTexto()) return Opcional::Fin;
  const auto texto = campos.Texto();
  if (!texto) return Opcional::Malo;
  destino = std::string(*texto);
  return Opcional::Leido;
}

// Fields 12-24; once the line ends the rest keep their defaults. False on a bad field.
bool ReadOptionalFields(LineFields& campos, EventLine& leida) {
  TEvento& e = leida.Evento;
  Opcional estado = Opcional::Leido;
  // Once the state leaves Leido, no further field is read and the rest keep their defaults. The
  // helper returns true only when this field itself was read. For example, a line ending after
  // Extra leaves ConParam1 and ConParam2 both false.
  auto siguiente = [&](auto& destino) {
    if (estado == Opcional::Leido) estado = ReadOptional(campos, destino);
    return estado == Opcional::Leido;
  };
  siguiente(e.PosXFin);
  siguiente(e.Cada);
  siguiente(e.VariacionX);
  siguiente(e.VariacionY);
  siguiente(e.Variante);
  siguiente(e.Clase);
  siguiente(e.Z);
  siguiente(e.Extra);
  leida.ConParam1 = siguiente(e.Param1);
  leida.ConParam2 = siguiente(e.Param2);
  siguiente(e.PosYIni);
  siguiente(e.PosYFin);
  siguiente(e.Cantidad);
  // A bad field rejects the whole line, even after earlier fields were stored.
  return estado != Opcional::Malo;
}

}  // namespace

std::optional<EventLine> ReadEventLine(std::string_view linea) {
  if (IsBlankLine(linea)) return std::nullopt;
  LineFields campos(linea);
  EventLine leida;
  TEvento& e = leida.Evento;

  const auto posXIni = campos.Entero();
  const auto tipo = campos.Entero16();
  const auto x = campos.Entero();
  const auto y = campos.Entero();
  const auto numero = campos.Entero16();
  const auto velocidad = campos.Entero16();
  const auto disparo = campos.Entero16();
  const auto capsula = campos.Entero16();
  const auto finNivel = campos.Texto();
  const auto id = campos.Entero();
  const auto grupo = campos.Entero();
  if (!posXIni || !tipo || !x || !y || !numero || !velocidad || !disparo || !capsula || !finNivel ||
      !id || !grupo) {
    return std::nullopt;
  }
  e.PosXIni = std::max(*posXIni, 0);
  e.Tipo = *tipo;
  e.X = *x;
  e.Y = *y;
  e.Numero = *numero;
  e.Velocidad = *velocidad;
  e.Disparo = *disparo;
  e.Capsula = *capsula;
  // Only the exact text "1" counts; " 1" or "2" reads as false.
  e.FinNivel = *finNivel == "1";
  e.Id = *id;
  e.Grupo = *grupo;
  // Set before the optional fields, so a line without field 12 gets a zero-width area at PosXIni.
  e.PosXFin = e.PosXIni;

  if (!ReadOptionalFields(campos, leida)) return std::nullopt;
  // Example: PosXIni 300 with PosXFin 100 gives PosXFin 300.
  e.PosXFin = std::max(e.PosXFin, e.PosXIni);
  e.PosYIni = std::max(e.PosYIni, 0);
  e.PosYFin = std::max(e.PosYFin, e.PosYIni);
  e.Cantidad = std::max(e.Cantidad, 0);
  return leida;
}

std::string WriteEventLine(const TEvento& e) {
  std::string linea;
  auto campo = [&linea](const auto& valor) {
    // Strings go out unchanged, so a comma inside Variante or Clase would split the field when the
    // line is read back.
    if constexpr (std::is_same_v<std::decay_t<decltype(valor)>, std::string>) {
      linea += valor;
    } else {
      linea += std::to_string(valor);
    }
    linea += ',';
  };
  campo(e.PosXIni);
  campo(e.Tipo);
  campo(e.X);
  campo(e.Y);
  campo(e.Numero);
  campo(e.Velocidad);
  campo(e.Disparo);
  campo(e.Capsula);
  campo(e.FinNivel ? 1 : 0);
  campo(e.Id);
  campo(e.Grupo);
  campo(e.PosXFin);
  campo(e.Cada);
  campo(e.VariacionX);
  campo(e.VariacionY);
  campo(e.Variante);
  campo(e.Clase);
  campo(e.Z);
  campo(e.Extra);
  campo(e.Param1);
  campo(e.Param2);
  campo(e.PosYIni);
  campo(e.PosYFin);
  campo(e.Cantidad);
  return linea;
}

std::string WriteEvents(const std::vector<const TEvento*>& lista) {
  std::string texto;
  for (const TEvento* evento : lista) {
    texto += WriteEventLine(*evento);
    texto += kLineEnd;
  }
  return texto;
}

}  // namespace vm
