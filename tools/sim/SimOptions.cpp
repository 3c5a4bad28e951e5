/*
 * Turns the simulator's command-line words into SimOptions. It first finds the last `--input` and
 * puts that script's option lines in front of the command line, then walks the words as name and
 * value pairs, checking each value's form and range. Single options are overwritten by later ones,
 * while `--give`, `--place` and `--next` append. After the walk it checks rules that span options:
 * a stage is needed, `--every` needs `--render`, and gifts, places and the script's control lines
 * must name a slot that has a player.
 */
#include "SimOptions.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace vm::sim {

namespace {
// F1: the key that brings a player into slot 1 (F2 slot 2...).
constexpr int kFirstJoinKey = 112;
}  // namespace

const char* const kUsage =
    "usage: vespermoor-sim --stage <id> [options]\n"
    "  --game <folder>     game folder (default: the game this program belongs to, beside it\n"
    "                      or installed)\n"
    "  --stage <id>        stage folder under Mapas, any letter case\n"
    "  --ticks N           ticks to run after the stage loads (default 1)\n"
    "  --ms M              length of every tick in ms, 1..200 (default 15)\n"
    "  --seed S            seed of the game's generator (default 1)\n"
    "  --view X,Y          pin the view's top-left corner at this stage point\n"
    "  --render <dir>      write frames as PNG into <dir> (created when missing)\n"
    "  --every K           with --render: every K-th tick and the last one (default 1)\n"
    "  --answer B1,B2,...  buttons (1..3) answering the game's messages in order\n"
    "                      (default: the button Enter would press)\n"
    "  --players N         N local players, 1..8, in slots 1..N (default: none)\n"
    "  --input <file>      the players' controls: '<tick> <slot> <control> down|up' lines,\n"
    "                      controls up down left right weapon jump subweapon, '#' comments\n"
    "  --give S:W[,W...]   before the first tick give the player of slot S: key, feather,\n"
    "                      boots, weapon=1..3, subweapon=0..4, hearts=0..249 (repeatable)\n"
    "  --place S:X,FEET    before the first tick put the player of slot S with its left\n"
    "                      edge at X and its feet on the row FEET (repeatable)\n"
    "  --trace <file>      one JSON line per tick: view, players, enemies, capsules,\n"
    "                      projectiles and the sounds started\n"
    "  --next <id>         the stage chosen the next time the game asks for one (Esc\n"
    "                      after a stage's results); repeatable, in order\n"
    "  --help              this text; --version: the version\n";

namespace {

// Comma-separated pieces; an empty piece is kept so that "1,,2" can be refused.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // When no comma is left, substr(start, npos) takes the rest. "1,,2" gives "1", "", "2", and an
    // empty text gives one empty piece, which WholeInteger refuses.
    pieces.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

// ±10^9 fits in int32 with room to spare.
constexpr std::int32_t kMaxCoordinate = 1'000'000'000;

// One item of a gift: its name, and a value within [Low, High] when it takes one.
struct GiftName {
  const char* Name;
  Gift::Item What;
  bool TakesValue;
  int Low, High;
};

constexpr GiftName kGifts[] = {
    {"key", Gift::Item::Key, false, 0, 0},
    {"feather", Gift::Item::Feather, false, 0, 0},
    {"boots", Gift::Item::Boots, false, 0, 0},
    {"weapon", Gift::Item::Weapon, true, 1, 3},
    {"subweapon", Gift::Item::SubWeapon, true, 0, 4},
    {"hearts", Gift::Item::Hearts, true, 0, kMaxHearts},
};

// The gifts of one `--give` value, `<slot>:<what>[,<what>...]`; false with `error` set.
bool ParseGifts(std::string_view text, std::vector<Gift>& gifts, std::string& error) {
  // Without a colon the slot is null, and the error explains the form.
  const std::size_t colon = text.find(':');
  const auto slot = colon == std::string_view::npos
                        ? std::nullopt
                        : WholeInteger<int>(text.substr(0, colon), 1, kMaxPlayers);
  if (!slot) {
    error = "--give '" + std::string(text) + "': expected <slot 1..8>:<what>[,<what>...]";
    return false;
  }
  // "1:" yields one empty piece, which matches no name and is reported as unknown item ''.
  for (const std::string_view piece : Pieces(text.substr(colon + 1))) {
    const std::size_t equals = piece.find('=');
    // With no '=', substr(0, npos) keeps the whole piece as the name.
    const std::string_view name = piece.substr(0, equals);
    const GiftName* known = nullptr;
    for (const GiftName& gift : kGifts) {
      if (name == gift.Name) known = &gift;
    }
    if (known == nullptr) {
      error = "--give: unknown item '" + std::string(piece) +
              "' (key, feather, boots, weapon=1..3, subweapon=0..4, hearts=0..249)";
      return false;
    }
    // Items without a value keep Value 0.
    Gift gift{*slot, known->What, 0};
    if (known->TakesValue) {
      const auto value = equals == std::string_view::npos
                             ? std::nullopt
                             : WholeInteger<int>(piece.substr(equals + 1), known->Low, known->High);
      if (!value) {
        error = "--give: '" + std::string(piece) + "' needs " + known->Name + "=" +
                std::to_string(known->Low) + ".." + std::to_string(known->High);
        return false;
      }
      gift.Value = *value;
    } else if (equals != std::string_view::npos) {
      error = "--give: '" + std::string(piece) + "' takes no value";
      return false;
    }
    gifts.push_back(gift);
  }
  return true;
}

// The whole file as bytes; null when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code failure;
  // The error_code overload does not throw. A missing path or a folder counts as unreadable.
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), failure)) return std::nullopt;
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Only bad() is a failure; stopping at end of file is normal.
  if (file.bad()) return std::nullopt;
  return bytes;
}

