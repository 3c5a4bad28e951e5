// Writes the score of a looping stage or menu music from a style: key and mode, a chord
// progression, patterns for bass, chords and drums, and a melody made of two-bar motifs that
// follow the chords. The same style always gives the same score.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/Sequencer.h"

namespace vm::contenido {

namespace modos {
inline constexpr std::array<int, 7> kMayor{0, 2, 4, 5, 7, 9, 11};
inline constexpr std::array<int, 7> kMenor{0, 2, 3, 5, 7, 8, 10};
inline constexpr std::array<int, 7> kMenorArmonica{0, 2, 3, 5, 7, 8, 11};
inline constexpr std::array<int, 7> kDorico{0, 2, 3, 5, 7, 9, 10};
inline constexpr std::array<int, 7> kFrigio{0, 1, 3, 5, 7, 8, 10};
}  // namespace modos

struct Estilo {
  int Tonica = 48;  // note number of the key's tonic in the bass octave
  std::array<int, 7> Escala = modos::kMayor;
  std::vector<int> Progresion{0, 4, 5, 3};  // chord root of each bar, as a degree 0..6
  int Compases = 16;                        // a multiple of 4: the form is made of 4-bar sections
  int PasosPorCompas = 16;                  // 16: four beats; 12: three
  int MuestrasPorPaso = 2756;
  std::uint64_t Semilla = 1;
  std::string Forma = "AABA";  // motif of each 4-bar section, repeated to fill

  // Melody: sixteen steps a bar; `Densidad` 0..1 from long notes to busy runs.
  Timbre Melodia;
  double VolumenMelodia = 0.5;
  int OctavaMelodia = 24;  // semitones above the tonic
  double Densidad = 0.5;

  // Patterns of one bar, one character a step. Bass: r root, o root an octave up, f fifth,
  // t third, - hold, _ rest. Chords: 0..3 a chord tone (root, third, fifth, octave), * the
  // whole triad at once, - hold, _ rest. Drums: x hit, o soft hit, anything else nothing.
  Timbre Bajo;
  double VolumenBajo = 0.5;
  std::string PatronBajo = "r-------f-------";
  Timbre Acordes;
  double VolumenAcordes = 0.2;
  std::string PatronAcordes = "0-1-2-3-2-1-0-1-";
  std::string Bombo = "x-------x-------";
  std::string Caja = "____x_______x___";
  std::string Charles = "x_x_x_x_x_x_x_x_";
  std::string Redoble = "____x_______x_xx";  // snare of the last bar of each section
  double VolumenBateria = 0.5;
};

Partitura Componer(const Estilo& e);

// The drum kit every music shares.
Timbre Bombo();
Timbre Caja();
Timbre Charles();
Timbre Platillo();

}  // namespace vm::contenido
