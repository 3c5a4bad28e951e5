// Graficos/Logo.bmp, the splash shown while the game starts. The window is cut to the picture's
// shape by the colour of its top-left pixel, so the background is pure black and nothing of
// the logo itself is: its darkest colour is the outline ink.
#include <cmath>

#include "graphics/ArtHelpers.h"
#include "graphics/GamePalette.h"
#include "graphics/GraphicsParts.h"

namespace vm::contenido {

using namespace paleta;

namespace {

constexpr Pixel kNegro = Rgb(0, 0, 0);

// A bat with its wings spread, centred on (cx, cy).
void Murcielago(Lienzo& l, int cx, int cy, Pixel color) {
  const std::vector<std::string> forma = {
      "#.........#", "##.#...#.##", "###.###.###", "###########",
      ".#########.", "..##.#.##..", "..#.....#..",
  };
  l.Plantilla(cx - 5, cy - 3, forma, Paleta{{{'#', color}}});
}

}  // namespace

Lienzo DibujarLogo() {
  constexpr int kAncho = 400, kAlto = 224;
  // Drawn on magenta first, then every untouched pixel becomes the black the window cuts away.
  Lienzo l(kAncho, kAlto);
  // The moon behind the castle.
  l.Circulo(200, 72, 60, kHueso1);
  l.Circulo(196, 68, 55, kHueso2);
  l.Circulo(230, 44, 7, kHueso1);
  l.Circulo(166, 56, 9, kHueso1);
  l.Circulo(214, 92, 4, kHueso1);
  Castillo(l, 134, 132, 3, kMorado0, kOro1);
  Murcielago(l, 96, 40, kMorado0);
  Murcielago(l, 300, 28, kMorado0);
  Murcielago(l, 330, 58, kMorado0);
  // The title, in gold with a crimson shadow.
  const std::string titulo = "VESPERMOOR";
  const int escala = 6, ancho = static_cast<int>(titulo.size()) * 6 * escala - escala;
  const int tx = (kAncho - ancho) / 2, ty = 112;
  EscribirGlifos(l, tx + 3, ty + 3, titulo, escala, kCarmesi0, kCarmesi0);
  EscribirGlifos(l, tx, ty, titulo, escala, kOro2, kOro0);
  Contornear(l, kTinta, true);
  const std::string sub = "ONLINE";
  const int sx = (kAncho - (static_cast<int>(sub.size()) * 6 * 3 - 3)) / 2;
  EscribirGlifos(l, sx, 168, sub, 3, kCarmesi2, kCarmesi1);
  // A whip's lash underlines the name.
  for (int x = 60; x < 340; ++x) {
    const float t = (x - 60) / 280.0f;
    const int y = 200 + static_cast<int>(std::lround(6 * std::sin(t * 6.2831853f)));
    l.Set(x, y, kCuero2);
    if (t < 0.85f) l.Set(x, y + 1, kCuero1);
  }
  l.Rect(50, 198, 12, 5, kCuero0);
  l.Rect(46, 199, 4, 3, kOro1);
  Contornear(l, kTinta, true);
  Cambiar(l, kClave, kNegro);
  return l;
}

}  // namespace vm::contenido
