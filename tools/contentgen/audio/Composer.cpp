/*
 * Builds a looping score from an Estilo by drawing three two-bar motifs from one seeded generator,
 * then writing the melody, bass and chord tracks and up to four drum tracks. Bass, chords and
 * drums read one-bar character patterns through Leer. The melody moves a motif to the chord of
 * each bar pair and snaps strong steps to chord tones. Every track turns scale degrees into note
 * numbers through Altura, so all tracks share the style's key and mode.
 */
#include "audio/Composer.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"

namespace vm::contenido {

namespace {

// Remainder kept in 0..n-1 even for negative a: Modulo(-1, 7) is 6.
int Modulo(int a, int n) { return ((a % n) + n) % n; }
// Division rounded toward minus infinity: DivisionEntera(-1, 7) is (-1 - 6) / 7 = -1, where plain
// integer division would give 0.
int DivisionEntera(int a, int n) { return (a - Modulo(a, n)) / n; }

// Note number of a scale degree (any integer: 7 is the tonic an octave up) above `base`.
double Altura(const Estilo& e, int base, int grado) {
  // Example in major: degree -1 gives base - 12 + 11, one semitone below base; degree 9 gives base
  // + 12 + 4.
  return base + 12 * DivisionEntera(grado, 7) + e.Escala[Modulo(grado, 7)];
}

// The events of a one-bar pattern: where each starts, how long it lasts, which character.
struct Golpe {
  int Paso, Pasos;
  char Que;
};

std::vector<Golpe> Leer(const std::string& patron, int pasosPorCompas) {
  std::vector<Golpe> golpes;
  // Reading stops at the bar length even when the pattern is longer; a shorter pattern leaves the
  // rest of the bar without events.
  const int n = std::min(static_cast<int>(patron.size()), pasosPorCompas);
  for (int i = 0; i < n; ++i) {
    const char c = patron[i];
    // Hold and rest characters start nothing; any other character is an event.
    if (c == '-' || c == '_' || c == '.') continue;
    // An event lasts one step plus each '-' right after it, so "r-------f-------" gives r at step
    // 0 for 8 steps and f at step 8 for 8 steps; a '_' or '.' ends the hold.
    int largo = 1;
    while (i + largo < n && patron[i + largo] == '-') ++largo;
    golpes.push_back({i, largo, c});
  }
  return golpes;
}

// Rhythm cells of one beat for the melody: x a new note, - the note goes on, _ silence.
constexpr const char* kCeldas[] = {"x---", "----", "x-x-", "x--x", "_x-x",
                                   "xxx-", "x-xx", "xxxx", "x-__"};

int Notas(const char* celda) { return static_cast<int>(std::count(celda, celda + 4, 'x')); }

const char* ElegirCelda(Random& azar, double densidad, bool debeEmpezar) {
  // With density 0.5 the target is 2.1 notes a beat, so a two-note cell weighs exp(-1.3 * 0.1) ≈
  // 0.88 and a four-note cell exp(-1.3 * 1.9) ≈ 0.085.
  const double objetivo = 0.6 + 3.0 * densidad;
  double pesos[std::size(kCeldas)];
  double total = 0;
  for (std::size_t i = 0; i < std::size(kCeldas); ++i) {
    const bool empieza = kCeldas[i][0] == 'x';
    // When the motif must open on a note, cells that do not start with x get no weight.
    pesos[i] =
        debeEmpezar && !empieza ? 0.0 : std::exp(-1.3 * std::fabs(Notas(kCeldas[i]) - objetivo));
    total += pesos[i];
  }
  // Weighted pick: r is reduced by each weight in turn until it drops below zero.
  double r = azar.Real() * total;
  for (std::size_t i = 0; i < std::size(kCeldas); ++i) {
    r -= pesos[i];
    if (r < 0) return kCeldas[i];
  }
  // Fallback if r is still not below zero after the last weight.
  return kCeldas[0];
}

// A two-bar motif: its rhythm step by step and a degree (relative to the chord it is played
// over) for each new note.
struct Motivo {
  std::string Ritmo;
  std::vector<int> Grados;
};

Motivo InventarMotivo(Random& azar, const Estilo& e) {
  Motivo m;
  // Beats in two bars, one four-step cell each: 16 steps a bar gives 8 cells and 32 steps, 12
  // steps a bar gives 6 cells and 24 steps.
  const int tiempos = 2 * e.PasosPorCompas / 4;
  for (int t = 0; t < tiempos; ++t) {
    // The first beat must start with a note; the last beat is either a single held note or
    // silence.
    const char* celda = t == tiempos - 1 ? (azar.Entero(2) ? "x---" : "----")
                                         : ElegirCelda(azar, e.Densidad, t == 0);
    m.Ritmo += celda;
  }
  // Mostly steps along the scale, now and then a leap; kept within about an octave.
  constexpr int kSaltos[] = {-1, 1, -1, 1, -2, 2, -2, 2, 0, 3, -3, 4, -4};
  // The first note is degree 0, 2 or 4, a tone of the triad the motif is played over.
  int grado = std::array<int, 3>{0, 2, 4}[azar.Entero(3)];
  for (char c : m.Ritmo) {
    if (c != 'x') continue;
    m.Grados.push_back(grado);
    // Each later note moves by a draw from kSaltos, where ±1 and ±2 appear twice as often as 0, ±3
    // and ±4, and stays within -2..7; the move drawn after the last note is unused.
    grado = std::clamp(grado + kSaltos[azar.Entero(static_cast<int>(std::size(kSaltos)))], -2, 7);
  }
  return m;
}

// The nearest degree to `grado` that belongs to the triad on `raiz`.
int NotaDelAcorde(int grado, int raiz) {
  // Tries distances 0, 1 and so on, the lower degree first, so ties go down: degree 3 over root 0
  // becomes 2, not 4. Every degree is within one of a triad tone, so the search ends by d = 1.
  for (int d = 0; d < 4; ++d) {
    for (int signo : {-1, 1}) {
      const int g = grado + signo * d;
      const int intervalo = Modulo(g - raiz, 7);
      if (intervalo == 0 || intervalo == 2 || intervalo == 4) return g;
    }
  }
  return grado;
}

void EscribirMelodia(const Estilo& e, const std::vector<Motivo>& motivos, Pista& pista) {
  const int ppc = e.PasosPorCompas;
  const int base = e.Tonica + e.OctavaMelodia;
  // The progression cycles bar by bar: four chords over 16 bars play four times.
  auto raizDe = [&e](int compas) {
    return e.Progresion[compas % static_cast<int>(e.Progresion.size())];
  };
  for (int compas = 0; compas < e.Compases; compas += 2) {
    const int seccion = compas / 4;
    // The section's letter picks the motif: with "AABA", sections 0, 1 and 3 play motif 0 and
    // section 2 plays motif 1; letters past C wrap.
    const Motivo& motivo =
        motivos[(e.Forma[seccion % e.Forma.size()] - 'A') % static_cast<int>(motivos.size())];
    // Bars 2 and 3 of each four-bar section answer bars 0 and 1.
    const bool respuesta = compas % 4 == 2;
    const bool ultima = compas + 2 >= e.Compases;
    int desplazamiento = raizDe(compas);
    // The motif follows the pair's first chord by the shorter way: root 4 shifts it by -3 and root
    // 5 by -2 instead of moving up.
    if (desplazamiento > 3) desplazamiento -= 7;
    const int inicio = compas * ppc;
    int cual = 0, ultimoGrado = 0;
    const int total = static_cast<int>(motivo.Ritmo.size());
    for (int i = 0; i < total; ++i) {
      if (motivo.Ritmo[i] != 'x') continue;
      int largo = 1;
      while (i + largo < total && motivo.Ritmo[i + largo] == '-') ++largo;
      int grado = motivo.Grados[cual++] + desplazamiento;
      const int compasNota = compas + i / ppc;
      // Strong steps are the first step of each bar and, in 16-step bars, step 8.
      const bool fuerte = i % ppc == 0 || (ppc == 16 && i % ppc == 8);
      const bool ultimaNota = cual == static_cast<int>(motivo.Grados.size());
      // A strong note snaps to the nearest tone of the chord of the bar it falls in, which may be
      // the second bar of the pair.
      if (fuerte) grado = NotaDelAcorde(grado, raizDe(compasNota));
      // The answer of each section closes on its chord; the last one of the music on the root,
      // so the loop comes home before it starts again.
      if (ultimaNota && respuesta) {
        const int raiz = raizDe(compasNota);
        // On the last pair the closing note is the root in the octave nearest the previous note:
        // previous degree 9 over root 0 rounds 9/7 to 1 and lands on 7. Elsewhere it is the chord
        // tone nearest the previous note, not the motif's own degree.
        grado = ultima ? raiz + 7 * static_cast<int>(std::lround((ultimoGrado - raiz) / 7.0))
                       : NotaDelAcorde(ultimoGrado, raiz);
      }
      ultimoGrado = grado;
      // Strong notes play at full force, the others at 0.85.
      pista.Notas.push_back({inicio + i, largo, Altura(e, base, grado), fuerte ? 1.0 : 0.85});
    }
  }
}

void EscribirBajo(const Estilo& e, Pista& pista) {
  const std::vector<Golpe> golpes = Leer(e.PatronBajo, e.PasosPorCompas);
  for (int compas = 0; compas < e.Compases; ++compas) {
    const int raiz = e.Progresion[compas % e.Progresion.size()];
    // The bass stays near the tonic: roots above the fifth are taken an octave down.
    const int base = e.Tonica - (e.Escala[raiz] > 7 ? 12 : 0);
    for (const Golpe& g : golpes) {
      int grado = raiz;
      double extra = 0;
      // 'o' keeps the root and adds an octave in semitones; 'f' and 't' move by scale degrees to
      // the fifth and third; any other event plays the root.
      switch (g.Que) {
        case 'o': extra = 12; break;
        case 'f': grado = raiz + 4; break;
        case 't': grado = raiz + 2; break;
        default: break;
      }
      pista.Notas.push_back(
          {compas * e.PasosPorCompas + g.Paso, g.Pasos, Altura(e, base, grado) + extra, 1.0});
    }
  }
}

void EscribirAcordes(const Estilo& e, Pista& pista) {
  const std::vector<Golpe> golpes = Leer(e.PatronAcordes, e.PasosPorCompas);
  for (int compas = 0; compas < e.Compases; ++compas) {
    const int raiz = e.Progresion[compas % e.Progresion.size()];
    // Chords sit an octave above the bass, lowered the same way for high roots.
    const int base = e.Tonica + 12 - (e.Escala[raiz] > 7 ? 12 : 0);
    // Degree raiz + 7 is the root's octave through Altura.
    const int tonos[4] = {raiz, raiz + 2, raiz + 4, raiz + 7};
    for (const Golpe& g : golpes) {
      const int paso = compas * e.PasosPorCompas + g.Paso;
      // '*' stacks root, third and fifth at 0.6 each; a digit plays one tone at full force; other
      // event characters sound nothing but still end the previous hold.
      if (g.Que == '*') {
        for (int i = 0; i < 3; ++i)
          pista.Notas.push_back({paso, g.Pasos, Altura(e, base, tonos[i]), 0.6});
      } else if (g.Que >= '0' && g.Que <= '3') {
        pista.Notas.push_back({paso, g.Pasos, Altura(e, base, tonos[g.Que - '0']), 1.0});
      }
    }
  }
}

void EscribirBateria(const Estilo& e, Partitura& p) {
  Pista bombo{Bombo(), e.VolumenBateria, {}}, caja{Caja(), e.VolumenBateria * 0.8, {}},
      charles{Charles(), e.VolumenBateria * 0.35, {}},
      platillo{Platillo(), e.VolumenBateria * 0.3, {}};
  // Each hit gets the fixed length `pasos`, whatever holds the pattern writes; 'o' hits play at
  // 0.55.
  auto poner = [&e](Pista& pista, const std::string& patron, int compas, double altura, int pasos) {
    for (const Golpe& g : Leer(patron, e.PasosPorCompas)) {
      pista.Notas.push_back(
          {compas * e.PasosPorCompas + g.Paso, pasos, altura, g.Que == 'o' ? 0.55 : 1.0});
    }
  };
  for (int compas = 0; compas < e.Compases; ++compas) {
    poner(bombo, e.Bombo, compas, 36, 2);
    // When the style gives a fill, it replaces the snare pattern in the fourth bar of each
    // section.
    poner(caja, compas % 4 == 3 && !e.Redoble.empty() ? e.Redoble : e.Caja, compas, 55, 1);
    poner(charles, e.Charles, compas, 100, 1);
    // A cymbal opens every eight bars, the first of them where the loop comes round.
    if (compas % 8 == 0) platillo.Notas.push_back({compas * e.PasosPorCompas, 4, 100, 1.0});
  }
  // Drums with no hits add no track, so an empty hi-hat pattern leaves that track out; the cymbal
  // track exists whenever there is at least one bar.
  for (Pista* pista : {&bombo, &caja, &charles, &platillo}) {
    if (!pista->Notas.empty()) p.Pistas.push_back(std::move(*pista));
  }
}

}  // namespace

Timbre Bombo() {
  Timbre t;
  t.Onda = Forma::Seno;
  t.Env = {0.001, 0.2, 0.0, 0.02};
  // In the sequencer the pitch starts 26 semitones above the note and decays with a 0.025 s time
  // constant, still about 9.6 semitones above after 0.025 s.
  t.CaidaTono = 26;
  t.TiempoCaidaTono = 0.025;
  return t;
}

Timbre Caja() {
  Timbre t;
  t.Onda = Forma::Triangulo;
  t.Env = {0.001, 0.14, 0.0, 0.04};
  t.CaidaTono = 6;
  t.TiempoCaidaTono = 0.02;
  // Three quarters noise over the triangle, and the mix is then low-passed at 7000.
  t.Ruido = 0.75;
  t.CortePasoBajo = 7000;
  return t;
}

Timbre Charles() {
  Timbre t;
  t.Env = {0.001, 0.035, 0.0, 0.01};
  // Ruido 1 leaves only noise, and the high pass keeps just its top.
  t.Ruido = 1.0;
  t.CortePasoAlto = 7000;
  return t;
}

Timbre Platillo() {
  Timbre t;
  t.Env = {0.001, 1.2, 0.0, 0.2};
  t.Ruido = 1.0;
  t.TasaRuido = 16000;
  // A lower high pass than the hi-hat's and a much longer envelope.
  t.CortePasoAlto = 4500;
  return t;
}

Partitura Componer(const Estilo& e) {
  Partitura p;
  p.MuestrasPorPaso = e.MuestrasPorPaso;
  p.Pasos = e.Compases * e.PasosPorCompas;
  p.Bucle = true;
  // One generator feeds all three motifs in order, so a change in the draws of one motif shifts
  // those of every later one; the same seed always gives the same score.
  Random azar(e.Semilla);
  std::vector<Motivo> motivos;
  motivos.reserve(3);
  for (int i = 0; i < 3; ++i) motivos.push_back(InventarMotivo(azar, e));

  Pista melodia{e.Melodia, e.VolumenMelodia, {}};
  EscribirMelodia(e, motivos, melodia);
  Pista bajo{e.Bajo, e.VolumenBajo, {}};
  EscribirBajo(e, bajo);
  Pista acordes{e.Acordes, e.VolumenAcordes, {}};
  EscribirAcordes(e, acordes);
  // Track order matters: the sequencer gives each note the next noise seed in track order, and the
  // drums are appended after these three.
  p.Pistas = {std::move(melodia), std::move(bajo), std::move(acordes)};
  EscribirBateria(e, p);
  return p;
}

}  // namespace vm::contenido
