// Plays a score: tracks of notes on a grid of steps, each track with its own instrument. A
// looping score is rendered round: whatever rings past the last step (a release, a cymbal)
// continues at the first, so the music's end joins its beginning without a click and the loop
// is exactly steps x samples-per-step long.
#pragma once

#include <vector>

#include "audio/Synth.h"

namespace vm::contenido {

// How a track sounds.
struct Timbre {
  Forma Onda = Forma::Pulso;
  double Pulso = 0.5;  // duty of the pulse wave
  Envolvente Env;
  double Octava = 0;  // a second oscillator this many semitones up (0: none)
  double NivelOctava = 0.5;
  double VibratoHz = 0, VibratoSemitonos = 0, VibratoRetraso = 0.15;
  double CaidaTono = 0;  // semitones the pitch drops at the start (drums)
  double TiempoCaidaTono = 0.05;
  double Ruido = 0;          // share of noise mixed in (0..1)
  double TasaRuido = 22050;  // noise rate: lower is grainier
  double CortePasoBajo = 0;  // Hz, 0: open
  double CortePasoAlto = 0;  // Hz, 0: open
};

struct Nota {
  int Paso;       // first step
  int Pasos;      // held for this many steps; the release follows
  double Altura;  // note number, 69 = A 440
  double Fuerza = 1.0;
  double Liberacion = -1;  // seconds of release; below 0 the instrument's own
};

struct Pista {
  Timbre Instrumento;
  double Volumen = 1.0;
  std::vector<Nota> Notas;
};

struct Partitura {
  int MuestrasPorPaso = 2756;  // 16ths at 120 beats a minute
  int Pasos = 256;
  bool Bucle = true;
  double Cola = 1.0;  // seconds kept after the last step when not looping
  std::vector<Pista> Pistas;
};

// Samples of the whole score: Pasos x MuestrasPorPaso when looping, plus the tail otherwise.
Muestras Interpretar(const Partitura& p);

}  // namespace vm::contenido
