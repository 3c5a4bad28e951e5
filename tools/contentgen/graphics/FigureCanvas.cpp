/*
 * Turns shape calls into a grid of cells, each holding a material and a far flag, and then turns
 * that grid into colours. Capsula, Disco, Poligono and Forma each decide which pixels a shape
 * covers and hand them to Pon, so a later shape overwrites an earlier one wherever it covers a
 * pixel. Pintar reads the finished grid once and chooses each pixel's tone from its neighbours.
 */
#include "graphics/FigureCanvas.h"

#include <algorithm>
#include <cmath>

#include "graphics/GamePalette.h"

namespace vm::contenido {

FigureCanvas::FigureCanvas(int ancho, int alto)
    : ancho_(ancho), alto_(alto), celdas_(static_cast<std::size_t>(ancho) * alto) {}

// Returns null for any point off the grid, so Pintar treats the area beyond the edge as a
// different cell.
const FigureCanvas::Celda* FigureCanvas::Ver(int x, int y) const {
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return nullptr;
  return &celdas_[static_cast<std::size_t>(y) * ancho_ + x];
}

Material FigureCanvas::En(int x, int y) const {
  const Celda* c = Ver(x, y);
  return c ? c->M : kVacio;
}

void FigureCanvas::Pon(int x, int y, Material m, bool lejos) {
  // Points off the grid and the empty material are ignored, so a shape may spill past the edges,
  // and drawing kVacio never erases anything.
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_ || m == kVacio) return;
  celdas_[static_cast<std::size_t>(y) * ancho_ + x] = {m, lejos};
}

void FigureCanvas::Capsula(PuntoF a, PuntoF b, float ra, float rb, Material m, bool lejos) {
  const float r = std::max(ra, rb);
  const int x0 = static_cast<int>(std::floor(std::min(a.X, b.X) - r - 1));
  const int x1 = static_cast<int>(std::ceil(std::max(a.X, b.X) + r + 1));
  const int y0 = static_cast<int>(std::floor(std::min(a.Y, b.Y) - r - 1));
  const int y1 = static_cast<int>(std::ceil(std::max(a.Y, b.Y) + r + 1));
  const float dx = b.X - a.X, dy = b.Y - a.Y;
  const float largo2 = dx * dx + dy * dy;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float px = x + 0.5f - a.X, py = y + 0.5f - a.Y;
      // When a equals b the length is zero and t stays 0, so the stroke becomes a disc of radius
      // ra; Disco depends on this.
      float t = largo2 > 0 ? (px * dx + py * dy) / largo2 : 0.0f;
      t = std::clamp(t, 0.0f, 1.0f);
      const float ex = px - t * dx, ey = py - t * dy;
      const float radio = ra + (rb - ra) * t;
      if (ex * ex + ey * ey <= radio * radio) Pon(x, y, m, lejos);
    }
  }
}

void FigureCanvas::Disco(PuntoF c, float r, Material m, bool lejos) {
  Capsula(c, c, r, r, m, lejos);
}

void FigureCanvas::Poligono(const std::vector<PuntoF>& puntos, Material m, bool lejos) {
  if (puntos.size() < 3) return;
  float minY = puntos[0].Y, maxY = puntos[0].Y;
  for (const auto& p : puntos) {
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  // Scanlines run through pixel centres. An edge counts only when one end is at or above cy and
  // the other is strictly below, so a vertex on the line is counted once and flat edges are never
  // counted.
  for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
    const float cy = y + 0.5f;
    std::vector<float> cortes;
    for (std::size_t i = 0; i < puntos.size(); ++i) {
      const PuntoF a = puntos[i], b = puntos[(i + 1) % puntos.size()];
      if ((a.Y <= cy && b.Y > cy) || (b.Y <= cy && a.Y > cy)) {
        cortes.push_back(a.X + (cy - a.Y) * (b.X - a.X) / (b.Y - a.Y));
      }
    }
    std::sort(cortes.begin(), cortes.end());
    // Crossings are filled in pairs by the even-odd rule, taking each x whose centre lies between
    // them. For example, crossings 2.3 and 5.6 give x from ceil(1.8)=2 up to 5.
    for (std::size_t i = 0; i + 1 < cortes.size(); i += 2) {
      for (int x = static_cast<int>(std::ceil(cortes[i] - 0.5f)); x + 0.5f <= cortes[i + 1]; ++x) {
        Pon(x, y, m, lejos);
      }
    }
  }
}

void FigureCanvas::Forma(PuntoF centro, float radio, float angulo,
                         const std::function<Material(float, float)>& forma, bool lejos) {
  const float c = std::cos(angulo), s = std::sin(angulo);
  const int x0 = static_cast<int>(std::floor(centro.X - radio)),
            x1 = static_cast<int>(std::ceil(centro.X + radio));
  const int y0 = static_cast<int>(std::floor(centro.Y - radio)),
            y1 = static_cast<int>(std::ceil(centro.Y + radio));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float dx = x + 0.5f - centro.X, dy = y + 0.5f - centro.Y;
      // Rotates the offset into the turned frame, where u runs along angulo. The loop covers the
      // whole square box, so forma alone decides which corners stay empty.
      const float u = dx * c + dy * s, v = -dx * s + dy * c;
      const Material m = forma(u, v);
      if (m != kVacio) Pon(x, y, m, lejos);
    }
  }
}

Lienzo FigureCanvas::Pintar(const Colores& colores, Pixel contorno) const {
  Lienzo r(ancho_, alto_);
  // Off-grid neighbours count as different, and so does the same material with a different far
  // flag, which gives far limbs their own edges.
  const auto distinta = [&](const Celda& c, int x, int y) {
    const Celda* o = Ver(x, y);
    return !o || o->M != c.M || o->Lejos != c.Lejos;
  };
  for (int y = 0; y < alto_; ++y) {
    for (int x = 0; x < ancho_; ++x) {
      const Celda& c = celdas_[static_cast<std::size_t>(y) * ancho_ + x];
      if (c.M == kVacio) {
        // The outline: an empty pixel touching the figure on a side.
        const bool borde = En(x - 1, y) != kVacio || En(x + 1, y) != kVacio ||
                           En(x, y - 1) != kVacio || En(x, y + 1) != kVacio;
        if (borde) r.Set(x, y, contorno);
        continue;
      }
      if (c.M == kContorno) {
        r.Set(x, y, contorno);
        continue;
      }
      if (c.M == kOjo) {
        r.Set(x, y, colores.Ojo);
        continue;
      }
      if (c.M == kDestello) {
        r.Set(x, y, colores.Destello);
        continue;
      }
      // Light comes from above and in front: tops of shapes are lit, their undersides and backs
      // fall into shade.
      int tono = 1;
      // The rules are checked in order: a different cell above lights the pixel, and failing that,
      // a different cell below or to the left shades it. A far cell lit from above drops from 2 to
      // 1 and keeps its base colour.
      if (distinta(c, x, y - 1)) {
        tono = 2;
      } else if (distinta(c, x, y + 1) || distinta(c, x - 1, y)) {
        tono = 0;
      }
      if (c.Lejos) --tono;
      const Pixel base = colores.Base[c.M];
      Pixel p = base;
      switch (tono) {
        case 2: p = Mezcla(base, paleta::kLuz, 0.30); break;
        case 1: p = base; break;
        case 0: p = Mezcla(base, paleta::kSombra, 0.34); break;
        // Tone -1 is reached only by a far cell on a shaded edge.
        default: p = Mezcla(base, paleta::kSombra, 0.56); break;
      }
      r.Set(x, y, p);
    }
  }
  return r;
}

}  // namespace vm::contenido
