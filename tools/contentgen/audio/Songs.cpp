#include "audio/Songs.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "audio/Composer.h"
#include "audio/StageMusic.h"

namespace vm::contenido {

namespace {

// Steps of a sixteenth at a tempo, in whole samples so that loops have an exact length.
constexpr int PasoA(int pulsosPorMinuto) { return kMuestrasPorSegundo * 15 / pulsosPorMinuto; }

// --- Instruments. ---

Timbre Plomo(double pulso) {
  Timbre t;
  t.Pulso = pulso;
  t.Env = {0.004, 0.2, 0.65, 0.06};
  t.VibratoHz = 5.5;
  t.VibratoSemitonos = 0.12;
  t.VibratoRetraso = 0.18;
  t.CortePasoBajo = 6000;
  return t;
}

Timbre Metal() {
  Timbre t;
  t.Onda = Forma::Sierra;
  t.Env = {0.015, 0.25, 0.7, 0.08};
  t.VibratoHz = 5.0;
  t.VibratoSemitonos = 0.15;
  t.VibratoRetraso = 0.2;
  t.CortePasoBajo = 3200;
  return t;
}

Timbre BajoTriangulo() {
  Timbre t;
  t.Onda = Forma::Triangulo;
  t.Env = {0.003, 0.1, 0.85, 0.03};
  t.Octava = 12;
  t.NivelOctava = 0.3;
  return t;
}

Timbre BajoPulso(double corte) {
  Timbre t;
  t.Env = {0.003, 0.08, 0.7, 0.03};
  t.CortePasoBajo = corte;
  return t;
}

Timbre Clave() {
  Timbre t;
  t.Pulso = 0.125;
  t.Env = {0.001, 0.25, 0.0, 0.05};
  t.CortePasoBajo = 5000;
  return t;
}

Timbre Organo() {
  Timbre t;
  t.Env = {0.01, 0.1, 0.9, 0.1};
  t.Octava = 12;
  t.NivelOctava = 0.5;
  t.CortePasoBajo = 2500;
  return t;
}

Timbre Suave() {
  Timbre t;
  t.Onda = Forma::Triangulo;
  t.Env = {0.02, 0.3, 0.7, 0.25};
  t.VibratoHz = 4.5;
  t.VibratoSemitonos = 0.18;
  t.VibratoRetraso = 0.25;
  return t;
}

// --- Hand-written lines for the fanfares. ---

// "C5/2 R/2 D#4+G4/4~": notes (letter, sharp or flat, octave; chords joined by '+') or rests, each
// with its length in steps; '~' lets the notes ring out slowly (the last chord of a fanfare).
double NumeroDeNota(const std::string& nombre) {
  static const int kClases[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (nombre.empty() || nombre[0] < 'A' || nombre[0] > 'G') {
    throw std::invalid_argument("bad note " + nombre);
  }
  int clase = kClases[nombre[0] - 'A'];
  std::size_t i = 1;
  if (i < nombre.size() && (nombre[i] == '#' || nombre[i] == 'b'))
    clase += nombre[i++] == '#' ? 1 : -1;
  return 12 * (std::stoi(nombre.substr(i)) + 1) + clase;
}

std::vector<Nota> Linea(const std::string& texto, double fuerza = 1.0) {
  std::vector<Nota> notas;
  std::istringstream entrada(texto);
  std::string ficha;
  int paso = 0;
  while (entrada >> ficha) {
    const auto barra = ficha.find('/');
    const int pasos = std::stoi(ficha.substr(barra + 1));
    const double liberacion = ficha.back() == '~' ? 0.9 : -1;
    const std::string alturas = ficha.substr(0, barra);
    if (alturas != "R") {
      std::istringstream acorde(alturas);
      std::string nota;
      while (std::getline(acorde, nota, '+')) {
        notas.push_back({paso, pasos, NumeroDeNota(nota), fuerza, liberacion});
      }
    }
    paso += pasos;
  }
  return notas;
}

// A drum line over the whole fanfare: x hit, o soft.
std::vector<Nota> Golpes(const std::string& patron, double altura, int pasos) {
  std::vector<Nota> notas;
  for (int i = 0; i < static_cast<int>(patron.size()); ++i) {
    if (patron[i] == 'x' || patron[i] == 'o') {
      notas.push_back({i, pasos, altura, patron[i] == 'o' ? 0.55 : 1.0});
    }
  }
  return notas;
}

Partitura Fanfarria(int paso, int pasos, double cola) {
  Partitura p;
  p.MuestrasPorPaso = paso;
  p.Pasos = pasos;
  p.Bucle = false;
  p.Cola = cola;
  return p;
}

// Played once when a game or a stage begins: a call to arms in D minor that lands in D major.
Partitura Start() {
  Partitura p = Fanfarria(PasoA(150), 36, 1.6);
  p.Pistas.push_back(
      {Metal(), 0.45, Linea("D5/2 D5/1 D5/1 F5/2 A5/2 D6/6 R/2 C6/2 A5/2 Bb5/2 C6/2 D6/12~")});
  p.Pistas.push_back(
      {Plomo(0.25), 0.2, Linea("D4/2 D4/1 D4/1 F4/2 A4/2 D5/6 R/2 C5/2 A4/2 Bb4/2 C5/2 D5/12~")});
  p.Pistas.push_back({Organo(), 0.12, Linea("D4+F4+A4/8 Bb3+D4+F4/8 C4+E4+G4/8 D4+F#4+A4/12~")});
  p.Pistas.push_back({BajoTriangulo(), 0.55, Linea("D3/8 Bb2/8 C3/8 D3/12~")});
  p.Pistas.push_back({Caja(), 0.35, Golpes("oooox_______x_______x___xxxx", 55, 1)});
  p.Pistas.push_back({Bombo(), 0.5, Golpes("x_______x_______x_______x", 36, 2)});
  p.Pistas.push_back({Platillo(), 0.25, Golpes("x_______________________x", 100, 6)});
  return p;
}

// The boss is down: a bright run up in G major, a turn, and a long tonic.
Partitura StageClear() {
  Partitura p = Fanfarria(PasoA(150), 38, 1.8);
  p.Pistas.push_back({Plomo(0.5), 0.4,
                      Linea("G5/1 B5/1 D6/1 G6/3 R/2 E6/2 F#6/2 G6/2 A6/4 R/2 B6/2 A6/2 G6/2 "
                            "F#6/2 G6/10~")});
  p.Pistas.push_back(
      {Clave(), 0.2, Linea("G3+B3+D4/8 C4+E4+G4/6 D4+F#4+A4/6 D4+F#4+C5/8 G3+B3+D4/10~")});
  p.Pistas.push_back(
      {Organo(), 0.1, Linea("G3+B3+D4/8 C4+E4+G4/6 D4+F#4+A4/6 D4+F#4+C5/8 G3+B3+D4/10~")});
  p.Pistas.push_back(
      {BajoTriangulo(), 0.55, Linea("G2/4 G3/4 C3/4 C3/2 D3/4 D3/2 F#2/4 D3/4 G2/10~")});
  p.Pistas.push_back({Bombo(), 0.45, Golpes("x___x___x___x___x___x___x___x", 36, 2)});
  p.Pistas.push_back({Caja(), 0.3, Golpes("____x_______x_______x___xxxx", 55, 1)});
  p.Pistas.push_back({Platillo(), 0.25, Golpes("x___________________________x", 100, 6)});
  return p;
}

// Nobody is left: a slow falling line in A minor over an organ.
Partitura GameOver() {
  Partitura p = Fanfarria(PasoA(100), 40, 2.2);
  p.Pistas.push_back({Suave(), 0.5, Linea("E5/4 C5/4 A4/4 G#4/8 A4/2 B4/2 C5/2 B4/2 A4/12~")});
  p.Pistas.push_back(
      {Organo(), 0.13,
       Linea("A3+C4+E4/8 F3+A3+C4/4 E3+G#3+B3/8 D3+F3+A3/4 E3+G#3+B3/4 A3+C4+E4/12~")});
  p.Pistas.push_back({BajoTriangulo(), 0.5, Linea("A2/8 F2/4 E2/8 D2/4 E2/4 A1/12~")});
  p.Pistas.push_back({Bombo(), 0.4, Golpes("x___________________________x", 33, 4)});
  return p;
}

// --- Loops. ---

// The title: a gothic theme in D harmonic minor, organ and harpsichord, hardly any drums.
Partitura Menu() {
  Estilo e;
  e.Tonica = 38;
  e.Escala = modos::kMenorArmonica;
  e.Progresion = {0, 5, 3, 4};
  e.MuestrasPorPaso = PasoA(108);
  e.Semilla = 11;
  e.Forma = "ABAC";
  e.Melodia = Organo();
  e.Melodia.VibratoHz = 5;
  e.Melodia.VibratoSemitonos = 0.1;
  e.VolumenMelodia = 0.4;
  e.OctavaMelodia = 24;
  e.Densidad = 0.3;
  e.Bajo = BajoTriangulo();
  e.VolumenBajo = 0.6;
  e.PatronBajo = "r-------r---f---";
  e.Acordes = Clave();
  e.VolumenAcordes = 0.22;
  e.PatronAcordes = "0-2-1-3-0-2-1-3-";
  e.Bombo = "x-------x-------";
  e.Caja = "________o_______";
  e.Charles = "__o___o___o___o_";
  e.Redoble = "________o___o_oo";
  e.VolumenBateria = 0.3;
  return Componer(e);
}

// The tutorial: cheerful C major, off-beat chords, a bouncing bass.
Partitura Fase1() {
  Estilo e;
  e.Tonica = 48;
  e.Escala = modos::kMayor;
  e.Progresion = {0, 3, 4, 0, 5, 3, 1, 4};
  e.MuestrasPorPaso = PasoA(128);
  e.Semilla = 21;
  e.Forma = "AABA";
  e.Melodia = Plomo(0.25);
  e.VolumenMelodia = 0.42;
  e.OctavaMelodia = 24;
  e.Densidad = 0.5;
  e.Bajo = BajoTriangulo();
  e.VolumenBajo = 0.6;
  e.PatronBajo = "r-_-o-_-r-_-f-_-";
  e.Acordes = Clave();
  e.VolumenAcordes = 0.16;
  e.PatronAcordes = "__*___*___*___*_";
  e.Bombo = "x-------x-x-----";
  e.Caja = "____x_______x___";
  e.Charles = "x_x_x_x_x_x_x_x_";
  e.Redoble = "____x_______x_xx";
  e.VolumenBateria = 0.45;
  return Componer(e);
}

// The enemies stage: A minor on the move, a driving eighth-note bass.
Partitura Fase2() {
  Estilo e;
  e.Tonica = 45;
  e.Escala = modos::kMenor;
  e.Progresion = {0, 5, 2, 6};
  e.MuestrasPorPaso = PasoA(140);
  e.Semilla = 31;
  e.Forma = "AABC";
  e.Melodia = Plomo(0.5);
  e.Melodia.Octava = 12;
  e.Melodia.NivelOctava = 0.25;
  e.VolumenMelodia = 0.36;
  e.OctavaMelodia = 24;
  e.Densidad = 0.6;
  e.Bajo = BajoPulso(900);
  e.VolumenBajo = 0.4;
  e.PatronBajo = "r-r-r-r-r-r-o-r-";
  e.Acordes = Clave();
  e.VolumenAcordes = 0.15;
  e.PatronAcordes = "0_1_2_1_0_1_2_3_";
  e.Bombo = "x-----x-x-------";
  e.Caja = "____x_______x___";
  e.Charles = "xoxoxoxoxoxoxoxo";
  e.Redoble = "____x_______xxxx";
  e.VolumenBateria = 0.5;
  return Componer(e);
}

// First boss: E harmonic minor at a gallop, brass lead over octave-jumping sixteenths.
Partitura Fase3() {
  Estilo e;
  e.Tonica = 40;
  e.Escala = modos::kMenorArmonica;
  e.Progresion = {0, 3, 4, 0, 0, 5, 3, 4};
  e.MuestrasPorPaso = PasoA(160);
  e.Semilla = 41;
  e.Forma = "ABAB";
  e.Melodia = Metal();
  e.VolumenMelodia = 0.4;
  e.OctavaMelodia = 24;
  e.Densidad = 0.7;
  e.Bajo = BajoPulso(1000);
  e.VolumenBajo = 0.38;
  e.PatronBajo = "rorororororororo";
  e.Acordes = Clave();
  e.VolumenAcordes = 0.13;
  e.PatronAcordes = "0123012301230123";
  e.Bombo = "x---x---x---x---";
  e.Caja = "____x_______x___";
  e.Charles = "x_x_x_x_x_x_x_x_";
  e.Redoble = "____x___x_x_xxxx";
  e.VolumenBateria = 0.5;
  return Componer(e);
}

// Second boss: a slow, heavy Phrygian march with organ chords and a wide vibrato.
Partitura Fase4() {
  Estilo e;
  e.Tonica = 45;
  e.Escala = modos::kFrigio;
  e.Progresion = {0, 1, 0, 6};
  e.MuestrasPorPaso = PasoA(120);
  e.Semilla = 51;
  e.Forma = "ABAC";
  e.Melodia = Metal();
  e.Melodia.VibratoSemitonos = 0.3;
  e.VolumenMelodia = 0.4;
  e.OctavaMelodia = 12;
  e.Densidad = 0.3;
  e.Bajo = BajoPulso(600);
  e.VolumenBajo = 0.45;
  e.PatronBajo = "r-r-r-r-r-r-r-r-";
  e.Acordes = Organo();
  e.VolumenAcordes = 0.1;
  e.PatronAcordes = "*---------------";
  e.Bombo = "x-----x---x-----";
  e.Caja = "________x_______";
  e.Charles = "x_x_x_x_x_x_x_x_";
  e.Redoble = "________x___xxxx";
  e.VolumenBateria = 0.55;
  return Componer(e);
}

// The castle of doors, lifts and skeletons: a waltz in D harmonic minor.
Partitura Fase5() {
  Estilo e;
  e.Tonica = 38;
  e.Escala = modos::kMenorArmonica;
  e.Progresion = {0, 3, 4, 0, 5, 3, 4, 4};
  e.Compases = 24;
  e.PasosPorCompas = 12;
  e.MuestrasPorPaso = PasoA(180);
  e.Semilla = 61;
  e.Forma = "AABACA";
  e.Melodia = Plomo(0.25);
  e.VolumenMelodia = 0.42;
  e.OctavaMelodia = 24;
  e.Densidad = 0.4;
  e.Bajo = BajoTriangulo();
  e.VolumenBajo = 0.6;
  e.PatronBajo = "r-----------";
  e.Acordes = Clave();
  e.VolumenAcordes = 0.18;
  e.PatronAcordes = "____*--_*--_";
  e.Bombo = "x-----------";
  e.Caja = "____o___o___";
  e.Charles = "x___x___x___";
  e.Redoble = "____o___x_xx";
  e.VolumenBateria = 0.3;
  return Componer(e);
}

// The last boss: B harmonic minor at full speed, brass doubled an octave up.
Partitura Fase6() {
  Estilo e;
  e.Tonica = 47;
  e.Escala = modos::kMenorArmonica;
  e.Progresion = {0, 5, 3, 4, 0, 3, 5, 4};
  e.Compases = 24;
  e.MuestrasPorPaso = PasoA(176);
  e.Semilla = 71;
  e.Forma = "ABABCB";
  e.Melodia = Metal();
  e.Melodia.Octava = 12;
  e.Melodia.NivelOctava = 0.3;
  e.VolumenMelodia = 0.38;
  e.OctavaMelodia = 12;
  e.Densidad = 0.75;
  e.Bajo = BajoPulso(1100);
  e.VolumenBajo = 0.36;
  e.PatronBajo = "rorororororororo";
  e.Acordes = Clave();
  e.VolumenAcordes = 0.12;
  e.PatronAcordes = "0123321001233210";
  e.Bombo = "x-x---x-x-x---x-";
  e.Caja = "____x_______x___";
  e.Charles = "xoxoxoxoxoxoxoxo";
  e.Redoble = "____x___xxxxxxxx";
  e.VolumenBateria = 0.5;
  return Componer(e);
}

}  // namespace

const std::vector<Musica>& Musicas() {
  static const std::vector<Musica> musicas = {
      {"menu.mp3", false, Menu},
      {"start.mp3", false, Start},
      {"stageclear.mp3", false, StageClear},
      {"gameover.mp3", false, GameOver},
      {"Fase1.mp3", true, Fase1},
      {"Fase2.mp3", true, Fase2},
      {"Fase3.mp3", true, Fase3},
      {"Fase4.mp3", true, Fase4},
      {"Fase5.mp3", true, Fase5},
      {"Fase6.mp3", true, Fase6},
  };
  return musicas;
}

std::vector<std::string> MusicasDeFase() {
  std::vector<std::string> nombres;
  for (const Musica& m : Musicas()) {
    if (m.Fase) nombres.push_back(m.Fichero);
  }
  return nombres;
}

Muestras MusicaTerminada(const Musica& musica) {
  const Partitura p = musica.Escribir();
  Muestras m = Interpretar(p);
  // One level for all: the same loudness, never past -1 dB. A single gain keeps a loop round.
  double suma = 0;
  for (float v : m) suma += static_cast<double>(v) * v;
  const double rms = m.empty() ? 0 : std::sqrt(suma / m.size());
  const double pico = Pico(m);
  if (rms > 0 && pico > 0) {
    const double g = std::min(0.16 / rms, 0.89 / pico);
    for (float& v : m) v = static_cast<float>(v * g);
  }
  if (!p.Bucle) SuavizarBordes(m, 0.0, 0.05);
  return m;
}

}  // namespace vm::contenido
