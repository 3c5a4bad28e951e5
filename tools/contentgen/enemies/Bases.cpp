// The stage's contraptions: door, platforms, lantern, conveyor, updraught, wheel, skeleton and
// the swaying thorn arm. Their collision boxes are the lines players stand on.
#include <cmath>

#include "enemies/EnemyCatalog.h"

namespace vm::contenido::enemigos {
namespace {

using namespace tono;
constexpr double kPi = 3.14159265358979323846;

// Base_01, the locked gate: frames 0 and 1 closed (the lock glints), then it swings open; the
// first row opens towards the right, the second (its mirror) towards the left.
Hoja Puerta() {
  return HacerHojaConEspejo("Base_01A", 32, 64, 6, 1, [](Lienzo& l, int c, int) {
    static const double kAncho[6] = {30, 30, 22, 14, 7, 3};
    const double ancho = kAncho[c], x0 = 31 - ancho;
    Lienzo hoja(32, 64);
    hoja.Rect(1, 1, 30, 62, kMadera[1]);
    for (int x = 1; x < 31; x += 6) hoja.Rect(x, 1, 1, 62, kMadera[0]);
    for (int x = 3; x < 31; x += 6) hoja.Rect(x, 1, 1, 62, kMadera[2]);
    for (int y : {8, 30, 52}) {
      hoja.Rect(1, y, 30, 3, kHierro[1]);
      hoja.Rect(1, y, 30, 1, kHierro[2]);
      for (int x = 4; x < 31; x += 8) hoja.Set(x, y + 1, kHierro[3]);
    }
    hoja.Rect(5, 36, 7, 9, kHierro[1]);
    hoja.Marco(5, 36, 7, 9, kHierro[0]);
    hoja.Rect(8, 39, 1, 4, kTinta);
    hoja.Set(8, 38, kTinta);
    if (c == 1) hoja.Set(6, 37, kBrasa[3]), hoja.Set(7, 37, kOjo);
    // Narrowing the leaf towards its hinge on the right stands for the swing.
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < static_cast<int>(ancho); ++x) {
        const int origen = static_cast<int>(1 + x * 30 / ancho);
        const double sesgo = (30 - ancho) / 30 * 3;
        const int yy = static_cast<int>(y + (y < 32 ? 1 : -1) * sesgo * (1 - x / ancho));
        const Pixel p = hoja.Get(origen, yy);
        if (p != kClave)
          l.Set(static_cast<int>(x0) + x, y, c >= 2 ? Oscurecer(p, 0.1 * (c - 1)) : p);
      }
    }
  });
}

// Base_02, the floating slab: runes pulse along a carved stone.
Hoja Losa() {
  return HacerHoja("Base_02A", 64, 20, 4, 1, [](Lienzo& l, int c, int) {
    l.Rect(1, 2, 62, 11, kPiedra[1]);
    l.Rect(1, 2, 62, 2, kPiedra[2]);
    l.Rect(2, 2, 60, 1, kPiedra[3]);
    l.Rect(1, 11, 62, 2, kPiedra[0]);
    Triangulo(l, 6, 13, 58, 13, 32, 18, kPiedra[0]);
    for (int k = 0; k < 5; ++k) {
      const Pixel runa = kEspectro[(k + c) % 4 == 0 ? 3 : 1];
      const int x = 8 + k * 11;
      l.Rect(x, 6, 1, 4, runa);
      l.Set(x + 1, 6 + (k % 3), runa);
      l.Set(x - 1, 9 - (k % 2) * 2, runa);
    }
  });
}

