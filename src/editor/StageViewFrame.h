// One frame of the editor's stage view without its window: the stage's sprites moved by the
// tick (when the view animates) and drawn, then the guide lines, the hatched area and the outline
// of the selected item. The view window and the benchmark draw through it.
#pragma once

#include <optional>

#include "editor/EditorDocument.h"
#include "platform/Pixel.h"
#include "platform/Surface.h"

namespace vm {

struct ViewOverlays {
  bool ScreenLines = true;       // the 640 and 720 wide screens
  bool HalfLines = true;         // the 320 and 360 wide screens (Vespermoor)
  std::optional<Rect> Selected;  // in surface pixels
  Pixel SelectedColour = 0;
  std::optional<Rect> Area;  // the selected entry's or event's area, hatched and outlined
  Pixel AreaColour = 0;
};

void DrawViewFrame(EditorDocument& document, Surface& surface, int ms, bool animate,
                   const ViewOverlays& overlays);

}  // namespace vm
