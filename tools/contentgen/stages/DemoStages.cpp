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

void Tutorial(const Contexto& c) {
  StageBuilder f(c, "Tutorial");
  f.Nombre = "The Gate of Vespermoor";
  f.Observaciones =
      "Every kind of floor, wall, stair and platform, and the events that stop and lock the view.";
  f.Nivel = 1;
  DibujarArteFase(f);
  const int ancho = 4800;
  CielosYMusica(c, f, ancho, 0, 2400, 2463);
  Decorado(f, ancho, 11);

  Suelo(f, 0, 1280);
  // Walls to break, one that grows back.
  f.Objeto({640, kSuelo - 64, 1, 2, 1, kLadrillo, 2});
  f.Objeto({900, kSuelo - 96, 1, 3, 1, kCristal, 3, 60});
  // Stairs up to a ledge and back down.
  for (int i = 0; i < 4; ++i)
    f.Objeto({1120 + i * 32, kSuelo - 32 - i * 32, 1, 1, 0, kEscaleraD, 4});
  Suelo(f, 1248, 1632, kPiedra);
  f.Objeto({1248, kSuelo - 128, 12, 1, 0, kPiedra, 0});
  for (int i = 0; i < 4; ++i)
    f.Objeto({1632 + i * 32, kSuelo - 128 + i * 32, 1, 1, 0, kEscaleraI, 4});
  Suelo(f, 1632, 2080);
  // A pit of spikes crossed on planks.
  f.Objeto({2080, 464, 12, 1, 0, kPinchos, 6, 20});
  for (int i = 0; i < 3; ++i)
    f.Objeto({2112 + i * 128, kSuelo - 40 - (i % 2) * 40, 2, 1, 0, kPlataforma, 5});
  Suelo(f, 2464, ancho);
  // An arena where the view stops for five seconds, then one locked on all four sides.
  f.Evento(4, 2800, 3440, 5);
  for (int cierre = 5; cierre <= 8; ++cierre) f.Evento(cierre, 3600, 4200, 0);
  // The second half of the stage has its own music.
  const std::string segunda = MusicaFase(c, 1);
  if (!segunda.empty()) {
    f.Musica(2, segunda);
    f.Evento(1, 2464, ancho, 2);
  }
  f.Objeto({4400, kSuelo - 32, 3, 1, 1, kLadrillo, 2});

  f.Enemigo("N", 3, 1500, kSuelo - 128 - 18, 1200, 1600, 1).Capsula = 2;  // a crawler on the ledge
  f.Enemigo("N", 2, 3000, 260, 2700, 3200, 2).Capsula = 3;                // a bat in the air
  f.Enemigo("N", 8, 3800, kSuelo - 32, 3500, 4000, 3).Capsula = 9;        // a goblin on the ground
  f.Escribir();
}

void Enemigos(const Contexto& c) {
  StageBuilder f(c, "Enemigos");
  f.Nombre = "Bestiary Road";
  f.Observaciones = "Every ordinary enemy, one after another.";
  f.Nivel = 2;
  DibujarArteFase(f);
  const int ancho = 18 * 400 + 1200;
  CielosYMusica(c, f, ancho, 1, ancho / 2);
  Decorado(f, ancho, 12);
  Suelo(f, 0, ancho);
  const int regalos[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 2, 3, 1};
  // Frame heights of the creatures: walkers stand with their feet on the ground.
  const int altos[] = {0, 48, 18, 18, 24, 28, 32, 32, 32, 16, 14, 12, 40, 12, 12, 20, 20, 20, 14};
  for (int n = 1; n <= 18; ++n) {
    const int x = 600 + n * 400;
    // Flyers and thrown things keep to the air, the others stand on the ground.
    const bool aire = n == 2 || n == 5 || n == 9 || n == 10 || n == 11 || n == 13 || n == 14 ||
                      n == 15 || n == 18;
    TEvento& e = f.Enemigo("N", n, x, aire ? 260 : kSuelo - altos[n], x - 500, x - 100, n);
    e.Capsula = static_cast<std::int16_t>(regalos[n - 1]);
    e.Cantidad = 1;
  }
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
  f.Enemigo("N", 3, 900, kSuelo - 18, 600, 1000, 2).Capsula = 2;
  f.Escribir();
}

void Bases(const Contexto& c) {
  StageBuilder f(c, "Maquinaria");
  f.Nombre = "The Clockwork Keep";
  f.Observaciones =
      "Doors, lights, moving and falling platforms, a conveyor, a lift, a wheel, a skeleton and an "
      "arm.";
  f.Nivel = 3;
  DibujarArteFase(f);
  const int ancho = 10 * 480 + 1200;
  CielosYMusica(c, f, ancho, 4, 2000);  // the waltz
  Decorado(f, ancho, 30);
  Suelo(f, 0, ancho, kPiedra);
  // Where each machine belongs: doors, conveyors, lifts, wheels and skeletons on the floor,
  // platforms and lanterns in the air, the idol on a wall of its own.
  const int alturas[] = {0,           kSuelo - 64, 300,         300, 320, kSuelo - 16, kSuelo - 124,
                         kSuelo - 96, kSuelo - 16, kSuelo - 40, 300};
  for (int n = 1; n <= 10; ++n) {
    const int x = 500 + n * 480;
    f.Enemigo("B", n, x, alturas[n], x - 600, x + 200, n);
  }
  f.Objeto({500 + 10 * 480 + 32, 160, 1, 8, 0, kPiedra, 0});  // the idol's wall
  f.Escribir();
}

void Estres(const Contexto& c) {
  StageBuilder f(c, "Estres");
  f.Nombre = "Endless Ramparts";
  f.Observaciones = "A very large stage for measuring.";
  f.Nivel = 20;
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
