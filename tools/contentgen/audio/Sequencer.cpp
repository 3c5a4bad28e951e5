/*
 * Renders a score to samples. Interpretar sizes the buffer from the steps and the tail, then has
 * TocarNota add each note of each track into it. For each sample TocarNota combines the
 * oscillator, pitch drop, vibrato, an octave voice and noise. It filters the result and scales it
 * by the envelope, the note's force and the track volume.
 */
#include "audio/Sequencer.h"

#include <cmath>

namespace vm::contenido {

namespace {

constexpr double kPi = 3.14159265358979323846;

void TocarNota(const Timbre& tb, const Nota& nota, int muestrasPorPaso, Muestras& destino,
               bool bucle, double volumen, std::uint64_t semilla) {
  // Held time in seconds; the note sounds on for its release beyond it.
  const double suelta = static_cast<double>(nota.Pasos) * muestrasPorPaso / kMuestrasPorSegundo;
  Envolvente env = tb.Env;
  // A negative release on the note keeps the timbre's own.
  if (nota.Liberacion >= 0) env.Liberacion = nota.Liberacion;
  const int n = MuestrasDe(suelta + env.Liberacion);
  const long largo = static_cast<long>(destino.size());
  const long inicio = static_cast<long>(nota.Paso) * muestrasPorPaso;
  Oscilador osc(tb.Onda, tb.Pulso), osc2(tb.Onda, tb.Pulso);
  Oscilador ruido(Forma::Ruido, 0.5, semilla);
  Filtro bajo, alto;
  const double base = FrecuenciaNota(nota.Altura);
  const double razonOctava = std::pow(2.0, tb.Octava / 12.0);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    const double nivel = env.Valor(t, suelta);
    double semitonos = 0;
    if (tb.CaidaTono != 0) semitonos += tb.CaidaTono * std::exp(-t / tb.TiempoCaidaTono);
    if (tb.VibratoSemitonos != 0 && t > tb.VibratoRetraso) {
      // Vibrato eases in over 0.1 s once its delay has passed.
      const double entrada = std::min(1.0, (t - tb.VibratoRetraso) / 0.1);
      semitonos += entrada * tb.VibratoSemitonos * std::sin(2 * kPi * tb.VibratoHz * t);
    }
    const double f = semitonos == 0 ? base : base * std::pow(2.0, semitonos / 12.0);
    double x = osc.Siguiente(f);
    if (tb.Octava != 0) x += tb.NivelOctava * osc2.Siguiente(f * razonOctava);
    if (tb.Ruido > 0) x = x * (1 - tb.Ruido) + tb.Ruido * ruido.Siguiente(tb.TasaRuido);
    float y = static_cast<float>(x);
    if (tb.CortePasoBajo > 0) y = bajo.Paso(y, tb.CortePasoBajo).Bajo;
    if (tb.CortePasoAlto > 0) y = alto.Paso(y, tb.CortePasoAlto).Alto;
    long k = inicio + i;
    // In a loop, tails past the end wrap to the start so the seam carries them; otherwise the note
    // is cut at the end.
    if (bucle) {
      k %= largo;
    } else if (k >= largo) {
      break;
    }
    destino[k] += static_cast<float>(y * nivel * nota.Fuerza * volumen);
  }
}

}  // namespace

Muestras Interpretar(const Partitura& p) {
  const long pasos = static_cast<long>(p.Pasos) * p.MuestrasPorPaso;
  // A non-looping score gets room for its tail Cola; a loop needs none because tails wrap.
  Muestras m(static_cast<std::size_t>(pasos + (p.Bucle ? 0 : MuestrasDe(p.Cola))), 0.0f);
  // Returning here also keeps the loop's modulo from dividing by a zero length.
  if (m.empty()) return m;
  // Each note gets the next seed, so its noise differs from other notes yet repeats from run to
  // run.
  std::uint64_t semilla = 1;
  for (const Pista& pista : p.Pistas) {
    for (const Nota& nota : pista.Notas) {
      TocarNota(pista.Instrumento, nota, p.MuestrasPorPaso, m, p.Bucle, pista.Volumen, semilla++);
    }
  }
  return m;
}

}  // namespace vm::contenido
