/*
 * Draws the shared stage tiles, backdrops and wooden signboards pixel by pixel into Lienzo
 * canvases, then registers them with a StageBuilder. Most stone, brick and crystal pieces are
 * built from Bloque, a speckled rectangle with a lit top-left and dark bottom-right rim, pasted
 * onto mortar or an empty canvas. Every random choice comes from a Random with a fixed seed, so
 * each run draws the same pixels. Animated pictures lay their frames side by side in one canvas,
 * and DibujarArteFase passes that frame count with each picture. Letrero builds, registers and
 * places a sign in one call.
 */
#include "stages/StageArt.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "graphics/ArtHelpers.h"

namespace vm::contenido {
namespace {

constexpr Pixel kPiedraBase = Rgb(88, 84, 112);
constexpr Pixel kPiedraLuz = Rgb(132, 128, 156);
constexpr Pixel kPiedraSombra = Rgb(48, 44, 70);
constexpr Pixel kMortero = Rgb(34, 30, 52);
constexpr Pixel kLadrilloBase = Rgb(118, 64, 58);
constexpr Pixel kMadera = Rgb(122, 82, 44);
constexpr Pixel kMaderaOscura = Rgb(74, 46, 24);
constexpr Pixel kLlama = Rgb(255, 186, 64);
constexpr Pixel kCristalBase = Rgb(70, 170, 214);

// A block with a lit top-left edge, a dark bottom-right edge and a speckled face.
Lienzo Bloque(int w, int h, Pixel base, Pixel luz, Pixel sombra, std::uint64_t semilla) {
  Lienzo l(w, h, base);
  Random azar(semilla);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int r = azar.Entero(100);
      if (r < 12)
        l.Set(x, y, Mezcla(base, luz, 0.35));
      else if (r < 24)
        l.Set(x, y, Mezcla(base, sombra, 0.35));
    }
  }
  l.Rect(0, 0, w, 2, luz);
  l.Rect(0, 0, 2, h, luz);
  l.Rect(0, h - 2, w, 2, sombra);
  l.Rect(w - 2, 0, 2, h, sombra);
  return l;
}

Lienzo Piedra() {
  // Four stones with 1 px mortar joints: the top row is 15 + 1 + 16 and the bottom row 23 + 1 + 8,
  // in rows 15 and 16 tall with a joint between. So the vertical joints do not line up.
  Lienzo l(32, 32, kMortero);
  l.Pegar(Bloque(15, 15, kPiedraBase, kPiedraLuz, kPiedraSombra, 1), 0, 0, true);
  l.Pegar(Bloque(16, 15, kPiedraBase, kPiedraLuz, kPiedraSombra, 2), 16, 0, true);
  l.Pegar(Bloque(23, 16, kPiedraBase, kPiedraLuz, kPiedraSombra, 3), 0, 16, true);
  l.Pegar(Bloque(8, 16, kPiedraBase, kPiedraLuz, kPiedraSombra, 4), 24, 16, true);
  return l;
}

Lienzo Cesped() {
  Lienzo l = Piedra();
  Random azar(5);
  const Pixel verde = Rgb(58, 120, 70), verdeLuz = Rgb(96, 168, 92);
  // Each column gets a grass depth of 4 + azar.Entero(4) rows over the stone, with a lighter top
  // pixel; seed 5 fixes the ragged edge.
  for (int x = 0; x < 32; ++x) {
    const int alto = 4 + azar.Entero(4);
    for (int y = 0; y < alto; ++y) l.Set(x, y, y == 0 ? verdeLuz : verde);
  }
  return l;
}

Lienzo Escalon() { return Bloque(32, 8, kPiedraBase, kPiedraLuz, kPiedraSombra, 9); }

