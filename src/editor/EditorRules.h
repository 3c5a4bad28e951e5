// The editor's small rules as pure functions: grid snapping, the zoom steps, the blink colours,
// picking through overlapping items, the stage name a new stage may take, the area of a new
// enemy entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Pixel.h"

namespace vm {

// Snaps p on one axis to grid g with offset o; the division truncates towards zero, so points
// left of the offset snap to the right.
int SnapToGrid(double p, int grid, int offset);
// A grid field's value kept within 1..512 and its offset within 0..grid.
int ClampGrid(int grid);
int ClampGridOffset(int offset, int grid);

// Escala is the surface size per window pixel. Zooming in takes 0.1 off while above 0.3, zooming
// out adds 0.1 while below 1.6; plain binary steps, so 0.5 reaches 0.2 after three steps in.
double ZoomIn(double scale);
double ZoomOut(double scale);
// "250%": 100 / Escala rounded to a whole number.
std::string ZoomText(double scale);

// The blink counter runs over 1400 ms; every 200 ms the outline takes the next colour.
inline constexpr int kBlinkCycle = 1400;
Pixel BlinkColour(int counter);

// Cycling through the items under one spot: `candidates` are the indices there in list order,
// `pressed` those already picked there. Gives the next one (-1 when none) and updates pressed.
int PickNext(const std::vector<int>& candidates, std::vector<int>& pressed);

// The identifier of a new stage: the text without blanks. Empty when it cannot name one folder
// of Mapas (empty, "." or "..", or holding a separator or a character no folder name takes).
std::string NewStageName(const std::string& typed);

// The area where a newly placed enemy entry wakes, per game kind.
struct EntryArea {
  std::int32_t XIni, XFin, YIni, YFin;
};
EntryArea NewEntryArea(const std::string& gameKind, std::int32_t x, std::int32_t y, int width,
                       int height);

// When autosave copies: the stage has unsaved changes, the last edit is `idleMs` old and the last
// copy (or the first unsaved edit) `intervalMs` old.
struct AutosaveTiming {
  std::int64_t IntervalMs = 3 * 60 * 1000;
  std::int64_t IdleMs = 5000;
  bool Enabled = true;
};
bool AutosaveDue(const AutosaveTiming& t, bool changes, std::int64_t now, std::int64_t lastEdit,
                 std::int64_t lastCopy);

}  // namespace vm
