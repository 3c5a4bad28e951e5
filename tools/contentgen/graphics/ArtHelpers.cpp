/*
 * Drawing steps that change a Lienzo in place: an outline around the picture, a diagonal light
 * band for glints, a swap of one colour for another, bitmap-font text and a castle outline.
 * Contornear and Destello read each pixel and skip key and outline pixels. Contornear tests
 * against a copy taken before any change, so the result does not depend on scan order.
 */
#include "graphics/ArtHelpers.h"

#include <cmath>
#include <vector>

#include "graphics/GamePalette.h"
#include "graphics/GraphicsParts.h"

namespace vm::contenido {

void Contornear(Lienzo& l, Pixel tinta, bool esquinas) {
  // Neighbours are read from this copy. Without it, a key pixel just set to `tinta` would count as
  // picture for the pixels scanned after it, and the outline would creep across the key area in
  // one pass.
  const Lienzo antes = l;
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) {
      if (antes.Get(x, y) != kClave) continue;
      bool toca = false;
      for (int dy = -1; dy <= 1 && !toca; ++dy) {
        for (int dx = -1; dx <= 1 && !toca; ++dx) {
          // The centre is skipped. With `esquinas` false, only the four side neighbours count.
          if ((dx == 0 && dy == 0) || (!esquinas && dx != 0 && dy != 0)) continue;
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= l.Ancho() || ny >= l.Alto()) continue;
          // A neighbour already of colour `tinta` does not count, so calling this again does not
          // thicken an existing outline.
          toca = antes.Get(nx, ny) != kClave && antes.Get(nx, ny) != tinta;
        }
      }
      if (toca) l.Set(x, y, tinta);
    }
  }
}

void Destello(Lienzo& l, int fase, int fases) {
  if (fase <= 0) return;
  // The band travels from the top-left corner to the bottom-right one.
  const float recorrido = static_cast<float>(l.Ancho() + l.Alto());
  // For example, on a 16x16 canvas at fase 4 of 8: centro = 32*4/8 - 2 = 14. Pixels with x+y = 14
  // get weight 0.75, and those with x+y = 13 or 15 get 0.4.
  const float centro = recorrido * static_cast<float>(fase) / static_cast<float>(fases) - 2;
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) {
      const Pixel p = l.Get(x, y);
      // Key and outline pixels stay as they are, so the band lights only the inside of the
      // picture.
      if (p == kClave || p == paleta::kTinta) continue;
      const float d = std::fabs(static_cast<float>(x + y) - centro);
      if (d < 1.5f) l.Set(x, y, Mezcla(p, paleta::kBlanco, d < 0.5f ? 0.75 : 0.4));
    }
  }
}

void Cambiar(Lienzo& l, Pixel de, Pixel a) {
  for (int y = 0; y < l.Alto(); ++y) {
    for (int x = 0; x < l.Ancho(); ++x) {
      if (l.Get(x, y) == de) l.Set(x, y, a);
    }
  }
}

void EscribirGlifos(Lienzo& l, int x, int y, const std::string& texto, int escala, Pixel arriba,
                    Pixel abajo) {
  for (const char c : texto) {
    const auto& g = Glifo(static_cast<unsigned char>(c));
    for (std::size_t fy = 0; fy < g.size(); ++fy) {
      // Each glyph row is blended with weight fy/6, so row 0 is `arriba` and the lower rows move
      // toward `abajo`.
      const Pixel p = Mezcla(arriba, abajo, static_cast<double>(fy) / 6.0);
      for (std::size_t fx = 0; fx < g[fy].size(); ++fx) {
        if (g[fy][fx] == '#')
          l.Rect(x + static_cast<int>(fx) * escala, y + static_cast<int>(fy) * escala, escala,
                 escala, p);
      }
    }
    // Every character advances 6 glyph pixels, whatever the glyph's width. At escala 2, that is 12
    // pixels per character.
    x += 6 * escala;
  }
}

void Castillo(Lienzo& l, int x0, int base, int escala, Pixel muro, Pixel ventana) {
  struct Torre {
    int X, Ancho, Alto;
  };
  const Torre torres[] = {{0, 6, 22}, {10, 5, 16}, {18, 8, 30}, {30, 5, 18}, {38, 6, 24}};
  l.Rect(x0, base - 10 * escala, 44 * escala, 10 * escala, muro);
  // Battlements stand every 3 units, each 2 units wide and 2 units above the wall. Offsets 0, 3,
  // ..., 42 give 15 of them, and the last one ends at unit 44.
  for (int i = 0; i < 44; i += 3)
    l.Rect(x0 + i * escala, base - 12 * escala, escala * 2, 2 * escala, muro);
  for (const auto& t : torres) {
    const int tx = x0 + t.X * escala, tw = t.Ancho * escala, top = base - t.Alto * escala;
    l.Rect(tx, top, tw, t.Alto * escala, muro);
    // The roof is a stepped triangle, 1 pixel narrower on each side per row and not scaled by
    // escala. For tw = 12, rows 1..6 above the tower are 12, 10, ..., 2 pixels wide.
    for (int k = 0; 2 * k < tw; ++k) l.Rect(tx + k, top - 1 - k, tw - 2 * k, 1, muro);  // roof
    l.Rect(tx + tw / 2 - escala / 2, top + 4 * escala, escala, 2 * escala, ventana);
  }
}

}  // namespace vm::contenido