Lienzo Ladrillo() {
  Lienzo l(32, 32, kMortero);
  const Pixel luz = Aclarar(kLadrilloBase, 0.3), sombra = Oscurecer(kLadrilloBase, 0.4);
  // Four 8 px rows of 15 × 7 bricks on 16 px centres leave 1 px of mortar around each. Odd rows
  // shift 8 px left for a running bond, and bricks crossing the canvas edge are clipped. Each
  // brick has its own seed, fila * 8 + col + 20.
  for (int fila = 0; fila < 4; ++fila) {
    const int desplazado = fila % 2 ? -8 : 0;
    for (int col = -1; col < 3; ++col) {
      const int x = desplazado + col * 16;
      l.Pegar(Bloque(15, 7, kLadrilloBase, luz, sombra,
                     static_cast<std::uint64_t>(fila * 8 + col + 20)),
              x, fila * 8, true);
    }
  }
  l.Linea(6, 10, 12, 18, kMortero);  // a crack: it breaks
  l.Linea(12, 18, 10, 25, kMortero);
  return l;
}

Lienzo Cristal() {
  // Four frames across: the shine runs down the block.
  Lienzo l(128, 32);
  // Frame f moves the shine 8 rows: column i lights row (i + 8f) mod 32, a wrapping diagonal with
  // a dimmer row under it, so the four frames make one cycle that loops. Seed 30 for every frame
  // keeps the speckle still while the shine moves.
  for (int f = 0; f < 4; ++f) {
    Lienzo b =
        Bloque(32, 32, kCristalBase, Aclarar(kCristalBase, 0.5), Oscurecer(kCristalBase, 0.5), 30);
    for (int i = 0; i < 32; ++i) {
      const int y = (i + f * 8) % 32;
      b.Set(i, y, Aclarar(kCristalBase, 0.8));
      b.Set(i, (y + 1) % 32, Aclarar(kCristalBase, 0.6));
    }
    l.Pegar(b, f * 32, 0, true);
  }
  return l;
}

Lienzo Escalera(bool derecha) {
  Lienzo l(32, 32);
  // Step paso is 8 px wide and 32 − y tall, giving 8, 16, 24 and 32, so the stairs rise to the
  // right.
  for (int paso = 0; paso < 4; ++paso) {
    const int x = paso * 8, y = 24 - paso * 8;
    l.Pegar(Bloque(8, 32 - y, kPiedraBase, kPiedraLuz, kPiedraSombra,
                   static_cast<std::uint64_t>(40 + paso)),
            x, y, true);
  }
  Lienzo r = derecha ? l : l.Espejo();
  // Set after mirroring, so both versions carry the key at the bottom-left.
  r.Set(0, 31, kClave);  // the picture's key
  return r;
}

Lienzo Plataforma() {
  Lienzo l(32, 16);
  // Plank rows 2–7, with a lit top row, a dark bottom row and dark joints at x 0, 15 and 31.
  l.Rect(0, 2, 32, 6, kMadera);
  l.Rect(0, 2, 32, 1, Aclarar(kMadera, 0.4));
  l.Rect(0, 7, 32, 1, kMaderaOscura);
  for (int x : {0, 15, 31}) l.Rect(x, 2, 1, 6, kMaderaOscura);
  l.Rect(4, 8, 3, 8, kMaderaOscura);  // brackets
  l.Rect(25, 8, 3, 8, kMaderaOscura);
  l.Set(0, 15, kClave);
  return l;
}

Lienzo Pinchos() {
  Lienzo l(64, 16);
  // Two 32 px frames of four spikes 8 px apart. A spike's half-width is y / 3, so it spreads to 11
  // px at row 15 and neighbours overlap near the base. The shade runs from pale at the tip to dark
  // at the foot.
  for (int f = 0; f < 2; ++f) {
    for (int p = 0; p < 4; ++p) {
      const int cx = f * 32 + p * 8 + 4;
      for (int y = 0; y < 16; ++y) {
        const int medio = y / 3;
        for (int x = cx - medio; x <= cx + medio; ++x)
          l.Set(x, y + 0, Mezcla(Rgb(200, 200, 220), Rgb(90, 90, 110), y / 16.0));
      }
      // Tips are red, except that frame 1 turns the first and third white, a glint that blinks
      // between frames.
      l.Set(cx, 0, f == 1 && p % 2 == 0 ? Rgb(255, 255, 255) : Rgb(220, 60, 60));
    }
    l.Set(f * 32, 15, kClave);
  }
  l.Set(0, 15, kClave);
  return l;
}

