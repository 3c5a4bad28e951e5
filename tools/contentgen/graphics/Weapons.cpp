// Arma1..3: the three whips of the weapon levels, 7 x 2 frames of 116 x 64 (row 1 facing right,
// row 2 its mirror). Each frame holds the whip where the hand is in the matching swing frame of
// the player sheets: wound up behind, over the head, lashed out straight, pulled back. Level 1
// is a leather whip, level 2 a longer steel chain, level 3 a chain with a burning spiked head.
#include <cmath>

#include "graphics/CharacterGeometry.h"
#include "graphics/FigureCanvas.h"
#include "graphics/GamePalette.h"
#include "graphics/GraphicsParts.h"

namespace vm::contenido {

namespace {

using namespace paleta;

constexpr float kGrado = 3.14159265f / 180;

struct Latigo {
  float Largo;
  bool Cadena;
  bool Lucero;  // spiked burning head
  Colores Tonos;
};

// The shape of the lash in each swing frame: first direction (degrees, y down, 0 forward),
// bend per pixel and how much of the length shows.
struct Tramo {
  float Angulo, Curva, Parte;
};
constexpr Tramo kTramos[7] = {
    {160, 1.6f, 0.45f},  // hanging behind
    {135, 2.6f, 0.6f},   // trailing under the rising hand
    {210, 1.5f, 0.65f},  // flung up behind
    {255, 2.6f, 0.8f},   // arcing over the head
    {-4, 0.18f, 1.0f},   // lashing out
    {0, 0.06f, 1.0f},    // full reach, cracking
    {8, 0.5f, 0.7f},     // sagging back
};

Latigo Nivel(int n) {
  Latigo l;
  Colores& c = l.Tonos;
  c.Base[kTunica] = n == 1 ? kCuero1 : n == 2 ? kAcero1 : kOro1;    // lash or links
  c.Base[kPantalon] = n == 1 ? kCuero0 : n == 2 ? kAcero0 : kOro0;  // alternate links
  c.Base[kBota] = kCuero0;                                          // grip
  c.Base[kAdorno] = n == 3 ? kCarmesi1 : kOro1;                     // pommel
  c.Base[kMetal] = kAcero2;
  c.Destello = n == 3 ? kOro2 : kBlanco;
  l.Largo = n == 1 ? 46.0f : n == 2 ? 54.0f : 55.0f;
  l.Cadena = n >= 2;
  l.Lucero = n == 3;
  return l;
}

void Chispa(FigureCanvas& f, PuntoF p, int brazos) {
  const int x = static_cast<int>(std::lround(p.X)), y = static_cast<int>(std::lround(p.Y));
  f.Pon(x, y, kDestello);
  for (int k = 1; k <= brazos; ++k) {
    f.Pon(x + k, y, kDestello);
    f.Pon(x - k, y, kDestello);
    f.Pon(x, y + k, kDestello);
    f.Pon(x, y - k, kDestello);
  }
  f.Pon(x + 1, y + 1, kDestello);
  f.Pon(x - 1, y - 1, kDestello);
  f.Pon(x + 1, y - 1, kDestello);
  f.Pon(x - 1, y + 1, kDestello);
}

Lienzo Cuadro(const Latigo& l, int j) {
  FigureCanvas f(figura::kArmaAncho, figura::kArmaAlto);
  const auto& mano = figura::kManoAtaque[static_cast<std::size_t>(j)];
  const PuntoF agarre{mano.X - figura::kArmaXDer, mano.Y - figura::kArmaYPie};
  const Tramo& t = kTramos[j];
  const float paso = 1.0f;
  const int pasos = static_cast<int>(l.Largo * t.Parte / paso);
  std::vector<PuntoF> puntos{agarre};
  float angulo = t.Angulo * kGrado;
  for (int i = 0; i < pasos; ++i) {
    puntos.push_back(puntos.back() + PuntoF{std::cos(angulo) * paso, std::sin(angulo) * paso});
    angulo += t.Curva * kGrado;
  }
  // The grip sits in the fist; the lash thins towards the tip.
  const PuntoF dir0{std::cos(t.Angulo * kGrado), std::sin(t.Angulo * kGrado)};
  for (std::size_t i = 1; i < puntos.size(); ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(puntos.size());
    if (l.Cadena) {
      const bool claro = (i / 3) % 2 == 0;
      f.Capsula(puntos[i - 1], puntos[i], 1.15f - 0.25f * u, 1.15f - 0.25f * u,
                claro ? kTunica : kPantalon);
    } else {
      f.Capsula(puntos[i - 1], puntos[i], 1.1f - 0.55f * u, 1.1f - 0.55f * u, kTunica);
    }
  }
  f.Capsula(agarre - dir0 * 2.5f, agarre + dir0 * 3.5f, 1.4f, 1.4f, kBota);
  f.Disco(agarre - dir0 * 3.0f, 1.3f, kAdorno);
  const PuntoF punta = puntos.back();
  if (l.Lucero) {
    f.Disco(punta, 2.8f, kPantalon);
    for (int k = 0; k < 8; ++k) {
      const float a = 45.0f * k * kGrado + (j % 2) * 22.5f * kGrado;
      f.Capsula(punta, punta + PuntoF{std::cos(a) * 4.2f, std::sin(a) * 4.2f}, 0.7f, 0.4f, kMetal);
    }
    f.Disco(punta, 1.6f, kAdorno);
    if (j >= 3 && j <= 5) {
      // The head burns while it flies: a trail of embers behind it.
      for (int k = 1; k <= 3; ++k) {
        const std::size_t i = puntos.size() - 1 - static_cast<std::size_t>(k) * 5;
        if (i < puntos.size())
          f.Pon(static_cast<int>(puntos[i].X), static_cast<int>(puntos[i].Y) - 2, kDestello);
      }
    }
  }
  if (j == 5) Chispa(f, punta + PuntoF{l.Lucero ? 5.0f : 2.0f, 0}, l.Lucero ? 3 : 2);
  if (j == 4) Chispa(f, punta + PuntoF{1.0f, 0}, 1);
  Lienzo r = f.Pintar(l.Tonos, kTinta);
  return r;
}

}  // namespace

void AnyadirArmas(ImageList& lista) {
  for (int n = 1; n <= 3; ++n) {
    const Latigo l = Nivel(n);
    std::vector<Lienzo> cuadros;
    for (int j = 0; j < 7; ++j) cuadros.push_back(Cuadro(l, j));
    for (int j = 0; j < 7; ++j) cuadros.push_back(cuadros[static_cast<std::size_t>(j)].Espejo());
    AnyadirImagen(lista, "Arma" + std::to_string(n), Tira(cuadros, 7), figura::kArmaAncho,
                  figura::kArmaAlto);
  }
}

}  // namespace vm::contenido
