// The sky of the title sequence and what floats in it: stars and far hills painted into the sky
// itself, the moon, the clouds and the mist as pictures of their own.
#include <cmath>
#include <vector>

#include "common/Random.h"
#include "skin/MenuArt.h"

namespace vm::contenido::menu {
namespace {

// Top of the sky to the horizon: near-black indigo down to a dusky plum glow.
const Pixel kTonos[] = {Rgb(7, 6, 26),   Rgb(11, 9, 36),  Rgb(16, 12, 48), Rgb(23, 16, 58),
                        Rgb(31, 20, 67), Rgb(41, 24, 74), Rgb(53, 29, 80), Rgb(66, 34, 84),
                        Rgb(80, 40, 84), Rgb(96, 46, 82)};
constexpr int kNumTonos = sizeof(kTonos) / sizeof(kTonos[0]);

const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Picks between two neighbouring tones by the ordered dither, so gradients stay in the palette.
Pixel Tramado(const Pixel* tonos, int n, double t, int x, int y) {
  if (t <= 0) return tonos[0];
  if (t >= n - 1) return tonos[n - 1];
  const int i = static_cast<int>(t);
  return t - i > Umbral(x, y) ? tonos[i + 1] : tonos[i];
}

// Marks where a shape covers the canvas; the colour is chosen afterwards from the neighbours.
struct Mascara {
  int Ancho, Alto;
  std::vector<char> Celdas;
  Mascara(int w, int h) : Ancho(w), Alto(h), Celdas(static_cast<std::size_t>(w) * h, 0) {}
  bool En(int x, int y) const {
    return x >= 0 && y >= 0 && x < Ancho && y < Alto &&
           Celdas[static_cast<std::size_t>(y) * Ancho + x];
  }
  void Elipse(double cx, double cy, double rx, double ry) {
    for (int y = 0; y < Alto; ++y) {
      for (int x = 0; x < Ancho; ++x) {
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        if (dx * dx + dy * dy <= 1) Celdas[static_cast<std::size_t>(y) * Ancho + x] = 1;
      }
    }
  }
  // Pixels of the shape counted down from its top edge (1 for the top row), at most `tope`.
  int Profundidad(int x, int y, int tope) const {
    int n = 0;
    while (n < tope && En(x, y - n)) ++n;
    return n;
  }
};

// Clouds and mist: long overlapping ellipses, lit along their upper edge, darker underneath.
Lienzo Bancos(int ancho, int alto, int bancos, std::uint64_t semilla, const Pixel (&tonos)[4]) {
  Random azar(semilla);
  Mascara m(ancho, alto);
  for (int i = 0; i < bancos; ++i) {
    const double cx = 20 + azar.Real() * (ancho - 40);
    const double rx = 30 + azar.Real() * 70, ry = 4 + azar.Real() * (alto / 4.0);
    const double cy = alto - 6 - ry * (0.4 + azar.Real() * 0.5) - azar.Real() * (alto / 5.0);
    m.Elipse(cx, cy, rx, ry);
    m.Elipse(cx + rx * 0.5, cy + ry * 0.3, rx * 0.6, ry * 0.7);  // a trailing wisp
  }
  Lienzo l(ancho, alto);
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      if (!m.En(x, y)) continue;
      const int desdeArriba = m.Profundidad(x, y, 4);
      Pixel p = desdeArriba == 1 ? tonos[0] : desdeArriba <= 3 ? tonos[1] : tonos[2];
      if (!m.En(x, y + 1) || !m.En(x, y + 2)) p = tonos[3];
      l.Set(x, y, p);
    }
  }
  MarcarClave(l, alto);
  return l;
}

void Estrella(Lienzo& l, int x, int y, Pixel centro, Pixel brazos) {
  l.Set(x, y, centro);
  l.Set(x - 1, y, brazos);
  l.Set(x + 1, y, brazos);
  l.Set(x, y - 1, brazos);
  l.Set(x, y + 1, brazos);
}

// A ridge line across the sky picture: a sum of slow waves and a little fixed noise.
std::vector<int> Cresta(double base, double a1, double f1, double a2, double f2,
                        std::uint64_t semilla) {
  Random azar(semilla);
  std::vector<int> alturas(kAnchoAmplio);
  double ruido = 0;
  for (int x = 0; x < kAnchoAmplio; ++x) {
    ruido = ruido * 0.85 + (azar.Real() - 0.5) * 1.6;
    alturas[static_cast<std::size_t>(x)] =
        static_cast<int>(base + a1 * std::sin(x * f1 + 1.3) + a2 * std::sin(x * f2 + 0.4) + ruido);
  }
  return alturas;
}

}  // namespace

double Umbral(int x, int y) { return (kBayer[y & 3][x & 3] + 0.5) / 16.0; }

