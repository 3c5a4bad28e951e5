/*
 * Converts text from a font character set's code page to UTF-8 with the C library's iconv
 * converter. It falls back to the Latin-1 conversion when the set has no known encoding name or
 * the converter will not open. Output is gathered through a small fixed buffer, and each byte the
 * converter rejects becomes one replacement sequence.
 */
#include "common/CodePage.h"

#include <iconv.h>

#include <cerrno>

#include "common/Latin1.h"

namespace vm {
namespace {

// The encoding names the C library's converter knows for each character set.
const char* EncodingOf(int charset) {
  // Unlisted codes give null, which sends the caller down the Latin-1 path.
  switch (charset) {
    case 77: return "MACINTOSH";
    case 128: return "SHIFT_JIS";
    case 129: return "CP949";
    case 130: return "JOHAB";
    case 134: return "GBK";
    case 136: return "BIG5";
    case 161: return "CP1253";
    case 162: return "CP1254";
    case 177: return "CP1255";
    case 178: return "CP1256";
    case 186: return "CP1257";
    case 204: return "CP1251";
    case 222: return "CP874";
    case 238: return "CP1250";
    case 255: return "CP437";
    default: return nullptr;
  }
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string CodePageAUtf8(std::string_view texto, int charset) {
  const char* encoding = EncodingOf(charset);
  if (encoding == nullptr) return Latin1AUtf8(texto);
  iconv_t conversor = iconv_open("UTF-8", encoding);
  if (conversor == reinterpret_cast<iconv_t>(-1)) return Latin1AUtf8(texto);

  std::string salida;
  char buffer[256];
  char* entrada = const_cast<char*>(texto.data());
  std::size_t quedan = texto.size();
  while (quedan > 0) {
    char* destino = buffer;
    std::size_t libre = sizeof buffer;
    const std::size_t hecho = iconv(conversor, &entrada, &quedan, &destino, &libre);
    salida.append(buffer, static_cast<std::size_t>(destino - buffer));
    // E2BIG only means the buffer filled: the converted part is already appended, and the loop
    // goes on with an empty buffer.
    if (hecho != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // An invalid or cut-off sequence: mark it and go on from the next byte.
    salida += kReplacement;
    ++entrada;
    --quedan;
    // Resets the converter's shift state so that conversion restarts cleanly at the next byte.
    iconv(conversor, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(conversor);
  return salida;
}

}  // namespace vm
