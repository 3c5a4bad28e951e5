/*
 * Holds the editor's small stateless rules as free functions that take their inputs and return a
 * value. PickNext is the exception: it keeps its round of picks in the caller's vector.
 */
#include "editor/EditorRules.h"

#include <algorithm>
#include <cmath>

#include "stage/TMapa.h"

namespace vm {

// Rounds p to the nearest integer, then snaps down towards zero relative to offset; a grid below 1
// counts as 1. Example: p 37.6, grid 16, offset 4 gives 38, then (34/16)·16 + 4 = 36. With p -5,
// grid 16 and offset 0 the result is 0.
int SnapToGrid(double p, int grid, int offset) {
  const int g = std::max(1, grid);
  const auto rounded = static_cast<std::int64_t>(std::llround(p));
  // C++ integer division truncates towards zero, as the rule asks.
  return static_cast<int>(offset + ((rounded - offset) / g) * g);
}

int ClampGrid(int grid) { return std::clamp(grid, 1, 512); }

int ClampGridOffset(int offset, int grid) { return std::clamp(offset, 0, grid); }

// A smaller scale shows a larger percent: ZoomText(0.5) gives "200%". The steps stop once the
// scale has left the range bounded by 0.3 and 1.6.
double ZoomIn(double scale) { return scale > 0.3 ? scale - 0.1 : scale; }

double ZoomOut(double scale) { return scale < 1.6 ? scale + 0.1 : scale; }

std::string ZoomText(double scale) {
  return std::to_string(static_cast<long long>(std::llround(100.0 / scale))) + "%";
}

Pixel BlinkColour(int counter) {
  static constexpr Pixel kColores[] = {Rgb(255, 255, 255), Rgb(255, 255, 0), Rgb(0, 0, 255),
                                       Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(0, 255, 0),
                                       Rgb(0, 0, 0)};
  // The counter folds into 0..kBlinkCycle-1 even when it is negative (-1 gives kBlinkCycle-1), and
  // each colour lasts 200 counts.
  const int c = ((counter % kBlinkCycle) + kBlinkCycle) % kBlinkCycle;
  return kColores[c / 200];
}

// Given candidates {3, 7} and an empty history, the calls give 3, then 7, then 3 again with
// pressed reset to {3}.
int PickNext(const std::vector<int>& candidates, std::vector<int>& pressed) {
  if (candidates.empty()) {
    pressed.clear();
    return -1;
  }
  for (int c : candidates) {
    if (std::find(pressed.begin(), pressed.end(), c) == pressed.end()) {
      pressed.push_back(c);
      return c;
    }
  }
  // Every one was picked here: start the round again with the first.
  pressed.assign(1, candidates.front());
  return candidates.front();
}

// Spaces and tabs are removed, so " my map " becomes "mymap". Any control or reserved character,
// DEL, an empty result, "." or ".." gives "".
std::string NewStageName(const std::string& typed) {
  std::string name;
  for (char c : typed) {
    if (c != ' ' && c != '\t') name += c;
  }
  if (name.empty() || name == "." || name == "..") return "";
  for (unsigned char c : name) {
    if (c < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
        c == '<' || c == '>' || c == '|' || c == 127)
      return "";
  }
  return name;
}

EntryArea NewEntryArea(const std::string& gameKind, std::int32_t x, std::int32_t y, int width,
                       int height) {
  // For kOrvantaKind the area is wider to the left and above than right and below. For other kinds
  // it spans ±660 by ±500; x 300 gives a left edge of 0.
  if (gameKind == kOrvantaKind) {
    return {std::max(0, x - 800), x + width + 80, std::max(0, y - 520), y + height + 40};
  }
  return {std::max(0, x - 660), x + 660, std::max(0, y - 500), y + 500};
}

bool AutosaveDue(const AutosaveTiming& t, bool changes, std::int64_t now, std::int64_t lastEdit,
                 std::int64_t lastCopy) {
  // Both waits must have passed: the idle time since the last edit and the interval since the last
  // copy.
  return t.Enabled && changes && now - lastEdit >= t.IdleMs && now - lastCopy >= t.IntervalMs;
}

}  // namespace vm
