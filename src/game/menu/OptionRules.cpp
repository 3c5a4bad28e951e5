#include "game/menu/OptionRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/Latin1.h"

namespace vm {

namespace {

// A whole decimal number, optionally signed, with blanks around it; false for anything else.
bool Numero(const std::string& texto, long long& valor) {
  std::size_t i = 0;
  while (i < texto.size() && texto[i] == ' ') ++i;
  std::size_t fin = texto.size();
  while (fin > i && texto[fin - 1] == ' ') --fin;
  if (i == fin) return false;
  bool negativo = false;
  if (texto[i] == '-' || texto[i] == '+') negativo = texto[i++] == '-';
  if (i == fin) return false;
  long long n = 0;
  for (; i < fin; ++i) {
    if (texto[i] < '0' || texto[i] > '9') return false;
    n = std::min<long long>(n * 10 + (texto[i] - '0'), 1'000'000'000LL);
  }
  valor = negativo ? -n : n;
  return true;
}

std::string Digitos(int valor, int ancho) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%0*d", ancho, valor);
  return texto;
}

}  // namespace

int NumberOr(const std::string& texto, int defecto) {
  long long valor = 0;
  return Numero(texto, valor)
             ? static_cast<int>(std::clamp<long long>(valor, -1'000'000'000LL, 1'000'000'000LL))
             : defecto;
}

std::string ClampJoystickText(const std::string& texto) {
  return Digitos(std::clamp(NumberOr(texto, 0), 0, 15), 2);
}

std::string ClampVolumeText(const std::string& texto) {
  return Digitos(std::clamp(NumberOr(texto, 0), 0, 100), 3);
}

int ClampPort(const std::string& texto) { return std::clamp(NumberOr(texto, 6500), 0, 66000); }

std::string ClampPortText(const std::string& texto) { return std::to_string(ClampPort(texto)); }

std::string CountryCode(const std::string& texto, const std::vector<std::string>& paises) {
  const std::string codigo = LowerLatin1(texto);
  return std::find(paises.begin(), paises.end(), codigo) != paises.end() ? codigo : "xx";
}

void ZoomChoice::Marcar(int caja, bool marcada) {
  bool* cajas[] = {&Auto, &Doble, &Uno};
  if (caja < 0 || caja > 2) return;
  if (marcada) {
    for (bool* otra : cajas) *otra = false;
    *cajas[caja] = true;
  }
  // Unticking is refused: one of the three always stays ticked.
}

ZoomChoice ZoomChoice::De(int zoom) {
  ZoomChoice eleccion;
  eleccion.Auto = zoom != 1 && zoom != 2;
  eleccion.Doble = zoom == 2;
  eleccion.Uno = zoom == 1;
  return eleccion;
}

std::string DesktopLanguage(const std::vector<std::string>& lenguajes, const char* lcMessages,
                            const char* lang) {
  // The messages' own setting wins over the general one, as on the desktop.
  const char* entorno = lcMessages != nullptr && *lcMessages != '\0' ? lcMessages : lang;
  const std::string codigo =
      entorno == nullptr ? "" : LowerLatin1(std::string(entorno).substr(0, 2));
  if (codigo == "en" &&
      std::find(lenguajes.begin(), lenguajes.end(), "english") != lenguajes.end()) {
    return "English";
  }
  return "Espa\xF1ol";
}

}  // namespace vm

namespace vm {

std::string ServiceRoot(const std::string& url) {
  const auto esquema = url.find("://");
  if (esquema == std::string::npos || esquema == 0) return {};
  const auto barra = url.find('/', esquema + 3);
  const std::string raiz = barra == std::string::npos ? url : url.substr(0, barra);
  return raiz.size() > esquema + 3 ? raiz + "/" : std::string();
}

}  // namespace vm
