#include "IniFile.h"

// Bytes stay as they are: the files are in the game's 8-bit code page.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the templates are instantiated here, for our own name order
#include <SimpleIni.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "AtomicFile.h"
#include "Latin1.h"
#include "NumberText.h"
#include "TextHelpers.h"

namespace vm {
namespace {

// Every byte's lower-case form, worked out once: names are compared on every lookup, so this
// is the reader's innermost loop.
const std::array<unsigned char, 256>& LowerCaseBytes() {
  static const std::array<unsigned char, 256> tabla = [] {
    std::array<unsigned char, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
      t[c] = static_cast<unsigned char>(LowerLatin1Char(static_cast<char>(c)));
    }
    return t;
  }();
  return tabla;
}

// Names compare without regard to the case of any letter of the code page, accented ones too.
struct CaseInsensitiveLess {
  bool operator()(const char* izquierda, const char* derecha) const {
    const auto& minuscula = LowerCaseBytes();
    for (; *izquierda && *derecha; ++izquierda, ++derecha) {
      const unsigned char a = minuscula[static_cast<unsigned char>(*izquierda)];
      const unsigned char b = minuscula[static_cast<unsigned char>(*derecha)];
      if (a != b) return a < b;
    }
    return *derecha != 0;
  }
};

using Ini = CSimpleIniTempl<char, CaseInsensitiveLess, SI_ConvertA<char>>;

// A section line whose ']' is missing names the section up to the end of its line (the parser
// underneath would read on into the next lines); stray zero bytes are dropped. A UTF-8
// signature goes too, every one at the start once the zero bytes before them are gone: the
// parser underneath would skip the first it is given, and the first line would then escape the
// fix-up, which looks for '[' at its start.
std::string Normalise(std::string texto) {
  texto.erase(std::remove(texto.begin(), texto.end(), '\0'), texto.end());
  while (texto.starts_with("\xEF\xBB\xBF")) texto.erase(0, 3);
  std::string salida;
  salida.reserve(texto.size() + 16);
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find_first_of("\r\n", inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = texto.substr(inicio, fin - inicio);
    const auto primero = linea.find_first_not_of(" \t");
    if (primero != std::string::npos && linea[primero] == '[' &&
        linea.find(']') == std::string::npos) {
      linea += ']';
    }
    salida += linea;
    std::size_t siguiente = fin;
    while (siguiente < texto.size() && (texto[siguiente] == '\r' || texto[siguiente] == '\n')) {
      salida += texto[siguiente++];
    }
    inicio = siguiente;
  }
  return salida;
}

}  // namespace

struct IniFile::Datos {
  // Case-insensitive names, several values per key (the first is the one read), bytes as they
  // are, no multi-line values.
  Ini ini{/*isUtf8=*/false, /*multiKey=*/true, /*multiLine=*/false};
  Datos() { ini.SetSpaces(false); }  // Key=Value, as the desktop writes it
};

namespace {

// A value as the file gives it back: the blanks around it trimmed, then one pair of enclosing
// quotes removed. A loaded value is trimmed already; a written one keeps its blanks for the
// file, so it must read here as it will read from there.
std::string AsRead(std::string_view escrito) {
  std::string valor = Recortar(escrito, " \t");
  if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') &&
      valor.back() == valor.front()) {
    valor = valor.substr(1, valor.size() - 2);
  }
  return valor;
}

}  // namespace

IniFile::IniFile(std::string ruta) : ruta_(std::move(ruta)), datos_(std::make_unique<Datos>()) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(ruta_, error)) return;
  try {
    std::ifstream entrada(ruta_, std::ios::binary);
    const std::string texto = Normalise(
        std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()));
    datos_->ini.LoadData(texto.data(), texto.size());
  } catch (const std::exception&) {
    datos_->ini.Reset();  // an unreadable file reads as an empty one
  }
}

IniFile::~IniFile() = default;

std::string IniFile::ReadString(const std::string& seccion, const std::string& clave,
                                const std::string& defecto) const {
  const char* valor = datos_->ini.GetValue(seccion.c_str(), clave.c_str(), nullptr);
  return valor ? AsRead(valor) : defecto;
}

