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
std::string RecortarLinea(const std::string& texto) { return Recortar(texto, " \t"); }

// Replaces each `separador` by `union`, trimming what follows it.
std::string JoinLines(std::string texto, char separador, char union_) {
  for (auto pos = texto.find(separador); pos != std::string::npos; pos = texto.find(separador)) {
    texto = texto.substr(0, pos) + union_ + RecortarLinea(texto.substr(pos + 1, kLengthAfterBreak));
  }
  return texto;
}

struct Charset {
  const char* Nombre;
  int Codigo;
};
const Charset kCharsets[] = {
    {"ANSI_CHARSET", 0},     {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},     {"SHIFTJIS_CHARSET", 128},   {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},  {"GB2312_CHARSET", 134},     {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},  {"TURKISH_CHARSET", 162},    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186},     {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},   {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

int KeyIndex(std::string_view clave) {
  const auto textos = BuiltinTexts();
  for (std::size_t i = 0; i < textos.size(); ++i) {
    if (clave == textos[i].Clave) return static_cast<int>(i);
  }
  return -1;
}

const char* SectionOf(std::size_t indice) { return indice < kButtonCount ? "Botones" : "Mensajes"; }

const std::string kVacio;

}  // namespace

std::string LngATexto(const std::string& almacenado) {
  std::string texto = JoinLines(almacenado, '|', '\r');
  if (!texto.empty()) texto.pop_back();
  return texto;
}

std::string TextoALng(const std::string& texto) { return JoinLines(texto, '\r', '|') + '@'; }

int CharsetCode(std::string_view nombre) {
  for (const auto& c : kCharsets) {
    if (nombre == c.Nombre) return c.Codigo;
  }
  return kDefaultCharset;
}

std::string TranslatedTitle(const IniFile& fichero, const std::string& seccion,
                            const std::string& clave, const std::string& tituloActual) {
  return LngATexto(fichero.ReadString(seccion, clave, tituloActual + '@'));
}

std::vector<CurrentTitle> TitlesOnCreate(const IniFile& fichero) {
  std::vector<CurrentTitle> titulos;
  for (const auto& t : WindowTitles()) {
    titulos.push_back(
        {t.Seccion, t.Clave, TranslatedTitle(fichero, t.Seccion, t.Clave, t.Defecto)});
  }
  return titulos;
}

Language::Language() {
  for (const auto& t : BuiltinTexts()) textos_.push_back(LngATexto(t.Almacenado));
}

const std::string& Language::Texto(std::string_view clave) const {
  const int i = KeyIndex(clave);
  return i < 0 ? kVacio : textos_[static_cast<std::size_t>(i)];
}

const std::string& Language::Boton(int n) const { return Texto("b" + std::to_string(n)); }

const std::string& Language::Mensaje(int n) const { return Texto("m" + std::to_string(n)); }

void Language::PonerTexto(std::string_view clave, std::string texto) {
  const int i = KeyIndex(clave);
  if (i >= 0) textos_[static_cast<std::size_t>(i)] = std::move(texto);
}

void Language::Cargar(const std::string& ruta) {
  const IniFile fichero(ruta);
  charset_ = CharsetCode(fichero.ReadString("Idioma", "CharSet", "DEFAULT_CHARSET"));
  const auto textos = BuiltinTexts();
  for (std::size_t i = 0; i < textos.size(); ++i) {
    textos_[i] = LngATexto(fichero.ReadString(SectionOf(i), textos[i].Clave, textos[i].Almacenado));
    // Texts joined after a player's name begin with a blank, which the INI reading trims away;
    // without it the name would run into the text.
    if (textos[i].Almacenado[0] == ' ' && !textos_[i].empty() && textos_[i][0] != ' ') {
      textos_[i].insert(textos_[i].begin(), ' ');
    }
  }
}

bool Language::Guardar(const std::string& ruta, const std::vector<CurrentTitle>* titulos) const {
  IniFile fichero(ruta);
  // The windows take their captions from the file as it was before this write.
  const std::vector<CurrentTitle> alCrear =
      titulos ? std::vector<CurrentTitle>() : TitlesOnCreate(fichero);
  const auto textos = BuiltinTexts();
  for (std::size_t i = 0; i < textos.size(); ++i) {
    fichero.WriteString(SectionOf(i), textos[i].Clave, TextoALng(textos_[i]));
  }
  for (const auto& t : titulos ? *titulos : alCrear) {
    fichero.WriteString(t.Seccion, t.Clave, TextoALng(t.Texto));
  }
  return fichero.UpdateFile();
}

std::string LanguagePath(const std::string& carpetaJuego, const std::string& nombre) {
  return ResolvePath(carpetaJuego, "Lenguajes/" + Latin1AUtf8(nombre) + ".lng");
}

void CargarLenguaje(Language& lenguaje, const std::string& carpetaJuego,
                    const std::string& nombre) {
  lenguaje.Cargar(LanguagePath(carpetaJuego, nombre));
}

bool GuardarLenguaje(const Language& lenguaje, const std::string& carpetaJuego,
                     const std::string& nombre, const std::vector<CurrentTitle>* titulos) {
  return lenguaje.Guardar(LanguagePath(carpetaJuego, nombre), titulos);
}

std::vector<std::string> ListaLenguajes(const std::string& carpetaJuego) {
  std::vector<std::string> lista;
  const auto carpeta = FindPath(carpetaJuego, "Lenguajes");
  if (!carpeta) return lista;
  std::error_code error;
  for (const auto& entrada : std::filesystem::directory_iterator(*carpeta, error)) {
    if (!entrada.is_regular_file(error)) continue;
    const std::string nombre = Utf8ALatin1(entrada.path().filename().string());
    if (nombre.size() <= 4 || !EqualIgnoringCase(nombre.substr(nombre.size() - 4), ".lng")) {
      continue;
    }
    lista.push_back(LowerLatin1(nombre.substr(0, nombre.size() - 4)));
  }
  std::sort(lista.begin(), lista.end());
  return lista;
}

std::vector<std::string> ListaLenguajes(const std::string& carpetaUsuario,
                                        const std::string& carpetaDatos) {
  std::vector<std::string> lista = ListaLenguajes(carpetaDatos);
  if (carpetaUsuario == carpetaDatos) return lista;
  for (std::string& propio : ListaLenguajes(carpetaUsuario)) {
    if (LanguageIndex(lista, propio) < 0) lista.push_back(std::move(propio));
  }
  std::sort(lista.begin(), lista.end());
  return lista;
}

std::string LanguageHome(const std::string& carpetaUsuario, const std::string& carpetaDatos,
                         const std::string& nombre) {
  std::error_code error;
  return std::filesystem::is_regular_file(LanguagePath(carpetaUsuario, nombre), error)
             ? carpetaUsuario
             : carpetaDatos;
}

int LanguageIndex(const std::vector<std::string>& lista, std::string_view nombre) {
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (EqualIgnoringCase(lista[i], nombre)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vm
