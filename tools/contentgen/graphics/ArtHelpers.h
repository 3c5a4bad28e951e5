// Small drawing steps shared by the icons, effects and display pieces of the game's own pictures.
#pragma once

#include <string>

#include "common/PixelArt.h"

namespace vm::contenido {

// Gives every key pixel that touches the picture (on a side, or also on a corner) the colour
// `tinta`: the dark edge that keeps small pictures readable on any background.
void Contornear(Lienzo& l, Pixel tinta, bool esquinas = false);
// A light band sweeping across the picture's own pixels: frame `fase` of `fases` of a glint.
void Destello(Lienzo& l, int fase, int fases);
// Writes `texto` with the bitmap font's glyphs, `escala` pixels per glyph pixel, from (x, y),
// shading each row from `arriba` to `abajo`.
void EscribirGlifos(Lienzo& l, int x, int y, const std::string& texto, int escala, Pixel arriba,
                    Pixel abajo);
// A castle's outline standing on the row `base`: walls, towers with pointed roofs and lit
// windows, 44 units wide, `escala` pixels per unit.
void Castillo(Lienzo& l, int x0, int base, int escala, Pixel muro, Pixel ventana);
// Replaces every pixel of colour `de` by `a`.
void Cambiar(Lienzo& l, Pixel de, Pixel a);

}  // namespace vm::contenido
