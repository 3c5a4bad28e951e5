// The thrown sub-weapons in flight: "SubArma1" (dagger) and "SubArma2" (hatchet) hold two
// frames facing right then two facing left; "SubArma3" (the returning star) four frames of a
// pulsing glow; "SubArma4" (the oil flask) frame 0 flying and frame 1 burst and burning; and
// "SubArma4Fuego", one flame of the burning oil rising and dying in 8 frames of 16 x 32. The
// game turns the hatchet and the star itself, so their frames do not spin.
#include <cmath>

#include "graphics/ArtHelpers.h"
#include "graphics/GamePalette.h"
#include "graphics/GraphicsParts.h"
#include "graphics/SubWeaponArt.h"

namespace vm::contenido {

using namespace paleta;

void DibujarSubArma(Lienzo& l, int tipo, float cx, float cy, bool brillo) {
  const int x = static_cast<int>(std::lround(cx)), y = static_cast<int>(std::lround(cy));
  switch (tipo) {
    case 1:  // dagger: grip, guard, blade to the right
      l.Rect(x - 7, y - 1, 4, 2, kCuero1);
      l.Set(x - 7, y - 1, kOro1);
      l.Rect(x - 3, y - 3, 1, 6, kOro1);
      l.Set(x - 3, y - 3, kOro2);
      l.Rect(x - 2, y - 1, 8, 1, brillo ? kBlanco : kAcero2);
      l.Rect(x - 2, y, 8, 1, kAcero1);
      l.Set(x + 6, y, kAcero1);
      l.Set(x + 6, y - 1, kAcero2);
      l.Set(x + 7, y, kAcero2);
      break;
    case 2:  // hatchet: handle rising to the right, head on top
      l.Linea(x - 5, y + 5, x + 2, y - 2, kCuero1);
      l.Linea(x - 4, y + 5, x + 3, y - 2, kCuero0);
      for (int j = -5; j <= 2; ++j) {
        for (int i = -1; i <= 6; ++i) {
          const float u = i - 2.5f, v = j + 1.5f;
          if (u * u / 16.0f + v * v / 12.0f <= 1 && (i >= 2 || j <= -3)) {
            l.Set(x + i, y + j, (i >= 5 || (brillo && i == 4)) ? kAcero2 : kAcero1);
          }
        }
      }
      l.Rect(x + 1, y - 3, 2, 2, kAcero0);
      break;
    case 3: {  // four-bladed star
      for (int k = 0; k < 4; ++k) {
        const float a = 1.5708f * k + 0.3f;
        for (float r = 1.5f; r <= 5.5f; r += 0.5f) {
          const float ancho = 1.6f * (1 - (r - 1.5f) / 4.5f);
          const float px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
          for (float w = -ancho; w <= ancho; w += 0.5f) {
            const int qx = static_cast<int>(std::lround(px - std::sin(a) * w));
            const int qy = static_cast<int>(std::lround(py + std::cos(a) * w));
            l.Set(qx, qy, w < 0 ? kOro2 : kOro1);
          }
        }
      }
      l.Circulo(x, y, 1, brillo ? kBlanco : kCarmesi2);
      l.Set(x, y, kCarmesi1);
      break;
    }
    default: {  // oil flask: round belly, neck and cork
      l.Circulo(x - 1, y + 1, 4, kTurquesa0);
      l.Circulo(x - 1, y + 1, 3, kTurquesa1);
      l.Rect(x - 3, y + 2, 5, 2, kOro1);  // the oil inside
      l.Rect(x - 2, y + 4, 3, 1, kOro0);
      l.Set(x - 3, y - 1, kTurquesa2);
      l.Set(x - 2, y - 2, brillo ? kBlanco : kTurquesa2);
      l.Rect(x - 2, y - 5, 3, 2, kTurquesa1);
      l.Rect(x - 2, y - 7, 3, 2, kCuero1);
      break;
    }
  }
}

namespace {

Lienzo Vuelo(int tipo, int w, int h, bool brillo) {
  Lienzo l(w, h);
  DibujarSubArma(l, tipo, w / 2.0f, h / 2.0f, brillo);
  Contornear(l, kTinta);
  return l;
}

Lienzo Llama(int f, int fases) {
  Lienzo l(16, 32);
  // The flame shoots up, holds, then shrinks into embers.
  const float vida = static_cast<float>(f) / (fases - 1);
  const float alto = vida < 0.3f ? 10 + 60 * vida : 28 - 22 * (vida - 0.3f) / 0.7f;
  const float ancho = 5.5f - 2.5f * vida;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) {
      const float v = (31.0f - y) / alto;  // 0 at the base, 1 at the tip
      if (v > 1) continue;
      const float ondula = std::sin(y * 0.7f + f * 1.9f) * 1.2f * v;
      const float mitad = ancho * std::sqrt(std::fmax(0.0f, 1 - v)) * (1 - 0.3f * v) + 0.5f;
      const float u = std::fabs(x + 0.5f - 8.0f - ondula);
      if (u > mitad) continue;
      const float calor = (1 - v) * (1 - u / (mitad + 0.01f));
      Pixel p = calor > 0.55f ? kBlanco : calor > 0.35f ? kOro2 : calor > 0.15f ? kOro1 : kCarmesi1;
      if (vida > 0.75f && calor < 0.3f) p = kCarmesi0;
      l.Set(x, y, p);
    }
  }
  if (f % 2 == 1) l.Set(5 + f % 5, static_cast<int>(31 - alto - 2), kOro2);  // a spark above
  return l;
}

