// What a player picks up: hearts ("Corazon" 12 x 10, "CorazonGrande" 18 x 16, beating in two
// frames), food ("ComidaPeque" 14 x 12, an apple; "ComidaGrande" 24 x 16, a roast), and the
// markers of items, weapons and sub-weapons (16 x 12, 4 frames of a glint; frame 0 is also the
// icon of the display panel).
#include <cmath>

#include "graphics/ArtHelpers.h"
#include "graphics/GamePalette.h"
#include "graphics/GraphicsParts.h"
#include "graphics/SubWeaponArt.h"

namespace vm::contenido {

namespace {

using namespace paleta;

const std::vector<std::string> kCorazonPeque = {
    ".##.##.", "#######", "#######", ".#####.", "..###..", "...#...",
};
const std::vector<std::string> kCorazonGrande = {
    "..###...###..", ".#####.#####.", "#############", "#############",
    "#############", ".###########.", "..#########..", "...#######...",
    "....#####....", ".....###.....", "......#......",
};

// A heart from its outline: lit at the top left, shaded on the right and at the point. The
// second frame of the beat glows brighter.
Lienzo CorazonCuadro(int w, int h, const std::vector<std::string>& forma, bool latido) {
  Lienzo l(w, h);
  const int fw = static_cast<int>(forma[0].size()), fh = static_cast<int>(forma.size());
  const int x0 = (w - fw) / 2, y0 = (h - fh) / 2;
  const Pixel medio = latido ? kCarmesi2 : kCarmesi1, oscuro = latido ? kCarmesi1 : kCarmesi0;
  for (int y = 0; y < fh; ++y) {
    for (int x = 0; x < fw; ++x) {
      if (forma[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#') continue;
      const bool sombra = x >= fw * 3 / 4 || y >= fh * 2 / 3;
      l.Set(x0 + x, y0 + y, sombra ? oscuro : medio);
    }
  }
  l.Set(x0 + 1, y0 + 1, kBlanco);
  if (fw > 8) {
    l.Set(x0 + 2, y0 + 1, kCarmesi2);
    l.Set(x0 + 1, y0 + 2, kCarmesi2);
    l.Set(x0 + 2, y0 + 2, latido ? kBlanco : kCarmesi2);
  }
  Contornear(l, kTinta);
  return l;
}

Lienzo Manzana(bool brillo) {
  Lienzo l(14, 12);
  l.Circulo(7, 7, 4, kCarmesi1);
  l.Rect(4, 9, 7, 2, kCarmesi0);
  l.Set(5, 5, kCarmesi2);
  l.Set(5, 6, kCarmesi2);
  l.Set(6, 5, brillo ? kBlanco : kCarmesi2);
  l.Linea(7, 3, 8, 1, kCuero1);
  l.Rect(9, 1, 2, 1, kVerde2);
  l.Rect(9, 2, 3, 1, kVerde1);
  Contornear(l, kTinta);
  return l;
}

Lienzo Asado(bool vapor) {
  Lienzo l(24, 16);
  // The bone sticks out to the left; the meat is a browned drumstick.
  l.Rect(2, 9, 6, 2, kHueso2);
  l.Circulo(2, 8, 1, kHueso2);
  l.Circulo(2, 11, 1, kHueso2);
  l.Rect(3, 10, 5, 1, kHueso1);
  for (int y = 4; y < 15; ++y) {
    for (int x = 7; x < 23; ++x) {
      const float u = (x - 15.0f) / 7.5f, v = (y - 9.5f) / 5.0f;
      if (u * u + v * v > 1) continue;
      Pixel p = kCuero2;
      if (v < -0.35f) p = Mezcla(kCuero2, kOro1, 0.5);
      if (v > 0.45f || u > 0.75f) p = kCuero1;
      l.Set(x, y, p);
    }
  }
  l.Set(12, 6, kOro2);
  l.Set(13, 6, kOro2);
  l.Set(17, 7, kOro2);
  if (vapor) {
    l.Set(14, 1, kHueso1);
    l.Set(15, 2, kHueso1);
    l.Set(18, 0, kHueso1);
    l.Set(17, 1, kHueso1);
  }
  Contornear(l, kTinta);
  return l;
}

Lienzo Pluma() {
  Lienzo l(16, 12);
  // A white feather lying from the bottom left to the top right, its vane edged in teal.
  const float ax = 2.0f, ay = 10.5f, bx = 14.0f, by = 1.0f;
  const float dx = bx - ax, dy = by - ay, largo = std::sqrt(dx * dx + dy * dy);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      const float px = x + 0.5f - ax, py = y + 0.5f - ay;
      const float t = (px * dx + py * dy) / (largo * largo);
      const float d = (px * dy - py * dx) / largo;  // which side of the quill
      if (t < 0 || t > 1) continue;
      const float mitad =
          t < 0.2f ? 0.5f : 2.8f * std::pow(std::sin(3.14159f * (t - 0.2f) / 0.8f), 0.6f) + 0.4f;
      if (std::fabs(d) > mitad) continue;
      Pixel p = d > 0 ? kTurquesa2 : kBlanco;
      if (std::fabs(d) < 0.6f) p = t < 0.25f ? kHueso0 : kHueso1;
      if (d > mitad - 0.9f && d > 0) p = kTurquesa1;
      l.Set(x, y, p);
    }
  }
  Contornear(l, kTinta);
  return l;
}

Lienzo Botas() {
  Lienzo l(16, 12);
  l.Rect(3, 1, 5, 7, kCuero1);
  l.Rect(3, 1, 5, 1, kCuero2);
  l.Rect(3, 7, 9, 2, kCuero1);
  l.Rect(8, 6, 2, 1, kCuero1);
  l.Rect(3, 9, 10, 1, kCuero0);
  l.Rect(3, 4, 5, 1, kOro1);
  // A small wing on the heel: the boots that make the wearer run.
  l.Linea(9, 1, 13, 1, kBlanco);
  l.Linea(9, 2, 12, 2, kBlanco);
  l.Linea(9, 3, 11, 3, kHueso2);
  Contornear(l, kTinta);
  return l;
}

Lienzo Llave() {
  Lienzo l(16, 12);
  l.Circulo(4, 5, 3, kOro1);
  l.Circulo(4, 5, 1, kClave);
  l.Set(3, 3, kOro2);
  l.Set(2, 4, kOro2);
  l.Rect(7, 5, 7, 2, kOro1);
  l.Rect(7, 5, 7, 1, kOro2);
  l.Rect(11, 7, 1, 2, kOro0);
  l.Rect(13, 7, 1, 3, kOro0);
  Contornear(l, kTinta);
  return l;
}

// A coiled whip for the weapon markers, with as many gems as the weapon's level.
Lienzo Rollo(int nivel) {
  Lienzo l(16, 12);
  const Pixel claro = nivel == 1 ? kCuero2 : nivel == 2 ? kAcero2 : kOro2;
  const Pixel medio = nivel == 1 ? kCuero1 : nivel == 2 ? kAcero1 : kOro1;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      const float u = (x - 8.5f) / 5.5f, v = (y - 5.5f) / 4.5f, r = std::sqrt(u * u + v * v);
      if (r <= 1.0f && r >= 0.55f) l.Set(x, y, v < 0 ? claro : medio);
    }
  }
  l.Rect(1, 8, 4, 2, kCuero0);
  l.Set(0, 8, kOro1);
  for (int i = 0; i < nivel; ++i) l.Set(6 + 2 * i, 6, kCarmesi2);
  Contornear(l, kTinta);
  return l;
}

