/*
 * Draws pixel art into a row-major buffer of packed pixels. Set is the only writer: every shape
 * goes through it, so drawing off the canvas is clipped and every stored pixel gets its top byte
 * forced to 0xFF. Get returns the key colour outside the canvas, which lets Recorte and Pegar
 * treat out-of-range areas as transparent. Plantilla and Pegar skip key pixels to layer drawings.
 * The result goes to an Image or a BMP.
 */
#include "common/PixelArt.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace vm::contenido {

// With duplicate letters the first pair wins; an unknown character maps to the key and so draws
// nothing.
Pixel Paleta::Color(char c) const {
  if (c == '.' || c == ' ') return kClave;
  for (const auto& [letra, color] : Colores) {
    if (letra == c) return color;
  }
  return kClave;
}

// Sizes are floored at 1, so the buffer is never empty and indexing stays valid.
Lienzo::Lienzo(int ancho, int alto, Pixel fondo)
    : ancho_(std::max(1, ancho)),
      alto_(std::max(1, alto)),
      pixels_(static_cast<std::size_t>(ancho_) * alto_, fondo) {}

Pixel Lienzo::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return kClave;
  return pixels_[static_cast<std::size_t>(y) * ancho_ + x];
}

void Lienzo::Set(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return;
  pixels_[static_cast<std::size_t>(y) * ancho_ + x] = p | 0xFF000000u;
}

// A width or height of 0 or less draws nothing.
void Lienzo::Rect(int x, int y, int w, int h, Pixel p) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) Set(i, j, p);
  }
}

// The corners are drawn twice; a frame of height or width 1 collapses to a single line.
void Lienzo::Marco(int x, int y, int w, int h, Pixel p) {
  Rect(x, y, w, 1, p);
  Rect(x, y + h - 1, w, 1, p);
  Rect(x, y, 1, h, p);
  Rect(x + w - 1, y, 1, h, p);
}

// Integer Bresenham stepping that sets both endpoints and handles every octant through the signs
// sx and sy.
void Lienzo::Linea(int x0, int y0, int x1, int y1, Pixel p) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    Set(x0, y0, p);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// The + r widens the test so edges look round. For example, r = 0 sets only the centre, and r = 1
// allows x²+y² ≤ 2, a full 3x3 block.
void Lienzo::Circulo(int cx, int cy, int r, Pixel p) {
  for (int y = -r; y <= r; ++y) {
    for (int x = -r; x <= r; ++x) {
      if (x * x + y * y <= r * r + r) Set(cx + x, cy + y, p);
    }
  }
}

void Lienzo::Plantilla(int x, int y, const std::vector<std::string>& filas, const Paleta& paleta) {
  for (std::size_t j = 0; j < filas.size(); ++j) {
    for (std::size_t i = 0; i < filas[j].size(); ++i) {
      const Pixel p = paleta.Color(filas[j][i]);
      if (p != kClave) Set(x + static_cast<int>(i), y + static_cast<int>(j), p);
    }
  }
}

void Lienzo::Pegar(const Lienzo& otro, int x, int y, bool opaco) {
  for (int j = 0; j < otro.alto_; ++j) {
    for (int i = 0; i < otro.ancho_; ++i) {
      const Pixel p = otro.Get(i, j);
      if (opaco || p != kClave) Set(x + i, y + j, p);
    }
  }
}

// Areas outside the source come back as the key colour.
Lienzo Lienzo::Recorte(int x, int y, int w, int h) const {
  Lienzo r(w, h);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) r.Set(i, j, Get(x + i, y + j));
  }
  return r;
}

Lienzo Lienzo::Espejo() const {
  Lienzo r(ancho_, alto_);
  for (int j = 0; j < alto_; ++j) {
    for (int i = 0; i < ancho_; ++i) r.Set(ancho_ - 1 - i, j, Get(i, j));
  }
  return r;
}

void Lienzo::AImagen(Image& imagen, int fw, int fh) const {
  imagen.SetPicture(ancho_, alto_, pixels_);
  imagen.SetPatternWidth(fw);
  imagen.SetPatternHeight(fh);
  imagen.SetTransparentColor(kClave);
  imagen.SetTransparent(true);
}

// Writes through QImage at the canvas size and returns its save result; key pixels are saved as
// plain magenta.
bool Lienzo::GuardarBmp(const std::string& ruta) const {
  QImage dibujo(ancho_, alto_, QImage::Format_RGB32);
  for (int y = 0; y < alto_; ++y) {
    for (int x = 0; x < ancho_; ++x) dibujo.setPixel(x, y, Get(x, y));
  }
  return dibujo.save(QString::fromStdString(ruta), "BMP");
}

Pixel Mezcla(Pixel a, Pixel b, double t) {
  const auto canal = [&](int ca, int cb) { return static_cast<int>(ca + (cb - ca) * t + 0.5); };
  return Rgb(canal(Rojo(a), Rojo(b)), canal(Verde(a), Verde(b)), canal(Azul(a), Azul(b)));
}
Pixel Aclarar(Pixel p, double t) { return Mezcla(p, Rgb(255, 255, 255), t); }
Pixel Oscurecer(Pixel p, double t) { return Mezcla(p, Rgb(0, 0, 0), t); }

}  // namespace vm::contenido
