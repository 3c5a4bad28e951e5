/*
 * Parses a script's text one line at a time, cutting off `#` comments and splitting the rest into
 * words. Option lines go into options_, and every other line becomes a Change; the changes are
 * then stable-sorted by tick. ApplyUntil moves the cursor next_ forward through the sorted
 * changes. It writes control changes into state_ through member pointers and hands key changes
 * back to the caller. The ScriptedInput objects that ScriptedInputs makes keep a reference to the
 * script and read state_ through State on every Leer, so the script must outlive them.
 */
#include "InputScript.h"

#include <algorithm>
#include <string_view>

#include "SimOptions.h"
#include "game/KeyNames.h"

namespace vm::sim {

namespace {

// Ties a script word to a bool member of PlayerControls, so one table serves both parsing and the
// write in ApplyUntil.
struct ControlName {
  const char* Name;
  bool PlayerControls::*Control;
};

constexpr ControlName kControls[] = {
    {"up", &PlayerControls::Up},
    {"down", &PlayerControls::Down},
    {"left", &PlayerControls::Left},
    {"right", &PlayerControls::Right},
    {"weapon", &PlayerControls::Arma},
    {"jump", &PlayerControls::Jump},
    {"subweapon", &PlayerControls::SubArma},
};

// '\n' is missing because Parse has already split on it; '\r' counts as a blank, so CRLF scripts
// parse the same.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words of a line, the comment already cut off.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // Runs of blanks at either end or between words produce no empty word, so "  5 1 jump down "
    // gives four words.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A key line: `<tick> key <name...> down|up`, the name with its modifiers in front.
std::optional<InputScript::Change> ParseKeyLine(const std::vector<std::string_view>& words,
                                                long tick, std::string& reason) {
  InputScript::Change change;
  change.Tick = tick;
  // At least the tick, "key", one name word and the final down or up.
  if (words.size() < 4 || (words.back() != "down" && words.back() != "up")) {
    reason = "expected '<tick> key <name> down|up'";
    return std::nullopt;
  }
  change.Down = words.back() == "down";
  std::string name;
  // The words between "key" and the last word are joined back with single blanks, so a name of
  // several words survives even if the script spaced it out more.
  for (std::size_t i = 2; i + 1 < words.size(); ++i) {
    if (!name.empty()) name += ' ';
    name += words[i];
  }
  const std::string whole = name;
  for (;;) {
    const auto plus = name.find('+');
    // A '+' as the last character is part of the key, not a separator: "ctrl++" gives modifier
    // ctrl, then name "+", whose only '+' is last, so the loop stops. Modifier names match in
    // lower case only.
    if (plus == std::string::npos || plus + 1 == name.size()) break;
    const std::string modifier = name.substr(0, plus);
    if (modifier == "ctrl") {
      change.Modifiers.Ctrl = true;
    } else if (modifier == "shift") {
      change.Modifiers.Shift = true;
    } else if (modifier == "alt") {
      change.Modifiers.Alt = true;
    } else {
      reason = "unknown modifier '" + modifier + "' (ctrl, shift, alt)";
      return std::nullopt;
    }
    name = name.substr(plus + 1);
  }
  change.Key = KeyFromName(name);
  // 0 is taken as no such key. The message quotes the name with its modifiers, as written.
  if (change.Key == 0) {
    reason = "unknown key '" + whole + "'";
    return std::nullopt;
  }
  return change;
}

// One line's change, or the reason it is not one.
std::optional<InputScript::Change> ParseLine(const std::vector<std::string_view>& words,
                                             std::string& reason) {
  // A second word "key" picks the key form. A key line keeps Slot 1 and a null Control, and a null
  // Control is how ApplyUntil and PressesKey tell the two kinds apart.
  if (words.size() >= 2 && words[1] == "key") {
    const auto tick = WholeInteger<long>(words[0], 1, kMaxTicks);
    if (!tick) {
      reason = "tick '" + std::string(words[0]) + "' is not 1.." + std::to_string(kMaxTicks);
      return std::nullopt;
    }
    return ParseKeyLine(words, *tick, reason);
  }
  if (words.size() != 4) {
    reason = "expected '<tick> <slot> <control> down|up'";
    return std::nullopt;
  }
  InputScript::Change change;
  const auto tick = WholeInteger<long>(words[0], 1, kMaxTicks);
  if (!tick) {
    reason = "tick '" + std::string(words[0]) + "' is not 1.." + std::to_string(kMaxTicks);
    return std::nullopt;
  }
  change.Tick = *tick;
  const auto slot = WholeInteger<int>(words[1], 1, kMaxPlayers);
  if (!slot) {
    reason = "slot '" + std::string(words[1]) + "' is not 1.." + std::to_string(kMaxPlayers);
    return std::nullopt;
  }
  change.Slot = *slot;
  // There is no break, but the names are distinct, so at most one entry matches.
  for (const ControlName& control : kControls) {
    if (words[2] == control.Name) change.Control = control.Control;
  }
  if (change.Control == nullptr) {
    reason = "unknown control '" + std::string(words[2]) +
             "' (up, down, left, right, weapon, jump, subweapon)";
    return std::nullopt;
  }
  if (words[3] != "down" && words[3] != "up") {
    reason = "'" + std::string(words[3]) + "' is neither down nor up";
    return std::nullopt;
  }
  change.Down = words[3] == "down";
  return change;
}

// An option line (`--ticks 4700`): only what sets up the run's players and length; where and
// what to run stay the caller's. False with `error` saying why.
bool ScriptOption(const std::vector<std::string_view>& words, std::vector<std::string>& options,
                  std::string& error) {
  const std::string name(words[0]);
  if (name != "--ticks" && name != "--players" && name != "--give" && name != "--place") {
    error = "'" + name + "' cannot be given in a script (--ticks, --players, --give, --place)";
    return false;
  }
  // Exactly one value word, so "--give 2: key" is refused, because it splits into three words.
  if (words.size() != 2) {
    error = name + " takes one value";
    return false;
  }
  // Name and value are stored as two words so that ParseOptions can put them in front of the
  // command line as they stand.
  options.push_back(name);
  options.emplace_back(words[1]);
  return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  InputScript script;
  const std::string_view all(text);
  // Every line counts, blank and comment-only ones too, so reported numbers match the file.
  int number = 0;
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    // A final line without '\n' ends at the text's end. A trailing '\n' leaves start equal to the
    // size, so there is no extra empty line.
    start = end + 1;
    ++number;
    line = line.substr(0, line.find('#'));
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    // Any first word beginning with "--", even "--" alone, is treated as an option line and
    // checked by ScriptOption.
    if (words[0].rfind("--", 0) == 0) {
      if (!ScriptOption(words, script.options_, error)) {
        error = "line " + std::to_string(number) + ": " + error;
        return std::nullopt;
      }
      continue;
    }
    std::string reason;
    auto change = ParseLine(words, reason);
    if (!change) {
      error = "line " + std::to_string(number) + ": " + reason;
      return std::nullopt;
    }
    change->Line = number;
    script.changes_.push_back(*change);
  }
  // A stable sort keeps file order within a tick. So "5 1 jump down" followed by "5 1 jump up"
  // both apply in one ApplyUntil call, and up wins.
  std::stable_sort(script.changes_.begin(), script.changes_.end(),
                   [](const Change& a, const Change& b) { return a.Tick < b.Tick; });
  return script;
}

std::vector<InputScript::Change> InputScript::ApplyUntil(long tick) {
  std::vector<Change> keys;
  // Changes are applied only forward. ApplyUntil(3) and then ApplyUntil(5) applies ticks 4 and 5
  // the second time, and a smaller tick applies nothing.
  for (; next_ < changes_.size() && changes_[next_].Tick <= tick; ++next_) {
    const Change& change = changes_[next_];
    if (change.Control == nullptr) {
      keys.push_back(change);
    } else {
      // Slot is 1..kMaxPlayers from parsing, and state_ has nine entries, so index 0 is never
      // written.
      state_[change.Slot].*change.Control = change.Down;
    }
  }
  return keys;
}

bool InputScript::PressesKey(int key) const {
  // Looks at every change, whether already applied or not, and down or up alike.
  return std::any_of(changes_.begin(), changes_.end(),
                     [key](const Change& c) { return c.Control == nullptr && c.Key == key; });
}

PlayerControls InputScript::State(int slot) const {
  // Out-of-range slots get an empty PlayerControls instead of indexing past state_.
  return slot >= 1 && slot <= kMaxPlayers ? state_[slot] : PlayerControls{};
}

namespace {

class ScriptedInput : public PlayerInput {
 public:
  ScriptedInput(const InputScript& script, int slot) : script_(script), slot_(slot) {}
  PlayerControls Leer() override { return script_.State(slot_); }

 private:
  const InputScript& script_;
  int slot_;
};

}  // namespace

// The profile is ignored. The player's number becomes the slot read, so player numbers must match
// the script's slots.
std::unique_ptr<PlayerInput> ScriptedInputs::Crear(const PlayerProfile&, int number) {
  return std::make_unique<ScriptedInput>(script_, number);
}

}  // namespace vm::sim
