// Draws a stage as the editor's view shows it, for pictures of a stage (previews, the tools):
// map objects on their planes, the background layers its events show at that view, the first
// frame of every enemy entry and the player starts.
#pragma once

#include "platform/ImageList.h"
#include "platform/Surface.h"
#include "stage/TMapa.h"

namespace vm {

// Background layer n is visible, at its full opacity, exactly when an event "Show Background"
// with value n has an area holding the view's scroll position.
void MostrarFondosPorEventos(TMapa& mapa);

// Draws the stage with the view's top-left corner at stage point (x, y) onto the surface, whose
// size is the view's. `marcas` holds the player start pictures "Jugador1".."Jugador8" (may be
// null: the starts are then drawn as outlines).
void RenderStage(TMapa& mapa, Surface& superficie, double x, double y, const ImageList* marcas);

}  // namespace vm