Lienzo Antorcha() {
  Lienzo l(64, 32);
  // Four 16 px frames, each a handle and cup with a flame rising from row 12. The flame's height
  // (8, 10, 9, 10) and a per-row bulge vary by frame, and rows above 5 lean right in odd frames
  // and left in even ones. The three lowest rows form the pale hot core.
  for (int f = 0; f < 4; ++f) {
    const int x0 = f * 16;
    l.Rect(x0 + 6, 14, 4, 18, kMaderaOscura);
    l.Rect(x0 + 5, 12, 6, 3, Rgb(90, 90, 100));
    const int alto = 8 + (f % 2) * 2 + (f == 2 ? 1 : 0);
    for (int y = 0; y < alto; ++y) {
      const int ancho = std::max(1, 3 - y / 3 + ((f + y) % 3 == 0 ? 1 : 0));
      for (int x = -ancho; x <= ancho; ++x) {
        l.Set(x0 + 8 + x + (y > 5 ? (f % 2 ? 1 : -1) : 0), 12 - y,
              y < 3 ? Rgb(255, 240, 160) : kLlama);
      }
    }
    l.Set(x0, 31, kClave);
  }
  return l;
}

Lienzo Columna() {
  Lienzo l(32, 64);
  // The shaft is inset 4 px, the full-width slabs at top and bottom are drawn over it, and two
  // fluting lines are dotted every 2 px.
  l.Pegar(Bloque(24, 52, kPiedraBase, kPiedraLuz, kPiedraSombra, 60), 4, 6, true);
  l.Pegar(Bloque(32, 6, kPiedraLuz, Aclarar(kPiedraLuz, 0.3), kPiedraSombra, 61), 0, 0, true);
  l.Pegar(Bloque(32, 6, kPiedraLuz, Aclarar(kPiedraLuz, 0.3), kPiedraSombra, 62), 0, 58, true);
  for (int y = 8; y < 56; y += 2) l.Set(12, y, kPiedraSombra), l.Set(20, y, kPiedraSombra);
  l.Set(0, 63, kClave);
  return l;
}

Lienzo Arbol() {
  Lienzo l(64, 96);
  const Pixel tronco = Rgb(40, 30, 46);
  l.Rect(28, 40, 9, 56, tronco);
  Random azar(70);
  // Branches fork upwards from the trunk.
  struct Rama {
    int x, y, dx, dy, largo;
  };
  std::vector<Rama> ramas = {
      {32, 44, -1, -1, 22}, {33, 40, 1, -1, 24}, {32, 60, 1, -1, 14}, {31, 55, -1, -1, 12}};
  // Each branch climbs one row per step and moves sideways only when azar.Entero(3) is non-zero;
  // every sixth step forks a twig 5 px out and 3 px up.
  for (const Rama& r : ramas) {
    int x = r.x, y = r.y;
    for (int i = 0; i < r.largo; ++i) {
      l.Rect(x, y, 2, 2, tronco);
      x += r.dx * (azar.Entero(3) ? 1 : 0);
      y += r.dy;
      if (i % 6 == 5) l.Linea(x, y, x + r.dx * 5, y - 3, tronco);
    }
  }
  l.Set(0, 95, kClave);
  return l;
}

