/*
 * Checks a text against a key digest and reads digest settings from an INI file. CoincideConClave
 * folds every differing position into one value, so all 32 positions are compared whatever the
 * first mismatch. ReadDigestSetting lowers the case of a valid setting so it matches MD5Hex's
 * output.
 */
#include "MasterKey.h"

#include <algorithm>
#include <cctype>

#include "IniFile.h"
#include "Md5.h"

namespace vm {
namespace {

// Every position is compared, in an order that does not follow the text.
constexpr int kOrden[32] = {13, 2,  29, 7,  20, 0,  25, 11, 4,  31, 16, 9,  22, 1,  27, 6,
                            18, 14, 3,  30, 10, 23, 5,  28, 12, 19, 8,  26, 15, 21, 24, 17};

bool IsHexDigest(std::string_view texto) {
  return texto.size() == 32 &&
         std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace

bool CoincideConClave(std::string_view texto, std::string_view digestoClave) {
  const std::string propio = MD5Hex(MD5Texto(texto));
  if (propio.size() < 32 || digestoClave.size() != 32) return false;
  unsigned diferencias = 0;
  for (int posicion : kOrden)
    diferencias |= static_cast<unsigned>(propio[posicion] ^ digestoClave[posicion]);
  return diferencias == 0;
}

std::string ReadMasterKey(const IniFile& ini, const char* defecto) {
  return ReadDigestSetting(ini, kMasterKeySection, kMasterKeyKey, defecto);
}

std::string ReadDigestSetting(const IniFile& ini, const char* seccion, const char* clave,
                              const char* defecto) {
  std::string valor = ini.ReadString(seccion, clave, defecto);
  // A malformed setting returns the default exactly as given, without lowering its case.
  if (!IsHexDigest(valor)) return defecto;
  std::transform(valor.begin(), valor.end(), valor.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return valor;
}

}  // namespace vm