std::string NoPlayer(int slot, int players) {
  return "slot " + std::to_string(slot) + " has no player (" +
         (players == 0 ? std::string("no --players") : "players 1.." + std::to_string(players)) +
         ")";
}

}  // namespace

std::optional<SimOptions> ParseOptions(const std::vector<std::string>& commandLine,
                                       std::string& error) {
  // The option lines of the input script count as given before the command line's own: the
  // command line's `--ticks` and `--players` win, its gifts and places come after the script's.
  std::vector<std::string> arguments;
  // Scans backward for the last "--input" that has a word after it. In
  // {"--input","a","--input","b"}, i starts at 3 and reads "b". Read or parse failures are ignored
  // here because the full parse of `--input` below reports them. The search stops at that last one
  // either way.
  for (std::size_t i = commandLine.size(); i-- > 1;) {
    if (commandLine[i - 1] != "--input") continue;
    if (const auto text = ReadFile(commandLine[i])) {
      std::string why;
      if (const auto script = InputScript::Parse(*text, why)) arguments = script->Options();
    }
    break;
  }
  // Script words come first. A later single-value option overwrites an earlier one, so the command
  // line's `--ticks` and `--players` win, and lists append after the script's.
  arguments.insert(arguments.end(), commandLine.begin(), commandLine.end());
  SimOptions o;
  bool hasEvery = false;
  // Returning nullopt from the lambda lets each error path return straight out of ParseOptions.
  const auto fail = [&](std::string why) {
    error = std::move(why);
    return std::nullopt;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // `--help` takes no value and parsing goes on, so "--help --bogus" still fails.
    if (a == "--help") {
      o.Help = true;
      continue;
    }
    if (a.rfind("--", 0) != 0) return fail("unexpected '" + a + "'");
    // The next word is always taken as the value, even when it starts with "--": "--stage --ticks"
    // sets Stage to "--ticks".
    if (i + 1 >= arguments.size()) return fail(a + " needs a value");
    const std::string& value = arguments[++i];
    const auto bad = [&](const std::string& expected) {
      return fail(a + " '" + value + "': expected " + expected);
    };
    if (a == "--game") {
      if (value.empty()) return bad("a folder");
      o.GameFolder = value;
    } else if (a == "--stage") {
      if (value.empty()) return bad("a stage folder name");
      o.Stage = value;
    } else if (a == "--ticks") {
      // 0 is allowed, unlike `--every`.
      const auto n = WholeInteger<long>(value, 0, kMaxTicks);
      if (!n) return bad("0.." + std::to_string(kMaxTicks));
      o.Ticks = *n;
    } else if (a == "--ms") {
      const auto n = WholeInteger<int>(value, 1, 200);
      if (!n) return bad("1..200");
      o.Ms = *n;
    } else if (a == "--seed") {
      const auto n =
          WholeInteger<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max());
      if (!n) return bad("0..2^64-1");
      o.Seed = *n;
    } else if (a == "--view") {
      // Exactly two pieces are required; "1,2,3" and "1" both fail.
      const auto pieces = Pieces(value);
      const auto coordinate = [&](std::size_t n) {
        return pieces.size() == 2
                   ? WholeInteger<std::int32_t>(pieces[n], -kMaxCoordinate, kMaxCoordinate)
                   : std::nullopt;
      };
      const auto x = coordinate(0), y = coordinate(1);
      if (!x || !y) return bad("X,Y");
      o.HasView = true;
      o.ViewX = *x;
      o.ViewY = *y;
    } else if (a == "--render") {
      if (value.empty()) return bad("a folder");
      o.FramesFolder = value;
    } else if (a == "--every") {
      const auto n = WholeInteger<long>(value, 1, kMaxTicks);
      if (!n) return bad("1.." + std::to_string(kMaxTicks));
      o.Every = *n;
      hasEvery = true;
    } else if (a == "--answer") {
      // Clearing makes the last `--answer` replace earlier ones instead of adding to them.
      o.Answers.clear();
      for (const std::string_view piece : Pieces(value)) {
        const auto button = WholeInteger<std::uint16_t>(piece, 1, 3);
        if (!button) return bad("buttons 1..3 separated by commas");
        o.Answers.push_back(*button);
      }
    } else if (a == "--players") {
      const auto n = WholeInteger<int>(value, 1, kMaxPlayers);
      if (!n) return bad("1.." + std::to_string(kMaxPlayers));
      o.Players = *n;
    } else if (a == "--input") {
      if (value.empty()) return bad("a file");
      // Every `--input` is read and parsed in full, and a later one replaces Input and InputFile.
      const auto text = ReadFile(value);
      if (!text) return fail("--input: cannot read '" + value + "'");
      std::string why;
      auto script = InputScript::Parse(*text, why);
      if (!script) return fail("--input " + value + " " + why);
      o.InputFile = value;
      o.Input = std::move(*script);
    } else if (a == "--give") {
      std::string why;
      if (!ParseGifts(value, o.Gifts, why)) return fail(why);
    } else if (a == "--place") {
      const auto colon = value.find(':');
      const auto slot =
          colon == std::string::npos
              ? std::nullopt
              : WholeInteger<int>(std::string_view(value).substr(0, colon), 1, kMaxPlayers);
      const auto pieces = colon == std::string::npos
                              ? std::vector<std::string_view>{}
                              : Pieces(std::string_view(value).substr(colon + 1));
      const auto coordinate = [&](std::size_t n) {
        return pieces.size() == 2
                   ? WholeInteger<std::int32_t>(pieces[n], -kMaxCoordinate, kMaxCoordinate)
                   : std::nullopt;
      };
      const auto x = coordinate(0), feet = coordinate(1);
      // One message covers a bad slot, a missing colon and a wrong number of coordinates.
      if (!slot || !x || !feet) return bad("<slot 1..8>:X,FEET");
      o.Places.push_back({*slot, *x, *feet});
    } else if (a == "--trace") {
      if (value.empty()) return bad("a file");
      o.TraceFile = value;
    } else if (a == "--next") {
      if (value.empty()) return bad("a stage folder name");
      o.Next.push_back(value);
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  // Help returns before the required-stage and slot checks, though errors met during the walk
  // still fail.
  if (o.Help) return o;
  if (o.Stage.empty()) return fail("--stage is missing");
  if (hasEvery && o.FramesFolder.empty()) return fail("--every needs --render");
  for (const Gift& gift : o.Gifts) {
    // Players defaults to 0, so any gift without `--players` fails.
    if (gift.Slot > o.Players) {
      return fail("--give: " + NoPlayer(gift.Slot, o.Players));
    }
  }
  for (const Placement& place : o.Places) {
    if (place.Slot > o.Players) return fail("--place: " + NoPlayer(place.Slot, o.Players));
  }
  // The first line in the file that names a slot without a player (a slot its function key
  // brings in may have one later).
  const InputScript::Change* orphan = nullptr;
  for (const InputScript::Change& change : o.Input.Changes()) {
    // Key lines have no slot to check.
    if (change.Control == nullptr) continue;
    // Slot S is brought in by key 112+S-1; slot 3 needs 114. A press of that key anywhere in the
    // script, at any tick, exempts the slot.
    const bool joins = o.Input.PressesKey(kFirstJoinKey + change.Slot - 1);
    // Changes are in tick order, so keeping the smallest Line reports the earliest offending line
    // of the file.
    if (change.Slot > o.Players && !joins && (orphan == nullptr || change.Line < orphan->Line)) {
      orphan = &change;
    }
  }
  if (orphan != nullptr) {
    return fail("--input " + o.InputFile + " line " + std::to_string(orphan->Line) + ": " +
                NoPlayer(orphan->Slot, o.Players));
  }
  return o;
}

}  // namespace vm::sim