int IniFile::ReadInteger(const std::string& seccion, const std::string& clave, int defecto) const {
  const char* valor = datos_->ini.GetValue(seccion.c_str(), clave.c_str(), nullptr);
  if (!valor) return defecto;
  return LeerEntero(AsRead(valor)).value_or(defecto);
}

bool IniFile::ReadBool(const std::string& seccion, const std::string& clave, bool defecto) const {
  return ReadInteger(seccion, clave, defecto ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const std::string& seccion, const std::string& clave, double defecto,
                          char separador) const {
  const char* valor = datos_->ini.GetValue(seccion.c_str(), clave.c_str(), nullptr);
  if (!valor) return defecto;
  return LeerReal(AsRead(valor), separador).value_or(defecto);
}

void IniFile::WriteString(const std::string& seccion, const std::string& clave,
                          const std::string& valor) {
  // A key already in the file keeps the spelling of its first line; its repeats go. The
  // section's own case-blind order finds it, so writing every key of a big file stays quick.
  std::string nombre = clave;
  if (const Ini::TKeyVal* claves = datos_->ini.GetSection(seccion.c_str())) {
    const auto existente = claves->lower_bound(Ini::Entry(clave.c_str()));
    if (existente != claves->end() &&
        !CaseInsensitiveLess()(clave.c_str(), existente->first.pItem)) {
      nombre = existente->first.pItem;
    }
  }
  // A value is one line: a line break would start a key of its own in the written file. Blanks
  // around it stay (texts of the language files begin with one).
  const std::string guardado = valor.substr(0, valor.find_first_of(std::string("\r\n\0", 3)));
  datos_->ini.SetValue(seccion.c_str(), nombre.c_str(), guardado.c_str(), nullptr,
                       /*forceReplace=*/true);
}

void IniFile::WriteInteger(const std::string& seccion, const std::string& clave, int valor) {
  WriteString(seccion, clave, std::to_string(valor));
}

void IniFile::WriteBool(const std::string& seccion, const std::string& clave, bool valor) {
  WriteString(seccion, clave, valor ? "1" : "0");
}

void IniFile::WriteFloat(const std::string& seccion, const std::string& clave, double valor,
                         char separador) {
  WriteString(seccion, clave, WriteReal(valor, separador));
}

bool IniFile::SectionExists(const std::string& seccion) const {
  return datos_->ini.GetSection(seccion.c_str()) != nullptr;
}

bool IniFile::ValueExists(const std::string& seccion, const std::string& clave) const {
  return datos_->ini.GetValue(seccion.c_str(), clave.c_str(), nullptr) != nullptr;
}

std::vector<std::string> IniFile::ReadSections() const {
  Ini::TNamesDepend nombres;
  datos_->ini.GetAllSections(nombres);
  nombres.sort(Ini::Entry::LoadOrder());
  std::vector<std::string> resultado;
  for (const auto& nombre : nombres) {
    if (*nombre.pItem != '\0') resultado.emplace_back(nombre.pItem);  // lines before any section
  }
  return resultado;
}

std::vector<std::string> IniFile::ReadSection(const std::string& seccion) const {
  // One name per key, the first of any repeated key, in file order.
  Ini::TNamesDepend nombres;
  datos_->ini.GetAllKeys(seccion.c_str(), nombres);
  nombres.sort(Ini::Entry::LoadOrder());
  std::vector<std::string> resultado;
  for (const auto& nombre : nombres) resultado.emplace_back(nombre.pItem);
  return resultado;
}

void IniFile::EraseSection(const std::string& seccion) {
  datos_->ini.Delete(seccion.c_str(), nullptr);
}

void IniFile::DeleteKey(const std::string& seccion, const std::string& clave) {
  datos_->ini.Delete(seccion.c_str(), clave.c_str());
}

std::string IniFile::Texto() const {
  std::string texto;
  datos_->ini.Save(texto, /*addSignature=*/false);
  // CRLF line ends, and at most one blank line between sections.
  std::string crlf;
  crlf.reserve(texto.size() + texto.size() / 16);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\n') {
      if (i >= 2 && texto[i - 1] == '\n' && texto[i - 2] == '\n') continue;
      crlf += '\r';
    }
    crlf += texto[i];
  }
  return crlf;
}

bool IniFile::UpdateFile() const { return inMemory_ || WriteFileAtomically(ruta_, Texto()); }

}  // namespace vm