Lienzo Ruina() {
  Lienzo l(96, 64);
  l.Pegar(Bloque(16, 52, kPiedraSombra, kPiedraBase, kMortero, 80), 4, 12, true);
  l.Pegar(Bloque(16, 52, kPiedraSombra, kPiedraBase, kMortero, 81), 76, 12, true);
  // An arch band 8 px deep along y = 4 + 14t², with t = (x − 48) / 44. This puts y at 4 at the
  // centre and 14 at x = 9. The band is left out over x 59–69 so the arch looks broken.
  for (int x = 0; x < 96; ++x) {
    const double t = (x - 48) / 44.0;
    const int y = static_cast<int>(4 + 14 * t * t);
    if (x > 8 && x < 88 && !(x > 58 && x < 70))
      l.Rect(x, y, 1, 8, Mezcla(kPiedraSombra, kPiedraBase, 0.3));
  }
  l.Set(0, 63, kClave);
  return l;
}

Lienzo Nube() {
  Lienzo l(96, 32);
  const Pixel gris = Rgb(120, 110, 150);
  // Four overlapping discs, with a bar along their lower half to flatten the cloud's base.
  for (const auto& [cx, cy, r] :
       std::vector<std::array<int, 3>>{{20, 20, 10}, {40, 14, 13}, {62, 17, 12}, {78, 22, 8}}) {
    l.Circulo(cx, cy, r, gris);
  }
  l.Rect(12, 22, 72, 8, gris);
  l.Set(0, 31, kClave);
  return l;
}

Lienzo Luna() {
  Lienzo l(48, 48);
  l.Circulo(24, 24, 20, Rgb(236, 230, 200));
  l.Circulo(18, 18, 4, Rgb(210, 204, 176));
  l.Circulo(30, 30, 3, Rgb(210, 204, 176));
  l.Circulo(31, 15, 2, Rgb(210, 204, 176));
  l.Set(0, 47, kClave);
  return l;
}

Lienzo Cielo() {
  Lienzo l(32, 480);
  // Dividing by 479 makes the last row exactly the lower colour.
  for (int y = 0; y < 480; ++y)
    l.Rect(0, y, 32, 1, Mezcla(Rgb(10, 8, 30), Rgb(78, 44, 96), y / 479.0));
  return l;
}

Lienzo Montes() {
  // The layer repeats down the view as well: the top half is open sky.
  Lienzo l(256, 480);
  Random azar(90);
  const Pixel lejos = Rgb(40, 30, 64), cerca = Rgb(26, 20, 44);
  double altura = 120;
  // The far ridge top is at 240 + h, with h = 150 − 40 sin(2πx/256) − 18 sin(6πx/256 + 1). That is
  // one and three whole waves per 256 px, so x = 256 matches x = 0. h ranges over about 92–208,
  // and each column is filled down to row 479.
  for (int x = 0; x < 256; ++x) {
    // Loops at the tile edge: the ridge is a sum of whole waves.
    const double h =
        150 - 40 * std::sin(x * 2 * M_PI / 256) - 18 * std::sin(x * 6 * M_PI / 256 + 1);
    altura = h;
    l.Rect(x, 240 + static_cast<int>(altura), 1, 240 - static_cast<int>(altura), lejos);
    // The near ridge has two waves over the tile, lying between 170 and 210, and is drawn over the
    // far one.
    const double h2 = 190 - 20 * std::sin(x * 4 * M_PI / 256 + 2);
    l.Rect(x, 240 + static_cast<int>(h2), 1, 240 - static_cast<int>(h2), cerca);
  }
  (void)azar;
  l.Set(0, 479, kClave);  // the key's place: one pixel of sky
  return l;
}

Lienzo Estrellas() {
  Lienzo l(256, 128, Rgb(0, 0, 0));
  Random azar(100);
  // 40 stars sit at the same spot in both 128 px frames; every third is cut to a third of its
  // brightness in frame 1, so it twinkles. Blue is 30 higher, capped at 255.
  for (int i = 0; i < 40; ++i) {
    const int x = azar.Entero(128), y = azar.Entero(128);
    const int brillo = 120 + azar.Entero(135);
    for (int f = 0; f < 2; ++f) {
      const int b = (f == 1 && i % 3 == 0) ? brillo / 3 : brillo;
      l.Set(f * 128 + x, y, Rgb(b, b, std::min(255, b + 30)));
    }
  }
  return l;
}

}  // namespace

