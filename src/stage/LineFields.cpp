/*
 * Splits file text into lines, and reads one line as comma-terminated fields. Each read consumes
 * its field from the front of the remaining text.
 */
#include "stage/LineFields.h"

#include "common/NumberText.h"

namespace vm {
namespace {

// Every byte up to the space counts as blank, control characters included. The unsigned cast keeps
// bytes 128 and above from counting.
bool EsBlanco(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view contenido) {
  std::vector<std::string_view> lineas;
  while (!contenido.empty()) {
    const std::size_t fin = contenido.find('\n');
    std::string_view linea = contenido.substr(0, fin);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    lineas.push_back(linea);
    // Text ending in a newline produces no trailing empty line.
    if (fin == std::string_view::npos) break;
    contenido.remove_prefix(fin + 1);
  }
  return lineas;
}

bool IsBlankLine(std::string_view linea) {
  for (const char c : linea) {
    if (!EsBlanco(c)) return false;
  }
  return true;
}

LineFields::LineFields(std::string_view linea) : resto_(linea) {
  if (!resto_.empty() && resto_.back() == '\r') resto_.remove_suffix(1);
}

bool LineFields::QuedaTexto() const { return !IsBlankLine(resto_); }

std::optional<std::string_view> LineFields::Texto() {
  const std::size_t coma = resto_.find(',');
  // A field without a following comma is not returned, and the text is left unconsumed.
  if (coma == std::string_view::npos) return std::nullopt;
  const std::string_view campo = resto_.substr(0, coma);
  resto_.remove_prefix(coma + 1);
  return campo;
}

std::optional<std::int32_t> LineFields::Entero() {
  const auto campo = Texto();
  if (!campo) return std::nullopt;
  return LeerEntero(*campo);
}

std::optional<std::int16_t> LineFields::Entero16() {
  const auto valor = Entero();
  if (!valor) return std::nullopt;
  // Keeps the low 16 bits, so 40000 reads as -25536 rather than failing.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(*valor));
}

}  // namespace vm
