// Paises/<code>.gif: the country flags of the options window and the online games list, 18 x 12
// pixels, drawn from stripes, crosses, discs and diamonds. "xx" is the flag of no country.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/PixelArt.h"
#include "skin/GifWriter.h"
#include "skin/Presentacion.h"

namespace vm::contenido {
namespace {

constexpr int kAncho = 18, kAlto = 12;

constexpr Pixel kBlanco = Rgb(255, 255, 255);
constexpr Pixel kNegro = Rgb(16, 16, 16);

// Each row y takes stripe y * n / 12, so the bands share the 12 rows as evenly as integer division
// allows. With the four colours of Espanya, rows 0-2, 3-5, 6-8 and 9-11 fall to stripes 0 to 3.
// The list needs at least one colour.
Lienzo Horizontales(const std::vector<Pixel>& franjas) {
  Lienzo l(kAncho, kAlto);
  const int n = static_cast<int>(franjas.size());
  for (int y = 0; y < kAlto; ++y)
    l.Rect(0, y, kAncho, 1, franjas[static_cast<std::size_t>(y * n / kAlto)]);
  return l;
}

// Each column x takes stripe x * n / 18. With three colours, columns 0-5, 6-11 and 12-17 get one
// stripe each.
Lienzo Verticales(const std::vector<Pixel>& franjas) {
  Lienzo l(kAncho, kAlto);
  const int n = static_cast<int>(franjas.size());
  for (int x = 0; x < kAncho; ++x)
    l.Rect(x, 0, 1, kAlto, franjas[static_cast<std::size_t>(x * n / kAncho)]);
  return l;
}

// The Nordic cross: its upright stands towards the hoist, `grueso` pixels wide.
Lienzo Nordica(Pixel campo, Pixel cruz, int grueso, Pixel borde = 0) {
  Lienzo l(kAncho, kAlto, campo);
  // The upright is centred on column 6 and the bar on row 6. With grueso 2 they are columns 5-6
  // and rows 5-6; with grueso 3 they are columns 5-7 and rows 5-7.
  const int x = 6 - grueso / 2, y = kAlto / 2 - grueso / 2;
  // The border band is one pixel wider on each side and is drawn first. The cross then covers its
  // middle and leaves a one-pixel edge, for example columns 4 and 7 around the norwegian upright.
  if (borde != 0) {
    l.Rect(x - 1, 0, grueso + 2, kAlto, borde);
    l.Rect(0, y - 1, kAncho, grueso + 2, borde);
  }
  l.Rect(x, 0, grueso, kAlto, cruz);
  l.Rect(0, y, kAncho, grueso, cruz);
  return l;
}

// Pixels whose centre lies inside the shape take the colour.
void Rellenar(Lienzo& l, Pixel color, const std::function<bool(double, double)>& dentro) {
  for (int y = 0; y < kAlto; ++y) {
    for (int x = 0; x < kAncho; ++x) {
      // Each pixel is sampled at its centre, so pixel (0, 0) is tested at (0.5, 0.5).
      if (dentro(x + 0.5, y + 0.5)) l.Set(x, y, color);
    }
  }
}

void Disco(Lienzo& l, Pixel color, double cx, double cy, double r) {
  Rellenar(l, color,
           [&](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
}

Lienzo Japon() {
  Lienzo l(kAncho, kAlto, kBlanco);
  Disco(l, Rgb(188, 0, 45), 9, 6, 3.7);
  return l;
}

Lienzo Espanya() {
  const Pixel rojo = Rgb(170, 21, 27), amarillo = Rgb(241, 191, 0);
  Lienzo l = Horizontales({rojo, amarillo, amarillo, rojo});
  // The arms sit in columns 4-5, rows 5-7, inside the yellow band of rows 3-8; the two red pixels
  // on row 4 cap them.
  l.Rect(4, 5, 2, 3, Rgb(173, 90, 30));  // the arms, a hint at this size
  l.Set(4, 4, rojo);
  l.Set(5, 4, rojo);
  return l;
}

Lienzo Suiza() {
  Lienzo l(kAncho, kAlto, Rgb(218, 41, 28));
  // The arms are 2 pixels thick, at columns 8-9 and rows 5-6, so they cross at the middle of the
  // field.
  l.Rect(8, 2, 2, 8, kBlanco);
  l.Rect(5, 5, 8, 2, kBlanco);
  return l;
}

Lienzo Portugal() {
  Lienzo l(kAncho, kAlto, Rgb(255, 0, 0));
  l.Rect(0, 0, 7, kAlto, Rgb(0, 102, 0));
  // The disc is centred on x = 7, the edge of the green hoist, so it straddles both colours.
  Disco(l, Rgb(255, 204, 0), 7, 6, 2.6);
  l.Rect(6, 5, 2, 2, kBlanco);
  return l;
}

Lienzo Chequia() {
  Lienzo l = Horizontales({kBlanco, Rgb(215, 20, 26)});
  // The triangle narrows with distance from row 6. Rows 5 and 6 (centres 5.5 and 6.5) reach x <=
  // 8.25, which fills columns 0-7. Row 0 reaches only 0.75, which fills column 0.
  Rellenar(l, Rgb(17, 69, 126),
           [](double x, double y) { return x <= 9 * (1 - std::abs(y - 6) / 6); });
  return l;
}

Lienzo Brasil() {
  Lienzo l(kAncho, kAlto, Rgb(0, 156, 59));
  // This is a diamond with half-widths of 8 pixels across and 5 down, centred at (9, 6).
  Rellenar(l, Rgb(255, 223, 0),
           [](double x, double y) { return std::abs(x - 9) / 8 + std::abs(y - 6) / 5 <= 1; });
  Disco(l, Rgb(0, 39, 118), 9, 6, 2.8);
  l.Rect(7, 6, 4, 1, kBlanco);
  return l;
}

Lienzo Mexico() {
  Lienzo l = Verticales({Rgb(0, 104, 71), kBlanco, Rgb(206, 17, 38)});
  l.Rect(8, 5, 2, 2, Rgb(140, 90, 40));
  return l;
}

Lienzo ReinoUnido() {
  const Pixel azul = Rgb(1, 33, 105), rojo = Rgb(200, 16, 46);
  Lienzo l(kAncho, kAlto, azul);
  // Distances in pixels to the two diagonals of the 18 x 12 field.
  const auto diagonal = [](double x, double y) {
    return std::min(std::abs(12 * x - 18 * y), std::abs(12 * (kAncho - x) - 18 * y)) / 21.63;
  };
  // Later fills overwrite earlier ones. The white diagonals come first, then their red cores, then
  // the white cross and its red core, which covers the saltire at the centre.
  Rellenar(l, kBlanco, [&](double x, double y) { return diagonal(x, y) < 1.6; });
  Rellenar(l, rojo, [&](double x, double y) { return diagonal(x, y) < 0.55; });
  // The white cross is columns 7-10 and rows 4-7; the red one below is columns 8-9 and rows 5-6.
  Rellenar(l, kBlanco,
           [](double x, double y) { return std::abs(x - 9) < 2.5 || std::abs(y - 6) < 2; });
  Rellenar(l, rojo,
           [](double x, double y) { return std::abs(x - 9) < 1.2 || std::abs(y - 6) < 1; });
  return l;
}

Lienzo EstadosUnidos() {
  const Pixel rojo = Rgb(178, 34, 52), azul = Rgb(60, 59, 110);
  Lienzo l(kAncho, kAlto, kBlanco);
  // Red goes on even rows 0 to 10, which gives six red and six white stripes.
  for (int y = 0; y < kAlto; y += 2) l.Rect(0, y, kAncho, 1, rojo);
  l.Rect(0, 0, 8, 7, azul);
  for (int y = 1; y < 7; y += 2) {
    // Stars go on rows 1, 3 and 5. The start column alternates through (y / 2) % 2: columns 1, 3,
    // 5, 7 on row 1, columns 2, 4, 6 on row 3, then back to odd columns on row 5.
    for (int x = 1 + (y / 2) % 2; x < 8; x += 2) l.Set(x, y, kBlanco);
  }
  return l;
}

// No country: a plain grey flag with a question mark.
Lienzo Ninguno() {
  Lienzo l(kAncho, kAlto, Rgb(120, 114, 140));
  l.Marco(0, 0, kAncho, kAlto, Rgb(72, 66, 92));
  l.Plantilla(7, 2, {"###.", "...#", "..#.", ".#..", "....", ".#.."},
              Paleta{{{'#', Rgb(236, 232, 244)}}});
  return l;
}

// Codigo becomes the file name under Paises.
struct Bandera {
  const char* Codigo;
  std::function<Lienzo()> Dibujar;
};

std::vector<Bandera> Banderas() {
  // The at and be flags share this red, and their lambdas capture it by copy.
  const Pixel rojo = Rgb(237, 41, 57);
  return {
      {"at",
       [=] {
         return Horizontales({rojo, kBlanco, rojo});
       }},
      {"be",
       [=] {
         return Verticales({kNegro, Rgb(250, 224, 66), rojo});
       }},
      {"br", Brasil},
      {"ch", Suiza},
      {"cz", Chequia},
      {"de",
       [] {
         return Horizontales({kNegro, Rgb(221, 0, 0), Rgb(255, 206, 0)});
       }},
      {"dk", [] { return Nordica(Rgb(198, 12, 48), kBlanco, 2); }},
      {"es", Espanya},
      {"fi", [] { return Nordica(kBlanco, Rgb(0, 47, 108), 3); }},
      {"fr",
       [] {
         return Verticales({Rgb(0, 85, 164), kBlanco, Rgb(239, 65, 53)});
       }},
      {"gb", ReinoUnido},
      {"hu",
       [] {
         return Horizontales({Rgb(206, 41, 57), kBlanco, Rgb(71, 112, 80)});
       }},
      {"ie",
       [] {
         return Verticales({Rgb(22, 155, 98), kBlanco, Rgb(255, 136, 62)});
       }},
      {"it",
       [] {
         return Verticales({Rgb(0, 146, 70), kBlanco, Rgb(206, 43, 55)});
       }},
      {"jp", Japon},
      {"mx", Mexico},
      {"nl",
       [] {
         return Horizontales({Rgb(174, 28, 40), kBlanco, Rgb(33, 70, 139)});
       }},
      {"no", [] { return Nordica(Rgb(186, 12, 47), Rgb(0, 32, 91), 2, kBlanco); }},
      {"pl",
       [] {
         return Horizontales({kBlanco, Rgb(220, 20, 60)});
       }},
      {"pt", Portugal},
      {"ru",
       [] {
         return Horizontales({kBlanco, Rgb(0, 57, 166), Rgb(213, 43, 30)});
       }},
      {"se", [] { return Nordica(Rgb(0, 106, 167), Rgb(254, 204, 0), 2); }},
      {"us", EstadosUnidos},
      {"xx", Ninguno},
  };
}

}  // namespace

void GenerarBanderas(const Contexto& c) {
  for (const auto& bandera : Banderas()) {
    const Lienzo l = bandera.Dibujar();
    std::vector<Pixel> pixels;
    // The row-by-row vector of 18 × 12 = 216 pixels is exactly the size CodificarGif checks for.
    pixels.reserve(static_cast<std::size_t>(kAncho) * kAlto);
    for (int y = 0; y < kAlto; ++y) {
      for (int x = 0; x < kAncho; ++x) pixels.push_back(l.Get(x, y));
    }
    WriteFile(c.Juego + "Paises/" + bandera.Codigo + ".gif", CodificarGif(kAncho, kAlto, pixels));
  }
}

}  // namespace vm::contenido
