// The on-screen display pieces: the player panel "Marcador" (3 frames of 78 x 40: an empty or
// waiting slot, a top-row panel with its item tray along the bottom, a bottom-row panel with the
// tray along the top), the life marks "Vida" and "VidaMonstruo" (2 x 7, laid 3 pixels apart),
// the console frame "MarcoChat" (stretched to the console's size), and the results medals
// "Medalla" and "Medalla-Online".
#include <cmath>

#include "graphics/ArtHelpers.h"
#include "graphics/GamePalette.h"
#include "graphics/GraphicsParts.h"

namespace vm::contenido {

namespace {

using namespace paleta;

// A panel with cut corners, a night-blue fill darkening downwards and a bevelled edge.
void Panel(Lienzo& l, int x0, int y0, int w, int h, Pixel arriba, Pixel abajo) {
  for (int y = 0; y < h; ++y) {
    const Pixel fondo = Mezcla(arriba, abajo, h > 1 ? static_cast<double>(y) / (h - 1) : 0);
    for (int x = 0; x < w; ++x) {
      const bool esquina =
          (x + y < 2) || (w - 1 - x + y < 2) || (x + h - 1 - y < 2) || (w - 1 - x + h - 1 - y < 2);
      if (esquina) continue;
      Pixel p = fondo;
      const bool bordeClaro = y == 0 || x == 0 || (x == 1 && y == 1);
      const bool bordeOscuro = y == h - 1 || x == w - 1;
      if (bordeClaro) p = kNoche3;
      if (bordeOscuro) p = kTinta;
      l.Set(x0 + x, y0 + y, p);
    }
  }
}

void Bandeja(Lienzo& l, int y) {
  // Four recessed slots, one under each item icon (drawn at x + 2, 21, 40, 59).
  for (int i = 0; i < 4; ++i) {
    const int x = 1 + 19 * i;
    l.Rect(x + 1, y + 1, 16, 12, kNoche0);
    l.Rect(x, y, 18, 1, kTinta);
    l.Rect(x, y, 1, 14, kTinta);
    l.Rect(x + 1, y + 13, 17, 1, kNoche2);
    l.Rect(x + 17, y + 1, 1, 13, kNoche2);
  }
}

Lienzo Marcador(int cual) {
  Lienzo l(78, 40);
  Panel(l, 0, 0, 78, 40, kNoche2, kNoche1);
  if (cual == 1) {
    l.Rect(3, 20, 72, 1, kMorado1);  // under the score, above the life marks
    Bandeja(l, 26);
  } else if (cual == 2) {
    Bandeja(l, 0);
    l.Rect(3, 14, 72, 1, kMorado1);
  } else {
    // The invitation of an empty slot: a plain panel with a thin gold rule.
    l.Rect(3, 9, 72, 1, kOro0);
  }
  return l;
}

Lienzo Marca(Pixel claro, Pixel medio, Pixel oscuro) {
  Lienzo l(2, 7);
  l.Rect(0, 1, 1, 5, medio);
  l.Rect(1, 0, 1, 7, oscuro);
  l.Set(0, 1, claro);
  l.Set(1, 0, claro);
  return l;
}

Lienzo MarcoChat() {
  Lienzo l(256, 64);
  Panel(l, 0, 0, 256, 64, kMorado0, kNoche0);
  l.Rect(2, 2, 252, 1, kMorado1);
  return l;
}

Lienzo Medalla(bool online) {
  Lienzo l(18, 24);
  // Ribbon.
  const Pixel cinta = online ? kTurquesa1 : kCarmesi1, cintaOsc = online ? kTurquesa0 : kCarmesi0;
  l.Linea(5, 0, 8, 9, cinta);
  l.Linea(6, 0, 9, 9, cinta);
  l.Linea(12, 0, 9, 9, cintaOsc);
  l.Linea(11, 0, 8, 9, cintaOsc);
  // Disc or star.
  const Pixel claro = online ? kAcero2 : kOro2, medio = online ? kAcero1 : kOro1,
              oscuro = online ? kAcero0 : kOro0;
  if (online) {
    // A five-pointed star: the medal of the winner of an online game.
    for (int y = 0; y < 14; ++y) {
      for (int x = 0; x < 17; ++x) {
        const float u = x + 0.5f - 8.5f, v = y + 0.5f - 7.5f;
        const float a = std::atan2(u, -v) / 6.2831853f * 5.0f;  // 0 at the top point
        const float onda = std::fabs(a - std::round(a)) * 2;    // 0 at a point, 1 between two
        const float borde = 7.2f - 4.0f * onda;
        if (std::sqrt(u * u + v * v) > borde) continue;
        l.Set(x, 10 + y,
              std::sqrt(u * u + v * v) < 2.2f ? kTurquesa2 : (u + v < 0 ? claro : medio));
      }
    }
  } else {
    l.Circulo(9, 16, 6, oscuro);
    l.Circulo(9, 16, 5, medio);
    l.Circulo(8, 15, 3, claro);
    l.Circulo(9, 16, 2, medio);
    l.Set(9, 16, kCarmesi1);
    l.Set(8, 16, kCarmesi1);
    l.Set(9, 15, kCarmesi2);
  }
  Contornear(l, kTinta);
  return l;
}

}  // namespace

void AnyadirMarcadores(ImageList& lista) {
  AnyadirImagen(lista, "Marcador", Tira({Marcador(0), Marcador(1), Marcador(2)}, 3), 78, 40);
  AnyadirImagen(lista, "Vida", Marca(kCarmesi2, kCarmesi1, kCarmesi0), 2, 7);
  AnyadirImagen(lista, "VidaMonstruo", Marca(kOro2, kOro1, kOro0), 2, 7);
  AnyadirImagen(lista, "MarcoChat", MarcoChat(), 256, 64);
  AnyadirImagen(lista, "Medalla", Medalla(false), 18, 24);
  AnyadirImagen(lista, "Medalla-Online", Medalla(true), 18, 24);
}

}  // namespace vm::contenido
