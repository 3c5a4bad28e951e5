// The rules of the options window's boxes, without the window: what a box shows once left, and
// what the game takes from it.
#pragma once

#include <string>
#include <vector>

namespace vm {

// The joystick number: 0..15, two digits ("00" for a text that is no number).
std::string ClampJoystickText(const std::string& texto);
// A volume: 0..100, three digits ("000" for a text that is no number).
std::string ClampVolumeText(const std::string& texto);
// The TCP port: 0..66000, 6500 for a text that is no number.
int ClampPort(const std::string& texto);
std::string ClampPortText(const std::string& texto);
// A number typed in a box, or `fallback` when the text is none.
int NumberOr(const std::string& texto, int fallback);
// The country code as a box shows it: lower case, "xx" when not among `countries` (lower case).
std::string CountryCode(const std::string& texto, const std::vector<std::string>& countries);

// The zoom boxes (auto, 2X, 1X) act as one choice.
struct ZoomChoice {
  bool Auto = true;
  bool Double = false;
  bool Single = false;
  // Ticking one clears the others; unticking the only ticked one is refused. Answers the state.
  void Mark(int box, bool checked);  // 0 auto, 1 2X, 2 1X
  int Zoom() const { return Double ? 2 : Single ? 1 : 0; }
  static ZoomChoice De(int zoom);
};

// The language file that matches the desktop's language (LC_MESSAGES, else LANG; null or empty
// when unset) among the languages found (lower case): "en..." gives English when shipped;
// anything else, or a language not shipped, gives Spanish.
std::string DesktopLanguage(const std::vector<std::string>& languages, const char* lcMessages,
                            const char* lang);

}  // namespace vm

namespace vm {

// The root of the web service's host ("http://host/") from its base address, for the pages the
// game opens there (registration, records); empty when the address has no host.
std::string ServiceRoot(const std::string& url);

}  // namespace vm
