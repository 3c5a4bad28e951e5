// What the moor's creatures throw and spit: daggers, stones, darts, fire and bones. Projectiles
// that fly either way with one row are drawn spinning or round, so they read in both directions.
#include <cmath>

#include "enemies/EnemyCatalog.h"

namespace vm::contenido::enemigos {
namespace {

using namespace tono;
constexpr double kPi = 3.14159265358979323846;

// Enemy10, the goblin's thrown dagger, spinning an eighth of a turn per frame.
Hoja Daga() {
  return HacerHoja("Enemy10A", 14, 14, 4, 1, [](Lienzo& l, int c, int) {
    const double a = c * kPi / 4, dx = std::cos(a), dy = std::sin(a);
    Trazo(l, 7 - dx * 1, 7 - dy * 1, 7 + dx * 5.5, 7 + dy * 5.5, 2, kHierro);
    Trazo(l, 7 - dx * 1.5 - dy * 2.5, 7 - dy * 1.5 + dx * 2.5, 7 - dx * 1.5 + dy * 2.5,
          7 - dy * 1.5 - dx * 2.5, 1.5, kBrasa);
    Trazo(l, 7 - dx * 2, 7 - dy * 2, 7 - dx * 4.5, 7 - dy * 4.5, 2, kMadera);
  });
}

// Enemy11, a lobbed clod of mire stone, its cracks tumbling.
Hoja Terron() {
  return HacerHoja("Enemy11A", 12, 12, 4, 1, [](Lienzo& l, int c, int) {
    Bola(l, 6, 6, 4.5, 4.2, kPiedra);
    const double a = c * kPi / 2;
    Hilo(l, 6 + std::cos(a) * 3, 6 + std::sin(a) * 3, 6 - std::cos(a + 0.6) * 1,
         6 - std::sin(a + 0.6) * 1, kPiedra[0]);
    l.Set(static_cast<int>(6 + std::cos(a + 2.2) * 2.5),
          static_cast<int>(6 + std::sin(a + 2.2) * 2.5), kMusgo[2]);
  });
}

// Enemy13, the bone minnow: a fish skeleton with an ember eye that hunts along a level.
Hoja Espina() {
  return HacerHojaConEspejo("Enemy13A", 20, 12, 4, 1, [](Lienzo& l, int c, int) {
    const double aleta = std::sin(c * kPi / 2) * 2;
    Triangulo(l, 14, 6, 19, 2 + aleta, 19, 10 - aleta, kHueso[1]);
    Trazo(l, 6, 6, 15, 6, 1.5, kHueso);
    for (int k = 0; k < 3; ++k) {
      const double x = 8 + k * 2.5;
      Hilo(l, x, 3.5, x + 1, 8.5, kHueso[2]);
    }
    Bola(l, 4.5, 6, 3.5, 3, kHueso);
    l.Set(3, 5, kBrasa[3]);
    Hilo(l, 1.5, 7.5, 4, 7.5, kTinta);
  });
}

// Enemy14, an ember shot aimed at a player: a pulsing ball of fire.
Hoja Ascua() {
  return HacerHoja(
      "Enemy14A", 12, 12, 4, 1,
      [](Lienzo& l, int c, int) {
        const double r = 4 + (c % 2) * 0.6;
        Bola(l, 6, 6, r, r, kBrasa);
        Mancha(l, 5.5, 5.5, r * 0.4, r * 0.4, kBrasa[3]);
        for (int k = 0; k < 4; ++k) {
          const double a = k * kPi / 2 + c * kPi / 4;
          l.Set(static_cast<int>(6 + std::cos(a) * (r + 1.2)),
                static_cast<int>(6 + std::sin(a) * (r + 1.2)), kBrasa[3]);
        }
      },
      false);
}

// Enemy15, the hunter wasp: faces left unturned; the game turns it towards its prey.
Hoja Avispa() {
  return HacerHoja("Enemy15A", 20, 20, 4, 1, [](Lienzo& l, int c, int) {
    Bola(l, 13.5, 11, 5, 3.5, kBrasa);
    for (int k = 0; k < 2; ++k) Hilo(l, 12 + k * 3, 8, 12 + k * 3, 14, kTinta);
    Triangulo(l, 18, 10, 18, 12, 20, 11.5, kTinta);
    Bola(l, 7.5, 10.5, 2.5, 2.5, kBrasa);
    Bola(l, 4, 10, 2.5, 2.5, kCiruela);
    l.Set(3, 9, kOjo);
    Hilo(l, 2, 12, 1, 13, kTinta);
    for (int k = 0; k < 2; ++k) Hilo(l, 7 + k, 12.5, 6 + k * 2, 15.5, kTinta);
    Lienzo alas(20, 20);
    static const double kAla[4] = {-7, -3, 1, -3};
    const double punta = kAla[c];
    Triangulo(alas, 7, 9, 14, 9 + punta, 4, 8 + punta * 0.8, kEspectro[3]);
    Triangulo(alas, 8, 9, 16, 8 + punta * 0.7, 12, 10, kEspectro[2]);
    Tamizar(alas, 1);
    l.Pegar(alas, 0, 0);
    Hilo(l, 7, 9, 14, 9 + punta, kEspectro[1]);
  });
}

// Enemy18, a thrown bone, turning as it flies.
Hoja Hueso() {
  return HacerHoja("Enemy18A", 14, 14, 4, 1, [](Lienzo& l, int c, int) {
    const double a = c * kPi / 4 + kPi / 8, dx = std::cos(a) * 4, dy = std::sin(a) * 4;
    Trazo(l, 7 - dx, 7 - dy, 7 + dx, 7 + dy, 2, kHueso);
    for (int lado = -1; lado <= 1; lado += 2) {
      const double x = 7 + lado * dx * 1.1, y = 7 + lado * dy * 1.1;
      Bola(l, x - dy * 0.3, y + dx * 0.3, 1.6, 1.6, kHueso);
      Bola(l, x + dy * 0.3, y - dx * 0.3, 1.6, 1.6, kHueso);
    }
  });
}

}  // namespace

void Proyectiles(Catalogo& k) {
  SeccionEnemigo(k, 10, k.Agregar(Daga()), {.AnimSpeed = 131, .NHits = 1, .Velocidad = 50});
  SeccionEnemigo(k, 11, k.Agregar(Terron()),
                 {.AnimSpeed = 98, .NHits = 1, .Velocidad = 32, .Param1 = 120, .Param2 = 120});
  const Hoja& espina = k.Agregar(Espina());
  SeccionEnemigo(k, 13, espina, {.AnimSpeed = 98, .NHits = 1, .Disparo = 10, .Velocidad = 40});
  k.Agregar(Recolorear(espina, "Enemy13B", 160, 1.0));
  const Hoja& ascua = k.Agregar(Ascua());
  SeccionEnemigo(k, 14, ascua, {.AnimSpeed = 98, .NHits = 1, .Velocidad = 48});
  k.Agregar(Recolorear(ascua, "Enemy14B", 150, 1.0));  // a spectral shot
  const Hoja& avispa = k.Agregar(Avispa());
  SeccionEnemigo(k, 15, avispa, {.AnimSpeed = 164, .NHits = 2, .Disparo = 10, .Velocidad = 24});
  k.Agregar(Recolorear(avispa, "Enemy15B", -100, 1.0));
  SeccionEnemigo(k, 18, k.Agregar(Hueso()), {.AnimSpeed = 115, .NHits = 1, .Velocidad = 64});
}

}  // namespace vm::contenido::enemigos
