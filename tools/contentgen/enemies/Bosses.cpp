// The four bosses of the moor with their body parts and their cores (weak points drawn as their
// own sprites over the body, broken outer ones first, then the inner one that opens).
#include <cmath>

#include "enemies/EnemyCatalog.h"

namespace vm::contenido::enemigos {
namespace {

using namespace tono;
constexpr double kPi = 3.14159265358979323846;

// ---- Boss_01, the brood mother: a bloated marsh beetle with egg sacs on her back and a heart
// under her shell. Her abdomen stays centred so that the cores sit right in both directions.

void PataMadre(Lienzo& l, double ax, double ay, double pie, double alza, const Rampa& r) {
  const double rodillaX = ax - 7 + pie * 0.5, rodillaY = ay - 4 - alza;
  Trazo(l, ax, ay, rodillaX, rodillaY, 5, r);
  Trazo(l, rodillaX, rodillaY, ax - 10 + pie, 69 - alza * 0.6, 4, r);
}

Hoja MadreCuerpo() {
  return HacerHojaConEspejo("Boss_01A", 96, 72, 4, 1, [](Lienzo& l, int c, int) {
    const Rampa lejano{{kTinta, kCiruela[0], kCiruela[1], kCiruela[2]}};
    for (int k = 0; k < 3; ++k) {
      const double fase = c * kPi / 2 + k * kPi + kPi / 2;
      PataMadre(l, 36 + k * 18, 54, std::sin(fase) * 5, std::max(0.0, std::cos(fase)) * 3, lejano);
    }
    Bola(l, 52, 34, 34, 24, kMusgo);
    for (int k = 0; k < 4; ++k) {
      const double x = 36 + k * 11;
      for (int y = 14; y < 56; ++y) {
        const double dx = std::sin((y - 14) / 42.0 * kPi) * 3;
        if (l.Get(static_cast<int>(x + dx), y) != kClave)
          l.Set(static_cast<int>(x + dx), y, kMusgo[0]);
      }
    }
    // Sockets of the cores, placed symmetrically so that the mirrored row keeps them under
    // the core sprites.
    Mancha(l, 34, 16, 9, 5, kMusgo[0]);
    Mancha(l, 62, 16, 9, 5, kMusgo[0]);
    Mancha(l, 48, 36, 13, 13, kCiruela[0]);
    Mancha(l, 48, 36, 11, 11, kTinta);
    const double bote = (c % 2) * 1.0;
    Bola(l, 15, 44 + bote, 13, 11, kCiruela);
    Mancha(l, 12, 40 + bote, 6, 3, kCiruela[0]);
    for (const auto& [x, y] : {std::pair{7, 40}, {10, 38}, {13, 40}, {9, 43}})
      l.Set(x, y + static_cast<int>(bote), kOjo);
    const double mandibula = (c % 2 == 0) ? 2 : -1;
    Trazo(l, 8, 50 + bote, 2, 55 + bote + mandibula, 3, kHueso);
    Trazo(l, 14, 52 + bote, 9, 58 + bote - mandibula, 3, kHueso);
    for (int k = 0; k < 3; ++k) {
      const double fase = c * kPi / 2 + k * kPi;
      PataMadre(l, 30 + k * 18, 57, std::sin(fase) * 5, std::max(0.0, std::cos(fase)) * 3,
                kCiruela);
    }
  });
}

// Core 1, her heart: the shell plates part over four frames, then the heart takes its wounds.
Hoja MadreCorazon(const std::string& nombre) {
  return HacerHoja(nombre, 24, 24, 8, 1, [](Lienzo& l, int c, int) {
    if (c >= 1) {  // frame 0 is all shell
      if (c < 7) {
        Bola(l, 12, 12, 8 - (c >= 6 ? 1 : 0), 8, c >= 6 ? kSangre : kBrasa);
        Bola(l, 12, 12, 4.5, 4.5, kSangre);
        Mancha(l, 10, 10, 1.5, 1.5, kBrasa[3]);
      } else {
        Bola(l, 12, 13, 7, 6, kBarro);
        Hilo(l, 7, 10, 17, 16, kTinta);
        Hilo(l, 8, 16, 16, 9, kTinta);
      }
      if (c == 5 || c == 6) {
        Hilo(l, 6, 8, 11, 13, kTinta);
        Hilo(l, 11, 13, 9, 18, kTinta);
        if (c == 6) Hilo(l, 17, 7, 13, 14, kTinta);
      }
    }
    if (c < 4) {
      // Four plates drawn back from the centre as the shell opens.
      const double abre = c * 2.6;
      for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2 + kPi / 4, dx = std::cos(a), dy = std::sin(a);
        Triangulo(l, 12 + dx * (10 + abre * 0.3), 12 + dy * (10 + abre * 0.3),
                  12 + dx * abre + dy * 8, 12 + dy * abre - dx * 8, 12 + dx * abre - dy * 8,
                  12 + dy * abre + dx * 8, kCiruela[1 + (k == 0)]);
      }
    }
  });
}

// Cores 2 and 3, her egg sacs: whole, cracking, leaking, burst.
Hoja MadreSaco(const std::string& nombre) {
  return HacerHoja(nombre, 20, 20, 4, 1, [](Lienzo& l, int c, int) {
    if (c == 3) {
      Triangulo(l, 3, 18, 7, 9, 10, 18, kHueso[1]);
      Triangulo(l, 9, 18, 13, 8, 17, 18, kHueso[1]);
      Mancha(l, 10, 18, 7, 1.5, kMusgo[2]);
      return;
    }
    Bola(l, 10, 11, 7.5, 7.5, kHueso);
    Mancha(l, 8, 12, 2, 2, kMusgo[1]);
    Mancha(l, 12, 9, 2, 2, kMusgo[1]);
    Mancha(l, 12, 14, 1.5, 1.5, kMusgo[1]);
    if (c >= 1) Hilo(l, 6, 6, 10, 12, kBarro[0]), Hilo(l, 10, 12, 8, 16, kBarro[0]);
    if (c >= 2) Hilo(l, 14, 5, 12, 11, kBarro[0]), Mancha(l, 11, 18, 3, 1, kMusgo[3]);
  });
}

// ---- Boss_02, the mire wyrm: a horned head that faces left before the game turns it, body
// rings and a finned tail that trail along its path.

Hoja WyrmCabeza() {
  return HacerHoja("Boss_02A", 48, 48, 4, 1, [](Lienzo& l, int c, int) {
    static const double kMandibula[4] = {0, 0.18, 0.34, 0.18};
    const double m = kMandibula[c];
    Trazo(l, 33, 15, 44, 5, 4, kHueso);
    Trazo(l, 37, 19, 46, 14, 3, kHueso);
    for (int k = 0; k < 3; ++k)
      Triangulo(l, 36 + k * 3, 28, 44 + k * 1.5, 30 + k * 4, 37 + k * 3, 34, kSangre[1]);
    const double jx = 8, jy = 30 + m * 28;
    Triangulo(l, 26, 26, jx, 25, jx + 2, jy, kSangre[0]);
    Trazo(l, 26, 32, jx + 2, jy, 6, kCiruela);
    Bola(l, 29, 24, 14, 11, kCiruela);
    Bola(l, 14, 22, 10, 6, kCiruela);
    for (int k = 0; k < 3; ++k) {
      Triangulo(l, 9 + k * 5, 26, 11 + k * 5, 26, 10 + k * 5, 29 + m * 6, kHueso[3]);
      Triangulo(l, 9 + k * 5, jy - 1, 11 + k * 5, jy - 1, 10 + k * 5, jy - 4 - m * 4, kHueso[3]);
    }
    Mancha(l, 22, 18, 3, 2.5, kBrasa[3]);
    l.Set(21, 18, kTinta);
    l.Set(22, 18, kTinta);
    Hilo(l, 18, 15, 26, 16, kCiruela[0]);
    l.Set(5, 20, kTinta);
    Mancha(l, 33, 29, 6, 2, kHueso[1]);
  });
}

Hoja WyrmAnillo(const std::string& nombre) {
  return HacerHoja(nombre, 32, 32, 2, 1, [](Lienzo& l, int c, int) {
    for (int k = 0; k < 3; ++k) {
      const double x = 10 + k * 6 + c * 1.5;
      Triangulo(l, x - 3, 9, x, 1 + (k + c) % 2, x + 3, 9, kSangre[1]);
    }
    Bola(l, 16, 16, 12, 11, kCiruela);
    Mancha(l, 16, 22, 9, 3.5, kHueso[1]);
    for (int k = 0; k < 4; ++k) Hilo(l, 10 + k * 4, 19, 10 + k * 4, 25, kHueso[0]);
  });
}

Hoja WyrmCola(const std::string& nombre) {
  return HacerHoja(nombre, 32, 32, 2, 1, [](Lienzo& l, int c, int) {
    const double onda = c == 0 ? -3 : 3;
    Triangulo(l, 18, 16, 31, 6 + onda, 30, 26 + onda, kSangre[1]);
    Hilo(l, 18, 16, 31, 6 + onda, kSangre[2]);
    Hilo(l, 18, 16, 30, 26 + onda, kSangre[2]);
    for (int k = 0; k < 4; ++k)
      Bola(l, 6 + k * 4.5, 16 + onda * k / 8, 8 - k * 1.6, 7 - k * 1.4, kCiruela);
    Mancha(l, 8, 20, 5, 2, kHueso[1]);
  });
}

// ---- Boss_03, the gloom owl: hovers on six wing beats (frames 0-5), raises its wings (6),
// shrieks a dart (7) and dives (8, 9). The body and its chest gem never move.

void AlaBuho(Lienzo& l, double lado, double puntaX, double puntaY, double codo) {
  const double hx = 48 + lado * 9, hy = 36;
  const double cx = hx + lado * 14, cy = hy - codo;
  for (int k = 0; k < 5; ++k) {
    const double t = k / 4.0;
    const double px = cx + (puntaX - cx) * t, py = cy + (puntaY - cy) * t;
    Trazo(l, px, py, px - lado * 2 + (puntaY > hy ? 0 : lado * 2), py + 16 - k * 1.5, 4,
          k < 3 ? kCiruela : kHueso);
  }
  Triangulo(l, hx, hy, cx, cy, hx, hy + 14, kCiruela[1]);
  Triangulo(l, hx, hy + 14, cx, cy, puntaX, puntaY, kCiruela[1]);
  Trazo(l, hx, hy, cx, cy, 4, kCiruela);
  Trazo(l, cx, cy, puntaX, puntaY, 3, kCiruela);
}

Hoja Buho() {
  return HacerHoja("Boss_03A", 96, 80, 10, 1, [](Lienzo& l, int c, int) {
    static const double kPuntaY[6] = {6, 16, 30, 44, 30, 16};
    static const double kCodo[6] = {16, 10, 2, -6, 2, 10};
    double puntaX = 44, puntaY = 20, codo = 6;
    if (c < 6) puntaY = kPuntaY[c], codo = kCodo[c];
    if (c == 6) puntaX = 36, puntaY = 2, codo = 20;
    if (c == 7) puntaX = 42, puntaY = 48, codo = 0;
    if (c >= 8) puntaX = 20 + (c - 8) * 3, puntaY = 58, codo = -4;
    for (int lado = -1; lado <= 1; lado += 2) AlaBuho(l, lado, 48 + lado * puntaX, puntaY, codo);
    for (int lado = -1; lado <= 1; lado += 2) {
      Trazo(l, 48 + lado * 5, 58, 48 + lado * 6, 66, 3, kHueso);
      for (int k = -1; k <= 1; ++k) Hilo(l, 48 + lado * 6, 66, 48 + lado * 6 + k * 3, 69, kTinta);
    }
    Bola(l, 48, 46, 14, 15, kCiruela);
    for (int y = 36; y < 58; y += 4) {
      for (int x = 40 + (y / 4) % 2 * 2; x < 58; x += 4) l.Set(x, y, kCiruela[0]);
    }
    Mancha(l, 48, 48, 9.5, 9.5, kTinta);
    Triangulo(l, 38, 20, 40, 10, 44, 19, kCiruela[2]);
    Triangulo(l, 52, 19, 56, 10, 58, 20, kCiruela[2]);
    Bola(l, 48, 27, 12, 10, kCiruela);
    Bola(l, 43, 27, 5.5, 5, kHueso);
    Bola(l, 53, 27, 5.5, 5, kHueso);
    const Pixel ojo = c == 7 ? kBrasa[3] : kOjo;
    Mancha(l, 43, 27, 2.5, 2.5, ojo);
    Mancha(l, 53, 27, 2.5, 2.5, ojo);
    l.Set(42, 27, kTinta);
    l.Set(52, 27, kTinta);
    Triangulo(l, 45, 31, 51, 31, 48, 36 + (c == 7 ? 2 : 0), kBrasa[2]);
    if (c == 7) {
      Hilo(l, 46, 34, 50, 34, kTinta);
      for (int k = 0; k < 3; ++k)
        Hilo(l, 36 - k * 3, 30 + k * 3, 32 - k * 3, 28 + k * 4, kBrasa[3]);
    }
  });
}

// Core 1 of the owl, its chest gem: a feathered lid opens, then the gem cracks and shatters.
Hoja BuhoGema(const std::string& nombre) {
  return HacerHoja(nombre, 16, 16, 8, 1, [](Lienzo& l, int c, int) {
    if (c < 7) {
      Bola(l, 8, 8, 6, 6, kEspectro);
      Mancha(l, 6, 6, 1.5, 1.5, kEspectro[3]);
      if (c >= 5) Hilo(l, 4, 5, 9, 9, kTinta), Hilo(l, 9, 9, 7, 13, kTinta);
      if (c >= 6) Hilo(l, 12, 4, 9, 9, kTinta);
    } else {
      for (int k = 0; k < 5; ++k) l.Set(4 + k * 2, 9 + (k % 2) * 3, kEspectro[1 + k % 3]);
    }
    if (c < 4) {
      const double abre = c * 2.2;
      Bola(l, 8, 8 - abre - 1, 7, 4.5, kCiruela);
      Bola(l, 8, 8 + abre + 1, 7, 4.5, kCiruela);
    }
  });
}

// ---- Boss_04, the toad king: seen from the front, crowned with bone. Frames 0-3 waddle, 4
// opens the mouth to spray, 5 is the leap.

Hoja ReySapo() {
  return HacerHoja("Boss_04A", 96, 80, 6, 1, [](Lienzo& l, int c, int) {
    const double ladeo = c < 4 ? std::sin(c * kPi / 2) * 3 : 0;
    const bool salto = c == 5, boca = c == 4;
    const double alto = salto ? -6 : 0;
    for (int lado = -1; lado <= 1; lado += 2) {
      const double alza = (c < 4 && (c == 1) == (lado < 0)) ? 4 : 0;
      if (salto) {
        Bola(l, 48 + lado * 30, 62, 12, 9, kMusgo);
      } else {
        Bola(l, 48 + lado * 32 + ladeo, 68 - alza, 12, 9, kMusgo);
        Trazo(l, 48 + lado * 36 + ladeo, 72 - alza, 48 + lado * 44 + ladeo, 76 - alza, 4, kMusgo);
      }
    }
    Bola(l, 48 + ladeo, 50 + alto, 36, 26, kMusgo);
    Bola(l, 48 + ladeo, 58 + alto, 24, 16, kHueso);
    for (int k = 0; k < 6; ++k)
      Mancha(l, 26 + k * 9 + ladeo, 34 + (k % 2) * 6 + alto, 2.5, 2, kMusgo[0]);
    for (int lado = -1; lado <= 1; lado += 2) {
      const double ex = 48 + lado * 18 + ladeo, ey = 26 + alto;
      Bola(l, ex, ey, 9, 8, kMusgo);
      Mancha(l, ex, ey, 5, 4.5, kOjo);
      Trazo(l, ex, ey - 3, ex, ey + 3, 1.5, Rampa{{kTinta, kTinta, kTinta, kTinta}});
      const double brazoX = 48 + lado * (salto ? 44 : 26) + ladeo, brazoY = salto ? 50 : 76;
      Trazo(l, 48 + lado * 22 + ladeo, 58 + alto, brazoX, brazoY, 6, kMusgo);
      for (int k = -1; k <= 1; ++k)
        Hilo(l, brazoX, brazoY, brazoX + k * 3 + lado * 2, brazoY + 2, kMusgo[0]);
    }
    for (int k = 0; k < 3; ++k) {
      const double x = 40 + k * 8 + ladeo;
      Triangulo(l, x - 3, 22 + alto, x, 10 + alto - (k == 1 ? 4 : 0), x + 3, 22 + alto, kHueso[2]);
    }
    Bola(l, 48 + ladeo, 22 + alto, 11, 3, kHueso);
    if (boca) {
      Bola(l, 48, 44, 20, 9, Rampa{{kTinta, kSangre[0], kSangre[0], kSangre[1]}});
      Mancha(l, 48, 49, 9, 3, kSangre[2]);
    } else {
      for (int x = -20; x <= 20; ++x) {
        l.Set(static_cast<int>(48 + x + ladeo), static_cast<int>(42 + alto + x * x / 80.0), kTinta);
      }
    }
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

void Disparo(Seccion& s, bool activo, int x, int y) {
  s.Entero("NormalShoot", activo ? 1 : 0);
  s.Entero("NormalShootX", x);
  s.Entero("NormalShootY", y);
}

void Nucleo(Seccion& s, int i, int x, int y, const Hoja& hoja) {
  const std::string k = std::to_string(i);
  s.Entero("Core" + k, 1);
  s.Entero("XCore" + k, x);
  s.Entero("YCore" + k, y);
  s.Texto("GfxCore" + k, hoja.Nombre + ".bmp");  // outer cores need a picture name to be present
  s.Marco(hoja, "", k);
}

void Parte(Seccion& s, int k, const Hoja& hoja) {
  const std::string p = "Bos" + std::to_string(k);
  s.Entero(p + "Enabled", 1);
  s.Marco(hoja, p);
}

}  // namespace

void Jefes(Catalogo& cat) {
  // The brood mother: her two egg sacs must burst before the heart opens.
  {
    const Hoja& cuerpo = cat.Agregar(MadreCuerpo());
    const Hoja& corazon = cat.Agregar(MadreCorazon("BosCo01A1"));
    const Hoja& saco = cat.Agregar(MadreSaco("BosCo01A2"));
    const Hoja& saco3 = cat.Agregar(MadreSaco("BosCo01A3"));
    Seccion& s = cat.NuevaSeccion("Boss_01");
    ClavesComunes(s, cuerpo, Ajustes(49, 4, 30, 16, 24));
    Disparo(s, false, 48, 54);
    s.Colision(4, 10, 92, 70);
    Nucleo(s, 1, 36, 24, corazon);
    Nucleo(s, 2, 24, 2, saco);
    Nucleo(s, 3, 52, 2, saco3);
    // Other broods, each with all its cores: a variant's missing core would fall back to the
    // heart's picture, whose frames the egg sacs cannot use.
    struct Tinte {
      char letra;
      int grados;
      double saturacion, brillo;
    };
    for (const Tinte& t :
         {Tinte{'B', -100, 1.1, 1.0}, Tinte{'C', 140, 1.0, 1.0}, Tinte{'D', 180, 0.5, 0.8}}) {
      for (const Hoja* h : {&cuerpo, &corazon, &saco}) {
        std::string nombre = h->Nombre;
        nombre[nombre.find("01A") + 2] = t.letra;
        cat.Agregar(Recolorear(*h, nombre, t.grados, t.saturacion, t.brillo));
      }
      cat.Agregar(Recolorear(saco, std::string("BosCo01") + t.letra + "3", t.grados, t.saturacion,
                             t.brillo));
    }
  }
  // The mire wyrm: head, body rings, tail.
  {
    const Hoja& cabeza = cat.Agregar(WyrmCabeza());
    const Hoja& anillo = cat.Agregar(WyrmAnillo("Bos2_02A"));
    const Hoja& cola = cat.Agregar(WyrmCola("Bos3_02A"));
    Seccion& s = cat.NuevaSeccion("Boss_02");
    ClavesComunes(s, cabeza, Ajustes(49, 60, 30, 36, 4, 7));
    Disparo(s, true, 4, 24);
    s.Colision(4, 6, 44, 42);
    Parte(s, 2, anillo);
    Parte(s, 3, cola);
    cat.Agregar(Recolorear(cabeza, "Boss_02B", 150, 1.0));
    cat.Agregar(Recolorear(anillo, "Bos2_02B", 150, 1.0));
    cat.Agregar(Recolorear(cola, "Bos3_02B", 150, 1.0));
  }
  // The gloom owl: one gem that opens as soon as it appears.
  {
    const Hoja& buho = cat.Agregar(Buho());
    const Hoja& gema = cat.Agregar(BuhoGema("BosCo03A1"));
    Seccion& s = cat.NuevaSeccion("Boss_03");
    ClavesComunes(s, buho, Ajustes(82, 5, 40, 32));
    Disparo(s, true, 30, 34);
    s.Colision(20, 14, 76, 72);
    Nucleo(s, 1, 40, 40, gema);
    cat.Agregar(Recolorear(buho, "Boss_03B", -150, 0.8, 1.1));
    cat.Agregar(Recolorear(gema, "BosCo03B1", 150, 1.0));
  }
  // The toad king.
  {
    const Hoja& rey = cat.Agregar(ReySapo());
    Seccion& s = cat.NuevaSeccion("Boss_04");
    ClavesComunes(s, rey, Ajustes(49, 60, 50, 24, 30));
    Disparo(s, true, 42, 38);
    s.Colision(10, 14, 86, 78);
    cat.Agregar(Recolorear(rey, "Boss_04B", 130, 1.1));
  }
}

}  // namespace vm::contenido::enemigos
