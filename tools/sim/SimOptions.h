// The command line of vespermoor-sim: what to load, how many ticks of what length, the seed,
// where to place the view, which frames to write, how to answer the game's messages, the local
// players with their scripted controls and starting equipment, and the trace to write.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "InputScript.h"

namespace vm::sim {

constexpr long kMaxTicks = 100'000'000;
constexpr int kMaxPlayers = 8;
// What the session's one-byte counter carries.
constexpr int kMaxHearts = 249;

// Equipment a local player gets before the first counted tick.
struct Gift {
  enum class Item { Key, Feather, Boots, Weapon, SubWeapon, Hearts };
  int Slot = 1;
  Item What = Item::Key;
  int Value = 0;  // the weapon level 1..3, the sub-weapon 0..4 or the hearts 0..249
};

// Where a local player stands before the first counted tick: its left edge and its feet.
struct Placement {
  int Slot = 1;
  std::int32_t X = 0;
  std::int32_t Feet = 0;
};

struct SimOptions {
  std::string GameFolder;  // empty: the program's own folder
  std::string Stage;       // stage folder name under Mapas, any letter case
  long Ticks = 1;
  int Ms = 15;
  std::uint64_t Seed = 1;
  bool HasView = false;
  std::int32_t ViewX = 0, ViewY = 0;  // the view's top-left corner in stage coordinates
  std::string FramesFolder;           // empty: no frames written
  long Every = 1;
  std::vector<std::uint16_t> Answers;
  int Players = 0;        // local players in slots 1..Players
  std::string InputFile;  // empty: no control is ever pressed
  InputScript Input;
  std::vector<Gift> Gifts;        // in the order given
  std::vector<Placement> Places;  // in the order given
  std::string TraceFile;          // empty: no trace
  // The stages chosen, in order, each time the game asks for a stage after the first (Esc once a
  // stage's results show); any letter case. Empty: the first stage is chosen again.
  std::vector<std::string> Next;
  bool Help = false;
};

// Null on a usage error, with `error` saying what is wrong: an unknown option, a missing or
// malformed value, a value out of range, no stage, `--every` without `--render`, an input
// script that cannot be read or has a malformed line, or a gift or a script line for a slot
// without a player.
std::optional<SimOptions> ParseOptions(const std::vector<std::string>& arguments,
                                       std::string& error);

// The whole text as an integer within [low, high].
template <class T>
std::optional<T> WholeInteger(std::string_view text, T low, T high) {
  T value{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

extern const char* const kUsage;

}  // namespace vm::sim
