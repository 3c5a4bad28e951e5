// Building blocks the effect recipes share: a tone or a noise added into a buffer over a span,
// with its pitch and level given as functions of the time since the span began.
#pragma once

#include <cmath>
#include <cstdint>

#include "audio/Synth.h"

namespace vm::contenido::herramientas {

inline constexpr double kPi = 3.14159265358979323846;

// Makes room for `segundos` more of sound after `inicio`.
inline void Asegurar(Muestras& m, double inicio, double segundos) {
  const std::size_t fin = static_cast<std::size_t>(MuestrasDe(inicio) + MuestrasDe(segundos));
  if (m.size() < fin) m.resize(fin, 0.0f);
}

// Adds an oscillator's output: frecuencia(t) in Hz, nivel(t) as gain.
template <class Frecuencia, class Nivel>
void Sumar(Muestras& m, double inicio, double duracion, Oscilador osc, Frecuencia frecuencia,
           Nivel nivel) {
  Asegurar(m, inicio, duracion);
  const int a = MuestrasDe(inicio), n = MuestrasDe(duracion);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    m[a + i] += static_cast<float>(nivel(t) * osc.Siguiente(frecuencia(t)));
  }
}

// Adds noise through a band pass whose centre follows centro(t); `q` narrows the band.
template <class Centro, class Nivel>
void SumarRuidoBanda(Muestras& m, double inicio, double duracion, std::uint64_t semilla,
                     Centro centro, double q, Nivel nivel, double tasa = 22050) {
  Asegurar(m, inicio, duracion);
  Oscilador ruido(Forma::Ruido, 0.5, semilla);
  Filtro filtro;
  const int a = MuestrasDe(inicio), n = MuestrasDe(duracion);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    const float x = ruido.Siguiente(tasa);
    m[a + i] += static_cast<float>(nivel(t) * filtro.Paso(x, centro(t), q).Banda);
  }
}

// Adds noise through a low pass whose cutoff follows corte(t); a low `tasa` makes it grainy.
template <class Corte, class Nivel>
void SumarRuidoGrave(Muestras& m, double inicio, double duracion, std::uint64_t semilla,
                     Corte corte, Nivel nivel, double tasa = 22050) {
  Asegurar(m, inicio, duracion);
  Oscilador ruido(Forma::Ruido, 0.5, semilla);
  Filtro filtro;
  const int a = MuestrasDe(inicio), n = MuestrasDe(duracion);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    const float x = ruido.Siguiente(tasa);
    m[a + i] += static_cast<float>(nivel(t) * filtro.Paso(x, corte(t)).Bajo);
  }
}

// Adds noise through a high pass at `corte`.
template <class Nivel>
void SumarRuidoAgudo(Muestras& m, double inicio, double duracion, std::uint64_t semilla,
                     double corte, Nivel nivel) {
  Asegurar(m, inicio, duracion);
  Oscilador ruido(Forma::Ruido, 0.5, semilla);
  Filtro filtro;
  const int a = MuestrasDe(inicio), n = MuestrasDe(duracion);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    m[a + i] += static_cast<float>(nivel(t) * filtro.Paso(ruido.Siguiente(22050), corte).Alto);
  }
}

// A struck note: a fixed pitch that decays over `caida` seconds.
inline void Golpe(Muestras& m, double inicio, double nota, double caida, double nivel,
                  Forma forma = Forma::Pulso, double pulso = 0.5) {
  const double f = FrecuenciaNota(nota);
  Sumar(
      m, inicio, caida, Oscilador(forma, pulso), [f](double) { return f; },
      [caida, nivel](double t) { return nivel * std::min(1.0, t / 0.002) * Caida(t, caida); });
}

// A pitch that glides exponentially from f0 to f1 over `duracion`.
inline auto Deslizar(double f0, double f1, double duracion) {
  return [=](double t) { return f0 * std::pow(f1 / f0, std::min(t / duracion, 1.0)); };
}

// Rises in `ataque` seconds, then decays over `caida`.
inline auto Impacto(double nivel, double ataque, double caida) {
  return
      [=](double t) { return t < ataque ? nivel * t / ataque : nivel * Caida(t - ataque, caida); };
}

}  // namespace vm::contenido::herramientas