Pixel TonoCielo(int x, int y) {
  return Tramado(kTonos, kNumTonos, y * (kNumTonos - 1) / 470.0, x, y);
}

void MarcarClave(Lienzo& l, int altoFrame) { l.Set(0, altoFrame - 1, kClave); }

Lienzo Cielo() {
  Lienzo l(kAnchoAmplio, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < kAnchoAmplio; ++x) l.Set(x, y, TonoCielo(x, y));
  }
  Random azar(0x5E1A);
  const Pixel tenue = Rgb(92, 88, 140), media = Rgb(170, 166, 214), viva = Rgb(240, 238, 255);
  const Pixel calida = Rgb(255, 214, 160);
  for (int i = 0; i < 230; ++i) {
    const int x = azar.Entero(kAnchoAmplio);
    const int y = static_cast<int>(340 * std::pow(azar.Real(), 1.6));  // thinner towards the hills
    const int clase = azar.Entero(20);
    l.Set(x, y, clase < 11 ? tenue : clase < 17 ? media : clase < 19 ? viva : calida);
  }
  for (int i = 0; i < 12; ++i) {
    Estrella(l, 10 + azar.Entero(kAnchoAmplio - 20), 8 + azar.Entero(200), viva, tenue);
  }
  // Two ranges of hills, the far one catching a little moonlight along its crest.
  const auto lejana = Cresta(372, 22, 0.011, 10, 0.037, 0xC0);
  const auto cercana = Cresta(410, 16, 0.019, 8, 0.053, 0xC1);
  const Pixel lejanaCresta = Rgb(48, 36, 86), lejanaTono = Rgb(30, 21, 56);
  const Pixel cercanaTono = Rgb(21, 14, 40);
  for (int x = 0; x < kAnchoAmplio; ++x) {
    const auto i = static_cast<std::size_t>(x);
    for (int y = lejana[i]; y < 480; ++y) l.Set(x, y, y == lejana[i] ? lejanaCresta : lejanaTono);
    for (int y = cercana[i]; y < 480; ++y) l.Set(x, y, cercanaTono);
  }
  return l;
}

Lienzo Luna() {
  constexpr int kLado = 92, kRadio = 25;
  constexpr double kCentro = kLado / 2.0;
  Lienzo l(kLado, kLado);
  const Pixel fondo = Rgb(16, 12, 48), brillo = Rgb(200, 180, 230);
  const Pixel tonos[] = {Rgb(196, 178, 156), Rgb(226, 212, 186), Rgb(242, 232, 208),
                         Rgb(250, 244, 226)};
  const Pixel crater = Rgb(210, 194, 168);
  struct Crater {
    double x, y, r;
  };
  const Crater crateres[] = {{-8, -6, 5}, {7, 4, 4}, {-3, 10, 3}, {10, -9, 2.5}, {-12, 6, 2}};
  for (int y = 0; y < kLado; ++y) {
    for (int x = 0; x < kLado; ++x) {
      const double dx = x + 0.5 - kCentro, dy = y + 0.5 - kCentro;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d <= kRadio) {
        // Lit from the upper right; the lower left falls into shade.
        const double luz =
            0.55 + 0.45 * (dx - dy) / (kRadio * 1.4142) - 0.25 * (d / kRadio) * (d / kRadio);
        Pixel p = Tramado(tonos, 4, luz * 3.2, x, y);
        for (const auto& c : crateres) {
          const double cx = dx - c.x, cy = dy - c.y;
          if (cx * cx + cy * cy <= c.r * c.r) p = (cx + cy > c.r * 0.6) ? tonos[3] : crater;
        }
        l.Set(x, y, p);
      } else {
        // The halo fades out in dithered steps; where it is too faint the sky shows through.
        const double k = 1 - (d - kRadio) / (kCentro - kRadio);
        if (k <= 0) continue;
        const double fuerza = k * k * 0.24;
        const double paso = std::floor(fuerza / 0.04 + Umbral(x, y));
        if (paso >= 1) l.Set(x, y, Mezcla(fondo, brillo, paso * 0.04));
      }
    }
  }
  MarcarClave(l, kLado);
  return l;
}

Lienzo Nubes() {
  const Pixel tonos[4] = {Rgb(104, 90, 146), Rgb(72, 60, 112), Rgb(46, 36, 80), Rgb(34, 26, 62)};
  return Bancos(460, 60, 7, 0xC10D, tonos);
}

Lienzo Niebla() {
  const Pixel tonos[4] = {Rgb(96, 82, 136), Rgb(74, 62, 114), Rgb(56, 46, 92), Rgb(46, 38, 80)};
  return Bancos(960, 44, 18, 0xF06, tonos);
}

}  // namespace vm::contenido::menu
