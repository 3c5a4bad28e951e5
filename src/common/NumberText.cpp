/*
 * Parses and writes the numbers of the game's INI text. LeerEntero reads a 32-bit integer digit by
 * digit, which lets it take the `$`, `x` and `0x` hexadecimal forms. LeerReal checks a real's
 * shape itself and rewrites it into the plain form that std::from_chars reads. WriteReal formats
 * with snprintf and then reshapes the exponent and the separator; the functions share no state.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "TextHelpers.h"

namespace vm {
namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Only blanks and tabs are skipped in front; a trailing blank is not a digit, so it makes the
// whole text fail.
std::optional<std::int32_t> LeerEntero(std::string_view texto) {
  while (!texto.empty() && EsBlanco(texto.front())) texto.remove_prefix(1);
  bool negativo = false;
  if (!texto.empty() && (texto.front() == '+' || texto.front() == '-')) {
    negativo = texto.front() == '-';
    texto.remove_prefix(1);
  }
  bool hex = false;
  if (!texto.empty() && (texto.front() == '$' || texto.front() == 'x' || texto.front() == 'X')) {
    hex = true;
    texto.remove_prefix(1);
  } else if (texto.size() > 1 && texto[0] == '0' && (texto[1] == 'x' || texto[1] == 'X')) {
    hex = true;
    texto.remove_prefix(2);
  }
  // A sign or prefix with no digits after it, such as "-" or "$", gives nothing.
  if (texto.empty()) return std::nullopt;

  std::uint64_t valor = 0;
  for (const char c : texto) {
    const int digito = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (digito < 0) return std::nullopt;
    valor = valor * (hex ? 16 : 10) + static_cast<std::uint64_t>(digito);
    // Checked after every digit, so valor stays below 2^32 and the next multiply by 16 cannot
    // overflow 64 bits.
    if (valor > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    const auto bits = static_cast<std::uint32_t>(valor);
    const auto firmado = static_cast<std::int32_t>(bits);
    // A minus sign negates the 32 bits modulo 2^32: "-$1" gives 0xFFFFFFFF, which is -1, and
    // "-$FFFFFFFF" gives 1.
    return negativo ? static_cast<std::int32_t>(0u - bits) : firmado;
  }
  if (negativo) {
    // 2147483648 is accepted only with a minus sign, where it becomes the lowest int32.
    if (valor > 0x80000000ull) return std::nullopt;
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(valor));
  }
  if (valor > 0x7FFFFFFFull) return std::nullopt;
  return static_cast<std::int32_t>(valor);
}

std::optional<double> LeerReal(std::string_view entrada, char separador) {
  const std::string texto = Recortar(entrada, " \t");
  std::string normal;
  normal.reserve(texto.size());
  std::size_t i = 0;
  auto digitos = [&]() {
    std::size_t cuantos = 0;
    while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') {
      normal += texto[i++];
      ++cuantos;
    }
    return cuantos;
  };
  // from_chars rejects a leading plus, so '+' is dropped and only '-' is copied.
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
    if (texto[i] == '-') normal += '-';
    ++i;
  }
  std::size_t mantisa = digitos();
  if (i < texto.size() && texto[i] == separador) {
    normal += '.';
    ++i;
    mantisa += digitos();
  }
  // At least one digit is needed on either side of the separator: ",5" and "5," read, but a lone
  // "," does not.
  if (mantisa == 0) return std::nullopt;
  if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) normal += texto[i++];
    if (digitos() == 0) return std::nullopt;
  }
  // Anything left over, such as a second separator or trailing letters, fails.
  if (i != texto.size()) return std::nullopt;

  double valor = 0;
  const auto [fin, error] = std::from_chars(normal.data(), normal.data() + normal.size(), valor);
  // A value out of range, such as 1E400, makes from_chars report an error and gives nothing.
  if (error != std::errc() || fin != normal.data() + normal.size()) return std::nullopt;
  return valor;
}

std::string WriteReal(double valor, char separador) {
  if (std::isnan(valor)) return "NAN";
  if (std::isinf(valor)) return valor > 0 ? "INF" : "-INF";
  char buffer[40];
  // Example: 1.5e20 prints as "1.5E+20", which the steps below turn into "1,5E20" with a comma
  // separator.
  std::snprintf(buffer, sizeof buffer, "%.15G", valor);
  std::string texto = buffer;
  // The C form writes E+20 and E-05; the stored form is E20 and E-5.
  const auto e = texto.find('E');
  std::string exponente;
  if (e != std::string::npos) {
    std::string_view resto(texto.c_str() + e + 1);
    const bool menos = !resto.empty() && resto.front() == '-';
    if (!resto.empty() && (resto.front() == '+' || resto.front() == '-')) resto.remove_prefix(1);
    while (resto.size() > 1 && resto.front() == '0') resto.remove_prefix(1);
    exponente = std::string("E") + (menos ? "-" : "") + std::string(resto);
    texto.resize(e);
  }
  for (char& c : texto) {
    // Only the mantissa can hold a '.', since the exponent was cut off above.
    if (c == '.') c = separador;
  }
  return texto + exponente;
}

}  // namespace vm
