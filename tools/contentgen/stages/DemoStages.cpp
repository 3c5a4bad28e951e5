// The demo stages: a tutorial that shows every kind of map object and event, a stage with every
// ordinary enemy, one stage per boss, one with every base, and a large stress stage.
#include <filesystem>
#include <string>

#include "common/Random.h"
#include "stages/StageArt.h"

namespace vm::contenido {
namespace {

using namespace arte;

constexpr int kSuelo = 416;  // top of the ground

// The stage musics Fase1.mp3 .. Fase6.mp3 of the game's Musica folder, when they are there.
std::string MusicaFase(const Contexto& c, int n) {
  const std::string nombre = "Fase" + std::to_string(n % 6 + 1) + ".mp3";
  return std::filesystem::exists(c.Juego + "Musica/" + nombre) ? nombre : std::string();
}

// Sky, mountains (shown from the start) and stars (faded in by an event at `estrellasDesde`);
// the stage music plays up to `musicaHasta` (the whole stage when 0). Music events must not
// overlap: where two are in view, each would change the music back every tick.
void CielosYMusica(const Contexto& c, StageBuilder& f, int ancho, int musica, int estrellasDesde,
                   int musicaHasta = 0) {
  TInfoFondo cielo;
  cielo.Picture.Grafico = kCielo;
  cielo.Z = -30;
  cielo.Alpha = 255;
  f.Fondo(1, cielo);
  TInfoFondo montes;
  montes.Picture.Grafico = kMontes;
  montes.Trasparente = true;
  montes.Z = -25;
  montes.SpeedH = -4;  // drifts slowly
  montes.Alpha = 255;
  f.Fondo(2, montes);
  TInfoFondo estrellas;
  estrellas.Picture.Grafico = kEstrellas;
  estrellas.Picture.FramesH = 2;
  estrellas.Picture.AnimSpeed = 8;
  estrellas.TipoDraw = 1;
  estrellas.Z = -28;
  estrellas.Alpha = 220;
  f.Fondo(3, estrellas);
  f.Evento(2, 0, ancho, 1);
  f.Evento(2, 0, ancho, 2);
  if (estrellasDesde < ancho) f.Evento(2, estrellasDesde, ancho, 3);
  const std::string nombre = MusicaFase(c, musica);
  if (!nombre.empty()) {
    f.Musica(1, nombre);
    f.Evento(1, 0, musicaHasta > 0 ? musicaHasta : ancho, 1);
  }
}

// Ground from `desde` to `hasta`: a top row (grass or stone) over stone down to the bottom.
void Suelo(StageBuilder& f, int desde, int hasta, const char* imagen = kCesped) {
  const int columnas = (hasta - desde) / 32;
  if (columnas <= 0) return;
  f.Objeto({desde, kSuelo, columnas, 1, 0, imagen, 0});
  f.Objeto({desde, kSuelo + 32, columnas, 1, 0, kPiedra, 0});
}

// The toad that keeps a stage's way out: sitting on the ground at `x`, it neither walks nor
// spits (speed and shot chance 0), only hops in place now and then; its death ends the stage. It
// comes into play when the view reaches `desde`. A stage is cleared only by a stage-ending boss,
// so the stages without a boss of their own end with it; `golpes` is its life for this stage.
void Guardian(StageBuilder& f, int x, int desde, int hasta, int id, const char* variante,
              int golpes) {
  constexpr int kAltoSapo = 80;
  TEvento& sapo = f.Enemigo("M", 4, x, kSuelo - kAltoSapo, desde, hasta, id);
  sapo.Variante = variante;
  sapo.FinNivel = true;
  sapo.Velocidad = 0;
  sapo.Disparo = 0;
  sapo.Z = 6;
  f.AjusteEnemigo(std::string("Boss_04") + variante, "NHits", golpes);
}

void Decorado(StageBuilder& f, int ancho, std::uint64_t semilla) {
  Random azar(semilla);
  f.Objeto({40, 40, 1, 1, -20, kLuna, 1, 0, 4});  // plane 4 holds still on the screen
  for (int x = 100; x < ancho; x += 420 + azar.Entero(200))
    f.Objeto({x, 60 + azar.Entero(80), 1, 1, -18, kNube, 1, 0, 5, 170, 0});
  for (int x = 200; x < ancho; x += 300 + azar.Entero(200))
    f.Objeto({x, kSuelo - 96 + 20, 1, 1, -16, kArbol, 1, 0, 3});
  for (int x = 500; x < ancho; x += 700 + azar.Entero(300))
    f.Objeto({x, kSuelo - 64 + 10, 1, 1, -14, kRuina, 1, 0, 2});
  for (int x = 150; x < ancho; x += 500 + azar.Entero(200))
    f.Objeto({x, kSuelo - 64, 1, 1, -12, kColumna, 1, 0, 1});
  for (int x = 260; x < ancho; x += 640) f.Objeto({x, kSuelo - 48, 1, 1, -2, kAntorcha, 1, 80});
}

// What a player can do, taught left to right: walking, a low step, a block to jump, stairs up to
// a ledge and a fall back down, a platform to jump onto and drop through, a wall to break, one
// that grows back, lanterns that leave hearts, a knife, boots and the feather, a pit of spikes,
// a wall only a double jump clears, and the way to the stage's end.
void Tutorial(const Contexto& c) {
  StageBuilder f(c, "Tutorial");
  f.Nombre = "The Gate of Vespermoor";
  f.Observaciones =
      "Learn to walk, jump, climb, drop, break walls, take what lanterns leave and cross a pit.";
  f.Nivel = 1;
  DibujarArteFase(f);
  const int ancho = 4800;
  CielosYMusica(c, f, ancho, 0, 2400, 2463);
  Decorado(f, ancho, 11);
  for (int n = 1; n <= 8; ++n) f.Jugadores[static_cast<std::size_t>(n)] = {40 + 24 * n, kSuelo, 1};

  // The ground, broken by a pit of spikes.
  const int pozo = 2880, anchoPozo = 64;
  Suelo(f, 0, pozo);
  Suelo(f, pozo + anchoPozo, ancho);
  f.Objeto({pozo, 464, anchoPozo / 32, 1, 0, kPinchos, 6, 20});
  // A low step the player walks up, and a block to jump onto.
  f.Objeto({416, kSuelo - 8, 7, 1, 0, kEscalon, 0});
  f.Objeto({800, kSuelo - 32, 2, 1, 0, kPiedra, 0});
  // Stairs up to a ledge whose far end the player falls from.
  for (int i = 0; i < 4; ++i)
    f.Objeto({1056 + i * 32, kSuelo - 32 - i * 32, 1, 1, 0, kEscaleraD, 4});
  f.Objeto({1184, kSuelo - 128, 8, 1, 0, kPiedra, 0});
  // A platform to jump onto and drop through.
  f.Objeto({1600, kSuelo - 48, 6, 1, 0, kPlataforma, 5});
  // A wall to break, then one that grows back.
  f.Objeto({2048, kSuelo - 64, 1, 2, 1, kLadrillo, 2});
  f.Objeto({2240, kSuelo - 96, 1, 3, 1, kCristal, 3, 60});
  // Lanterns that leave a large heart, a knife, boots and the feather.
  const int regalos[] = {3, 12, 6, 5};
  for (int i = 0; i < 4; ++i) {
    TEvento& farol = f.Enemigo("B", 3, 2420 + 110 * i, kSuelo - 84, 2300, 2900, 10 + i);
    farol.Capsula = static_cast<std::int16_t>(regalos[i]);
    farol.Cantidad = 0;  // there from the start, and once only
  }
  // A wall higher than a jump: the feather's second jump clears it.
  f.Objeto({3200, kSuelo - 96, 2, 3, 0, kPiedra, 0});
  // Past the wall, a lantern with small hearts to try the knife on, and the way out.
  TEvento& farol = f.Enemigo("B", 3, 3700, kSuelo - 48, 3400, 3900, 20);
  farol.Capsula = 2;
  farol.Cantidad = 0;
  f.Objeto({4600, kSuelo - 64, 1, 1, -2, kRuina, 1, 0, 0});
  // The gate's toad: a few strikes fell it and open the next stage.
  Guardian(f, 4560, 4000, ancho, 21, "A", 6);
  // Signs where each thing is first needed; they name actions, since keys are each player's own.
  struct Cartel {
    int x;
    const char *linea1, *linea2;
  };
  const Cartel carteles[] = {
      {150, "H SHOWS", "YOUR KEYS"},
      {690, "JUMP ONTO", "THE BLOCK"},
      {930, "UP WHILE WALKING", "CLIMBS STAIRS"},
      {1480, "DOWN AND JUMP", "DROP THROUGH"},
      {1900, "WEAPON BREAKS", "WALLS"},
      {2300, "STRIKE LANTERNS", "TAKE THEIR GIFTS"},
      {2740, "JUMP THE", "SPIKES"},
      {3060, "JUMP AGAIN IN", "THE AIR"},
      {3480, "SUBWEAPON KEY", "THROWS THE KNIFE"},
      {4200, "STRIKE THE TOAD", "TO GO ON"},
  };
  int n = 1;
  for (const Cartel& cartel : carteles)
    Letrero(f, "cartel" + std::to_string(n++) + ".bmp", cartel.x, kSuelo, cartel.linea1,
            cartel.linea2);
  f.Escribir();
}

// One enemy of the bestiary: its class, the gap before it, its height above the ground (0:
// standing on it) and its entry's settings.
struct Bestia {
  int Numero;
  int Hueco;  // px after the one before; a rest between groups is a larger gap
  int Altura;
  int Velocidad, Disparo, Param1, Param2;
  int Capsula;
  int Cantidad = 1, Cada = 0;
  int Cerca = 600;  // it comes when the player is this close (and 150 px away at least)
};

// The ordinary enemies grouped by what they do, each group after a short rest: walkers, risers
// from the ground, apparitions, flyers, thrown shots, hunters, and the goblin fighter last.
void Enemigos(const Contexto& c) {
  StageBuilder f(c, "Enemigos");
  f.Nombre = "Bestiary Road";
  f.Observaciones = "Every ordinary enemy, family by family, with a rest between families.";
  f.Nivel = 2;
  DibujarArteFase(f);
  // Frame heights of the creatures: walkers stand with their feet on the ground.
  const int altos[] = {0, 48, 18, 18, 24, 28, 32, 32, 32, 16, 14, 12, 40, 12, 12, 20, 20, 20, 14};
  const int descanso = 700;
  const Bestia bestias[] = {
      {3, 900, 0, 16, 0, 0, 0, 2},         // the crawler
      {17, 450, 0, 24, 0, 6, 0, 1},        // the slime
      {16, 450, 0, 32, 0, 8, 0, 3},        // the toad
      {6, descanso, 0, 12, 0, 200, 0, 2},  // the ghoul rises
      {7, 450, 0, 0, 0, 160, 0, 1},        // the snapjaw
      // Those that stay where they are come when the player is about to see them.
      {4, descanso, 0, 0, 0, 120, 0, 0, 1, 0, 320},  // the puffball
      {1, 350, 0, 0, 0, 99, 2, 0, 1, 0, 320},        // the geyser
      {12, 350, 0, 0, 0, 3, 0, 0, 1, 0, 320},        // the tentacle
      {2, descanso, 150, 32, 10, 32, 0, 2},          // the bat, waving
      {9, 450, 120, 40, 0, 0, 0, 0},                 // the soul
      {5, 450, 140, 24, 20, 48, 300, 12},            // the wraith
      {10, descanso, 30, 50, 0, 0, 0, 0, 3, 1200},   // daggers thrown from the dark
      {11, 450, 60, 32, 0, 120, 120, 0, 2, 1500},    // lobbed stones
      {14, 450, 160, 48, 0, 0, 0, 0, 2, 1500},       // embers
      {18, 450, 200, 64, 0, 0, 0, 0, 2, 1500},       // bones
      {13, descanso, 40, 40, 10, 0, 0, 1},           // the minnow
      {15, 500, 220, 24, 10, 0, 0, 13},              // the wasp
      {8, descanso, 0, 20, 40, 1, 1, 1},             // the goblin fighter, who leaves its soul
  };
  int x = 0;
  for (const Bestia& b : bestias) x += b.Hueco;
  // After the last family, a rest and the toad that keeps the road's end.
  const int guardian = x + 1100;
  const int ancho = guardian + 400;
  CielosYMusica(c, f, ancho, 1, ancho / 2);
  Decorado(f, ancho, 12);
  Suelo(f, 0, ancho);
  x = 0;
  int id = 1;
  for (const Bestia& b : bestias) {
    x += b.Hueco;
    const int y = kSuelo - altos[b.Numero] - b.Altura;
    // It comes when the player is 150 px to `Cerca` before it, from the screen's right.
    TEvento& e = f.Enemigo("N", b.Numero, x, y, x - b.Cerca, x - 150, id++);
    e.Velocidad = static_cast<std::int16_t>(b.Velocidad);
    e.Disparo = static_cast<std::int16_t>(b.Disparo);
    e.Param1 = b.Param1;
    e.Param2 = b.Param2;
    e.Capsula = static_cast<std::int16_t>(b.Capsula);
    e.Cantidad = b.Cantidad;
    e.Cada = b.Cada;
  }
  Guardian(f, guardian, guardian - 500, ancho, id, "B", 12);
  f.Escribir();
}

void Jefe(const Contexto& c, int numero) {
  StageBuilder f(c, "Jefe" + std::to_string(numero));
  const char* nombres[] = {"", "The Bell Tower", "The Drowned Crypt", "The Bone Gallery",
                           "The Last Gate"};
  f.Nombre = nombres[numero];
  f.Observaciones = "A boss with its cores; destroying it ends the stage.";
  f.Nivel = 2 + numero;
  DibujarArteFase(f);
  const int ancho = 2560;
  CielosYMusica(c, f, ancho, 1 + numero, 0);
  Decorado(f, ancho, 20 + static_cast<std::uint64_t>(numero));
  Suelo(f, 0, ancho, kPiedra);
  for (int i = 0; i < 3; ++i)
    f.Objeto({1700 + i * 200, kSuelo - 120 - (i % 2) * 60, 3, 1, 0, kPlataforma, 5});
  // The view stops at the arena until the boss is dead, and cannot go back.
  f.Evento(3, 1600, ancho, 1);
  f.Evento(7, 1600, ancho, 0);
  // The brood mother and the toad king walk the floor; the wyrm and the owl fly.
  const int alturas[] = {0, kSuelo - 72, 200, 150, kSuelo - 80};
  TEvento& jefe = f.Enemigo("M", numero, 2100, alturas[numero], 1500, ancho, 1);
  jefe.FinNivel = true;
  jefe.Z = 6;
  // Each boss's own pace, shot chance and parameters: the brood mother's walkers' speed, the
  // wyrm's trail spacing and length (slower than its table's and four segments long, so that a
  // player on foot can outlast its coils), the toad king's pause between sprays.
  struct Ajuste {
    int velocidad, disparo, param1, param2;
  };
  const Ajuste ajustes[] = {{}, {16, 30, 24, 0}, {28, 30, 4, 3}, {32, 40, 0, 0}, {24, 50, 30, 0}};
  const Ajuste& a = ajustes[numero];
  jefe.Velocidad = static_cast<std::int16_t>(a.velocidad);
  jefe.Disparo = static_cast<std::int16_t>(a.disparo);
  jefe.Param1 = a.param1;
  jefe.Param2 = a.param2;
  f.Enemigo("N", 3, 900, kSuelo - 18, 600, 1000, 2).Capsula = 2;
  f.Escribir();
}

// The keep is crossed by its machines, left to right: a lantern that leaves the key, a conveyor,
// a lift up to a rampart, a platform over a pit of spikes, a crumbling bridge, falling rafts,
// the wheel that lifts over a wall, a skeleton, the idol's arm swaying overhead, and the locked
// door before the way out.
void Bases(const Contexto& c) {
  StageBuilder f(c, "Maquinaria");
  f.Nombre = "The Clockwork Keep";
  f.Observaciones =
      "Doors, lights, moving and falling platforms, a conveyor, a lift, a wheel, a skeleton and an "
      "arm.";
  f.Nivel = 3;
  DibujarArteFase(f);
  const int ancho = 5400;
  CielosYMusica(c, f, ancho, 4, 2000);  // the waltz
  Decorado(f, ancho, 30);
  int id = 1;
  // Every machine is there from the start, once.
  const auto maquina = [&](int numero, int x, int y, int velocidad, int p1 = 0,
                           int p2 = 0) -> TEvento& {
    TEvento& e = f.Enemigo("B", numero, x, y, 0, ancho, id++);
    e.Velocidad = static_cast<std::int16_t>(velocidad);
    e.Param1 = p1;
    e.Param2 = p2;
    e.Cantidad = 0;
    e.Disparo = 0;
    return e;
  };
  const auto pinchos = [&](int desde, int hasta) {
    f.Objeto({desde, 464, (hasta - desde) / 32, 1, 0, kPinchos, 6, 20});
  };
  const auto muro = [&](int x, int arriba, int columnas) {
    f.Objeto({x, arriba, columnas, (kSuelo - arriba) / 32, 0, kPiedra, 0});
  };

  // The lantern that leaves the key.
  maquina(3, 360, kSuelo - 84, 0).Capsula = 4;
  // Three conveyors laid in the floor hurry the player on.
  Suelo(f, 0, 1408, kPiedra);
  for (int i = 0; i < 3; ++i) maquina(5, 600 + 64 * i, kSuelo - 1, 24);
  // The lift up to the rampart, which is too high to jump.
  const int muralla = kSuelo - 96;
  maquina(6, 1000, kSuelo - 122, -24);
  muro(1032, muralla, 12);
  // A platform patrols the pit of spikes between the rampart and the next one.
  pinchos(1416, 1800);
  maquina(2, 1408, muralla - 2, 40, 33, 0);
  muro(1800, muralla, 6);
  Suelo(f, 1800, 1992, kPiedra);
  // Down to the floor again: a crumbling bridge over spikes, then falling rafts.
  Suelo(f, 1984, 2208, kPiedra);
  pinchos(2208, 2400);
  for (int i = 0; i < 4; ++i) maquina(4, 2208 + 48 * i, kSuelo - 2, 0, 8);
  Suelo(f, 2400, 2592, kPiedra);
  pinchos(2592, 2688);
  for (int i = 0; i < 2; ++i) maquina(8, 2592 + 48 * i, kSuelo - 3, 0, 7);
  Suelo(f, 2688, ancho, kPiedra);
  // The wheel lifts a player who jumps onto it over a wall a jump cannot clear.
  maquina(7, 2900, kSuelo - 96, 16);
  muro(2964, kSuelo - 64, 4);
  // The skeleton rises from its bones on the far side.
  TEvento& esqueleto = maquina(9, 3500, kSuelo - 40, 64, 10);
  esqueleto.Disparo = 40;
  esqueleto.Capsula = 2;
  // The idol on its column, its arm swaying over the path.
  for (int y = 328; y < kSuelo; y += 64) f.Objeto({4000, y, 1, 1, -1, kColumna, 1});
  TEvento& brazo = maquina(10, 4000, 296, 16, 6);
  brazo.Disparo = 30;
  // The locked door, and beyond it the toad that keeps the way out.
  maquina(1, 4500, kSuelo - 64, 0);
  Guardian(f, 5000, 4600, ancho, id, "B", 12);
  f.Escribir();
}

void Estres(const Contexto& c) {
  StageBuilder f(c, "Estres");
  f.Nombre = "Endless Ramparts";
  f.Observaciones = "A very large stage without an end, opened once the last gate has fallen.";
  f.Nivel = 7;  // the reward after the last boss (level 6)
  DibujarArteFase(f);
  const int ancho = 64000;
  CielosYMusica(c, f, ancho, 1, 32000);
  Random azar(99);
  Suelo(f, 0, ancho);
  const char* imagenes[] = {kPiedra,     kLadrillo, kCristal,  kEscaleraD,
                            kPlataforma, kPinchos,  kAntorcha, kColumna};
  const int tipos[] = {0, 2, 3, 4, 5, 6, 1, 1};
  for (int i = 0; i < 5200; ++i) {
    const int k = azar.Entero(8);
    f.Objeto({azar.Entero(ancho - 64), 64 + azar.Entero(kSuelo - 96), 1 + azar.Entero(3), 1,
              azar.Entero(5) - 2, imagenes[k], tipos[k], k == 6 ? 80 : 0,
              k >= 6 ? azar.Entero(3) : 0});
  }
  for (int i = 0; i < 320; ++i) {
    const int x = 400 + azar.Entero(ancho - 800);
    f.Enemigo("N", 1 + azar.Entero(18), x, kSuelo - 48, x - 400, x, i + 1).Capsula =
        static_cast<std::int16_t>(azar.Entero(16));
  }
  f.Escribir();
}

}  // namespace

void GenerarFases(const Contexto& c) {
  Tutorial(c);
  Enemigos(c);
  for (int n = 1; n <= 4; ++n) Jefe(c, n);
  Bases(c);
  Estres(c);
}

}  // namespace vm::contenido
