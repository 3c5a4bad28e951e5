// The moor's creatures: every ordinary enemy that walks, flies, lurks or rises, drawn facing left
// (the right-facing rows are their mirror images).
#include <cmath>

#include "enemies/EnemyCatalog.h"

namespace vm::contenido::enemigos {
namespace {

using namespace tono;
constexpr double kPi = 3.14159265358979323846;

// Enemy01, the mire geyser: a puddle that bursts into a column of marsh water and falls back.
Hoja Geiser() {
  return HacerHoja("Enemy01A", 24, 48, 6, 1, [](Lienzo& l, int c, int) {
    // Column height in pixels for each frame. It rises over frames 1-3 to a peak of 36, is 30 in
    // frame 4 as it collapses, and is 0 again in frame 5, so that frame shows only the puddle and
    // the falling drops.
    static const int kAltura[6] = {0, 13, 26, 36, 30, 0};
    Bola(l, 12, 44.5, 10, 2.5, kBarro);
    Mancha(l, 12, 44, 7, 1.2, kMusgo[1]);
    const int h = kAltura[c];
    if (c == 0) {
      Bola(l, 11, 41, 3, 2.5, kEspectro);
      Bola(l, 16, 42.5, 1.5, 1.5, kEspectro);
    }
    // Blobs are stacked every 2 pixels from the puddle up to the top at 43 - h. With h = 36 that
    // is y = 43, 41, … 9, eighteen blobs. t runs from 0 at the base to about 0.77 at the top, so
    // the radius widens upward. The sine terms make the column wobble differently in each frame.
    for (int y = 43; y > 43 - h; y -= 2) {
      const double t = (43.0 - y) / 44.0;
      const double radio = 2.6 + 1.6 * t + 0.7 * std::sin(y * 0.7 + c);
      // Frame 4 uses the moss ramp instead of the spectral one, so the collapsing water changes
      // tint.
      Bola(l, 12 + std::sin(y * 0.35 + c * 1.3) * 1.2, y, radio, 2.2, c == 4 ? kMusgo : kEspectro);
    }
    if (h > 0) {
      const double tope = 43 - h;
      Bola(l, 12, tope + 1, 5, 3.5, c == 4 ? kMusgo : kEspectro);
      // Five drops fan across angles from 0.15π to 0.85π around the crown, and they spread wider
      // as c grows.
      for (int k = 0; k < 5; ++k) {
        const double a = kPi * (0.15 + 0.175 * k);
        Mancha(l, 12 - std::cos(a) * (6 + c), tope + 2 - std::sin(a) * (3 + c / 2.0), 1.2, 1.2,
               kEspectro[3]);
      }
    }
    if (c >= 4) {
      for (int k = 0; k < 6; ++k) {
        // The (k * 7) % 5 term staggers the falling drops to offsets 0, 4, 8, 2, 6 and 0. They
        // start high in frame 4 (from y 14) and lower in frame 5 (from y 30).
        const double x = 3 + k * 3.6, y = (c == 4 ? 14 : 30) + ((k * 7) % 5) * 2;
        Mancha(l, x, y, 1, 1.4, kEspectro[2]);
      }
    }
  });
}

// Enemy02, the dusk bat: four wing beats.
Hoja Murcielago() {
  return HacerHojaConEspejo("Enemy02A", 28, 18, 4, 1, [](Lienzo& l, int c, int) {
    // Per frame, the wing tip's offset from the body line (negative is up) and the body's drop.
    // With these values the body sits lowest, 2 pixels down, in the frame where the tips are
    // lowest at 5.
    static const double kPunta[4] = {-7, -2, 5, -2};
    static const double kCuerpo[4] = {0, 1, 2, 1};
    const double cy = 9 + kCuerpo[c], dy = kPunta[c];
    // lado -1 and 1 draw the two wings as mirrors about x = 14. Two triangles form each membrane,
    // and the Hilo traces its leading edge.
    for (int lado = -1; lado <= 1; lado += 2) {
      const double hx = 14 + lado * 3, tx = 14 + lado * 12.5;
      Triangulo(l, hx, cy - 1, tx, cy + dy, 14 + lado * 7, cy + 3 + dy / 3, kCiruela[1]);
      Triangulo(l, hx, cy + 1, 14 + lado * 7, cy + 3 + dy / 3, 14 + lado * 4, cy + 4, kCiruela[1]);
      Hilo(l, hx, cy - 1, tx, cy + dy, kCiruela[2]);
    }
    Bola(l, 14, cy + 1, 4, 4, kCiruela);
    Triangulo(l, 11, cy - 2, 12, cy - 7, 13.5, cy - 2, kCiruela[2]);
    Triangulo(l, 14.5, cy - 2, 16, cy - 7, 17, cy - 2, kCiruela[2]);
    l.Set(12, static_cast<int>(cy), kOjo);
    l.Set(15, static_cast<int>(cy), kOjo);
    l.Set(13, static_cast<int>(cy) + 3, kHueso[3]);
  });
}

// Enemy03, the mire crawler: a shelled beetle on six legs; the brood mother lays these.
void Escarabajo(Lienzo& l, int fase, const Rampa& concha) {
  const double bote = (fase % 2) * 0.5;
  // The legs' phases differ by π, so neighbouring legs swing about 2 pixels in opposite
  // directions.
  for (int k = 0; k < 3; ++k) {
    const double base = 9 + k * 5, paso = std::sin(fase * kPi / 2 + k * kPi) * 2;
    Hilo(l, base, 12, base - 2 + paso, 16, kTinta);
    Hilo(l, base + 1, 12, base - 1 + paso, 16, kCiruela[1]);
  }
  // The shell is drawn after the legs so it covers their roots. The line down x = 13 splits it
  // into two wing cases.
  Bola(l, 13, 8.5 - bote, 8.5, 5.5, concha);
  Hilo(l, 13, 4 - bote, 13, 12.5 - bote, concha[0]);
  Bola(l, 5, 10 - bote, 3.5, 3, kCiruela);
  l.Set(3, static_cast<int>(9.5 - bote), kOjo);
  Hilo(l, 2, 11.5, 0.5, 13 + (fase % 2), kHueso[2]);
}

Hoja Reptador() {
  return HacerHojaConEspejo("Enemy03A", 24, 18, 4, 1,
                            [](Lienzo& l, int c, int) { Escarabajo(l, c, kMusgo); });
}

// Enemy04, the puffball: still until a player comes near, then it swells and bursts into spores.
Hoja Bejin() {
  return HacerHoja("Enemy04A", 24, 24, 6, 1, [](Lienzo& l, int c, int) {
    // Cap radii for the swelling frames 0-2. Centring the cap at 22 - r keeps its lower edge near
    // the stalk whatever the radius.
    static const double kRadio[3] = {6.5, 7.5, 9};
    if (c < 3) {
      Trazo(l, 12, 22, 12, 17, 4, kHueso);
      const double r = kRadio[c];
      Bola(l, 12, 22 - r, r + 0.5, r, kHueso);
      Mancha(l, 10, 19 - r, 1.3, 1, kBarro[2]);
      Mancha(l, 15, 21 - r, 1, 1, kBarro[2]);
      if (c == 2) {
        Hilo(l, 8, 14, 11, 11, kBarro[1]);
        Hilo(l, 15, 9, 17, 13, kBarro[1]);
      }
      Bola(l, 12, 22.5, 6, 1.5, kMusgo);
      return;
    }
    // Burst: the torn skin on its stalk and a cloud of spores that thins out.
    Trazo(l, 12, 22, 12, 18, 4, kHueso);
    Triangulo(l, 6, 19, 9, 13, 11, 19, kHueso[1]);
    Triangulo(l, 13, 19, 16, 12, 18, 19, kHueso[1]);
    Bola(l, 12, 22.5, 6, 1.5, kMusgo);
    // The cloud radius is 5, 7.5 and 10 for frames 3, 4 and 5, and the cloud rises 1.5 pixels per
    // frame.
    const double nube = 5 + (c - 3) * 2.5;
    // The cloud is drawn on its own canvas so that Tamizar, given the frame number, affects only
    // the spores and not the torn skin. Frame 5 passes that canvas through Tamizar three times.
    Lienzo polvo(24, 24);
    Bola(polvo, 12, 12 - (c - 3) * 1.5, nube + 1.5, nube, kMusgo);
    Tamizar(polvo, c);
    if (c == 5) Tamizar(polvo, 0), Tamizar(polvo, 1);
    l.Pegar(polvo, 0, 0);
    // Seven spark pixels sit on an ellipse 1.2 times wider than the cloud, and their angles shift
    // with c.
    for (int k = 0; k < 7; ++k) {
      const double a = k * 0.9 + c;
      l.Set(static_cast<int>(12 + std::cos(a) * nube * 1.2),
            static_cast<int>(12 - (c - 3) * 2 + std::sin(a) * nube), kBrasa[3]);
    }
  });
}

// Enemy05, the moor wraith: a hooded shade with a tattered hem and a reaching bony hand.
Hoja Espectro() {
  return HacerHojaConEspejo("Enemy05A", 24, 28, 4, 1, [](Lienzo& l, int c, int) {
    // The bob runs 0, 1.2, 0, -1.2 over frames 0-3. The robe, hood and hand all share it, so they
    // float together.
    const double y = std::sin(c * kPi / 2) * 1.2;
    Triangulo(l, 6, 12 + y, 19, 12 + y, 21, 25 + y, kCiruela[1]);
    Triangulo(l, 6, 12 + y, 21, 25 + y, 4, 24 + y, kCiruela[1]);
    // Four tatters along the hem. Each tatter's length and tip use a different phase, so they
    // change independently from frame to frame.
    for (int k = 0; k < 4; ++k) {
      const double x = 5 + k * 4.2, largo = 2.5 + std::sin(c * kPi / 2 + k * 1.7) * 1.5;
      Triangulo(l, x, 23 + y, x + 4, 23 + y, x + 1.5 + std::cos(c * kPi / 2 + k) * 1.5,
                25 + largo + y, kCiruela[0]);
    }
    Hilo(l, 9, 14 + y, 8, 24 + y, kCiruela[2]);
    Bola(l, 13, 9 + y, 6.5, 6.5, kCiruela);
    Bola(l, 11, 10 + y, 3.6, 4, Rampa{{kTinta, kTinta, kCiruela[0], kCiruela[0]}});
    l.Set(10, static_cast<int>(10 + y), kOjoFrio);
    l.Set(12, static_cast<int>(10 + y), kOjoFrio);
    const double mano = std::sin(c * kPi / 2) * 1.5;
    Trazo(l, 8, 16 + y, 4, 15 + y + mano, 2, kCiruela);
    for (int k = 0; k < 3; ++k) Hilo(l, 4, 15 + y + mano, 1.5, 13 + k * 2 + y + mano, kHueso[2]);
  });
}

// The bog ghoul standing or walking: legs swing with the phase, arms held out in front.
void Necrofago(Lienzo& l, double fase, double dx, double dy, bool brazosCaidos) {
  // The legs swing by ±3 pixels. dx and dy shift the whole figure, so the same drawing serves the
  // walk, the rise and the sinking.
  const double paso = std::sin(fase) * 3;
  Trazo(l, 13 + dx, 21 + dy, 13 - paso + dx, 30 + dy, 3, kBarro);
  Trazo(l, 13 + dx, 21 + dy, 13 + paso + dx, 30 + dy, 3, kMusgo);
  Bola(l, 13 + dx, 16 + dy, 5, 7, kBarro);
  Bola(l, 13 + dx, 14 + dy, 4.5, 4, kMusgo);
  // When brazosCaidos is set, the hands hang 6 pixels lower; otherwise they sway by cos(fase).
  const double brazo = brazosCaidos ? 6 : std::cos(fase) * 1.0;
  Trazo(l, 12 + dx, 13 + dy, 4 + dx, 14 + dy + brazo, 3, kMusgo);
  Bola(l, 11 + dx, 7 + dy, 4.5, 4.5, kMusgo);
  Trazo(l, 14 + dx, 6 + dy, 15 + dx, 12 + dy, 2, kBarro);
  l.Set(static_cast<int>(9 + dx), static_cast<int>(7 + dy), kOjo);
  l.Set(static_cast<int>(11 + dx), static_cast<int>(7 + dy), kOjo);
  Hilo(l, 8 + dx, 10 + dy, 10 + dx, 10 + dy, kTinta);
  Trazo(l, 12 + dx, 14 + dy, 5 + dx, 15 + dy + brazo, 2, kBarro);
}

// A mound of mire at the feet of things that rise from it.
void Monticulo(Lienzo& l, double cx, double suelo, double ancho, int fase) {
  Bola(l, cx, suelo, ancho, 2.5, kBarro);
  for (int k = 0; k < 3; ++k) {
    // Three clods spaced ancho * 0.8 apart. Their heights cycle through 0-2 pixels with (fase + k)
    // % 3.
    Mancha(l, cx - ancho + 2 + k * ancho * 0.8, suelo - 2 - ((fase + k) % 3), 1, 1, kBarro[2]);
  }
}

// Enemy06, the bog ghoul: rises from the mud, shambles on, sinks back when destroyed.
Hoja Necrofago() {
  return HacerHojaConEspejo("Enemy06A", 24, 32, 6, 3, [](Lienzo& l, int c, int r) {
    // Row 1 walks directly on the frame number: the phase c * π/3 completes one stride over the
    // six frames.
    if (r == 1) {
      Necrofago(l, c * kPi / 3, 0, 0, false);
      return;
    }
    // Rising (row 0) reveals more of it each frame; dying (row 2) sinks it and thins it out.
    const double hundido = r == 0 ? (5 - c) * 5.5 : c * 5.0;
    Lienzo cuerpo(24, 32);
    Necrofago(cuerpo, 0, r == 2 ? c * 0.5 : 0, hundido, r == 2);
    if (r == 2 && c >= 3) Tamizar(cuerpo, c);
    // Only rows 0-28 are pasted, which cuts off whatever has sunk below the mound line at 29.5.
    // This is how the ghoul appears to come up out of the ground and go back into it.
    l.Pegar(cuerpo.Recorte(0, 0, 24, 29), 0, 0);
    // The mound narrows from 10 to 8 while the ghoul rises and widens from 8.4 to 10 while it
    // sinks. Only dying frame 0 has no mound.
    if (r == 0 || c > 0) Monticulo(l, 12, 29.5, 8 + (r == 0 ? 5 - c : c) * 0.4, c);
  });
}

// Enemy07, the snapjaw: a carnivorous marsh plant that grows up, snaps and wilts.
void Planta(Lienzo& l, double altura, double boca, double inclina, bool marchita) {
  const Rampa& tallo = marchita ? kBarro : kMusgo;
  const Rampa& cabeza = marchita ? kBarro : kSangre;
  const double hx = 16 - 3 + inclina, hy = 30 - altura;
  Trazo(l, 16, 30, 16 + inclina / 2, 30 - altura / 2, 3, tallo);
  Trazo(l, 16 + inclina / 2, 30 - altura / 2, hx + 3, hy + 2, 3, tallo);
  Triangulo(l, 16, 30, 7, 26, 13, 27, tallo[2]);
  Triangulo(l, 16, 30, 25, 25, 19, 27, tallo[1]);
  // Under 8 pixels tall the plant is only a stem with leaves; row 0 frame 0, at height 4, is drawn
  // this way.
  if (altura < 8) return;
  // The jaw radius is a third of the height, capped at 7. A height of 24 gives 7, and a height of
  // 9 gives 3.
  const double r = std::min(7.0, altura / 3);
  Bola(l, hx, hy - boca / 2, r, r * 0.6, cabeza);
  Bola(l, hx, hy + boca / 2, r, r * 0.6, cabeza);
  // A gap above 0.5 pixels draws the dark mouth and two rows of teeth. With a gap of 0 the two
  // jaws simply meet.
  if (boca > 0.5) {
    Triangulo(l, hx - r - 1, hy, hx + 1, hy - boca / 2, hx + 1, hy + boca / 2, kTinta);
    for (int k = 0; k < 3; ++k) {
      const double x = hx - r + 1 + k * 2.5;
      l.Set(static_cast<int>(x), static_cast<int>(hy - boca / 2 + 1), kHueso[3]);
      l.Set(static_cast<int>(x + 1), static_cast<int>(hy + boca / 2 - 1), kHueso[3]);
    }
  }
  l.Set(static_cast<int>(hx + 2), static_cast<int>(hy - boca / 2 - r * 0.3),
        marchita ? kBarro[0] : kOjo);
}

Hoja Carnivora() {
  return HacerHoja("Enemy07A", 32, 32, 5, 3, [](Lienzo& l, int c, int r) {
    // In row 0 the plant grows from 4 to 24 pixels, and its mouth starts to open from frame 3.
    if (r == 0) Planta(l, 4 + c * 5, c >= 3 ? 2 : 0, c * 0.5, false);
    if (r == 1) {
      // In row 1 the gap opens to 7 and then snaps shut at frame 4.
      static const double kBoca[5] = {1, 4, 7, 3, 0};
      Planta(l, 24, kBoca[c], 2 + std::sin(c * kPi * 2 / 5) * 2, false);
    }
    if (r == 2) {
      Lienzo planta(32, 32);
      // While dying, the plant loses 4 pixels of height per frame, its mouth closes and it leans
      // left by 2.5 pixels per frame. It turns brown from frame 1 and passes through Tamizar from
      // frame 3. At frame 4 it is still 8 tall, so the head is still drawn.
      Planta(planta, 24 - c * 4, 5 - c, -c * 2.5, c >= 1);
      if (c >= 3) Tamizar(planta, c);
      l.Pegar(planta, 0, 0);
    }
  });
}

// The marsh goblin: hooded, long-eared, a dagger in its hand. `brazo` is the throwing arm's
// angle in degrees from hanging down, forwards (90 points ahead, 180 straight up, 220 cocked
// behind).
void Duende(Lienzo& l, double fase, double brazo, double dx, double dy, bool cuchillo) {
  const double paso = std::sin(fase) * 3.5;
  const Rampa calzas{{kTinta, kCiruela[0], kCiruela[1], kCiruela[2]}};
  Trazo(l, 13 + dx, 22 + dy, 13 + paso + dx, 30 + dy, 3, calzas);
  Bola(l, 12.5 + dx, 18 + dy, 4.5, 5.5, kMadera);
  Trazo(l, 12 + dx, 22 + dy, 12 - paso + dx, 30 + dy, 3, kCiruela);
  Hilo(l, 12 - paso + dx - 2, 30 + dy, 12 - paso + dx, 30 + dy, kTinta);
  Hilo(l, 8 + dx, 21 + dy, 17 + dx, 21 + dy, kBarro[0]);
  l.Set(static_cast<int>(12 + dx), static_cast<int>(21 + dy), kBrasa[2]);
  const double a = brazo * kPi / 180;
  // The hand sits 7 pixels from the shoulder at (13, 15). At 0° it is 7 pixels below the shoulder,
  // and at 90° it is 7 pixels to the left, the way the goblin faces. At 220° it ends up about 4.5
  // pixels behind the shoulder and 5.4 pixels above it.
  const double mx = 13 + dx - std::sin(a) * 7, my = 15 + dy + std::cos(a) * 7;
  Bola(l, 11 + dx, 9 + dy, 5.5, 5, kMusgo);
  Triangulo(l, 14 + dx, 8 + dy, 22 + dx, 4 + dy, 15 + dx, 11 + dy, kMusgo[2]);
  Bola(l, 12 + dx, 7 + dy, 6, 3.5, kCiruela);
  l.Set(static_cast<int>(8 + dx), static_cast<int>(10 + dy), kOjo);
  l.Set(static_cast<int>(10 + dx), static_cast<int>(10 + dy), kOjo);
  Hilo(l, 7 + dx, 12 + dy, 10 + dx, 12 + dy, kTinta);
  Trazo(l, 13 + dx, 15 + dy, mx, my, 3, kMusgo);
  if (cuchillo) {
    // The blade points 0.5 radian further along the swing than the arm does.
    const double hx = -std::sin(a + 0.5), hy = std::cos(a + 0.5);
    Trazo(l, mx, my, mx + hx * 5, my + hy * 5, 1.5, kHierro);
  }
}

// Enemy08, the marsh goblin fighter: walks, winds up, throws on the fourth attack frame (half
// the row), and falls.
Hoja Duende() {
  return HacerHojaConEspejo("Enemy08A", 24, 32, 6, 3, [](Lienzo& l, int c, int r) {
    if (r == 0) {
      // While walking, the arm swings 25° either way around 40°, and the body bobs up a pixel on
      // frames 1 and 4.
      Duende(l, c * kPi / 3, 40 + std::sin(c * kPi / 3) * 25, 0, (c % 3 == 1) ? -1 : 0, true);
    } else if (r == 1) {
      // The wind-up goes 150, 190, 225, then swings forward to 95 in frame 3, where the dagger
      // disappears because it is drawn only for c < 3. Frames 4 and 5 follow through to 60 and 40.
      // The body leans back in frame 2 and forward in frames 3-4.
      static const double kBrazo[6] = {150, 190, 225, 95, 60, 40};
      Duende(l, 0, kBrazo[c], c == 3 || c == 4 ? -1 : c == 2 ? 1 : 0, 0, c < 3);
    } else {
      Lienzo cuerpo(24, 32);
      // The falling goblin keeps its arm up at 160° with no dagger and drifts 1 pixel right and 2
      // down per frame. It passes through Tamizar from frame 3. A puddle appears from frame 2 and
      // widens each frame.
      Duende(cuerpo, 0, 160, c * 1.0, c * 2.0, false);
      if (c >= 3) Tamizar(cuerpo, c);
      if (c == 5) Tamizar(cuerpo, 0);
      l.Pegar(cuerpo, 0, 0);
      if (c >= 2) Mancha(l, 12, 29.5, 6 + c, 1.5, kBarro[1]);
    }
  });
}

// Enemy09, the goblin's soul: a small spectral flame that flees the body.
Hoja Alma() {
  return HacerHojaConEspejo("Enemy09A", 16, 16, 4, 1, [](Lienzo& l, int c, int) {
    for (int k = 0; k < 4; ++k) {
      // Four blobs trail behind the head at x 6, each one smaller than the last. They wave on
      // phases 1.1 radians apart.
      const double x = 8 + k * 1.6, y = 8 + std::sin(c * kPi / 2 + k * 1.1) * 1.5;
      Bola(l, x, y, 3.6 - k * 0.7, 3.2 - k * 0.6, kEspectro);
    }
    Bola(l, 6, 8, 4, 4, kEspectro);
    l.Set(4, 7, kTinta);
    l.Set(6, 7, kTinta);
    l.Set(5, 10, kEspectro[0]);
  });
}

// Enemy12, the mire tentacle: reaches out of a puddle, sways, and draws back; suckers on its
// inner side and a curling tip.
void Tentaculo(Lienzo& l, double largo, double vaiven) {
  Bola(l, 12, 37.5, 10, 2.5, kBarro);
  // The cast truncates the length, so 21.5 draws 21 segments.
  const int pasos = static_cast<int>(largo);
  double px = 12, py = 37;
  for (int k = 1; k <= pasos; ++k) {
    // t divides by a fixed 34, not by largo, so a short tentacle is the lower part of the same
    // curve rather than a squeezed copy.
    const double t = k / 34.0;
    const double curva = t > 0.75 ? (t - 0.75) * 30 : 0;  // the tip curls over
    const double x = 12 + std::sin(t * 2.4 + vaiven) * t * 6 - curva * 0.8;
    // Each step rises one pixel. Past t = 0.75, that is from k = 26, curva grows by 30 per unit of
    // t, which pulls the tip left and back down.
    const double y = 37 - k + curva * 0.6;
    // The thickness tapers linearly from about 6.5 at the base to 2 at k = largo. The max keeps
    // the divisor at least 1 for lengths under 1.
    const double grosor = 6.5 - 4.5 * k / std::max(1.0, largo);
    Trazo(l, px, py, x, y, grosor, kCiruela);
    // A sucker is set every fourth step on the segment's right edge, but only where the segment is
    // thicker than 2.5.
    if (k % 4 == 2 && grosor > 2.5)
      l.Set(static_cast<int>(x + grosor / 2 - 1), static_cast<int>(y), kSangre[3]);
    px = x, py = y;
  }
  // The highlight is drawn last so it sits over the tentacle's base.
  Mancha(l, 12, 38, 6, 1.2, kBarro[0]);
}

Hoja Tentaculo() {
  return HacerHoja("Enemy12A", 24, 40, 4, 3, [](Lienzo& l, int c, int r) {
    // Row 0 reaches out to lengths 5, 14, 23 and 32. Row 1 sways at length 33. Row 2 draws back
    // through 30, 21.5, 13 and 4.5.
    if (r == 0) Tentaculo(l, 5 + c * 9, c * 0.5);
    if (r == 1) Tentaculo(l, 33, 1.5 + std::sin(c * kPi / 2) * 1.2);
    if (r == 2) Tentaculo(l, 30 - c * 8.5, 1.5 - c * 0.4);
  });
}

// The bog toad: `salto` 0 sitting, 1 crouched, 2 stretched, 3 tucked in the air.
void Sapo(Lienzo& l, int salto, double dy, bool panzaArriba) {
  // The belly-up pose returns before any of the upright body is drawn.
  if (panzaArriba) {
    Bola(l, 12, 14 + dy, 9, 5, kMusgo);
    Bola(l, 12, 13 + dy, 7, 3, kHueso);
    for (int k = 0; k < 4; ++k) Trazo(l, 6 + k * 4, 11 + dy, 5 + k * 4.5, 6 + dy, 2, kMusgo);
    Hilo(l, 3, 15 + dy, 6, 13 + dy, kTinta);
    return;
  }
  // alto moves and stretches the body. Crouched (-1.5) sits lower with a half-height of 5.25;
  // stretched (+2) sits higher with a half-height of 7.
  const double alto = salto == 1 ? -1.5 : salto == 2 ? 2 : 0;
  if (salto == 2) {
    Trazo(l, 18, 12, 23, 18, 3, kMusgo);
  } else {
    Bola(l, 18, 16 - (salto == 3 ? 2 : 0), 4, 3, kMusgo);
  }
  Bola(l, 13, 12 + dy - alto, 9, 6 + alto * 0.5, kMusgo);
  Mancha(l, 15, 9 + dy - alto, 1.5, 1, kBarro[1]);
  Mancha(l, 18, 12 + dy - alto, 1.2, 1, kBarro[1]);
  Mancha(l, 11, 15 + dy - alto, 5, 1.8, kHueso[2]);
  Bola(l, 8, 7 + dy - alto, 2.5, 2.5, kMusgo);
  l.Set(7, static_cast<int>(7 + dy - alto), kOjo);
  Hilo(l, 3, 12 + dy - alto, 8, 13 + dy - alto, kTinta);
  const double pata = salto == 2 ? 3 : salto == 3 ? -1 : 0;
  Trazo(l, 7, 15 + dy - alto, 5 - pata, 18 + dy + (salto == 3 ? -2 : 0), 2, kMusgo);
}

// Enemy16, the bog toad: hops along, leaps at a player, rolls over when destroyed.
Hoja Sapo() {
  return HacerHojaConEspejo("Enemy16A", 24, 20, 4, 3, [](Lienzo& l, int c, int r) {
    // Hopping alternates between sitting and crouched, lifting 1 pixel in frame 1 and dropping
    // half a pixel in frame 3.
    if (r == 0) Sapo(l, c % 2, c == 1 ? -1 : c == 3 ? 0.5 : 0, false);
    // The leap goes crouch, stretch, then tuck for the last two frames.
    if (r == 1) Sapo(l, c == 0 ? 1 : c == 1 ? 2 : 3, 0, false);
    if (r == 2) {
      Lienzo cuerpo(24, 20);
      // Frame 0 is upright. From frame 1 the toad lies belly-up 1 pixel lower, passes through
      // Tamizar from frame 2, and in frame 3 also passes through it with 0.
      Sapo(cuerpo, 0, c >= 1 ? 1 : 0, c >= 1);
      if (c >= 2) Tamizar(cuerpo, c);
      if (c == 3) Tamizar(cuerpo, 0);
      l.Pegar(cuerpo, 0, 0);
    }
  });
}

// Enemy17, the bog slime: a bouncing drop of mire with a drowned skull inside.
Hoja Limo() {
  return HacerHoja("Enemy17A", 20, 20, 4, 1, [](Lienzo& l, int c, int) {
    // The slime squashes and stretches. cy = 18.5 - ry keeps its bottom at 18.5: frame 1 is 9 tall
    // and centred at 9.5, and frame 3 is flattened to 5.5 and centred at 13.
    static const double kAncho[4] = {7.5, 6, 7.5, 9.5};
    static const double kAlto[4] = {7.5, 9, 7.5, 5.5};
    const double rx = kAncho[c], ry = kAlto[c], cy = 18.5 - ry;
    Bola(l, 10, cy, rx, ry, kMusgo);
    Mancha(l, 10, cy + ry * 0.25, rx * 0.45, ry * 0.4, kMusgo[0]);
    Mancha(l, 10, cy + ry * 0.15, rx * 0.35, ry * 0.3, kHueso[1]);
    l.Set(9, static_cast<int>(cy + ry * 0.1), kTinta);
    l.Set(11, static_cast<int>(cy + ry * 0.1), kTinta);
    l.Set(static_cast<int>(10 - rx * 0.5), static_cast<int>(cy - ry * 0.5), kMusgo[3]);
  });
}

}  // namespace

void Criaturas(Catalogo& k) {
  // Agregar returns a reference to the stored sheet. That reference is used both for the enemy's
  // section and as the source of its recoloured variants, which carry the next letters.
  const Hoja& geiser = k.Agregar(Geiser());
  // The geyser, the puffball and the tentacle all get NHits -1.
  SeccionEnemigo(k, 1, geiser, {.AnimSpeed = 66, .NHits = -1, .Param1 = 99, .Param2 = 2});
  k.Agregar(Recolorear(geiser, "Enemy01B", 150, 1.2));  // a burning spring

  const Hoja& murcielago = k.Agregar(Murcielago());
  SeccionEnemigo(k, 2, murcielago,
                 {.AnimSpeed = 98, .NHits = 1, .Disparo = 10, .Velocidad = 32, .Param1 = 32});
  k.Agregar(Recolorear(murcielago, "Enemy02B", 100, 1.3));
  k.Agregar(Recolorear(murcielago, "Enemy02C", -120, 0.8, 1.1));

  const Hoja& reptador = k.Agregar(Reptador());
  SeccionEnemigo(k, 3, reptador, {.AnimSpeed = 66, .NHits = 2, .Velocidad = 16});
  k.Agregar(Recolorear(reptador, "Enemy03B", -110, 1.2));
  k.Agregar(Recolorear(reptador, "Enemy03C", 160, 1.1));

  SeccionEnemigo(k, 4, k.Agregar(Bejin()), {.AnimSpeed = 82, .NHits = -1, .Param1 = 120});

  const Hoja& espectro = k.Agregar(Espectro());
  SeccionEnemigo(
      k, 5, espectro,
      {.AnimSpeed = 50, .NHits = 3, .Disparo = 20, .Velocidad = 24, .Param1 = 48, .Param2 = 300});
  k.Agregar(Recolorear(espectro, "Enemy05B", 150, 1.2));

  const Hoja& necrofago = k.Agregar(Necrofago());
  SeccionEnemigo(k, 6, necrofago, {.AnimSpeed = 57, .NHits = 3, .Velocidad = 12, .Param1 = 200});
  k.Agregar(Recolorear(necrofago, "Enemy06B", 200, 0.9));

  SeccionEnemigo(k, 7, k.Agregar(Carnivora()), {.AnimSpeed = 66, .NHits = 4, .Param1 = 160});

  const Hoja& duende = k.Agregar(Duende());
  SeccionEnemigo(
      k, 8, duende,
      {.AnimSpeed = 74, .NHits = 4, .Disparo = 40, .Velocidad = 20, .Param1 = 1, .Param2 = 1});
  k.Agregar(Recolorear(duende, "Enemy08B", 60, 1.1));
  k.Agregar(Recolorear(duende, "Enemy08C", -70, 1.0));
  k.Agregar(Recolorear(duende, "Enemy08D", 180, 0.7, 0.85));

  SeccionEnemigo(k, 9, k.Agregar(Alma()), {.AnimSpeed = 98, .NHits = 1, .Velocidad = 40});
  SeccionEnemigo(k, 12, k.Agregar(Tentaculo()), {.AnimSpeed = 66, .NHits = -1, .Param1 = 3});

  const Hoja& sapo = k.Agregar(Sapo());
  SeccionEnemigo(k, 16, sapo, {.AnimSpeed = 49, .NHits = 2, .Velocidad = 32, .Param1 = 8});
  k.Agregar(Recolorear(sapo, "Enemy16B", 170, 1.2));

  const Hoja& limo = k.Agregar(Limo());
  SeccionEnemigo(k, 17, limo, {.AnimSpeed = 82, .NHits = 2, .Velocidad = 24, .Param1 = 6});
  k.Agregar(Recolorear(limo, "Enemy17B", 120, 1.1));
}

}  // namespace vm::contenido::enemigos
