/*
 * Converts language texts between their stored form in `.lng` INI files and the form kept in
 * memory, and loads and saves a `Language`. A stored value marks each line break with '|' and ends
 * in '@'; `LngATexto` and `TextoALng` both go through `JoinLines`. A `Language` keeps one text per
 * `BuiltinTexts` entry at the same index, found by `KeyIndex`. `Load` replaces them from a file
 * and `Guardar` writes them back with the window captions. The free functions find language files
 * in the user's and data folders and list the languages there.
 */
#include "game/Language.h"

#include "common/TextHelpers.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {
namespace {

// Only this much of what follows a line break is kept, both ways.
constexpr std::size_t kLengthAfterBreak = 1000;

// Spaces and tabs go from both ends; a carriage return stays, so an empty line survives.
std::string TrimLine(const std::string& texto) { return Recortar(texto, " \t"); }

// Replaces each `spacing` by `union`, trimming what follows it.
std::string JoinLines(std::string texto, char spacing, char union_) {
  // Each pass searches from the start again and removes one `spacing`, since `union_` differs from
  // it. "A|  B|C@" becomes "A\rB|C@" and then "A\rB\rC@". Only 1000 characters after a break are
  // kept; the rest is cut. The trim also reaches the end of the remainder, which the closing '@'
  // keeps from eating trailing blanks.
  for (auto pos = texto.find(spacing); pos != std::string::npos; pos = texto.find(spacing)) {
    texto = texto.substr(0, pos) + union_ + TrimLine(texto.substr(pos + 1, kLengthAfterBreak));
  }
  return texto;
}

struct Charset {
  const char* Nombre;
  int Code;
};
// Matched by exact, case-sensitive name; an unknown name falls back in `CharsetCode`.
const Charset kCharsets[] = {
    {"ANSI_CHARSET", 0},     {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},     {"SHIFTJIS_CHARSET", 128},   {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},  {"GB2312_CHARSET", 134},     {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},  {"TURKISH_CHARSET", 162},    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186},     {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},   {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

// The index is the position in `BuiltinTexts` and in `texts_`; -1 when the key is absent.
int KeyIndex(std::string_view key) {
  const auto texts = BuiltinTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (key == texts[i].Key) return static_cast<int>(i);
  }
  return -1;
}

// Relies on `BuiltinTexts` listing the `kButtonCount` buttons first.
const char* SectionOf(std::size_t index) { return index < kButtonCount ? "Botones" : "Mensajes"; }

// Lets `Texto` return a reference for an unknown key.
const std::string kEmpty;

}  // namespace

std::string LngATexto(const std::string& stored) {
  std::string texto = JoinLines(stored, '|', '\r');
  // Drops the closing '@', so "Hola@" gives "Hola"; an empty value stays empty.
  if (!texto.empty()) texto.pop_back();
  return texto;
}

// "A\rB" gives "A|B@".
std::string TextoALng(const std::string& texto) { return JoinLines(texto, '\r', '|') + '@'; }

int CharsetCode(std::string_view nombre) {
  for (const auto& c : kCharsets) {
    if (nombre == c.Nombre) return c.Code;
  }
  return kDefaultCharset;
}

std::string TranslatedTitle(const IniFile& fichero, const std::string& section,
                            const std::string& key, const std::string& currentTitle) {
  // The default carries an '@', so a missing key yields `currentTitle` once `LngATexto` strips it.
  return LngATexto(fichero.ReadString(section, key, currentTitle + '@'));
}

std::vector<CurrentTitle> TitlesOnCreate(const IniFile& fichero) {
  std::vector<CurrentTitle> titles;
  for (const auto& t : WindowTitles()) {
    titles.push_back({t.Seccion, t.Key, TranslatedTitle(fichero, t.Seccion, t.Key, t.Default)});
  }
  return titles;
}

Language::Language() {
  // Fills `texts_` with one entry per built-in key; every index used later relies on this size.
  for (const auto& t : BuiltinTexts()) texts_.push_back(LngATexto(t.Stored));
}

const std::string& Language::Texto(std::string_view key) const {
  const int i = KeyIndex(key);
  return i < 0 ? kEmpty : texts_[static_cast<std::size_t>(i)];
}

const std::string& Language::Button(int n) const { return Texto("b" + std::to_string(n)); }

const std::string& Language::Mensaje(int n) const { return Texto("m" + std::to_string(n)); }

