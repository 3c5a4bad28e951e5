/*
 * Builds the synthesiser's parts sample by sample: oscillators, envelopes, filters, and the
 * finishing passes that rescale and fade a whole buffer in place. Oscilador, Filtro and PasoBajo
 * keep state between calls, so each instance must be fed a single stream in sample order. The
 * envelope and decay helpers are pure functions of time. AjustarNivel measures the buffer with
 * RmsMaximo and Pico before choosing one gain for every sample.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace vm::contenido {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Correction of a unit step that falls inside the sample at phase t of a period of dt.
double PolyBlep(double t, double dt) {
  // Inside one sample after the wrap, t/dt runs 0..1 and the correction runs from -1 up to 0;
  // inside one sample before the wrap it mirrors, 0 up to 1. For example, dt = 0.1 and t = 0.05
  // give 0.5 + 0.5 - 0.25 - 1 = -0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

// Rounds to the nearest sample, halves away from zero: 0.05 s gives 1102.5, which becomes 1103.
int MuestrasDe(double segundos) {
  return static_cast<int>(std::lround(segundos * kMuestrasPorSegundo));
}

// For example, note 81 is twelve steps up and gives 880 Hz.
double FrecuenciaNota(double nota) { return 440.0 * std::pow(2.0, (nota - 69.0) / 12.0); }

Oscilador::Oscilador(Forma forma, double pulso, std::uint64_t semilla)
    : forma_(forma), pulso_(pulso), azar_(semilla) {}

float Oscilador::Siguiente(double frecuencia) {
  // The step per sample is held below half a period, so the two PolyBlep regions never overlap;
  // 440 Hz gives about 0.01995. A negative frequency gives a step of 0, which freezes the phase.
  const double dt = std::clamp(frecuencia / kMuestrasPorSegundo, 0.0, 0.49);
  const double t = fase_;
  double v = 0;
  switch (forma_) {
    case Forma::Pulso: {
      // The pulse rises at phase 0 and falls at pulso_; the second correction is measured from the
      // falling edge and subtracted because that edge goes downward.
      v = t < pulso_ ? 1.0 : -1.0;
      v += PolyBlep(t, dt);
      v -= PolyBlep(std::fmod(t + 1.0 - pulso_, 1.0), dt);
      break;
    }
    // The triangle runs from -1 at phase 0 to +1 at 0.5 and back; it has no jumps, so it needs no
    // correction.
    case Forma::Triangulo: v = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t; break;
    case Forma::Sierra: v = 2.0 * t - 1.0 - PolyBlep(t, dt); break;
    case Forma::Seno: v = std::sin(2.0 * kPi * t); break;
    case Forma::Ruido: v = ruido_; break;
  }
  // Noise may run at up to one new value per sample.
  fase_ += forma_ == Forma::Ruido ? std::min(frecuencia / kMuestrasPorSegundo, 1.0) : dt;
  // Subtracting the floor keeps the phase in [0, 1) even when noise steps by a whole period. The
  // noise value changes only here, at the wrap.
  if (fase_ >= 1.0) {
    fase_ -= std::floor(fase_);
    if (forma_ == Forma::Ruido) ruido_ = static_cast<float>(azar_.Real() * 2.0 - 1.0);
  }
  return static_cast<float>(v);
}

// Attack rises linearly from 0 to 1, and decay is exponential. When d equals Decaimiento, only
// e^-5 (about 0.7%) of the gap remains: with Sostenido 0.7 the level is about 0.702. A zero
// Decaimiento jumps straight to the sustain level.
double Envolvente::Valor(double t, double suelta) const {
  auto antes = [this](double u) {
    if (u < Ataque) return u / Ataque;
    const double d = u - Ataque;
    if (Decaimiento <= 0) return Sostenido;
    // Decays towards the sustain level, nearly there after `Decaimiento`.
    return Sostenido + (1.0 - Sostenido) * std::exp(-5.0 * d / Decaimiento);
  };
  if (t < 0) return 0;
  if (t < suelta) return antes(t);
  // Release starts from whatever level the note had reached at suelta, so letting go during the
  // attack does not jump. The level then falls linearly to 0 over Liberacion.
  const double nivel = antes(suelta);
  const double r = t - suelta;
  if (Liberacion <= 0 || r >= Liberacion) return 0;
  return nivel * (1.0 - r / Liberacion);
}

// At half the duration the value is exp(-3.45), about 0.032.
double Caida(double t, double duracion) {
  if (t < 0) return 0;
  return std::exp(-6.9 * t / duracion);
}

// g is the prewarped integrator gain tan(pi·fc/fs). The cutoff is clamped to 10 Hz .. 0.49 of the
// rate so tan stays finite. k = 1/Q, so the 0.1 floor caps damping at 10. ic1_ and ic2_ carry the
// two integrator states, and the high output is the input minus the damped band and the low.
Filtro::Salida Filtro::Paso(float x, double corte, double resonancia) {
  const double g =
      std::tan(kPi * std::clamp(corte, 10.0, kMuestrasPorSegundo * 0.49) / kMuestrasPorSegundo);
  const double k = 1.0 / std::max(resonancia, 0.1);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
}

float PasoBajo::Paso(float x, double corte) {
  // For example, a 1000 Hz cutoff gives a = 1 - exp(-0.285), about 0.248 of the gap closed per
  // sample.
  const double a = 1.0 - std::exp(-2.0 * kPi * corte / kMuestrasPorSegundo);
  y_ += a * (x - y_);
  return static_cast<float>(y_);
}

double Pico(const Muestras& m) {
  double pico = 0;
  for (float v : m) pico = std::max(pico, static_cast<double>(std::fabs(v)));
  return pico;
}

// Keeps a sliding sum of squares over the window and takes the largest once the window is full.
// The window is clamped to 1 .. buffer length, so a window longer than the sound measures the
// whole sound.
double RmsMaximo(const Muestras& m, int ventana) {
  if (m.empty()) return 0;
  ventana = std::clamp(ventana, 1, static_cast<int>(m.size()));
  double suma = 0, maximo = 0;
  for (int i = 0; i < static_cast<int>(m.size()); ++i) {
    suma += static_cast<double>(m[i]) * m[i];
    if (i >= ventana) suma -= static_cast<double>(m[i - ventana]) * m[i - ventana];
    if (i >= ventana - 1) maximo = std::max(maximo, suma);
  }
  return std::sqrt(std::max(maximo, 0.0) / ventana);
}

void Normalise(Muestras& m, double pico) {
  const double actual = Pico(m);
  // A silent buffer is left unchanged instead of dividing by zero.
  if (actual <= 0) return;
  const double g = pico / actual;
  for (float& v : m) v = static_cast<float>(v * g);
}

void AjustarNivel(Muestras& m, double rms, double picoMaximo) {
  const double actual = RmsMaximo(m, MuestrasDe(0.05));
  const double pico = Pico(m);
  if (actual <= 0 || pico <= 0) return;
  // The smaller gain wins. For example, a target RMS of 0.25 over a measured 0.125 gives 2, and a
  // peak limit of 0.9 over 0.6 gives 1.5, so 1.5 is applied. The gain can also be below 1.
  const double g = std::min(rms / actual, picoMaximo / pico);
  for (float& v : m) v = static_cast<float>(v * g);
}

void SuavizarBordes(Muestras& m, double entrada, double salida) {
  const int n = static_cast<int>(m.size());
  // Each fade is capped at half the buffer so the two ramps cannot cross. The default 2 ms fade-in
  // is 44 samples; the first and last samples end at 0.
  const int a = std::min(MuestrasDe(entrada), n / 2), b = std::min(MuestrasDe(salida), n / 2);
  for (int i = 0; i < a; ++i) m[i] = static_cast<float>(m[i] * (static_cast<double>(i) / a));
  for (int i = 0; i < b; ++i) {
    m[n - 1 - i] = static_cast<float>(m[n - 1 - i] * (static_cast<double>(i) / b));
  }
}

}  // namespace vm::contenido
