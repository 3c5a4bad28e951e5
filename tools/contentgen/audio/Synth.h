// The small synthesiser every sound and music of the demo is made with: oscillators (pulse,
// triangle, saw, sine and sampled noise), envelopes, filters and the finishing steps (level,
// fades). Everything runs at the mixer's rate, mono, in floats of -1 .. 1.
#pragma once

#include <cstdint>
#include <vector>

#include "common/Random.h"

namespace vm::contenido {

inline constexpr int kMuestrasPorSegundo = 22050;

using Muestras = std::vector<float>;

int MuestrasDe(double segundos);
// Equal temperament, note 69 being 440 Hz.
double FrecuenciaNota(double nota);

enum class Forma { Pulso, Triangulo, Sierra, Seno, Ruido };

// A phase accumulator. Pulse and saw are band-limited at their edges so that high notes do not
// fold back into whistles; noise holds a new random value at every period of its frequency,
// which gives it a pitch the way chip noise has one.
class Oscilador {
 public:
  explicit Oscilador(Forma forma, double pulso = 0.5, std::uint64_t semilla = 1);
  float Siguiente(double frecuencia);
  void Reiniciar() { fase_ = 0; }

 private:
  Forma forma_;
  double pulso_;
  double fase_ = 0;
  float ruido_ = 0;
  Random azar_;
};

// Attack and decay in seconds down to the sustain level; release once the note is let go.
struct Envolvente {
  double Ataque = 0.005;
  double Decaimiento = 0.1;
  double Sostenido = 0.7;
  double Liberacion = 0.05;
  // The level `t` seconds after the start of a note let go at `suelta` seconds.
  double Valor(double t, double suelta) const;
};

// Simple exponential decay from 1, reaching 1/1000 after `duracion` seconds.
double Caida(double t, double duracion);

// Two-pole state-variable filter (trapezoidal form: stable at every cutoff) giving low, band
// and high pass of the same input at once.
class Filtro {
 public:
  struct Salida {
    float Bajo, Banda, Alto;
  };
  // `resonancia` is Q: 0.707 flat, higher rings at the cutoff.
  Salida Paso(float x, double corte, double resonancia = 0.707);

 private:
  double ic1_ = 0, ic2_ = 0;
};

// One-pole smoothing low pass, for gentle darkening.
class PasoBajo {
 public:
  float Paso(float x, double corte);

 private:
  double y_ = 0;
};

// Scales to the peak (0 .. 1) given.
void Normalise(Muestras& m, double pico);
// Scales so that the loudest 50 ms have the RMS given, without the peak passing `picoMaximo`.
void AjustarNivel(Muestras& m, double rms, double picoMaximo);
// Short linear fades at both ends so that no sound starts or stops with a click.
void SuavizarBordes(Muestras& m, double entrada = 0.002, double salida = 0.01);
double Pico(const Muestras& m);
double RmsMaximo(const Muestras& m, int ventana);

}  // namespace vm::contenido
