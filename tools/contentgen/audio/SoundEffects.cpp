#include "audio/SoundEffects.h"

#include <algorithm>
#include <cmath>

#include "audio/CharacterVoices.h"
#include "audio/EffectTools.h"
#include "common/Random.h"

namespace vm::contenido {

namespace {

using namespace herramientas;

// Notes in a row, each struck and ringing `caida` seconds; (note, start in seconds, level).
struct Toque {
  double Nota, Inicio, Nivel;
};

Muestras Toques(std::initializer_list<Toque> toques, double caida, Forma forma, double pulso) {
  Muestras m;
  for (const Toque& t : toques) Golpe(m, t.Inicio, t.Nota, caida, t.Nivel, forma, pulso);
  return m;
}

// --- Menus and the shell: chip blips, clean and short. ---

Muestras MenuMover() {
  Muestras m;
  Sumar(m, 0, 0.05, Oscilador(Forma::Pulso, 0.25), Deslizar(1400, 1800, 0.03),
        Impacto(0.5, 0.002, 0.045));
  return m;
}

Muestras MenuAceptar() { return Toques({{88, 0, 0.5}, {95, 0.05, 0.5}}, 0.16, Forma::Pulso, 0.5); }

// The stage list's "continue": the accept chime a fourth lower, softer.
Muestras MenuAcetar() {
  Muestras m = Toques({{81, 0, 0.5}, {88, 0.05, 0.5}}, 0.16, Forma::Pulso, 0.25);
  Golpe(m, 0.05, 76, 0.2, 0.3, Forma::Triangulo);
  return m;
}

Muestras MenuCancelar() {
  return Toques({{88, 0, 0.5}, {81, 0.06, 0.5}}, 0.14, Forma::Pulso, 0.25);
}

// Rising arpeggio ending on a held, vibrating high note.
Muestras MenuStart() {
  Muestras m;
  const double notas[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) Golpe(m, i * 0.035, notas[i], 0.12, 0.45, Forma::Pulso, 0.5);
  const double f = FrecuenciaNota(96);
  Sumar(
      m, 0.21, 0.35, Oscilador(Forma::Pulso, 0.5),
      [f](double t) { return f * (1 + 0.01 * std::sin(2 * kPi * 9 * t)); },
      Impacto(0.45, 0.003, 0.35));
  Sumar(
      m, 0.21, 0.35, Oscilador(Forma::Triangulo), [](double) { return FrecuenciaNota(72); },
      Impacto(0.5, 0.003, 0.3));
  return m;
}

// A two-tone bell: the game holds its breath.
Muestras Pause() {
  Muestras m;
  for (const auto& [nota, inicio] : {std::pair{88.0, 0.0}, std::pair{83.0, 0.12}}) {
    Golpe(m, inicio, nota, 0.3, 0.5, Forma::Seno);
    Golpe(m, inicio, nota + 12, 0.1, 0.15, Forma::Triangulo);
  }
  return m;
}

// A coin dropped into the machine.
Muestras Credito() {
  Muestras m;
  Golpe(m, 0, 83, 0.08, 0.5, Forma::Pulso, 0.5);
  Golpe(m, 0.07, 88, 0.4, 0.5, Forma::Pulso, 0.5);
  return m;
}

// Bright major arpeggio with a softer echo.
Muestras CogerCorazon() {
  Muestras m;
  const double notas[] = {84, 88, 91, 96};
  for (int eco = 0; eco < 2; ++eco) {
    for (int i = 0; i < 4; ++i) {
      const double inicio = eco * 0.16 + i * 0.04;
      Golpe(m, inicio, notas[i], 0.12, eco ? 0.18 : 0.45, Forma::Pulso, 0.25);
      Golpe(m, inicio, notas[i] + 12, 0.08, eco ? 0.06 : 0.15, Forma::Seno);
    }
  }
  return m;
}

// A soft bubble: a message has arrived.
Muestras Chat() {
  Muestras m;
  Sumar(m, 0, 0.07, Oscilador(Forma::Seno), Deslizar(600, 900, 0.07), Impacto(0.6, 0.005, 0.1));
  Sumar(m, 0.07, 0.1, Oscilador(Forma::Seno), Deslizar(900, 1250, 0.06), Impacto(0.6, 0.005, 0.09));
  return m;
}

// A low, beating buzz, twice.
Muestras Error() {
  Muestras m;
  for (double inicio : {0.0, 0.16}) {
    for (double f : {110.0, 116.5}) {
      Sumar(
          m, inicio, 0.13, Oscilador(Forma::Pulso, 0.5), [f](double) { return f; },
          [](double t) {
            return 0.3 * std::min(1.0, t / 0.004) * std::min(1.0, (0.13 - t) / 0.02);
          });
    }
  }
  Muestras filtrado(m.size());
  PasoBajo bajo;
  for (std::size_t i = 0; i < m.size(); ++i) filtrado[i] = bajo.Paso(m[i], 1800);
  return filtrado;
}

// Ringing chimes: rising when a player comes in, falling in minor when one leaves.
Muestras Campanas(std::initializer_list<double> notas) {
  Muestras m;
  int i = 0;
  for (double nota : notas) {
    Golpe(m, i * 0.08, nota, 0.45, 0.4, Forma::Triangulo);
    Golpe(m, i * 0.08, nota + 12, 0.2, 0.12, Forma::Seno);
    ++i;
  }
  return m;
}
Muestras JugadorEntra() { return Campanas({79, 84, 88, 91}); }
Muestras JugadorSale() { return Campanas({91, 87, 84, 79}); }

// --- Map objects. ---

// A crystal block shattering: a hiss and high inharmonic rings that shimmer away.
Muestras Regenerative() {
  Muestras m;
  SumarRuidoAgudo(m, 0, 0.1, 11, 3000, Impacto(0.5, 0.001, 0.08));
  const double parciales[] = {2637, 3520, 4435, 5274};
  for (int i = 0; i < 4; ++i) {
    const double f = parciales[i];
    Sumar(m, 0.005 * i, 0.5, Oscilador(Forma::Seno), Deslizar(f, f * 0.97, 0.5), [i](double t) {
      return (0.3 - 0.05 * i) * Caida(t, 0.45 - 0.06 * i) *
             (0.75 + 0.25 * std::sin(2 * kPi * (13 + 4 * i) * t));
    });
  }
  return m;
}

// Stone breaking: a dull knock, then rubble grains pattering down.
Muestras Wall() {
  Muestras m;
  Sumar(m, 0, 0.2, Oscilador(Forma::Seno), Deslizar(110, 45, 0.15), Impacto(0.8, 0.002, 0.18));
  SumarRuidoGrave(m, 0, 0.25, 21, Deslizar(1400, 500, 0.25), Impacto(0.8, 0.002, 0.22), 9000);
  Random azar(22);
  for (int i = 0; i < 14; ++i) {
    const double inicio = 0.06 + azar.Real() * 0.5 * (0.3 + 0.7 * i / 14.0);
    const double centro = 500 + azar.Real() * 900;
    SumarRuidoBanda(
        m, inicio, 0.06, 30 + i, [centro](double) { return centro; }, 3,
        Impacto(0.9 * (1.0 - i / 20.0), 0.001, 0.04), 11000);
  }
  return m;
}

// --- The player. ---

// Feet on the ground: a soft low thud.
Muestras FinSalto() {
  Muestras m;
  Sumar(m, 0, 0.12, Oscilador(Forma::Seno), Deslizar(130, 45, 0.08), Impacto(0.8, 0.002, 0.1));
  SumarRuidoGrave(
      m, 0, 0.06, 41, [](double) { return 700.0; }, Impacto(0.6, 0.001, 0.04));
  return m;
}

// The fall of a hero: a wobbling slide all the way down, then a knock.
Muestras Muerte() {
  Muestras m;
  Sumar(
      m, 0, 1.0, Oscilador(Forma::Pulso, 0.5),
      [](double t) {
        return 880.0 * std::pow(110.0 / 880.0, t / 1.0) * (1 + 0.04 * std::sin(2 * kPi * 7 * t));
      },
      [](double t) { return 0.4 * std::min(1.0, t / 0.01) * (1.0 - 0.5 * t); });
  Sumar(m, 1.0, 0.25, Oscilador(Forma::Seno), Deslizar(120, 40, 0.2), Impacto(0.8, 0.002, 0.22));
  Muestras filtrado(m.size());
  PasoBajo bajo;
  for (std::size_t i = 0; i < m.size(); ++i) filtrado[i] = bajo.Paso(m[i], 3500);
  return filtrado;
}

// Weapon swings: air torn by the blade, lower and longer as the weapon grows.
Muestras Silbido(double desde, double hasta, double duracion, double q, std::uint64_t semilla) {
  Muestras m;
  SumarRuidoBanda(m, 0, duracion, semilla, Deslizar(desde, hasta, duracion), q,
                  [duracion](double t) {
                    const double u = t / duracion;
                    return 1.6 * std::sin(kPi * std::pow(u, 0.6));
                  });
  return m;
}

Muestras Arma1() { return Silbido(1800, 4500, 0.14, 2.0, 51); }

// A chain whip: the swish ends in a sharp crack.
Muestras Arma2() {
  Muestras m = Silbido(1200, 3500, 0.16, 2.0, 52);
  SumarRuidoAgudo(m, 0.14, 0.05, 53, 2500, Impacto(1.6, 0.0005, 0.03));
  Golpe(m, 0.14, 100, 0.04, 0.25, Forma::Pulso, 0.5);
  return m;
}

// A heavy blade: a deep sweep and the ring of steel.
Muestras Arma3() {
  Muestras m = Silbido(600, 2200, 0.22, 1.5, 54);
  for (double f : {1320.0, 2090.0, 3310.0}) {
    Sumar(
        m, 0.04, 0.3, Oscilador(Forma::Seno), [f](double) { return f; }, Impacto(0.12, 0.01, 0.25));
  }
  return m;
}

// A knife thrown: a quick thin whistle.
Muestras SubArma1() {
  Muestras m = Silbido(3500, 6000, 0.1, 3.0, 61);
  Sumar(m, 0, 0.1, Oscilador(Forma::Seno), Deslizar(2400, 3200, 0.1),
        [](double t) { return 0.15 * std::sin(kPi * t / 0.1); });
  return m;
}

// An axe spinning away: a whoosh that throbs with each turn.
Muestras SubArma2() {
  Muestras m;
  SumarRuidoBanda(m, 0, 0.32, 62, Deslizar(900, 1500, 0.32), 2.5, [](double t) {
    return 1.5 * std::sin(kPi * t / 0.32) * (0.35 + 0.65 * std::pow(std::sin(kPi * 14 * t), 2));
  });
  return m;
}

// A cross whirring out: a metallic shimmer with a fast flutter.
Muestras SubArma3() {
  Muestras m;
  SumarRuidoBanda(
      m, 0, 0.36, 63, [](double) { return 2200.0; }, 4,
      [](double t) {
        return 1.2 * std::sin(kPi * t / 0.36) * (0.4 + 0.6 * std::pow(std::sin(kPi * 20 * t), 2));
      });
  for (double f : {1760.0, 2793.0}) {
    Sumar(
        m, 0, 0.36, Oscilador(Forma::Seno),
        [f](double t) { return f * (1 + 0.01 * std::sin(2 * kPi * 20 * t)); },
        [](double t) { return 0.1 * std::sin(kPi * t / 0.36); });
  }
  return m;
}

// A bottle smashing and its contents catching fire.
Muestras SubArma4() {
  Muestras m;
  SumarRuidoAgudo(m, 0, 0.12, 64, 2500, Impacto(0.8, 0.0005, 0.08));
  Random azar(65);
  for (int i = 0; i < 10; ++i) {
    const double f = 3000 + azar.Real() * 4000;
    Sumar(
        m, azar.Real() * 0.15, 0.12, Oscilador(Forma::Seno), [f](double) { return f; },
        Impacto(0.15, 0.001, 0.08));
  }
  SumarRuidoGrave(m, 0.05, 0.55, 66, Deslizar(500, 1600, 0.55), [](double t) {
    return 0.9 * std::sin(kPi * std::min(1.0, t / 0.55)) * (0.8 + 0.2 * std::sin(2 * kPi * 11 * t));
  });
  return m;
}

// --- Hits and explosions. ---

// Steel on something too hard: a short inharmonic clink.
Muestras FinCuchillo() {
  Muestras m;
  const double parciales[] = {2200, 3700, 5900};
  for (int i = 0; i < 3; ++i) {
    const double f = parciales[i];
    Sumar(
        m, 0, 0.16, Oscilador(Forma::Seno), [f](double) { return f; },
        Impacto(0.4 / (1 + i), 0.0005, 0.14 - 0.03 * i));
  }
  SumarRuidoAgudo(m, 0, 0.01, 71, 4000, Impacto(0.4, 0.0003, 0.006));
  return m;
}

// An enemy struck: a short grainy crunch over a thump.
Muestras Explosion1() {
  Muestras m;
  SumarRuidoGrave(m, 0, 0.22, 81, Deslizar(3000, 600, 0.18), Impacto(1.0, 0.001, 0.18), 8000);
  Sumar(m, 0, 0.14, Oscilador(Forma::Pulso, 0.5), Deslizar(160, 55, 0.12),
        Impacto(0.35, 0.001, 0.12));
  return m;
}

// Blasts of growing size: noise darkening as it decays, a low rumble under it, and for the
// largest several bursts one after another.
struct Estallido {
  double Inicio, Duracion, Corte, Nivel;
};

Muestras Explosion(std::initializer_list<Estallido> estallidos, double tasa, double rumor,
                   std::uint64_t semilla) {
  Muestras m;
  for (const Estallido& e : estallidos) {
    SumarRuidoGrave(m, e.Inicio, e.Duracion, semilla++, Deslizar(e.Corte, e.Corte / 5, e.Duracion),
                    Impacto(e.Nivel, 0.002, e.Duracion), tasa);
    Sumar(m, e.Inicio, e.Duracion, Oscilador(Forma::Seno), Deslizar(90, 35, e.Duracion),
          Impacto(e.Nivel * rumor, 0.003, e.Duracion));
  }
  return m;
}

Muestras Explosion2() { return Explosion({{0, 0.35, 2200, 1.0}}, 6000, 0.4, 91); }
Muestras Explosion3() {
  return Explosion({{0, 0.7, 1600, 1.0}, {0.09, 0.5, 1200, 0.6}}, 4000, 0.6, 93);
}
Muestras Explosion4() {
  return Explosion(
      {{0, 1.2, 1800, 1.0}, {0.16, 0.9, 1400, 0.8}, {0.38, 1.0, 1100, 0.85}, {0.65, 1.0, 800, 0.7}},
      3000, 0.8, 95);
}

// --- Bases. ---

// A heavy door: the stick-slip creak of an old hinge, rising and falling, then the stop.
Muestras Puerta() {
  const double duracion = 0.8;
  Muestras m(MuestrasDe(1.0));
  Filtro f1, f2;
  double fase = 0;
  Random azar(101);
  for (int i = 0; i < MuestrasDe(duracion); ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    // Each slip of the hinge is a click; their rate is the creak's pitch.
    const double tasa = 55 + 35 * std::sin(kPi * t / duracion) + 6 * std::sin(2 * kPi * 3.1 * t);
    fase += tasa / kMuestrasPorSegundo;
    float click = 0;
    if (fase >= 1) {
      fase -= 1;
      click = static_cast<float>(0.7 + 0.3 * azar.Real());
    }
    const double nivel = std::sin(kPi * t / duracion) * 2.5;
    m[i] = static_cast<float>(nivel *
                              (f1.Paso(click, 650, 6).Banda + 0.6 * f2.Paso(click, 1450, 8).Banda));
  }
  Sumar(m, duracion - 0.02, 0.2, Oscilador(Forma::Seno), Deslizar(95, 50, 0.15),
        Impacto(0.5, 0.002, 0.18));
  return m;
}

// A bone clicking into place: two dry woody ticks.
Muestras Esqueleto() {
  Muestras m;
  for (int i = 0; i < 2; ++i) {
    SumarRuidoBanda(
        m, i * 0.025, 0.03, 111 + i, [i](double) { return 1700.0 + 400 * i; }, 6,
        Impacto(2.5, 0.0005, 0.012));
  }
  return m;
}

// A bone thrown: a hollow tock and a swish.
Muestras Hueso() {
  Muestras m;
  SumarRuidoBanda(
      m, 0, 0.05, 121, [](double) { return 1100.0; }, 8, Impacto(3.0, 0.0005, 0.03));
  SumarRuidoBanda(m, 0.02, 0.18, 122, Deslizar(1500, 2800, 0.18), 2.5,
                  [](double t) { return 0.8 * std::sin(kPi * t / 0.18); });
  return m;
}

}  // namespace

const std::vector<Efecto>& Efectos() {
  static const std::vector<Efecto> efectos = {
      {"MenuMover", 80, MenuMover},
      {"MenuAceptar", 80, MenuAceptar},
      {"MenuAcetar", 80, MenuAcetar},
      {"MenuCancelar", 80, MenuCancelar},
      {"MenuStart", 90, MenuStart},
      {"Pause", 80, Pause},
      {"Credito", 90, Credito},
      {"CogerCorazon", 90, CogerCorazon},
      {"Chat", 70, Chat},
      {"Error", 70, Error},
      {"JugadorEntra", 90, JugadorEntra},
      {"JugadorSale", 90, JugadorSale},
      {"Regenerative", 90, Regenerative},
      {"Wall", 100, Wall},
      {"FinSalto", 70, FinSalto},
      {"Muerte", 100, Muerte},
      {"J1Ataque1", 90, [] { return GritoAtaque(1, 1); }},
      {"J1Ataque2", 90, [] { return GritoAtaque(1, 2); }},
      {"J1Ataque3", 90, [] { return GritoAtaque(1, 3); }},
      {"J1Danyo1", 100, [] { return GritoDanyo(1, 1); }},
      {"J1Danyo2", 100, [] { return GritoDanyo(1, 2); }},
      {"J1Danyo3", 100, [] { return GritoDanyo(1, 3); }},
      {"J2Ataque1", 90, [] { return GritoAtaque(2, 1); }},
      {"J2Ataque2", 90, [] { return GritoAtaque(2, 2); }},
      {"J2Ataque3", 90, [] { return GritoAtaque(2, 3); }},
      {"J2Danyo1", 100, [] { return GritoDanyo(2, 1); }},
      {"J2Danyo2", 100, [] { return GritoDanyo(2, 2); }},
      {"J2Danyo3", 100, [] { return GritoDanyo(2, 3); }},
      {"Arma1", 80, Arma1},
      {"Arma2", 80, Arma2},
      {"Arma3", 80, Arma3},
      {"SubArma1", 80, SubArma1},
      {"SubArma2", 80, SubArma2},
      {"SubArma3", 80, SubArma3},
      {"SubArma4", 90, SubArma4},
      {"FinCuchillo", 70, FinCuchillo},
      {"Explosion1", 80, Explosion1},
      {"Explosion2", 90, Explosion2},
      {"Explosion3", 100, Explosion3},
      {"Explosion4", 100, Explosion4},
      {"Puerta", 100, Puerta},
      {"Esqueleto", 50, Esqueleto},
      {"Hueso", 80, Hueso},
  };
  return efectos;
}

Muestras SonidoTerminado(const Efecto& e) {
  Muestras m = e.Generar();
  // Trailing silence left by the recipes' spans is cut; every effect ends within 2 s.
  const double umbral = Pico(m) * 0.001;
  while (m.size() > 1 && std::fabs(m.back()) <= umbral) m.pop_back();
  SuavizarBordes(m);
  AjustarNivel(m, 0.22, 0.89);
  return m;
}

}  // namespace vm::contenido
