// The editor on the generated stress stage: opening it (model, entry sprites, player markers,
// working copies) and one tick of the stage view at 200 % (a 720 x 480 view: a 360 x 240
// surface; every sprite of the stage is moved, the visible ones drawn). Figures:
// editor_open_ms and editor_frame_ms (medians), and editor_frame_area_ms: the tick with an area
// hatched over the whole view.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "editor/EditorDocument.h"
#include "editor/StageViewFrame.h"
#include "platform/Headless.h"
#include "support/MedianReporter.h"

namespace {

namespace fs = std::filesystem;

// A private copy of the parts of the game folder the editor reads, so the working copies it
// makes land outside the built game.
std::string PrepararJuego() {
  const char* trabajo = std::getenv("BENCH_WORK");
  const fs::path juego =
      fs::path(trabajo ? trabajo : fs::temp_directory_path().string()) / "editor-game";
  fs::remove_all(juego);
  const fs::path origen = VESPERMOOR_GAME_DIR;
  for (const char* parte : {"Enemigos", "Graficos", "Mapas/Estres"}) {
    fs::create_directories((juego / parte).parent_path());
    std::error_code error;
    fs::copy(origen / parte, juego / parte, fs::copy_options::recursive, error);
  }
  return juego.string() + "/";
}

const std::string& Juego() {
  static const std::string juego = PrepararJuego();
  return juego;
}

vm::ImageList& Marcas() {
  static vm::ImageList marcas = [] {
    vm::ImageList l;
    l.LoadFromFile(Juego() + "Graficos/graficos.dxg");
    return l;
  }();
  return marcas;
}

void AbrirFase(benchmark::State& state) {
  std::size_t objetos = 0;
  for (auto _ : state) {
    vm::EditorDocument doc(vm::kVespermoorKind, Juego());
    doc.SetMarkerImages(&Marcas());
    if (doc.Open("Estres", false) != vm::kFaseCorrecta) {
      state.SkipWithError("the stage Estres does not open; build the game content");
      break;
    }
    objetos = doc.Mapa()->Objetos.size();
    benchmark::DoNotOptimize(objetos);
  }
  state.counters["objects"] = static_cast<double>(objetos);
}

void TickVista(benchmark::State& state) {
  vm::EditorDocument doc(vm::kVespermoorKind, Juego());
  doc.SetMarkerImages(&Marcas());
  if (doc.Open("Estres", false) != vm::kFaseCorrecta) {
    state.SkipWithError("the stage Estres does not open; build the game content");
    return;
  }
  // 200 %: the surface is half the 720 x 480 view in each direction.
  vm::Surface superficie(360, 240);
  const vm::ViewOverlays capas;
  for (auto _ : state) {
    vm::DrawViewFrame(doc, superficie, 30, true, capas);
    benchmark::DoNotOptimize(superficie.Bits());
  }
  state.counters["sprites"] = doc.Motor().Count();
}

// The same tick while the selected entry's area is hatched over the whole surface, the most the
// area overlay can add to a frame.
void TickVistaArea(benchmark::State& state) {
  vm::EditorDocument doc(vm::kVespermoorKind, Juego());
  doc.SetMarkerImages(&Marcas());
  if (doc.Open("Estres", false) != vm::kFaseCorrecta) {
    state.SkipWithError("the stage Estres does not open; build the game content");
    return;
  }
  vm::Surface superficie(360, 240);
  vm::ViewOverlays capas;
  capas.Area = vm::Rect{-10, -10, 400, 300};
  capas.AreaColour = vm::Rgb(0, 255, 0);
  for (auto _ : state) {
    vm::DrawViewFrame(doc, superficie, 30, true, capas);
    benchmark::DoNotOptimize(superficie.Bits());
  }
}

BENCHMARK(AbrirFase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);
BENCHMARK(TickVista)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100)->Repetitions(5);
BENCHMARK(TickVistaArea)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();
  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();
  if (informe.medianas.count("AbrirFase"))
    std::cout << "figure editor_open_ms " << informe.medianas["AbrirFase"] << " ms\n";
  if (informe.medianas.count("TickVista"))
    std::cout << "figure editor_frame_ms " << informe.medianas["TickVista"] << " ms\n";
  if (informe.medianas.count("TickVistaArea"))
    std::cout << "figure editor_frame_area_ms " << informe.medianas["TickVistaArea"] << " ms\n";
  return 0;
}
