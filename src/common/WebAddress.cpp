/*
 * Decides whether a text is a plain http or https address using hand-written checks.
 * IsOpenableWebAddress first screens every character of the whole text, then matches the scheme
 * ignoring case. It then cuts out the authority up to the first `/`, `?` or `#` and checks its
 * host name and optional port with the helpers above.
 */
#include "WebAddress.h"

#include <cctype>

namespace vm {
namespace {

// The cast stops bytes above 127 from reaching isxdigit as negative values.
bool EsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsLetraODigito(char c) {
  return EsDigito(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Only the text's capitals are folded, so the prefix must be given in lower case.
bool EmpiezaSinMayusculas(std::string_view texto, std::string_view prefijo) {
  if (texto.size() < prefijo.size()) return false;
  for (std::size_t i = 0; i < prefijo.size(); ++i) {
    const char c = texto[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefijo[i]) return false;
  }
  return true;
}

// Printable ASCII without the blank and without what an address must always escape; every `%`
// starts an escape.
bool SoloCaracteresDeDireccion(std::string_view texto) {
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c <= 0x20 || c >= 0x7F) return false;
    switch (c) {
      case '"':
      case '<':
      case '>':
      case '\\':
      case '^':
      case '`':
      case '{':
      case '|':
      case '}': return false;
      case '%':
        // Both hex digits must exist, so a `%` in one of the last two places fails.
        if (i + 2 >= texto.size() || !EsHex(texto[i + 1]) || !EsHex(texto[i + 2])) return false;
        break;
      default: break;
    }
  }
  return true;
}

// Labels of 1 to 63 letters, digits and hyphens, not starting or ending with a hyphen, joined by
// single dots.
bool EsNombreDeHost(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  std::size_t inicio = 0;
  while (true) {
    const std::size_t punto = host.find('.', inicio);
    const std::string_view etiqueta = host.substr(
        inicio, punto == std::string_view::npos ? std::string_view::npos : punto - inicio);
    if (etiqueta.empty() || etiqueta.size() > 63) return false;
    if (etiqueta.front() == '-' || etiqueta.back() == '-') return false;
    for (const char c : etiqueta) {
      if (!EsLetraODigito(c) && c != '-') return false;
    }
    if (punto == std::string_view::npos) return true;
    inicio = punto + 1;
  }
}

bool EsPuerto(std::string_view puerto) {
  // Five digits at most keep the value small; 0 and anything above 65535 fail, while leading zeros
  // as in 00080 pass.
  if (puerto.empty() || puerto.size() > 5) return false;
  long valor = 0;
  for (const char c : puerto) {
    if (!EsDigito(c)) return false;
    valor = valor * 10 + (c - '0');
  }
  return valor >= 1 && valor <= 65535;
}

}  // namespace

bool IsOpenableWebAddress(std::string_view direccion) {
  if (!SoloCaracteresDeDireccion(direccion)) return false;
  std::string_view resto;
  if (EmpiezaSinMayusculas(direccion, "http://")) {
    resto = direccion.substr(7);
  } else if (EmpiezaSinMayusculas(direccion, "https://")) {
    resto = direccion.substr(8);
  } else {
    return false;
  }
  const std::string_view autoridad = resto.substr(0, resto.find_first_of("/?#"));
  const std::size_t dosPuntos = autoridad.find(':');
  if (dosPuntos == std::string_view::npos) return EsNombreDeHost(autoridad);
  return EsNombreDeHost(autoridad.substr(0, dosPuntos)) &&
         EsPuerto(autoridad.substr(dosPuntos + 1));
}

}  // namespace vm
