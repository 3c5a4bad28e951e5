// The four throwing weapons drawn the same way for their display icons, their pickups and
// their flight: 1 a dagger, 2 a hatchet, 3 a four-bladed star that flies back, 4 a flask of
// lamp oil that bursts into flame.
#pragma once

#include "common/PixelArt.h"

namespace vm::contenido {

// Draws sub-weapon `tipo` (1..4) centred on (cx, cy), pointing right, within about 14 x 10.
// `brillo` lights its edge (the glint of a flying blade).
void DibujarSubArma(Lienzo& l, int tipo, float cx, float cy, bool brillo);

}  // namespace vm::contenido
