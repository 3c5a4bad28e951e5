#include "SimOptions.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace vm::sim {

const char* const kUsage =
    "usage: vespermoor-sim --stage <id> [options]\n"
    "  --game <folder>     game folder (default: the program's own folder)\n"
    "  --stage <id>        stage folder under Mapas, any letter case\n"
    "  --ticks N           ticks to run after the stage loads (default 1)\n"
    "  --ms M              length of every tick in ms, 1..200 (default 15)\n"
    "  --seed S            seed of the game's generator (default 1)\n"
    "  --view X,Y          top-left corner of the view in stage coordinates\n"
    "  --render <dir>      write frames as PNG into <dir> (created when missing)\n"
    "  --every K           with --render: every K-th tick and the last one (default 1)\n"
    "  --answer B1,B2,...  buttons (1..3) answering the game's messages in order\n"
    "                      (default: the button Enter would press)\n"
    "  --help              this text\n";

namespace {

// The whole text as an integer within [low, high].
template <class T>
std::optional<T> Integer(std::string_view text, T low, T high) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Comma-separated pieces; an empty piece is kept so that "1,,2" can be refused.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

constexpr long kMaxTicks = 100'000'000;
constexpr std::int32_t kMaxCoordinate = 1'000'000'000;

}  // namespace

std::optional<SimOptions> ParseOptions(const std::vector<std::string>& arguments) {
  SimOptions o;
  bool conEvery = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--help") {
      o.Help = true;
      continue;
    }
    if (i + 1 >= arguments.size()) return std::nullopt;
    const std::string& value = arguments[++i];
    if (a == "--game") {
      if (value.empty()) return std::nullopt;
      o.GameFolder = value;
    } else if (a == "--stage") {
      if (value.empty()) return std::nullopt;
      o.Stage = value;
    } else if (a == "--ticks") {
      const auto n = Integer<long>(value, 0, kMaxTicks);
      if (!n) return std::nullopt;
      o.Ticks = *n;
    } else if (a == "--ms") {
      const auto n = Integer<int>(value, 1, 200);
      if (!n) return std::nullopt;
      o.Ms = *n;
    } else if (a == "--seed") {
      const auto n = Integer<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max());
      if (!n) return std::nullopt;
      o.Seed = *n;
    } else if (a == "--view") {
      const auto pieces = Pieces(value);
      if (pieces.size() != 2) return std::nullopt;
      const auto x = Integer<std::int32_t>(pieces[0], -kMaxCoordinate, kMaxCoordinate);
      const auto y = Integer<std::int32_t>(pieces[1], -kMaxCoordinate, kMaxCoordinate);
      if (!x || !y) return std::nullopt;
      o.HasView = true;
      o.ViewX = *x;
      o.ViewY = *y;
    } else if (a == "--render") {
      if (value.empty()) return std::nullopt;
      o.FramesFolder = value;
    } else if (a == "--every") {
      const auto n = Integer<long>(value, 1, kMaxTicks);
      if (!n) return std::nullopt;
      o.Every = *n;
      conEvery = true;
    } else if (a == "--answer") {
      o.Answers.clear();
      for (const std::string_view piece : Pieces(value)) {
        const auto button = Integer<std::uint16_t>(piece, 1, 3);
        if (!button) return std::nullopt;
        o.Answers.push_back(*button);
      }
    } else {
      return std::nullopt;
    }
  }
  if (o.Help) return o;
  if (o.Stage.empty()) return std::nullopt;
  if (conEvery && o.FramesFolder.empty()) return std::nullopt;
  return o;
}

}  // namespace vm::sim
