// One playing tick of the game (entries, events, every sprite moved, the frame drawn) on the
// generated stages, with the view walked across the stage so that every part of it is drawn; and
// the stress stage with eight local players walking, jumping, swinging and throwing, the camera
// following them; and the same with every enemy entry of the stress stage firing again as soon as
// its enemy is gone, as if players stood everywhere. Figures: tick_ms_tutorial, tick_ms_stress,
// tick_ms_stress_8p, tick_ms_stress_enemies (medians of the mean tick).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string>

#include "actors/TJugador.h"
#include "game/DefaultServices.h"
#include "game/Juego.h"
#include "game/Notifier.h"
#include "platform/Headless.h"
#include "stage/TEvento.h"
#include "stage/TMapa.h"
#include "support/MedianReporter.h"
#include "world/World.h"

namespace {

// Every player walks right, then left, and jumps, swings and throws on the way; each slot starts
// the loop at its own point.
class LoopingInput : public vm::PlayerInput {
 public:
  explicit LoopingInput(int numero) : tick_(numero * 17) {}
  vm::PlayerControls Leer() override {
    const int t = tick_++ % 160;
    vm::PlayerControls c;
    c.Right = t < 80;
    c.Left = t >= 80;
    c.Jump = t % 40 < 3;
    c.Arma = t % 40 >= 15 && t % 40 < 18;
    c.SubArma = t % 80 >= 30 && t % 80 < 33;
    return c;
  }

 private:
  int tick_;
};

class LoopingInputs : public vm::PlayerInputs {
 public:
  std::unique_ptr<vm::PlayerInput> Crear(const vm::PlayerProfile&, int numero) override {
    return std::make_unique<LoopingInput>(numero);
  }
};

LoopingInputs entradas;

// A game of the generated game folder with `fase` loaded through the game's own start.
std::unique_ptr<vm::Juego> JuegoConFase(const std::string& fase) {
  vm::GameServices servicios;
  servicios.Controls = &entradas;
  auto juego = std::make_unique<vm::Juego>(VESPERMOOR_GAME_DIR, servicios, nullptr, 1);
  juego->AutoJoin = false;
  juego->Crear();
  juego->Tick(15);  // start-up
  juego->Tick(15);  // reset: the catalogue is read
  auto& seleccion = dynamic_cast<vm::StandInSelection&>(*juego->Services.Seleccion);
  seleccion.Forced = juego->Catalogue.Index(fase);
  dynamic_cast<vm::StandInMenu&>(*juego->Services.Menu).Start = true;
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
  // The view is walked here, not placed by the camera.
  juego->ViewPinned = true;
  const double ancho = juego->World().MapaActual()->AnchoMapa - juego->Screen.Width();
  double x = 0;
  for (auto _ : state) {
    x = x + 7 > ancho ? 0 : x + 7;
    juego->World().Motor.X = -x;
    juego->Tick(15);
  }
  state.counters["sprites"] = juego->World().Motor.Count();
}

void TickEightPlayers(benchmark::State& state) {
  auto juego = JuegoConFase("Estres");
  if (!juego) {
    state.SkipWithError("the stage Estres does not load; build the game content");
    return;
  }
  for (int ranura = 1; ranura <= 8; ++ranura) {
    if (vm::TJugador* jugador =
            juego->Joins().JoinPlayer(ranura, "BENCH" + std::to_string(ranura))) {
      jugador->Corazones = 99.4;  // enough to throw all the way
      jugador->SubArma = 1 + ranura % 4 + 0.5;
    }
  }
  for (auto _ : state) juego->Tick(15);
  state.counters["sprites"] = juego->World().Motor.Count();
}

// Eight players on the stress stage whose 320 entries all make their enemy again whenever it has
// gone (its projectiles and flyers leave, the dying are replaced): walkers, fliers, risers,
// fighters and shots move, look for players and the ground, and touch the players all at once.
void TickEnemies(benchmark::State& state) {
  auto juego = JuegoConFase("Estres");
  if (!juego) {
    state.SkipWithError("the stage Estres does not load; build the game content");
    return;
  }
  for (int ranura = 1; ranura <= 8; ++ranura)
    juego->Joins().JoinPlayer(ranura, "BENCH" + std::to_string(ranura));
  vm::World& world = juego->World();
  const auto disparar = [&] {
    for (const auto& entrada : world.MapaActual()->Enemigos) {
      if (entrada->EsEnemigo() && !entrada->Vivo) world.CrearEnemigo(*entrada);
    }
  };
  std::size_t menos = SIZE_MAX;
  for (auto _ : state) {
    disparar();
    juego->Tick(15);
    menos = std::min(menos, world.ListaEnemigos().size());
  }
  state.counters["enemies_least"] = static_cast<double>(menos);
  state.counters["sprites"] = world.Motor.Count();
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
BENCHMARK(TickEightPlayers)
    ->Name("Tick/stress_8p")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(400)
    ->Repetitions(5);

BENCHMARK(TickEnemies)
    ->Name("Tick/stress_enemies")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1000)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();
  QGuiApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();
  for (const auto& [nombre, figura] :
       {std::pair{"Tick/tutorial", "tick_ms_tutorial"}, std::pair{"Tick/stress", "tick_ms_stress"},
        std::pair{"Tick/stress_8p", "tick_ms_stress_8p"},
        std::pair{"Tick/stress_enemies", "tick_ms_stress_enemies"}}) {
    if (informe.medianas.count(nombre)) {
      std::cout << "figure " << figura << " " << informe.medianas[nombre] << " ms\n";
    }
  }
  return 0;
}