// Base_03, the hanging lantern whose flame flickers, and its glow Bas2_03 (drawn additively).
Hoja Farol() {
  return HacerHoja("Base_03A", 16, 32, 4, 1, [](Lienzo& l, int c, int) {
    Trazo(l, 8, 1, 8, 5, 1, kHierro);
    Mancha(l, 8, 3, 2, 2, kHierro[1]);
    Mancha(l, 8, 3, 1, 1, kClave);
    Triangulo(l, 2, 10, 8, 5, 14, 10, kHierro[1]);
    l.Rect(3, 10, 10, 16, kBrasa[0]);
    static const double kLlama[4] = {5, 6, 4.5, 5.5};
    Bola(l, 8 + (c == 2 ? -0.5 : c == 3 ? 0.5 : 0), 21 - kLlama[c] / 2, 2.6, kLlama[c], kBrasa);
    Mancha(l, 8, 21, 1, 1.5, kBrasa[3]);
    for (int x : {3, 8, 12}) l.Rect(x, 10, 1, 16, kHierro[1]);
    l.Rect(2, 25, 12, 3, kHierro[1]);
    l.Rect(2, 25, 12, 1, kHierro[2]);
    Triangulo(l, 5, 28, 11, 28, 8, 31, kHierro[0]);
  });
}

Hoja Resplandor() {
  return HacerHoja(
      "Bas2_03A", 64, 64, 2, 1,
      [](Lienzo& l, int c, int) {
        const double radio = 30 - c * 2;
        for (int y = 0; y < 64; ++y) {
          for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32) / radio;
            if (d >= 1) continue;
            const double v = (1 - d) * (1 - d);
            l.Set(x, y,
                  Rgb(static_cast<int>(10 + 150 * v), static_cast<int>(4 + 86 * v),
                      static_cast<int>(2 + 30 * v)));
          }
        }
      },
      false);
}

// The earth ledge of the crumbling platform, its pieces pushed apart and down by `rotura`.
void Repisa(Lienzo& l, double rotura, int semilla) {
  for (int k = 0; k < 6; ++k) {
    const double x = 1 + k * 7.7, caida = rotura * rotura * (4 + (k * 5 + semilla) % 4);
    const double giro = rotura * ((k % 2) ? 1 : -1);
    const int ancho = 8;
    for (int j = 0; j < 12; ++j) {
      const double fondo = j < 3 ? 8 : 8 - (j - 3) * 0.6;
      for (int i = 0; i < ancho; ++i) {
        if (i < (8 - fondo) / 2 || i >= ancho - (8 - fondo) / 2) continue;
        Pixel p = j < 2   ? kMusgo[2 + (i + k) % 2]
                  : j < 3 ? kMusgo[1]
                          : kBarro[1 + ((i * 3 + j + k) % 5 == 0)];
        if (j == 11) p = kBarro[0];
        l.Set(static_cast<int>(x + i + rotura * (k - 2.5) * 1.5),
              static_cast<int>(2 + j + caida + giro * (i - 4) * 0.3), p);
      }
    }
  }
}

// Base_04, the crumbling ledge: the first row stands whole (grass stirring), the second breaks.
Hoja Desmoronable() {
  return HacerHoja("Base_04A", 48, 16, 4, 2, [](Lienzo& l, int c, int r) {
    if (r == 0) {
      Repisa(l, 0, 0);
      for (int k = 0; k < 4; ++k) l.Set(4 + k * 12 + (c + k) % 3, 1, kMusgo[3]);
      return;
    }
    if (c == 0) {
      Repisa(l, 0, 0);
      Hilo(l, 16, 4, 18, 12, kTinta);
      Hilo(l, 31, 3, 29, 11, kTinta);
      return;
    }
    Lienzo trozos(48, 40);
    Repisa(trozos, c * 0.45 + 0.2, c);
    l.Pegar(trozos.Recorte(0, 0, 48, 16), 0, 0);
  });
}