Lienzo IconoSubArma(int tipo) {
  Lienzo l(16, 12);
  DibujarSubArma(l, tipo, 8.0f, 6.0f, false);
  Contornear(l, kTinta);
  return l;
}

void Icono(ImageList& lista, const std::string& nombre, const Lienzo& base) {
  std::vector<Lienzo> cuadros;
  for (int f = 0; f < 4; ++f) {
    Lienzo c = base;
    Destello(c, f, 4);
    cuadros.push_back(c);
  }
  AnyadirImagen(lista, nombre, Tira(cuadros, 4), base.Ancho(), base.Alto());
}

}  // namespace

void AnyadirObjetos(ImageList& lista) {
  AnyadirImagen(lista, "Corazon",
                Tira({CorazonCuadro(12, 10, kCorazonPeque, false),
                      CorazonCuadro(12, 10, kCorazonPeque, true)},
                     2),
                12, 10);
  AnyadirImagen(lista, "CorazonGrande",
                Tira({CorazonCuadro(18, 16, kCorazonGrande, false),
                      CorazonCuadro(18, 16, kCorazonGrande, true)},
                     2),
                18, 16);
  AnyadirImagen(lista, "ComidaPeque", Tira({Manzana(false), Manzana(true)}, 2), 14, 12);
  AnyadirImagen(lista, "ComidaGrande", Tira({Asado(false), Asado(true)}, 2), 24, 16);
  Icono(lista, "MarcadorPluma", Pluma());
  Icono(lista, "MarcadorBotas", Botas());
  Icono(lista, "MarcadorLlave", Llave());
  for (int n = 1; n <= 3; ++n) Icono(lista, "MarcadorArma" + std::to_string(n), Rollo(n));
  for (int n = 1; n <= 4; ++n) Icono(lista, "MarcadorSubArma" + std::to_string(n), IconoSubArma(n));
}

}  // namespace vm::contenido
