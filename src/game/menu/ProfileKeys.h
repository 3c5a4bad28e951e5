// The seven keys a profile plays with, without the window: the key sets a new profile or a guest
// is given so that players sharing one keyboard never share a key, the rule of what a key box
// may take, the profile name's rule and the country a new profile starts with.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/Configuracion.h"

namespace vm {

struct PlayerProfile;

// Up, down, left, right, weapon, jump, sub-weapon: the order of the options window's key boxes.
constexpr int kActionCount = 7;
using ActionKeys = std::array<int, kActionCount>;

ActionKeys KeysOf(const PlayerProfile& profile);
void SetKeys(PlayerProfile& profile, const ActionKeys& teclas);

// The key sets offered to new profiles, in order: the arrows with Ctrl, Alt and Space; W A S D
// with F, G and R; I J K L with B, N and M; the number pad's 8 5 4 6 with its 1, 2 and 3. No two
// sets share a key, and none holds a default hotkey of the game.
std::span<const ActionKeys> KeyPresets();

// The first preset sharing no key with any of `enUso`; none when every preset clashes.
std::optional<ActionKeys> FirstFreeKeySet(const std::vector<ActionKeys>& enUso);

// Why a key box refuses a key.
enum class KeyRefusal {
  None,
  Reserved,     // Enter and Escape leave or cancel the window
  OtherAction,  // the profile's key for another action
  Hotkey,       // one of the game's own keys while playing (hotkeys, F1..F8)
};
struct KeyCheck {
  KeyRefusal Motivo = KeyRefusal::None;
  int Accion = -1;  // OtherAction: the action that holds the key
};
// Whether key box `accion` of a profile holding `teclas` may take `key`, with the hotkeys of
// the main INI `atajos`.
KeyCheck CheckKey(const ActionKeys& teclas, int accion, int key,
                  const std::array<int, kHotkeyCount>& atajos);

// "up: w, down: s, ...": the keys with the names of their actions (the options window's
// captions), for the help text and the console.
std::string DescribeKeys(const ActionKeys& teclas,
                         const std::array<std::string, kActionCount>& acciones);

// The names of the seven actions in the language `language` (the options window's captions).
std::array<std::string, kActionCount> ActionCaptions(const std::string& programFolder,
                                                     const std::string& language);

// The country a new profile starts with: the territory of the desktop's locale (LC_ALL, else
// LC_MESSAGES, else LANG; "en_GB.UTF-8" gives "gb") when it is among `countries` (lower case), else
// "xx", the flag of no country.
std::string DesktopCountry(const std::vector<std::string>& countries, const char* lcAll,
                           const char* lcMessages, const char* lang);

}  // namespace vm