// Base_05, the conveyor: treads that travel one step a frame over iron rollers.
Hoja Cinta() {
  return HacerHoja("Base_05A", 64, 16, 4, 1, [](Lienzo& l, int c, int) {
    Bola(l, 8, 8, 6.5, 6.5, kHierro);
    Bola(l, 56, 8, 6.5, 6.5, kHierro);
    l.Rect(8, 4, 48, 8, kHierro[0]);
    l.Rect(10, 6, 44, 4, kHierro[1]);
    // Treads move two pixels a frame along the top and back along the bottom.
    for (int x = 5; x < 59; ++x) {
      const bool claro = ((x - c * 2) % 8 + 8) % 8 < 5;
      l.Rect(x, 1, 1, 3, claro ? kMadera[2] : kMadera[0]);
      if (claro) l.Set(x, 1, kMadera[3]);
      const bool abajo = ((x + c * 2) % 8 + 8) % 8 < 5;
      l.Rect(x, 12, 1, 3, abajo ? kMadera[1] : kMadera[0]);
    }
    for (int k = 0; k < 2; ++k) {
      const double a = c * kPi / 4 + k * kPi;
      l.Set(static_cast<int>(8 + std::cos(a) * 3), static_cast<int>(8 + std::sin(a) * 3),
            kHierro[3]);
      l.Set(static_cast<int>(56 + std::cos(a) * 3), static_cast<int>(8 + std::sin(a) * 3),
            kHierro[3]);
    }
  });
}

// Base_06, the updraught: a vent grate breathing spectral wisps that rise through the zone.
Hoja Corriente() {
  return HacerHoja(
      "Base_06A", 32, 128, 4, 1,
      [](Lienzo& l, int c, int) {
        for (int k = 0; k < 16; ++k) {
          const double x = 3 + (k * 11) % 26, largo = 6 + (k * 7) % 10;
          const double y = std::fmod(120 - k * 23.0 - c * 8 + 400, 112.0) + 4;
          const Pixel p = kEspectro[1 + (k % 3)];
          for (int j = 0; j < largo; ++j) {
            if ((j + k) % 3 == 2) continue;
            l.Set(static_cast<int>(x + std::sin((y + j) * 0.15) * 1.5), static_cast<int>(y + j), p);
          }
        }
        l.Rect(1, 121, 30, 6, kHierro[0]);
        for (int x = 2; x < 31; x += 3) l.Rect(x, 121, 2, 5, kHierro[1 + (x / 3 + c) % 2]);
        l.Rect(1, 121, 30, 1, kHierro[3]);
      },
      false);
}

// Base_07, the mill wheel: one picture that the game turns.
Hoja Rueda() {
  return HacerHoja("Base_07A", 96, 96, 1, 1, [](Lienzo& l, int, int) {
    for (int k = 0; k < 8; ++k) {
      const double a = k * kPi / 4, dx = std::cos(a), dy = std::sin(a);
      Trazo(l, 48 + dx * 6, 48 + dy * 6, 48 + dx * 40, 48 + dy * 40, 4, kMadera);
      const double px = 48 + dx * 42, py = 48 + dy * 42;
      Trazo(l, px - dy * 4, py + dx * 4, px + dy * 4, py - dx * 4, 5, kMadera);
    }
    for (int y = 0; y < 96; ++y) {
      for (int x = 0; x < 96; ++x) {
        const double d = std::hypot(x + 0.5 - 48, y + 0.5 - 48);
        if (d >= 34 && d < 39)
          l.Set(x, y, d < 35.5 ? kMadera[3] : d < 37.5 ? kMadera[2] : kMadera[0]);
      }
    }
    Bola(l, 48, 48, 8, 8, kHierro);
    Mancha(l, 48, 48, 2.5, 2.5, kTinta);
  });
}

// Base_08, the rotten raft: it sways on its ropes until it falls.
Hoja Balsa() {
  return HacerHoja("Base_08A", 48, 16, 2, 1, [](Lienzo& l, int c, int) {
    for (int k = 0; k < 6; ++k) {
      const int x = 1 + k * 8, caida = (k % 2 == c) ? 1 : 0;
      l.Rect(x, 3 + caida, 7, 8, kMadera[1]);
      l.Rect(x, 3 + caida, 7, 1, kMadera[3]);
      l.Rect(x + 6, 3 + caida, 1, 8, kMadera[0]);
      l.Set(x + 2, 6 + caida, kMadera[0]);
    }
    l.Rect(1, 12, 46, 2, kMadera[0]);
    for (int x : {6, 40}) l.Rect(x, 2, 2, 11, kBarro[2]);
  });
}