void Language::SetText(std::string_view key, std::string texto) {
  const int i = KeyIndex(key);
  if (i >= 0) texts_[static_cast<std::size_t>(i)] = std::move(texto);
}

void Language::Load(const std::string& path) {
  const IniFile fichero(path);
  charset_ = CharsetCode(fichero.ReadString("Idioma", "CharSet", "DEFAULT_CHARSET"));
  const auto texts = BuiltinTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The built-in stored text is the default, so a missing key keeps the Spanish text.
    texts_[i] = LngATexto(fichero.ReadString(SectionOf(i), texts[i].Key, texts[i].Stored));
    // Texts joined after a player's name begin with a blank, which the INI reading trims away;
    // without it the name would run into the text.
    if (texts[i].Stored[0] == ' ' && !texts_[i].empty() && texts_[i][0] != ' ') {
      texts_[i].insert(texts_[i].begin(), ' ');
    }
  }
}

bool Language::Guardar(const std::string& path, const std::vector<CurrentTitle>* titles) const {
  IniFile fichero(path);
  // The windows take their captions from the file as it was before this write.
  const std::vector<CurrentTitle> initialTitles =
      titles ? std::vector<CurrentTitle>() : TitlesOnCreate(fichero);
  const auto texts = BuiltinTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    fichero.WriteString(SectionOf(i), texts[i].Key, TextoALng(texts_[i]));
  }
  for (const auto& t : titles ? *titles : initialTitles) {
    fichero.WriteString(t.Seccion, t.Key, TextoALng(t.Texto));
  }
  // The writes above only change the object; this puts them on disk and gives the result.
  return fichero.UpdateFile();
}

std::string LanguagePath(const std::string& gameFolder, const std::string& nombre) {
  // Language names are 8-bit, while file paths are UTF-8.
  return ResolvePath(gameFolder, "Lenguajes/" + Latin1AUtf8(nombre) + ".lng");
}

void CargarLenguaje(Language& lenguaje, const std::string& gameFolder, const std::string& nombre) {
  lenguaje.Load(LanguagePath(gameFolder, nombre));
}

bool GuardarLenguaje(const Language& lenguaje, const std::string& gameFolder,
                     const std::string& nombre, const std::vector<CurrentTitle>* titles) {
  return lenguaje.Guardar(LanguagePath(gameFolder, nombre), titles);
}

std::vector<std::string> LanguageList(const std::string& gameFolder) {
  std::vector<std::string> list;
  const auto carpeta = FindPath(gameFolder, "Lenguajes");
  // No `Lenguajes` folder gives an empty list.
  if (!carpeta) return list;
  std::error_code error;
  // With the error_code form, a folder that cannot be opened gives no entries instead of an
  // exception.
  for (const auto& entrada : std::filesystem::directory_iterator(*carpeta, error)) {
    if (!entrada.is_regular_file(error)) continue;
    const std::string nombre = Utf8ALatin1(entrada.path().filename().string());
    // Needs a name before the extension, with the extension in any case: "x.LNG" gives "x", and a
    // file named ".lng" is skipped.
    if (nombre.size() <= 4 || !EqualIgnoringCase(nombre.substr(nombre.size() - 4), ".lng")) {
      continue;
    }
    list.push_back(LowerLatin1(nombre.substr(0, nombre.size() - 4)));
  }
  std::sort(list.begin(), list.end());
  return list;
}

std::vector<std::string> LanguageList(const std::string& carpetaUsuario,
                                      const std::string& carpetaDatos) {
  std::vector<std::string> list = LanguageList(carpetaDatos);
  // The same folder would only repeat itself.
  if (carpetaUsuario == carpetaDatos) return list;
  for (std::string& own : LanguageList(carpetaUsuario)) {
    // A user language is added only when the data list has no case-insensitive match, so each name
    // appears once.
    if (LanguageIndex(list, own) < 0) list.push_back(std::move(own));
  }
  std::sort(list.begin(), list.end());
  return list;
}

std::string LanguageHome(const std::string& carpetaUsuario, const std::string& carpetaDatos,
                         const std::string& nombre) {
  std::error_code error;
  // A user copy wins over the data folder's.
  return std::filesystem::is_regular_file(LanguagePath(carpetaUsuario, nombre), error)
             ? carpetaUsuario
             : carpetaDatos;
}

int LanguageIndex(const std::vector<std::string>& list, std::string_view nombre) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (EqualIgnoringCase(list[i], nombre)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vm
