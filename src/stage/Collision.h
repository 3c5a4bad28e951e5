// Pixel collision: whether a stage point lies on a sprite's opaque pixels, and whether two sprites
// touch. Margins shrink a sprite's rectangle on each side (an actor's feet, its head room).
#pragma once

#include "platform/Sprite.h"

namespace vm {

// True when (x, y), in stage coordinates like s.X and s.Y, lies inside s's rectangle shrunk by the
// margins and on a pixel that is not the key colour of the current frame. A map object repeats
// its frame in Columnas x Filas cells; a turned sprite (ImageSpriteEx::Angle) maps the point back
// into its cell about the cell's centre (half the cell, in whole pixels). A picture drawn without
// key colour is solid over its whole rectangle. `tipoColision` is the game's pixel-reading method:
// 0..3 all read the picture's own pixel; any other value finds no pixel. Never throws: a sprite
// without picture or with impossible sizes, and a point that falls outside the picture, are
// simply not hit.
bool PuntoEnSprite(const ImageSprite& s, double x, double y, double izq, double abajo, double der,
                   double arriba, int tipoColision = 0);

// True when a and b, each shrunk by its margins, overlap and some sampled point of the overlap of
// their whole rectangles lies on both. The overlap, counted from its corner inside a (whole
// pixels), is walked by index in row order, every sixth point from the first, then every sixth
// from the fourth; the first point on both is returned in x, y (stage coordinates, rounded). x
// and y are left alone when there is no hit.
bool ChoqueSprites(const ImageSprite& a, double izqA, double abajoA, double derA, double arribaA,
                   const ImageSprite& b, double izqB, double abajoB, double derB, double arribaB,
                   int& x, int& y, int tipoColision = 0);

}  // namespace vm