// The skeleton from its pile of bones (0) through assembling (1-3) to standing (4) and
// throwing (5). It faces the player in front, so one row serves both sides.
void Esqueleto(Lienzo& l, int paso) {
  if (paso == 0) {
    for (int k = 0; k < 5; ++k)
      Trazo(l, 3 + k * 3, 38 - k % 2, 8 + k * 3, 35 + k % 2 * 2, 2, kHueso);
    Bola(l, 15, 33, 4, 3.5, kHueso);
    l.Set(13, 33, kTinta), l.Set(16, 33, kTinta);
    return;
  }
  const double alza = paso == 2 ? 6 : 0;
  if (paso == 1) {
    // The legs stand up first, the rest still a heap beside them.
    Trazo(l, 13, 26, 12, 38, 2, kHueso);
    Trazo(l, 17, 26, 18, 38, 2, kHueso);
    Hilo(l, 10, 38, 13, 38, kHueso[2]);
    Hilo(l, 17, 38, 20, 38, kHueso[2]);
    for (int k = 0; k < 3; ++k) Trazo(l, 2 + k * 2, 38 - k % 2, 6 + k * 2, 36, 2, kHueso);
    Bola(l, 6, 34, 4, 3.5, kHueso);
    l.Set(4, 34, kTinta), l.Set(7, 34, kTinta);
    return;
  }
  Trazo(l, 10, 24 + alza / 2, 9, 38, 2, kHueso);
  Trazo(l, 14, 24 + alza / 2, 15, 38, 2, kHueso);
  Hilo(l, 7, 38, 10, 38, kHueso[2]);
  Hilo(l, 14, 38, 17, 38, kHueso[2]);
  Bola(l, 12, 23 + alza / 2, 4, 2, kHueso);
  Trazo(l, 12, 12 + alza, 12, 23 + alza / 2, 2, kHueso);
  for (int k = 0; k < 3; ++k)
    Hilo(l, 8, 14 + k * 3 + alza, 16, 14 + k * 3 + alza, kHueso[2 - (k == 1)]);
  if (paso == 5) {
    Trazo(l, 8, 13, 5, 8, 2, kHueso);
    Trazo(l, 5, 8, 4, 3, 2, kHueso);
    Trazo(l, 1, 1, 7, 4, 2, kHueso);  // the bone about to fly
  } else {
    Trazo(l, 8, 13 + alza, 6, 21 + alza, 2, kHueso);
  }
  Trazo(l, 16, 13 + alza, 18, 21 + alza, 2, kHueso);
  if (paso >= 3) {
    const double cabeza = paso == 3 ? 3 : 0;
    Bola(l, 12, 7 + cabeza, 5, 5, kHueso);
    Mancha(l, 10, 7 + cabeza, 1.5, 1.5, kTinta);
    Mancha(l, 14, 7 + cabeza, 1.5, 1.5, kTinta);
    if (paso >= 4) l.Set(10, 7, kBrasa[3]), l.Set(14, 7, kBrasa[3]);
    Hilo(l, 10, 11 + cabeza, 14, 11 + cabeza, kHueso[0]);
  }
}

Hoja Esqueleto() {
  return HacerHoja("Base_09A", 24, 40, 6, 1, [](Lienzo& l, int c, int) { Esqueleto(l, c); });
}

