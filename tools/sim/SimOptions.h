// The command line of vespermoor-sim: what to load, how many ticks of what length, the seed,
// where to place the view, which frames to write and how to answer the game's messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vm::sim {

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
  bool Help = false;
};

// Null on a usage error: an unknown option, a missing or malformed value, a value out of range,
// no stage, or `--every` without `--render`.
std::optional<SimOptions> ParseOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace vm::sim
