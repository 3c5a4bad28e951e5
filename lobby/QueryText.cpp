/*
 * Parses URL query strings and form bodies into ordered key/value pairs using one percent-decoder.
 * Form mode turns '+' into a space, and query mode turns '*' into '#'. ParseWholeNumber reads
 * small signed integers, and QueryForLog copies a raw query with the values of the keys in
 * kSecretKeys hidden.
 */
#include "lobby/QueryText.h"

#include <array>

namespace vm::lobby {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decode(std::string_view raw, bool form) {
  std::string texto;
  texto.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    // A '%' needs two hex digits after it; otherwise it is copied as it is. For example, "%4" or
    // "%zz" stay literal, while "%41" gives 'A'.
    if (c == '%' && i + 2 < raw.size()) {
      const int alto = HexValue(raw[i + 1]);
      const int bajo = HexValue(raw[i + 2]);
      if (alto >= 0 && bajo >= 0) {
        texto += static_cast<char>(alto * 16 + bajo);
        i += 2;
        continue;
      }
    }
    if (form && c == '+') {
      texto += ' ';
    } else if (!form && c == '*') {
      texto += '#';
    } else {
      texto += c;
    }
  }
  return texto;
}

// Keys whose values are password digests: never written to a log.
constexpr std::array<std::string_view, 2> kSecretKeys = {"Pas", "NPa"};

}  // namespace

std::string DecodeQueryValue(std::string_view raw) { return Decode(raw, false); }

std::string DecodeFormValue(std::string_view raw) { return Decode(raw, true); }

// Empty pairs, as in "a=1&&b=2", are skipped. A pair without '=' gets an empty value. Duplicate
// keys are all kept. More than maxKeys non-empty pairs makes the whole parse fail, and with
// maxKeys 0 any pair does.
std::optional<Query> Query::Parse(std::string_view text, Kind kind, std::size_t maxKeys) {
  Query query;
  const bool form = kind == Kind::Form;
  while (!text.empty()) {
    const std::size_t fin = text.find('&');
    const std::string_view par = text.substr(0, fin);
    text = fin == std::string_view::npos ? std::string_view{} : text.substr(fin + 1);
    if (par.empty()) continue;
    if (query.pares_.size() == maxKeys) return std::nullopt;
    const std::size_t igual = par.find('=');
    const std::string_view clave = par.substr(0, igual);
    const std::string_view valor =
        igual == std::string_view::npos ? std::string_view{} : par.substr(igual + 1);
    query.pares_.emplace_back(Decode(clave, form), Decode(valor, form));
  }
  return query;
}

// With duplicate keys, the first occurrence wins.
std::optional<std::string> Query::Get(std::string_view key) const {
  for (const auto& [clave, valor] : pares_) {
    if (clave == key) return valor;
  }
  return std::nullopt;
}

std::optional<std::string> Query::GetEither(std::string_view key, std::string_view other) const {
  if (auto valor = Get(key)) return valor;
  return Get(other);
}

std::optional<long> ParseWholeNumber(std::string_view text) {
  std::size_t i = 0;
  bool negativo = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negativo = text[i] == '-';
    ++i;
  }
  // Rejects an empty text, a lone sign, or more than 9 digits. This keeps the value at most
  // 999999999, which fits any long. For example, "-123" gives -123, while "1234567890" is
  // rejected.
  if (i == text.size() || text.size() - i > 9) return std::nullopt;
  long valor = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    valor = valor * 10 + (text[i] - '0');
  }
  return negativo ? -valor : valor;
}

std::string QueryForLog(std::string_view rawQuery) {
  std::string salida;
  while (!rawQuery.empty()) {
    const std::size_t fin = rawQuery.find('&');
    const std::string_view par = rawQuery.substr(0, fin);
    rawQuery = fin == std::string_view::npos ? std::string_view{} : rawQuery.substr(fin + 1);
    // Pair separators are kept as in the input, including those of empty pairs.
    if (!salida.empty()) salida += '&';
    const std::string_view clave = par.substr(0, par.find('='));
    bool secreto = false;
    for (std::string_view s : kSecretKeys) {
      // Compared decoded, so an escaped key name hides its value too.
      if (DecodeQueryValue(clave) == s) secreto = true;
    }
    if (secreto) {
      salida += std::string(clave) + "=(hidden)";
    } else {
      salida += par;
    }
  }
  return salida;
}

}  // namespace vm::lobby