// Bas2_09, bones and grave dust whirling round the skeleton while it rises or falls apart.
Hoja Torbellino() {
  return HacerHoja("Bas2_09A", 24, 40, 4, 1, [](Lienzo& l, int c, int) {
    for (int k = 0; k < 7; ++k) {
      const double a = c * kPi / 4 + k * 2 * kPi / 7, y = 36 - k * 4.5;
      const double x = 12 + std::cos(a) * 9, dx = std::cos(a * 2) * 2, dy = std::sin(a * 2) * 1;
      if (k % 2 == 0) {
        Trazo(l, x - dx, y - dy, x + dx, y + dy, 1.5, kHueso);
      } else {
        l.Set(static_cast<int>(x), static_cast<int>(y), kPiedra[3]);
        l.Set(static_cast<int>(x) + 1, static_cast<int>(y) + 1, kPiedra[2]);
      }
    }
  });
}

// Base_10, the thorn idol on the wall; its arm of knotted vine (Bas2_10, Bas3_10) ends in a
// biting pod (Bas4_10) that spits darts.
Hoja Idolo() {
  return HacerHoja("Base_10A", 32, 32, 2, 1, [](Lienzo& l, int c, int) {
    l.Rect(20, 1, 11, 30, kPiedra[1]);
    l.Rect(20, 1, 2, 30, kPiedra[2]);
    Bola(l, 18, 16, 12, 13, kPiedra);
    Mancha(l, 14, 13, 3, 2.5, kTinta);
    Mancha(l, 14, 13, 1.5, 1.5, c == 0 ? kEspectro[2] : kEspectro[3]);
    Mancha(l, 10, 22, 4, 2, kTinta);
    for (int k = 0; k < 3; ++k)
      Triangulo(l, 8 + k * 4, 3 + k, 10 + k * 4, 0, 12 + k * 4, 5 + k, kMusgo[2]);
  });
}

Hoja Nudo(const std::string& nombre, const Rampa& r) {
  return HacerHoja(nombre, 16, 16, 1, 1, [&r](Lienzo& l, int, int) {
    Bola(l, 8, 8, 6, 6, r);
    Triangulo(l, 6, 3, 8, 0, 10, 3, r[2]);
    Triangulo(l, 6, 13, 8, 16, 10, 13, r[2]);
    Mancha(l, 9, 9, 1.5, 1.5, r[0]);
  });
}

Hoja Vaina() {
  return HacerHoja("Bas4_10A", 24, 24, 2, 1, [](Lienzo& l, int c, int) {
    const double abre = c * 3;
    for (int k = 0; k < 5; ++k) {
      const double a = kPi / 2 + k * kPi / 4;
      Triangulo(l, 12 + std::cos(a) * 6, 12 + std::sin(a) * 6, 12 + std::cos(a) * 11,
                12 + std::sin(a) * 11, 12 + std::cos(a + 0.3) * 6, 12 + std::sin(a + 0.3) * 6,
                kMusgo[2]);
    }
    Bola(l, 13, 12, 8, 8, kSangre);
    Triangulo(l, 3, 12 - abre, 3, 12 + abre, 12, 12, kTinta);
    if (c == 1) Mancha(l, 9, 12, 1.5, 1.5, kBrasa[3]);
    l.Set(14, 8, kOjo);
  });
}

AjustesEnemigo Ajustes(int anim, int nhits, int disparo, int velocidad, int p1 = -1, int p2 = -1) {
  AjustesEnemigo a;
  a.AnimSpeed = anim;
  a.NHits = nhits;
  a.Disparo = disparo;
  a.Velocidad = velocidad;
  a.Param1 = p1;
  a.Param2 = p2;
  return a;
}

Seccion& Base(Catalogo& cat, int numero, const Hoja& hoja, const AjustesEnemigo& ajustes, int x1,
              int y1, int x2, int y2, int xDisparo, int yDisparo, bool dispara) {
  Seccion& s = cat.NuevaSeccion(NombreClase("Base_", numero));
  ClavesComunes(s, hoja, ajustes);
  s.Colision(x1, y1, x2, y2);
  s.Entero("XDisparo", xDisparo);
  s.Entero("YDisparo", yDisparo);
  s.Entero("NormalShoot", dispara ? 1 : 0);
  return s;
}

