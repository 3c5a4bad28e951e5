// The display drawn over a frame at its fullest on a 720 x 480 surface: eight players with every
// item in their panels, a boss bar of two rows, six console lines in their frame and the frame
// counters. Figure: osd_ms (median of the mean drawing).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string>

#include "actors/TJugador.h"
#include "game/Juego.h"
#include "game/OnScreenDisplay.h"
#include "platform/Headless.h"
#include "support/MedianReporter.h"

namespace {

void Display(benchmark::State& state) {
  vm::Juego juego(VESPERMOOR_GAME_DIR, {}, nullptr, 1);
  juego.Crear();
  juego.Screen.SetSize(720, 480);
  juego.Config.Pantalla.VerFrames = true;
  juego.Display().OcultarMarcadores = 0;
  for (int n = 1; n <= 8; ++n) {
    auto& jugador =
        juego.World().Create<vm::TJugador>(juego.Actors(), n, true, "BENCH" + std::to_string(n), 0);
    jugador.EnFase = true;
    jugador.Pluma = jugador.Botas = jugador.Llave = true;
    jugador.SubArma = 1 + n % 4 + 0.5;
    jugador.Corazones = 42.4;
    jugador.PuntosFase = 123456;
  }
  juego.World().VidaJefe = 300;
  juego.Console().LineasConsola.clear();
  for (int i = 0; i < 6; ++i)
    juego.Console().LineasConsola.push_back(
        {"CPU", "a console line of the bench " + std::to_string(i), false, {}});
  const vm::DisplayInput entrada = vm::DisplayInputOf(juego);
  for (auto _ : state) {
    // Lines never time out here: each pass draws all six.
    juego.Console().ShownMs = 0;
    vm::DibujarMarcadores(entrada, 15);
    vm::DrawBossBar(entrada);
    vm::DrawConsole(entrada, 15);
    vm::DrawCounters(entrada);
  }
}

BENCHMARK(Display)
    ->Name("Display/full")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2000)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();
  QGuiApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();
  if (informe.medianas.count("Display/full")) {
    std::cout << "figure osd_ms " << informe.medianas["Display/full"] << " ms\n";
  }
  return 0;
}
