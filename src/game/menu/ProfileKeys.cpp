/*
 * Moves a profile's seven keys to and from an ActionKeys array in the order of the window's key
 * boxes. It also picks a preset sharing no key with the sets already in use and checks whether a
 * key box may take a key, refusing Enter and Escape first, then another action's key, then F1..F8
 * and the hotkeys. Other functions build the "action: key" help text from the window captions and
 * derive a new profile's country from the locale variables.
 */
#include "game/menu/ProfileKeys.h"

#include <algorithm>

#include "actors/PlayerProfile.h"
#include "common/Latin1.h"
#include "game/KeyNames.h"
#include "game/menu/WindowCaptions.h"
#include "platform/VirtualKeys.h"

namespace vm {

namespace {

constexpr int kNumPad1 = 0x61;
constexpr int kNumPad2 = 0x62;
constexpr int kNumPad3 = 0x63;
constexpr int kNumPad4 = 0x64;
constexpr int kNumPad5 = 0x65;
constexpr int kNumPad6 = 0x66;
constexpr int kNumPad8 = 0x68;

// H, the help key, would open the help window at every throw: the third button of the second
// set is R.
constexpr ActionKeys kPresets[] = {
    {38, 40, 37, 39, 17, 18, 32},
    {'W', 'S', 'A', 'D', 'F', 'G', 'R'},
    {'I', 'K', 'J', 'L', 'B', 'N', 'M'},
    {kNumPad8, kNumPad5, kNumPad4, kNumPad6, kNumPad1, kNumPad2, kNumPad3},
};

// A key of 0 never counts as shared, so unset keys in a profile cannot block a preset.
bool Shares(const ActionKeys& a, const ActionKeys& b) {
  return std::any_of(a.begin(), a.end(), [&](int key) {
    return key != 0 && std::find(b.begin(), b.end(), key) != b.end();
  });
}

}  // namespace

ActionKeys KeysOf(const PlayerProfile& profile) {
  return {profile.TeclaArriba, profile.TeclaAbajo, profile.TeclaIzquierda, profile.TeclaDerecha,
          profile.TeclaArma,   profile.TeclaSalto, profile.TeclaSubArma};
}

void SetKeys(PlayerProfile& profile, const ActionKeys& teclas) {
  profile.TeclaArriba = teclas[0];
  profile.TeclaAbajo = teclas[1];
  profile.TeclaIzquierda = teclas[2];
  profile.TeclaDerecha = teclas[3];
  profile.TeclaArma = teclas[4];
  profile.TeclaSalto = teclas[5];
  profile.TeclaSubArma = teclas[6];
}

std::span<const ActionKeys> KeyPresets() { return kPresets; }

// Presets are tried in table order, so with no sets in use the first one is returned.
std::optional<ActionKeys> FirstFreeKeySet(const std::vector<ActionKeys>& enUso) {
  for (const ActionKeys& preset : kPresets) {
    if (std::none_of(enUso.begin(), enUso.end(),
                     [&](const ActionKeys& usado) { return Shares(preset, usado); })) {
      return preset;
    }
  }
  return std::nullopt;
}

KeyCheck CheckKey(const ActionKeys& teclas, int accion, int key,
                  const std::array<int, kHotkeyCount>& atajos) {
  // Checked first, so Enter or Escape is refused as reserved even when another action already
  // holds it.
  if (key == vk::Return || key == vk::Escape) return {KeyRefusal::Reserved};
  for (int otra = 0; otra < kActionCount; ++otra) {
    // The box's own current key is skipped, so re-entering the same key is accepted.
    if (otra != accion && teclas[static_cast<std::size_t>(otra)] == key) {
      // The holder is reported so the window can say which action already has the key.
      return {KeyRefusal::OtherAction, otra};
    }
  }
  // This relies on F1..F8 being consecutive codes.
  const bool funcion = key >= vk::F1 && key <= vk::F8;
  if (funcion || std::find(atajos.begin(), atajos.end(), key) != atajos.end()) {
    return {KeyRefusal::Hotkey};
  }
  return {};
}

std::string DescribeKeys(const ActionKeys& teclas,
                         const std::array<std::string, kActionCount>& acciones) {
  std::string texto;
  for (std::size_t i = 0; i < teclas.size(); ++i) {
    if (i > 0) texto += ", ";
    // An action whose caption was not found shows as ": w".
    texto += acciones[i] + ": " + NombreTecla(teclas[i]);
  }
  return texto;
}

std::array<std::string, kActionCount> ActionCaptions(const std::string& programFolder,
                                                     const std::string& language) {
  static constexpr const char* kControles[] = {"l_Arriba", "l_Abajo", "l_Izquierda", "l_Derecha",
                                               "l_Arma",   "l_Salto", "l_SubArma"};
  const Captions titles = WindowCaptions(programFolder, language, "Opciones");
  std::array<std::string, kActionCount> names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto title = titles.find(kControles[i]);
    // A caption missing from the language file leaves that name empty rather than failing.
    if (title != titles.end()) names[i] = title->second;
  }
  return names;
}

std::string DesktopCountry(const std::vector<std::string>& countries, const char* lcAll,
                           const char* lcMessages, const char* lang) {
  const auto puesta = [](const char* valor) { return valor != nullptr && *valor != '\0'; };
  // A variable counts only when non-null and non-empty, so an empty LC_ALL falls through to
  // LC_MESSAGES.
  const char* chosen = puesta(lcAll) ? lcAll : puesta(lcMessages) ? lcMessages : lang;
  if (!puesta(chosen)) return "xx";
  // language[_TERRITORY][.codeset][@modifier]
  const std::string locale(chosen);
  const auto raya = locale.find('_');
  if (raya == std::string::npos) return "xx";
  // At most two characters after the underscore: "pt_BR" gives "br". A locale ending in "_" gives
  // an empty territory, which the size check refuses.
  const std::string territorio = LowerLatin1(locale.substr(raya + 1, 2));
  const bool letras =
      territorio.size() == 2 && std::all_of(territorio.begin(), territorio.end(),
                                            [](char c) { return c >= 'a' && c <= 'z'; });
  if (!letras || std::find(countries.begin(), countries.end(), territorio) == countries.end())
    return "xx";
  return territorio;
}

}  // namespace vm
