#include "editor/StageViewFrame.h"

namespace vm {

void DrawViewFrame(EditorDocument& documento, Surface& superficie, int ms, bool animar,
                   const ViewOverlays& capas) {
  superficie.Fill(Rgb(0, 0, 0));
  if (!documento.IsOpen()) return;
  SpriteEngine& motor = documento.Motor();
  motor.SetSurface(&superficie);
  if (animar) {
    motor.Mover(ms);
  } else {
    // Still, objects on the far planes must follow the scroll.
    for (TObjetoMapa* o : documento.Mapa()->Objetos) o->ActualizarPantalla();
  }
  motor.RemoveDead();
  motor.Dibujar();
  if (capas.ScreenLines) {
    const Pixel amarillo = Rgb(255, 255, 0);
    superficie.Line(639, 0, 639, 479, amarillo);
    superficie.Line(719, 0, 719, 479, amarillo);
    superficie.Line(0, 479, 719, 479, amarillo);
    if (capas.HalfLines) {
      const Pixel rojo = Rgb(255, 0, 0);
      superficie.Line(319, 0, 319, 239, rojo);
      superficie.Line(359, 0, 359, 239, rojo);
      superficie.Line(0, 239, 359, 239, rojo);
    }
  }
  if (capas.Area) {
    superficie.HatchRect(*capas.Area, capas.AreaColour);
    superficie.FrameRect(*capas.Area, capas.AreaColour);
  }
  if (capas.Selected) superficie.FrameRect(*capas.Selected, capas.SelectedColour);
}

}  // namespace vm
