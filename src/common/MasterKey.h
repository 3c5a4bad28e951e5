// The master key: a text whose digest equals the program's key digest opens what a stage
// password guards (editor) and marks privileged chat senders (game). The digest is a setting
// of each program; these are the values it takes when the setting is absent.
#pragma once

#include <string>
#include <string_view>

namespace vm {

class IniFile;

inline constexpr const char* kDefaultGameMasterKey = "6c0f3bd97a2e4e18a95d04c1f7b3e8a2";
inline constexpr const char* kDefaultEditorMasterKey = "e49a1c5b2f7d83064bb1d9e27c5a0f13";

// Where each program's INI file keeps its key digest.
inline constexpr const char* kMasterKeySection = "Seguridad";
inline constexpr const char* kMasterKeyKey = "ClaveMaestra";

// True when MD5Hex(MD5Texto(texto)) equals the 32-character lower-case digest `digestoClave`.
// A digest of any other length never matches.
bool CoincideConClave(std::string_view texto, std::string_view digestoClave);

// A digest setting of an INI file: the value of `seccion`/`clave`, or `defecto` when it is missing
// or is not a 32-character hexadecimal text (it is kept in lower case).
std::string ReadDigestSetting(const IniFile& ini, const char* seccion, const char* clave,
                              const char* defecto);

// The key digest of a program's INI file, or `defecto` when the key is missing or is not a
// 32-character hexadecimal text (it is kept in lower case).
std::string ReadMasterKey(const IniFile& ini, const char* defecto);

}  // namespace vm