void DibujarArteFase(StageBuilder& fase) {
  using namespace arte;
  // Each picture's frame count here matches how it was drawn: 4 for the crystal and torch, 2 for
  // the spikes and stars, and 1 otherwise.
  fase.Grafico(kPiedra, Piedra(), 1, 1, false, 0, 0);
  fase.Grafico(kCesped, Cesped(), 1, 1, false, 0, 0);
  fase.Grafico(kEscalon, Escalon(), 1, 1, false, 0, 0);
  fase.Grafico(kLadrillo, Ladrillo(), 1, 1, false, 2, 0);
  fase.Grafico(kCristal, Cristal(), 4, 1, false, 3, 60);
  fase.Grafico(kEscaleraD, Escalera(true), 1, 1, true, 4, 0);
  fase.Grafico(kEscaleraI, Escalera(false), 1, 1, true, 4, 0);
  fase.Grafico(kPlataforma, Plataforma(), 1, 1, true, 5, 0);
  fase.Grafico(kPinchos, Pinchos(), 2, 1, true, 6, 20);
  fase.Grafico(kAntorcha, Antorcha(), 4, 1, true, 1, 80);
  fase.Grafico(kColumna, Columna(), 1, 1, true, 1, 0);
  fase.Grafico(kArbol, Arbol(), 1, 1, true, 1, 0);
  fase.Grafico(kRuina, Ruina(), 1, 1, true, 1, 0);
  fase.Grafico(kNube, Nube(), 1, 1, true, 1, 0);
  fase.Grafico(kLuna, Luna(), 1, 1, true, 1, 0);
  fase.Grafico(kCielo, Cielo(), 1, 1, false, 1, 0);
  fase.Grafico(kMontes, Montes(), 1, 1, true, 1, 0);
  fase.Grafico(kEstrellas, Estrellas(), 2, 1, false, 1, 0);
}

void Letrero(StageBuilder& fase, const std::string& nombre, int x, int suelo,
             const std::string& linea1, const std::string& linea2) {
  // Glyphs advance 6 px and stand 7 px tall; the board leaves a margin of 5 around the text.
  constexpr int kMargen = 5, kPoste = 24;
  // Board size comes from the longer line. For example, 9 characters on two lines give a board 9 ×
  // 6 − 1 + 10 = 63 wide and 2 × 10 − 3 + 10 = 27 tall, with the 24 px post below it.
  const int columnas = static_cast<int>(std::max(linea1.size(), linea2.size()));
  const int lineas = linea2.empty() ? 1 : 2;
  const int ancho = columnas * 6 - 1 + 2 * kMargen;
  const int alto = lineas * 10 - 3 + 2 * kMargen;
  Lienzo l(ancho, alto + kPoste);
  l.Rect(ancho / 2 - 2, alto, 4, kPoste, kMaderaOscura);
  l.Rect(0, 0, ancho, alto, kMadera);
  l.Marco(0, 0, ancho, alto, kMaderaOscura);
  l.Rect(1, 1, ancho - 2, 1, Aclarar(kMadera, 0.3));
  const Pixel arriba = Rgb(250, 236, 190), abajo = Rgb(236, 200, 120);
  EscribirGlifos(l, kMargen, kMargen, linea1, 1, arriba, abajo);
  if (!linea2.empty()) EscribirGlifos(l, kMargen, kMargen + 10, linea2, 1, arriba, abajo);
  fase.Grafico(nombre, l, 1, 1, true, 1, 0);
  // Placed at suelo − l.Alto() so the foot of the post rests on the ground line.
  fase.Objeto({x, suelo - l.Alto(), 1, 1, -1, nombre, 1});
}

}  // namespace vm::contenido