void Parte(Seccion& s, int k, const Hoja& hoja) {
  const std::string p = "Bas" + std::to_string(k);
  s.Entero(p + "Enabled", 1);
  s.Marco(hoja, p);
}

}  // namespace

void Artefactos(Catalogo& cat) {
  const Hoja& puerta = cat.Agregar(Puerta());
  Base(cat, 1, puerta, Ajustes(24, -1, 0, 0), 0, 0, 32, 64, 16, 32, false);
  cat.Agregar(Recolorear(puerta, "Base_01B", 180, 0.6));  // an iron-grey gate

  const Hoja& losa = cat.Agregar(Losa());
  Base(cat, 2, losa, Ajustes(33, -1, 0, 16, 20, 0), 0, 2, 64, 14, 32, 2, false);
  cat.Agregar(Recolorear(losa, "Base_02B", 170, 1.0));

  const Hoja& farol = cat.Agregar(Farol());
  const Hoja& brillo = cat.Agregar(Resplandor());
  Parte(Base(cat, 3, farol, Ajustes(66, 1, 0, 0), 2, 5, 14, 31, 8, 20, false), 2, brillo);
  cat.Agregar(Recolorear(farol, "Base_03B", 170, 1.0));
  cat.Agregar(Recolorear(brillo, "Bas2_03B", 170, 1.0));  // a cold witch-light

  const Hoja& repisa = cat.Agregar(Desmoronable());
  Base(cat, 4, repisa, Ajustes(33, -1, 0, 0, 8), 0, 2, 48, 14, 24, 2, false);

  Base(cat, 5, cat.Agregar(Cinta()), Ajustes(82, -1, 0, 16), 0, 1, 64, 15, 32, 1, false);
  Base(cat, 6, cat.Agregar(Corriente()), Ajustes(49, -1, 0, -24), 0, 0, 32, 124, 16, 0, false);
  Base(cat, 7, cat.Agregar(Rueda()), Ajustes(1, -1, 0, 16), 0, 0, 96, 96, 48, 48, false);
  Base(cat, 8, cat.Agregar(Balsa()), Ajustes(33, -1, 0, 0, 5), 0, 3, 48, 14, 24, 3, false);

  const Hoja& esqueleto = cat.Agregar(Esqueleto());
  const Hoja& torbellino = cat.Agregar(Torbellino());
  Parte(Base(cat, 9, esqueleto, Ajustes(49, 3, 40, 64, 20), 4, 2, 20, 40, 3, 2, true), 2,
        torbellino);
  cat.Agregar(Recolorear(esqueleto, "Base_09B", 60, 1.4, 0.9));  // a grave-moss skeleton

  // The arm: B and D hang on the left wall, reaching right; C is the ember-thorn kind.
  const Hoja& idolo = cat.Agregar(Idolo());
  const Hoja& nudo2 = cat.Agregar(Nudo("Bas2_10A", kMadera));
  const Hoja& nudo3 = cat.Agregar(Nudo("Bas3_10A", kMusgo));
  const Hoja& vaina = cat.Agregar(Vaina());
  Seccion& brazo = Base(cat, 10, idolo, Ajustes(16, 8, 30, 16, 6), 0, 0, 32, 32, 12, 12, true);
  Parte(brazo, 2, nudo2);
  Parte(brazo, 3, nudo3);
  Parte(brazo, 4, vaina);
  cat.Agregar(Reflejar(idolo, "Base_10B"));
  const Hoja& idoloC = cat.Agregar(Recolorear(idolo, "Base_10C", 150, 1.1));
  cat.Agregar(Reflejar(idoloC, "Base_10D"));
  cat.Agregar(Recolorear(vaina, "Bas4_10C", -60, 1.0));
  cat.Agregar(Recolorear(vaina, "Bas4_10D", -60, 1.0));
}

}  // namespace vm::contenido::enemigos
