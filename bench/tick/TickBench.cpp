// One playing tick of the game (entries, events, every sprite moved, the frame drawn) on the
// generated stages, with the view walked across the stage so that every part of it is drawn.
// Figures: tick_ms_tutorial, tick_ms_stress (medians of the mean tick).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string>

#include "game/Juego.h"
#include "game/Notifier.h"
#include "platform/Headless.h"
#include "stage/TMapa.h"
#include "support/MedianReporter.h"

namespace {

// A game of the generated game folder with `fase` loaded through the game's own start.
std::unique_ptr<vm::Juego> JuegoConFase(const std::string& fase) {
  auto juego = std::make_unique<vm::Juego>(VESPERMOOR_GAME_DIR, vm::GameServices{}, nullptr, 1);
  juego->Crear();
  juego->Tick(15);  // start-up
  juego->Tick(15);  // reset: the catalogue is read
  auto& seleccion = dynamic_cast<vm::StandInSelection&>(*juego->Servicios.Seleccion);
  seleccion.Forzada = juego->Catalogo.Indice(fase);
  dynamic_cast<vm::StandInMenu&>(*juego->Servicios.Menu).Empezar = true;
  juego->Tick(15);
  juego->Tick(15);
  if (!juego->World().MapaActual()) return nullptr;
  return juego;
}

void Tick(benchmark::State& state, const std::string& fase) {
  auto juego = JuegoConFase(fase);
  if (!juego) {
    state.SkipWithError(("the stage " + fase + " does not load; build the game content").c_str());
    return;
  }
  const double ancho = juego->World().MapaActual()->AnchoMapa - juego->Superficie.Width();
  double x = 0;
  for (auto _ : state) {
    x = x + 7 > ancho ? 0 : x + 7;
    juego->World().Motor.X = -x;
    juego->Tick(15);
  }
  state.counters["sprites"] = juego->World().Motor.Count();
}

BENCHMARK_CAPTURE(Tick, tutorial, std::string("Tutorial"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(400)
    ->Repetitions(5);
BENCHMARK_CAPTURE(Tick, stress, std::string("Estres"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(400)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();
  QGuiApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();
  for (const auto& [nombre, figura] : {std::pair{"Tick/tutorial", "tick_ms_tutorial"},
                                       std::pair{"Tick/stress", "tick_ms_stress"}}) {
    if (informe.medianas.count(nombre)) {
      std::cout << "figure " << figura << " " << informe.medianas[nombre] << " ms\n";
    }
  }
  return 0;
}
