// One-shot effects: "Explosion0", the spark of a blade striking (4 frames of 16 x 16, drawn
// added to the scene); "Explosion1", a burst of fire and smoke (8 frames of 48 x 48); and
// "FinSalto", the dust kicked up by a landing (6 frames of 32 x 12, centred under the player).
// They are drawn additively, so their dark edges fade into the scene rather than darken it.
#include <cmath>

#include "common/Random.h"
#include "graphics/GamePalette.h"
#include "graphics/GraphicsParts.h"

namespace vm::contenido {

namespace {

using namespace paleta;

Lienzo Chispazo(int f) {
  Lienzo l(16, 16);
  const int largo = f == 0 ? 3 : f == 1 ? 7 : f == 2 ? 6 : 3;
  const Pixel centro = f < 2 ? kBlanco : f == 2 ? kOro2 : kOro1;
  for (int k = -largo; k <= largo; ++k) {
    const Pixel p = std::abs(k) < largo / 2 + 1 ? centro : kOro1;
    l.Set(8 + k, 8, p);
    l.Set(8, 8 + k, p);
    if (std::abs(k) <= largo * 2 / 3) {
      l.Set(8 + k, 8 + k, f == 3 ? kCarmesi1 : kOro1);
      l.Set(8 + k, 8 - k, f == 3 ? kCarmesi1 : kOro1);
    }
  }
  if (f < 3) {
    l.Circulo(8, 8, f == 1 ? 2 : 1, centro);
  }
  return l;
}

Lienzo Estallido(int f, Random& azar) {
  Lienzo l(48, 48);
  const float t = f / 7.0f;
  const float radio = 6 + 17 * std::sqrt(t);
  const float hueco = t < 0.45f ? 0 : (t - 0.45f) * 36;  // the fire burns out from the middle
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const float u = x + 0.5f - 24, v = y + 0.5f - 24;
      const float r = std::sqrt(u * u + v * v);
      const float a = std::atan2(v, u);
      const float ruido =
          1.8f * std::sin(a * 3 + f) + 1.4f * std::sin(a * 5 + 2.0f * f) + azar.Real() * 2.0f;
      if (r > radio + ruido || r < hueco) continue;
      const float calor = 1 - r / (radio + 3) - t * 0.55f;
      Pixel p = calor > 0.55f   ? kBlanco
                : calor > 0.35f ? kOro2
                : calor > 0.15f ? kOro1
                : calor > 0.0f  ? kCarmesi1
                                : kCarmesi0;
      if (t > 0.7f && calor < 0.05f) p = kMorado0;
      l.Set(x, y, p);
    }
  }
  // Embers thrown outwards.
  for (int k = 0; k < 10; ++k) {
    const float a = k * 0.628f + 0.3f, r = radio + 2 + 3 * t + (k % 3);
    if (t < 0.15f) continue;
    l.Set(static_cast<int>(24 + std::cos(a) * r), static_cast<int>(24 + std::sin(a) * r),
          t < 0.6f ? kOro2 : kCarmesi1);
  }
  return l;
}

Lienzo Polvo(int f) {
  Lienzo l(32, 12);
  const float t = f / 5.0f;
  // Two puffs rolling away from the feet, growing and thinning out.
  for (int lado = -1; lado <= 1; lado += 2) {
    for (int k = 0; k < 3; ++k) {
      const float cx = 16 + lado * (3 + 9 * t + k * 3.5f * (0.3f + t));
      const float cy = 9.5f - k * 0.8f - 2 * t;
      const float r = (1.8f + 1.6f * t) * (1 - 0.2f * k);
      for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 32; ++x) {
          const float u = x + 0.5f - cx, v = y + 0.5f - cy;
          if (u * u + v * v > r * r) continue;
          if (t > 0.5f && (x + y + f) % 2 == 0) continue;  // thinning
          l.Set(x, y, v < -r * 0.3f ? kHueso2 : kHueso1);
        }
      }
    }
  }
  return l;
}

}  // namespace

void AnyadirExplosiones(ImageList& lista) {
  std::vector<Lienzo> chispas, estallidos, polvo;
  for (int f = 0; f < 4; ++f) chispas.push_back(Chispazo(f));
  Random azar(1307);
  for (int f = 0; f < 8; ++f) estallidos.push_back(Estallido(f, azar));
  for (int f = 0; f < 6; ++f) polvo.push_back(Polvo(f));
  AnyadirImagen(lista, "Explosion0", Tira(chispas, 4), 16, 16);
  AnyadirImagen(lista, "Explosion1", Tira(estallidos, 8), 48, 48);
  AnyadirImagen(lista, "FinSalto", Tira(polvo, 6), 32, 12);
}

}  // namespace vm::contenido
