// The simulator on the first boss stage with one player steered by its bot and no frames or
// trace written: the wall time of the counted ticks, which is the run less a run of one tick
// (the start-up, the stage load and the player's join), the two timed in turn. Figure:
// sim_ticks_per_s_boss (the median).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "SimOptions.h"
#include "Simulator.h"
#include "platform/Headless.h"
#include "support/MedianReporter.h"

namespace {

constexpr long kTicks = 4700;  // the bot clears the stage at 4523

// Seconds of one whole run of the simulator for `ticks` ticks.
double Run(long ticks) {
  std::string error;
  const auto options = vm::sim::ParseOptions(
      {"--game", VESPERMOOR_GAME_DIR, "--stage", "Jefe1", "--players", "1", "--input",
       std::string(VESPERMOOR_BOTS) + "/jefe1.txt", "--ticks", std::to_string(ticks)},
      error);
  if (!options) {
    std::cerr << error << "\n";
    std::exit(2);
  }
  const auto start = std::chrono::steady_clock::now();
  vm::sim::Simulator simulator(*options, VESPERMOOR_GAME_DIR);
  if (simulator.Run() != 0) {
    std::cerr << simulator.Summary().dump(2) << "\n";
    std::exit(1);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SimBoss(benchmark::State& state) {
  for (auto _ : state) {
    const double arranque = Run(1);
    const double todo = Run(kTicks);
    state.SetIterationTime(todo - arranque);
  }
  state.counters["ticks"] = kTicks - 1;
}

BENCHMARK(SimBoss)
    ->Name("Sim/boss")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();
  QGuiApplication aplicacion(argc, argv);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();
  if (informe.medianas.count("Sim/boss")) {
    const double segundos = informe.medianas["Sim/boss"] / 1000;
    std::cout << "figure sim_ticks_per_s_boss " << (kTicks - 1) / segundos << " ticks/s\n";
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return 0;
}
