/*
 * Draws one stage-view frame: black fill, the document's engine moved or objects refreshed, dead
 * sprites removed, then sprites drawn, with guide lines, area and selection drawn last so they sit
 * on top.
 */
#include "editor/StageViewFrame.h"

namespace vm {

void DrawViewFrame(EditorDocument& document, Surface& surface, int ms, bool animate,
                   const ViewOverlays& overlays) {
  surface.Fill(Rgb(0, 0, 0));
  // With no stage open the frame stays black.
  if (!document.IsOpen()) return;
  SpriteEngine& engine = document.Motor();
  engine.SetSurface(&surface);
  if (animate) {
    engine.Mover(ms);
  } else {
    // Still, objects on the far planes must follow the scroll.
    for (TObjetoMapa* o : document.Mapa()->Objetos) o->ActualizarPantalla();
  }
  engine.RemoveDead();
  engine.Dibujar();
  if (overlays.ScreenLines) {
    const Pixel yellow = Rgb(255, 255, 0);
    // Each line sits on the last pixel column or row, e.g. x=639 is the right edge of a 640-wide
    // screen.
    surface.Line(639, 0, 639, 479, yellow);
    surface.Line(719, 0, 719, 479, yellow);
    surface.Line(0, 479, 719, 479, yellow);
    if (overlays.HalfLines) {
      const Pixel red = Rgb(255, 0, 0);
      surface.Line(319, 0, 319, 239, red);
      surface.Line(359, 0, 359, 239, red);
      surface.Line(0, 239, 359, 239, red);
    }
  }
  if (overlays.Area) {
    surface.HatchRect(*overlays.Area, overlays.AreaColour);
    surface.FrameRect(*overlays.Area, overlays.AreaColour);
  }
  if (overlays.Selected) surface.FrameRect(*overlays.Selected, overlays.SelectedColour);
}

}  // namespace vm
