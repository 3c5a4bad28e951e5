// The three laser kinds the editor offers for bosses of other game kinds: a wide beam, a bolt and
// a spark, each a four-frame shimmer stacked in one column. They glow, so they carry no outline.
#include <cmath>

#include "enemies/EnemyCatalog.h"

namespace vm::contenido::enemigos {
namespace {

using namespace tono;

// A horizontal beam across the whole frame whose edges ripple with the frame.
void Rayo(Lienzo& l, double grosor, int c) {
  const double medio = l.Alto() / 2.0;
  for (int x = 0; x < l.Ancho(); ++x) {
    const double borde = grosor / 2 * (0.8 + 0.2 * std::sin(x * 0.35 + c * 1.6));
    for (int y = 1; y < l.Alto() - 1; ++y) {
      const double d = std::fabs(y + 0.5 - medio) / borde;
      if (d >= 1) continue;
      l.Set(x, y,
            d < 0.3    ? kEspectro[3]
            : d < 0.6  ? kEspectro[2]
            : d < 0.85 ? kEspectro[1]
                       : kEspectro[0]);
    }
  }
}

}  // namespace

void Lasers(Catalogo& cat) {
  cat.Agregar(HacerHoja(
      "Laser1", 162, 59, 1, 4, [](Lienzo& l, int, int r) { Rayo(l, 44, r); }, false));
  cat.Agregar(HacerHoja(
      "Laser2", 75, 12, 1, 4, [](Lienzo& l, int, int r) { Rayo(l, 8, r); }, false));
  cat.Agregar(HacerHoja(
      "Laser3", 16, 16, 1, 4,
      [](Lienzo& l, int, int r) {
        Bola(l, 8, 8, 5.5 + (r % 2) * 0.7, 5.5 + (r % 2) * 0.7, kEspectro);
        for (int k = 0; k < 4; ++k) {
          const double a = k * 1.5708 + r * 0.785;
          l.Set(static_cast<int>(8 + std::cos(a) * 7), static_cast<int>(8 + std::sin(a) * 7),
                kEspectro[3]);
        }
      },
      false));
}

}  // namespace vm::contenido::enemigos
