// Jugador1..8: the eight player sheets, 8 x 12 frames of 48 x 48. Frames 0..47 face right and
// are drawn from the poses; 48..92 are their mirror images; 93..95 are the floating pose, the
// same way round as drawn because the game never mirrors it.
#include <cmath>

#include "graphics/CharacterGeometry.h"
#include "graphics/CharacterLooks.h"
#include "graphics/CharacterPoses.h"
#include "graphics/GamePalette.h"
#include "graphics/GraphicsParts.h"

namespace vm::contenido {

namespace {

// Bone lengths in pixels, so a leg reaches at most 19.8 from hip to ankle and an arm 12.5 from
// shoulder to hand.
constexpr float kMuslo = 10.0f, kEspinilla = 9.8f;
constexpr float kBrazoSup = 6.5f, kAntebrazo = 6.0f;

// A zero-length vector gives (0, 1), straight down in the y-down canvas, so a figure whose neck
// and hip coincide still gets a usable frame of reference.
PuntoF Normal(PuntoF p) {
  const float l = std::sqrt(p.X * p.X + p.Y * p.Y);
  return l > 0 ? PuntoF{p.X / l, p.Y / l} : PuntoF{0, 1};
}

// The middle joint of a two-bone limb from `raiz` to `punta`, bent towards `hacia`.
PuntoF Articulacion(PuntoF raiz, PuntoF punta, float l1, float l2, PuntoF hacia) {
  // The joint is where a circle of radius l1 round the root meets one of radius l2 round the tip.
  // A tip beyond reach is pulled back to just under l1 + l2, so the joint lands almost on the
  // straight line and the square root stays real. A tip at the root returns one upper-bone length
  // along `hacia` instead of dividing by zero.
  PuntoF d = punta - raiz;
  float dist = std::sqrt(d.X * d.X + d.Y * d.Y);
  const float maximo = l1 + l2 - 0.01f;
  if (dist > maximo) dist = maximo;
  const PuntoF u = Normal(d);
  if (dist < 0.01f) return raiz + hacia * l1;
  // `a` is how far along the root-to-tip line the joint's foot lies, and `h` is the sideways
  // offset. For example, l1 10, l2 9.8 and dist 15 give a about 7.63 and h about 6.46.
  const float a = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist);
  const float h = std::sqrt(std::fmax(0.0f, l1 * l1 - a * a));
  const PuntoF base = raiz + u * a, perp{-u.Y, u.X};
  const PuntoF uno = base + perp * h, otro = base - perp * h;
  const auto hacia2 = [&](PuntoF p) { return (p.X - base.X) * hacia.X + (p.Y - base.Y) * hacia.Y; };
  // Of the two mirror solutions, the one further along the `hacia` direction wins.
  return hacia2(uno) >= hacia2(otro) ? uno : otro;
}

void Pierna(FigureCanvas& f, PuntoF cadera, PuntoF pie, float angulo, PuntoF haciaRodilla,
            bool lejos) {
  const PuntoF rodilla = Articulacion(cadera, pie, kMuslo, kEspinilla, haciaRodilla);
  f.Capsula(cadera, rodilla, 2.0f, 1.7f, kPantalon, lejos);
  f.Capsula(rodilla, pie, 1.7f, 1.5f, kPantalon, lejos);
  // The boot covers the lower 55% of the shin, then a foot of 2.6 px points along `angulo` from
  // the ankle.
  f.Capsula(rodilla + (pie - rodilla) * 0.45f, pie, 1.75f, 1.75f, kBota, lejos);
  const PuntoF punta =
      pie + PuntoF{2.6f * std::cos(angulo), 2.6f * std::sin(angulo)} + PuntoF{0, 0.6f};
  f.Capsula(pie + PuntoF{-0.4f, 0.5f}, punta, 1.5f, 1.4f, kBota, lejos);
}

void Brazo(FigureCanvas& f, const Aspecto& a, PuntoF hombro, PuntoF mano, PuntoF haciaCodo,
           bool lejos) {
  const PuntoF codo = Articulacion(hombro, mano, kBrazoSup, kAntebrazo, haciaCodo);
  // The contour is stamped only where the figure already has pixels, before the sleeve covers the
  // middle. This leaves a dark rim where the near arm lies over the body and nothing extra against
  // empty space.
  if (!lejos) {
    // The near arm keeps a dark edge where it crosses the body.
    FigureCanvas borde(f.Ancho(), f.Alto());
    borde.Capsula(hombro, codo, a.Brazo + 1, a.Brazo + 1, kContorno);
    borde.Capsula(codo, mano, a.Brazo + 0.9f, a.Brazo + 0.9f, kContorno);
    borde.Disco(mano, 2.3f, kContorno);
    for (int y = 0; y < f.Alto(); ++y) {
      for (int x = 0; x < f.Ancho(); ++x) {
        if (borde.En(x, y) != kVacio && f.En(x, y) != kVacio) f.Pon(x, y, kContorno);
      }
    }
  }
  f.Capsula(hombro, codo, a.Brazo, a.Brazo * 0.95f, a.Manga, lejos);
  f.Capsula(codo, mano, a.Brazo * 0.95f, a.Brazo * 0.85f, a.Antebrazo, lejos);
  f.Disco(mano, 1.35f, kGuante, lejos);
}

Lienzo DibujarFigura(const Aspecto& a, const Esqueleto& e) {
  FigureCanvas f(figura::kAncho, figura::kAlto);
  // `abajo` runs from neck to hip and `delante` is it turned a quarter: an upright body gives
  // abajo (0, 1) and delante (1, 0), facing right.
  const PuntoF abajo = Normal(e.Cadera - e.Cuello);
  const PuntoF delante{abajo.Y, -abajo.X};
  const PuntoF hombro = e.Cuello + abajo * 2.2f;

  // Parts are painted back to front: cape, far arm, both legs, hips, skirt, torso, belt, neck,
  // head, near arm. Later shapes cover earlier ones.
  if (a.Capa) {
    const PuntoF fondo = e.Cuello + abajo * a.LargoCapa;
    f.Poligono({e.Cuello + delante * 0.5f + abajo * 0.6f, fondo - delante * 1.0f + e.Viento * 0.7f,
                fondo - delante * (a.Pecho + 3.0f) + e.Viento * 1.3f,
                e.Cuello - delante * (a.Pecho + 0.4f) + abajo * 1.5f},
               kCapa);
  }
  Brazo(f, a, hombro - delante * 0.6f, e.ManoF, e.CodoF, true);
  Pierna(f, e.Cadera - delante * 0.7f + abajo * 0.6f, e.PieF, e.AnguloPieF, e.Rodilla, true);
  Pierna(f, e.Cadera + delante * 0.5f + abajo * 0.6f, e.PieN, e.AnguloPieN, e.Rodilla, false);
  f.Disco(e.Cadera, a.Cintura * 0.95f, kPantalon);
  if (a.Faldon > 0) {
    const PuntoF cintura = e.Cadera - abajo * 2.2f, bajo = e.Cadera + abajo * a.Faldon;
    // The skirt flares by 14% of its length on each side, e.g. 1.4 px for a length of 10.
    const float vuelo = a.Faldon * 0.14f;
    f.Poligono({cintura + delante * a.Cintura, bajo + delante * (a.Cintura + 0.6f + vuelo),
                bajo - delante * (a.Cintura + 1.0f + vuelo) + e.Viento * (0.05f * a.Faldon),
                cintura - delante * a.Cintura},
               kTunica);
  }
  f.Capsula(e.Cadera - abajo * 1.0f, e.Cuello + abajo * 0.3f, a.Cintura, a.Pecho, kTunica);
  const PuntoF cintura = e.Cadera - abajo * 2.0f;
  f.Capsula(cintura - delante * (a.Cintura + 0.2f), cintura + delante * (a.Cintura + 0.2f), 0.75f,
            0.75f, kAdorno);
  f.Capsula(e.Cuello, e.Cuello - abajo * 1.5f, 1.3f, 1.3f, kPiel);
  f.Forma(e.Cabeza, 16.0f, e.AnguloCabeza,
          [&](float u, float v) { return FormaCabeza(a, u, v, e.Ondeo); });
  Brazo(f, a, hombro + delante * 0.5f, e.ManoN, e.CodoN, false);

  if (e.Chispas >= 0) {
    // Motes of light circling under the floating figure.
    for (int k = 0; k < 4; ++k) {
      // Four motes a quarter turn apart on a flat ellipse (11 by 2.5) under the feet, turned 0.7
      // rad per phase. The two whose index parity matches the phase get a plus shape.
      const float angulo = 1.5708f * k + 0.7f * e.Chispas;
      const int x = static_cast<int>(std::lround(23.5f + 11.0f * std::cos(angulo)));
      const int y = static_cast<int>(std::lround(43.0f + 2.5f * std::sin(angulo)));
      f.Pon(x, y, kDestello);
      if (k % 2 == e.Chispas % 2) {
        f.Pon(x - 1, y, kDestello);
        f.Pon(x + 1, y, kDestello);
        f.Pon(x, y - 1, kDestello);
        f.Pon(x, y + 1, kDestello);
      }
    }
  }
  return f.Pintar(a.Tonos, paleta::kTinta);
}

Lienzo HojaJugador(const Aspecto& a) {
  std::vector<Lienzo> cuadros;
  cuadros.reserve(figura::kColumnas * figura::kFilas);
  // After the posed frames, the first 45 are appended mirrored, then the three floating phases
  // unmirrored.
  for (int i = 0; i < figura::kIzquierda; ++i) cuadros.push_back(DibujarFigura(a, Postura(i)));
  for (int i = 0; i < 45; ++i) cuadros.push_back(cuadros[static_cast<std::size_t>(i)].Espejo());
  for (int fase = 0; fase < 3; ++fase) cuadros.push_back(DibujarFigura(a, PosturaFlotando(fase)));
  return Tira(cuadros, figura::kColumnas);
}

}  // namespace

void AnyadirJugadores(ImageList& lista) {
  const auto& personajes = Personajes();
  for (std::size_t n = 0; n < personajes.size(); ++n) {
    // Sheets are numbered from 1 in the order Personajes() returns them.
    AnyadirImagen(lista, "Jugador" + std::to_string(n + 1), HojaJugador(personajes[n]),
                  figura::kAncho, figura::kAlto);
  }
}

}  // namespace vm::contenido
