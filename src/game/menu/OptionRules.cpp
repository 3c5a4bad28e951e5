/*
 * Turns option box texts into checked values. Numero parses a signed decimal padded with spaces,
 * NumberOr falls back when that fails, and the Clamp functions bound the number and give it the
 * box's fixed width. The file also holds the zoom choice, the desktop language pick and the
 * service root of an address.
 */
#include "game/menu/OptionRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/Latin1.h"

namespace vm {

namespace {

// A whole decimal number, optionally signed, with blanks around it; false for anything else.
bool Numero(const std::string& texto, long long& valor) {
  // Example: "  -42 " trims to "-42", the sign is taken, and the value is -42. A lone "+" or an
  // inner space answers false.
  std::size_t i = 0;
  while (i < texto.size() && texto[i] == ' ') ++i;
  std::size_t end = texto.size();
  while (end > i && texto[end - 1] == ' ') --end;
  if (i == end) return false;
  bool negative = false;
  if (texto[i] == '-' || texto[i] == '+') negative = texto[i++] == '-';
  if (i == end) return false;
  long long n = 0;
  for (; i < end; ++i) {
    if (texto[i] < '0' || texto[i] > '9') return false;
    // The magnitude stops growing at one billion at each digit, so a long run of digits cannot
    // overflow.
    n = std::min<long long>(n * 10 + (texto[i] - '0'), 1'000'000'000LL);
  }
  valor = negative ? -n : n;
  return true;
}

std::string Digitos(int valor, int width) {
  char texto[16];
  // Zero-padded to `width`: 7 at width 2 gives "07", and 5 at width 3 gives "005".
  std::snprintf(texto, sizeof texto, "%0*d", width, valor);
  return texto;
}

}  // namespace

int NumberOr(const std::string& texto, int fallback) {
  long long valor = 0;
  return Numero(texto, valor)
             ? static_cast<int>(std::clamp<long long>(valor, -1'000'000'000LL, 1'000'000'000LL))
             : fallback;
}

std::string ClampJoystickText(const std::string& texto) {
  // Example: "99" clamps to 15 and shows "15". "abc" becomes 0 and shows "00".
  return Digitos(std::clamp(NumberOr(texto, 0), 0, 15), 2);
}

std::string ClampVolumeText(const std::string& texto) {
  return Digitos(std::clamp(NumberOr(texto, 0), 0, 100), 3);
}

int ClampPort(const std::string& texto) { return std::clamp(NumberOr(texto, 6500), 0, 66000); }

std::string ClampPortText(const std::string& texto) { return std::to_string(ClampPort(texto)); }

std::string CountryCode(const std::string& texto, const std::vector<std::string>& countries) {
  const std::string code = LowerLatin1(texto);
  // The text is lowered before the search, so "GB" matches "gb" in the list.
  return std::find(countries.begin(), countries.end(), code) != countries.end() ? code : "xx";
}

void ZoomChoice::Mark(int box, bool checked) {
  bool* cajas[] = {&Auto, &Double, &Single};
  if (box < 0 || box > 2) return;
  // Only a tick changes the state: all three are cleared first, then the chosen box is set.
  if (checked) {
    for (bool* otra : cajas) *otra = false;
    *cajas[box] = true;
  }
  // Unticking is refused: one of the three always stays ticked.
}

ZoomChoice ZoomChoice::De(int zoom) {
  ZoomChoice choice;
  // Any zoom other than 1 or 2 selects auto, matching Zoom() answering 0 for auto.
  choice.Auto = zoom != 1 && zoom != 2;
  choice.Double = zoom == 2;
  choice.Single = zoom == 1;
  return choice;
}

std::string DesktopLanguage(const std::vector<std::string>& languages, const char* lcMessages,
                            const char* lang) {
  // The messages' own setting wins over the general one, as on the desktop.
  const char* locale = lcMessages != nullptr && *lcMessages != '\0' ? lcMessages : lang;
  // Only the first two letters count: "en_US.UTF-8" gives "en". A null locale gives an empty code
  // and falls through to Spanish.
  const std::string code = locale == nullptr ? "" : LowerLatin1(std::string(locale).substr(0, 2));
  if (code == "en" && std::find(languages.begin(), languages.end(), "english") != languages.end()) {
    return "English";
  }
  return "Espa\xF1ol";
}

}  // namespace vm

namespace vm {

std::string ServiceRoot(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos || scheme == 0) return {};
  const auto barra = url.find('/', scheme + 3);
  const std::string root = barra == std::string::npos ? url : url.substr(0, barra);
  return root.size() > scheme + 3 ? root + "/" : std::string();
}

}  // namespace vm
