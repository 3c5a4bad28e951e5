// The castle on its crag, the torches at its gate and the bats around it: black-purple shapes
// lit by the moon along their right and upper edges, and by warm light from within.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/Random.h"
#include "skin/MenuArt.h"

namespace vm::contenido::menu {
namespace {

constexpr int kAncho = kAnchoAmplio, kAlto = kCastilloAlto;
constexpr Pixel kRocaOscura = Rgb(9, 5, 17);
constexpr Pixel kArbol = Rgb(14, 9, 26);
constexpr Pixel kVentanaApagada = Rgb(36, 24, 58);

// The ground line: low hills rising to the crag the castle stands on.
std::vector<int> Suelo() {
  Random azar(0xC4A6);
  std::vector<int> suelo(kAncho);
  double ruido = 0;
  for (int x = 0; x < kAncho; ++x) {
    ruido = ruido * 0.8 + (azar.Real() - 0.5) * 2.2;
    const double crag = (x - 200) / 150.0;
    suelo[static_cast<std::size_t>(x)] =
        static_cast<int>(240 - 92 * std::exp(-crag * crag) - 6 * std::sin(x * 0.045) + ruido);
  }
  return suelo;
}

void Cono(Lienzo& l, int cx, int cima, int base, int ancho, Pixel p) {
  for (int y = cima; y <= base; ++y) {
    const int media = (y - cima) * ancho / 2 / (base - cima);
    l.Rect(cx - media, y, 2 * media + 1, 1, p);
  }
}

// A wall or tower from its top down into the ground, with merlons along the top.
void Torre(Lienzo& l, const std::vector<int>& suelo, int x0, int x1, int arriba, bool almenas) {
  for (int x = x0; x < x1; ++x)
    l.Rect(x, arriba, 1, suelo[static_cast<std::size_t>(x)] - arriba + 2, kSilueta);
  if (!almenas) return;
  for (int x = x0; x < x1; x += 8) l.Rect(x, arriba - 5, std::min(5, x1 - x), 5, kSilueta);
}

void Pino(Lienzo& l, int x, int base, int alto) {
  for (int y = 0; y < alto; ++y) {
    // Three tiers, each widening downwards.
    const int tramo = alto / 3;
    const int enTramo = y % std::max(1, tramo);
    const int media = (y / std::max(1, tramo) + 1) * (2 + enTramo * alto / 60) / 2 + enTramo / 3;
    l.Rect(x - media, base - alto + y, 2 * media + 1, 1, kArbol);
  }
  l.Rect(x, base - 2, 1, 4, kArbol);
}

// An arched window, lit from within or dark.
void Ventana(Lienzo& l, int x, int y, bool encendida) {
  const Pixel arriba = encendida ? kLuz1 : kVentanaApagada,
              abajo = encendida ? kLuz2 : kVentanaApagada;
  l.Rect(x + 1, y, 2, 1, arriba);
  l.Rect(x, y + 1, 4, 3, arriba);
  l.Rect(x, y + 4, 4, 4, abajo);
  if (encendida) l.Rect(x + 1, y + 2, 2, 2, kLuz0);
}

}  // namespace

Lienzo Castillo() {
  Lienzo l(kAncho, kAlto);
  const auto suelo = Suelo();
  for (int x = 0; x < kAncho; ++x) l.Rect(x, suelo[static_cast<std::size_t>(x)], 1, kAlto, kColina);

  Random azar(0x7EE5);
  for (int i = 0; i < 70; ++i) {
    const int x = azar.Entero(kAncho);
    if (x > 90 && x < 320) continue;  // the crag is bare rock
    const int alto = 12 + azar.Entero(26);
    Pino(l, x, suelo[static_cast<std::size_t>(x)] + 2, alto);
  }

  // Curtain wall, the towers and the keep with its turret.
  Torre(l, suelo, 120, 302, 100, true);
  Torre(l, suelo, 104, 133, 70, false);
  Cono(l, 118, 34, 70, 36, kSilueta);
  Torre(l, suelo, 236, 256, 80, true);
  Torre(l, suelo, 160, 233, 54, true);
  Torre(l, suelo, 186, 207, 30, false);
  Cono(l, 196, 6, 30, 28, kSilueta);
  Torre(l, suelo, 272, 302, 42, false);
  Cono(l, 287, 10, 42, 36, kSilueta);
  l.Linea(287, 0, 287, 10, kSilueta);  // the spire and its pennant
  l.Plantilla(288, 1, {"RRRRRRR", "RRRRR..", "RRR...."}, Paleta{{{'R', Rgb(128, 30, 44)}}});

  // Moonlight from the right catches the edges that face it.
  Lienzo borde = l;
  for (int y = 0; y < kAlto; ++y) {
    for (int x = 0; x < kAncho; ++x) {
      const Pixel p = l.Get(x, y);
      if (p != kSilueta && p != kColina && p != kArbol) continue;
      if (l.Get(x + 1, y) == kClave)
        borde.Set(x, y, kBordeLuna);
      else if (l.Get(x, y - 1) == kClave)
        borde.Set(x, y, Mezcla(p, kBordeLuna, 0.6));
    }
  }
  l = borde;

  // Strata on the crag's rock face.
  for (int i = 0; i < 40; ++i) {
    const int x = 95 + azar.Entero(230),
              y = suelo[static_cast<std::size_t>(x)] + 6 + azar.Entero(60);
    l.Rect(x, y, 4 + azar.Entero(10), 1, kRocaOscura);
  }

  // The gate glows: an arch of torchlight behind a dark portcullis.
  const int puertaAbajo = suelo[std::size_t{kPuertaX} + kPuertaAncho / 2] + 1;
  for (int y = kPuertaArriba; y < puertaAbajo; ++y) {
    for (int x = kPuertaX; x < kPuertaX + kPuertaAncho; ++x) {
      const double dx = x + 0.5 - (kPuertaX + kPuertaAncho / 2.0),
                   dy = y - (kPuertaArriba + kPuertaAncho / 2.0);
      if (dy < 0 && dx * dx + dy * dy > (kPuertaAncho / 2.0) * (kPuertaAncho / 2.0)) continue;
      const double t = static_cast<double>(y - kPuertaArriba) / (puertaAbajo - kPuertaArriba);
      Pixel p = t < 0.3 ? kLuz2 : t < 0.7 ? kLuz1 : kLuz0;
      if ((x - kPuertaX) % 5 == 2 || (y - kPuertaArriba) % 6 == 5) p = kBrasa;
      l.Set(x, y, p);
    }
  }
  const struct {
    int x, y;
    bool luz;
  } ventanas[] = {{170, 66, true},  {219, 66, true},  {194, 68, false},  {170, 94, false},
                  {219, 94, true},  {194, 40, true},  {116, 82, true},   {116, 104, false},
                  {285, 52, true},  {285, 78, true},  {285, 104, false}, {244, 90, true},
                  {140, 112, true}, {256, 116, false}};
  for (const auto& v : ventanas) Ventana(l, v.x, v.y, v.luz);
  MarcarClave(l, kAlto);
  return l;
}

Lienzo Antorcha() {
  Lienzo l(kAntorchaAncho * kAntorchaFrames, kAntorchaAlto);
  const int altura[kAntorchaFrames] = {12, 14, 11, 13};
  const double vaiven[kAntorchaFrames] = {0, 1.5, -1.2, 0.6};
  constexpr int kBase = 15;  // the flame stands on the cup
  for (int f = 0; f < kAntorchaFrames; ++f) {
    const int x0 = f * kAntorchaAncho;
    for (int y = kBase - altura[f]; y <= kBase; ++y) {
      const double u = static_cast<double>(kBase - y) / altura[f];  // 0 at the cup, 1 at the tip
      const double media = 3.9 * std::pow(1 - u, 0.8) * std::min(1.0, u * 3 + 0.45);
      const double cx = kAntorchaAncho / 2.0 + vaiven[f] * u * u;
      for (int x = 0; x < kAntorchaAncho; ++x) {
        const double d = std::abs(x + 0.5 - cx) / std::max(0.3, media);
        if (d > 1) continue;
        Pixel p = d < 0.6 ? kLuz1 : d < 0.85 ? kLuz2 : kLuz3;
        if (d < 0.35 && u < 0.55) p = kLuz0;
        l.Set(x0 + x, y, p);
      }
    }
    // A spark above every other flame.
    if (f % 2 == 1)
      l.Set(x0 + kAntorchaAncho / 2 + (f == 1 ? -2 : 2), kBase - altura[f] - 2, kLuz1);
    const Pixel hierro = Rgb(46, 32, 40), brillo = Rgb(110, 74, 60);
    l.Rect(x0 + 3, kBase + 1, 6, 2, hierro);
    l.Rect(x0 + 3, kBase + 1, 6, 1, brillo);
    l.Rect(x0 + 4, kBase + 3, 4, 1, hierro);
    l.Rect(x0 + 5, kBase + 4, 2, kAntorchaAlto - kBase - 4, hierro);
  }
  MarcarClave(l, kAntorchaAlto);
  return l;
}

Lienzo Murcielago() {
  // Wings up, level, down, level; drawn at half size and doubled.
  const std::vector<std::string> frames[kMurcielagoFrames] = {
      {"#..........#", "##........##", ".##.#..#.##.", "..########..", "....####....",
       ".....##.....", "............"},
      {"............", "............", "....#..#....", "############", ".##.####.##.",
       ".....##.....", "............"},
      {"............", "............", "....#..#....", "..########..", ".##.####.##.",
       "##...##...##", "#..........#"},
      {"............", "............", "....#..#....", "############", ".##.####.##.",
       ".....##.....", "............"}};
  const Paleta paleta{{{'#', Rgb(10, 6, 18)}}};
  Lienzo l(kMurcielagoAncho * kMurcielagoFrames, kMurcielagoAlto);
  for (int f = 0; f < kMurcielagoFrames; ++f) {
    Lienzo medio(kMurcielagoAncho / 2, kMurcielagoAlto / 2);
    medio.Plantilla(0, 0, frames[f], paleta);
    for (int y = 0; y < kMurcielagoAlto; ++y) {
      for (int x = 0; x < kMurcielagoAncho; ++x)
        l.Set(f * kMurcielagoAncho + x, y, medio.Get(x / 2, y / 2));
    }
    // Two ember eyes, a pixel each, on the head's lower row.
    l.Set(f * kMurcielagoAncho + 10, 7, kLuz2);
    l.Set(f * kMurcielagoAncho + 13, 7, kLuz2);
  }
  MarcarClave(l, kMurcielagoAlto);
  return l;
}

}  // namespace vm::contenido::menu
