#include "audio/CharacterVoices.h"

#include <algorithm>
#include <cmath>

namespace vm::contenido {

namespace {

struct Vocal {
  double F1, F2, F3;
};

constexpr Vocal kA{730, 1090, 2440};
constexpr Vocal kE{530, 1840, 2480};
constexpr Vocal kI{300, 2200, 2900};
constexpr Vocal kO{570, 840, 2410};
constexpr Vocal kU{320, 870, 2240};

struct Grito {
  double F0Inicio, F0Fin;  // pitch glide, Hz
  double Duracion;
  Vocal Desde, Hasta;  // the vowel moves from one to the other
  double Aliento;      // breath noise mixed into the source
  double Aspereza;     // pitch jitter of a strained voice
  double Entrada;      // length of the breathy "h" before the voice
};

Muestras Cantar(const Grito& g, double tono, double formantes, std::uint64_t semilla) {
  const int n = MuestrasDe(g.Duracion);
  Muestras m(n);
  Oscilador fuente(Forma::Sierra);
  Oscilador aliento(Forma::Ruido, 0.5, semilla);
  Oscilador temblor(Forma::Ruido, 0.5, semilla + 7);
  PasoBajo suaveTemblor;
  Filtro f1, f2, f3;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    const double u = t / g.Duracion;
    const double jitter = suaveTemblor.Paso(temblor.Siguiente(400), 60) * g.Aspereza * 4;
    const double f0 = tono * g.F0Inicio * std::pow(g.F0Fin / g.F0Inicio, u) * (1 + jitter);
    // The voice comes in after the breath and fades out over the last third.
    const double voz =
        std::clamp((t - g.Entrada) / 0.02, 0.0, 1.0) * std::min(1.0, (1.0 - u) * 3.0);
    const double soplo = std::min(1.0, t / 0.008) * std::min(1.0, (1.0 - u) * 3.0) *
                         (t < g.Entrada ? 1.0 : g.Aliento);
    const float x =
        static_cast<float>(voz * fuente.Siguiente(f0) + soplo * 0.8 * aliento.Siguiente(22050));
    auto mezcla = [u](double a, double b) { return a + (b - a) * std::min(1.0, u * 2.0); };
    const double b1 = formantes * mezcla(g.Desde.F1, g.Hasta.F1);
    const double b2 = formantes * mezcla(g.Desde.F2, g.Hasta.F2);
    const double b3 = formantes * mezcla(g.Desde.F3, g.Hasta.F3);
    m[i] = f1.Paso(x, b1, b1 / 90).Banda + 0.6f * f2.Paso(x, b2, b2 / 110).Banda +
           0.3f * f3.Paso(x, b3, b3 / 150).Banda;
  }
  return m;
}

// Attack shouts: short and firm, pitch falling at the end ("ha!", "hya!", "ho!").
constexpr Grito kAtaques[3] = {
    {150, 125, 0.18, kA, kA, 0.10, 0.010, 0.030},
    {165, 135, 0.21, kI, kA, 0.08, 0.010, 0.020},
    {140, 118, 0.16, kO, kO, 0.10, 0.012, 0.035},
};
// Cries of pain: higher, strained, sliding down ("agh", "ugh", "oof").
constexpr Grito kDanyos[3] = {
    {230, 120, 0.30, kA, kO, 0.20, 0.060, 0.010},
    {200, 110, 0.27, kU, kO, 0.25, 0.050, 0.015},
    {190, 95, 0.25, kO, kU, 0.35, 0.040, 0.040},
};

double Tono(int voz) { return voz == 2 ? 1.75 : 1.0; }
double Formantes(int voz) { return voz == 2 ? 1.17 : 1.0; }

}  // namespace

Muestras GritoAtaque(int voz, int cual) {
  return Cantar(kAtaques[std::clamp(cual, 1, 3) - 1], Tono(voz), Formantes(voz),
                100 + voz * 10 + cual);
}

Muestras GritoDanyo(int voz, int cual) {
  return Cantar(kDanyos[std::clamp(cual, 1, 3) - 1], Tono(voz), Formantes(voz),
                200 + voz * 10 + cual);
}

}  // namespace vm::contenido
