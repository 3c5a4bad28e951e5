/*
 * Maps the code page's bytes to Unicode code points and back through the table of 0x80..0x9F;
 * every other byte stands for the code point of its own value. Latin1AUtf8 encodes each byte's
 * code point as UTF-8, and Utf8ALatin1 decodes UTF-8 by hand and maps each character back. The
 * case helpers work byte for byte, so a text keeps its length.
 */
#include "Latin1.h"

#include <array>
#include <cstdint>

namespace vm {
namespace {

// Unicode of the code page's characters 0x80..0x9F; 0 where the code page has none.
constexpr std::array<char32_t, 32> kAlto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A byte whose table slot is 0 keeps its own value, so every byte has a code point and ABytes
// turns it back into the same byte.
char32_t ACodigo(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kAlto[c - 0x80] != 0 ? kAlto[c - 0x80] : c;
  return c;
}

// Gives -1 when the code page has no byte for the code point. A code point in 0x80..0x9F whose
// slot is filled also gives -1, because that byte now stands for another character.
int ABytes(char32_t codigo) {
  if (codigo < 0x80) return static_cast<int>(codigo);
  if (codigo >= 0xA0 && codigo <= 0xFF) return static_cast<int>(codigo);
  for (int i = 0; i < 32; ++i) {
    if (kAlto[static_cast<std::size_t>(i)] == codigo) return 0x80 + i;
  }
  // The five unassigned bytes travel as the control characters they map to.
  if (codigo >= 0x80 && codigo < 0xA0 && kAlto[codigo - 0x80] == 0) return static_cast<int>(codigo);
  return -1;
}

// Three bytes at most are enough, since every value ACodigo gives is below 0x10000. For example,
// 0xE9 is written as 0xC3 0xA9.
void AddUtf8(std::string& salida, char32_t c) {
  if (c < 0x80) {
    salida += static_cast<char>(c);
  } else if (c < 0x800) {
    salida += static_cast<char>(0xC0 | (c >> 6));
    salida += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    salida += static_cast<char>(0xE0 | (c >> 12));
    salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    salida += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Letters in 0xE0..0xFE, except 0xF7, lie 32 above their capitals. The four pairs that cross into
// 0x80..0x9F are mapped one by one.
char UpperLatin1Char(char caracter) {
  const auto c = static_cast<unsigned char>(caracter);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 32);
  switch (c) {
    case 0x9A: return static_cast<char>(0x8A);  // s caron
    case 0x9C: return static_cast<char>(0x8C);  // oe
    case 0x9E: return static_cast<char>(0x8E);  // z caron
    case 0xFF: return static_cast<char>(0x9F);  // y diaeresis
    default: return caracter;
  }
}

char LowerLatin1Char(char caracter) {
  const auto c = static_cast<unsigned char>(caracter);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 32);
  switch (c) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return caracter;
  }
}

std::string UpperLatin1(std::string_view texto) {
  std::string resultado(texto);
  for (char& c : resultado) c = UpperLatin1Char(c);
  return resultado;
}

std::string LowerLatin1(std::string_view texto) {
  std::string resultado(texto);
  for (char& c : resultado) c = LowerLatin1Char(c);
  return resultado;
}

// Each byte maps to one byte, so texts of different length never match.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperLatin1Char(a[i]) != UpperLatin1Char(b[i])) return false;
  }
  return true;
}

std::string Latin1AUtf8(std::string_view texto) {
  std::string salida;
  salida.reserve(texto.size() + texto.size() / 4);
  for (const char c : texto) AddUtf8(salida, ACodigo(static_cast<unsigned char>(c)));
  return salida;
}

// A lead byte's high bits give the sequence length. If too few bytes follow, or one is not a
// continuation byte, only the lead byte is consumed and becomes '?', and decoding resumes at the
// next byte. Four-byte sequences decode, but ABytes gives them -1, so they become '?'.
std::string Utf8ALatin1(std::string_view texto) {
  std::string salida;
  salida.reserve(texto.size());
  std::size_t i = 0;
  while (i < texto.size()) {
    const auto c = static_cast<unsigned char>(texto[i]);
    char32_t codigo;
    int largo;
    if (c < 0x80) {
      codigo = c;
      largo = 1;
    } else if ((c & 0xE0) == 0xC0) {
      codigo = c & 0x1F;
      largo = 2;
    } else if ((c & 0xF0) == 0xE0) {
      codigo = c & 0x0F;
      largo = 3;
    } else if ((c & 0xF8) == 0xF0) {
      codigo = c & 0x07;
      largo = 4;
    } else {
      salida += '?';
      ++i;
      continue;
    }
    bool valido = i + static_cast<std::size_t>(largo) <= texto.size();
    for (int k = 1; valido && k < largo; ++k) {
      const auto siguiente = static_cast<unsigned char>(texto[i + static_cast<std::size_t>(k)]);
      if ((siguiente & 0xC0) != 0x80)
        valido = false;
      else
        codigo = (codigo << 6) | (siguiente & 0x3F);
    }
    if (!valido) {
      salida += '?';
      ++i;
      continue;
    }
    const int byte = ABytes(codigo);
    salida += byte < 0 ? '?' : static_cast<char>(byte);
    i += static_cast<std::size_t>(largo);
  }
  return salida;
}

}  // namespace vm