Lienzo FrascoArdiendo() {
  Lienzo l(16, 16);
  // The broken flask: shards on the ground and oil burning in a small pool.
  l.Rect(2, 13, 12, 2, kOro0);
  l.Set(3, 12, kTurquesa1);
  l.Set(12, 12, kTurquesa1);
  l.Set(11, 11, kTurquesa2);
  for (int y = 4; y < 13; ++y) {
    const int mitad = (y - 3) * 5 / 9;
    for (int x = 8 - mitad; x <= 8 + mitad; ++x) {
      const int d = std::abs(x - 8);
      l.Set(x, y, d == 0 && y > 8 ? kBlanco : d <= mitad / 2 ? kOro2 : kCarmesi1);
    }
  }
  l.Set(8, 3, kOro1);
  Contornear(l, kTinta);
  return l;
}

}  // namespace

void AnyadirSubArmas(ImageList& lista) {
  {
    const Lienzo a = Vuelo(1, 16, 8, false), b = Vuelo(1, 16, 8, true);
    AnyadirImagen(lista, "SubArma1", Tira({a, b, a.Espejo(), b.Espejo()}, 4), 16, 8);
  }
  {
    const Lienzo a = Vuelo(2, 16, 16, false), b = Vuelo(2, 16, 16, true);
    AnyadirImagen(lista, "SubArma2", Tira({a, b, a.Espejo(), b.Espejo()}, 4), 16, 16);
  }
  {
    std::vector<Lienzo> cuadros;
    for (int f = 0; f < 4; ++f) {
      Lienzo l(16, 16);
      DibujarSubArma(l, 3, 8.0f, 8.0f, f == 1 || f == 2);
      Contornear(l, kTinta);
      Destello(l, f, 4);
      cuadros.push_back(l);
    }
    AnyadirImagen(lista, "SubArma3", Tira(cuadros, 4), 16, 16);
  }
  AnyadirImagen(lista, "SubArma4", Tira({Vuelo(4, 16, 16, true), FrascoArdiendo()}, 2), 16, 16);
  std::vector<Lienzo> llamas;
  for (int f = 0; f < 8; ++f) llamas.push_back(Llama(f, 8));
  AnyadirImagen(lista, "SubArma4Fuego", Tira(llamas, 8), 16, 32);
}

}  // namespace vm::contenido
