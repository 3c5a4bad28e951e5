// Construction and loading of a large stage as the game does it: 5,000 map objects of 40
// pictures and 500 enemy entries. Figure: stage_load_ms (median).
#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "stage/StageDigest.h"
#include "stage/StageLoad.h"
#include "support/MedianReporter.h"

namespace {

namespace fs = std::filesystem;

// Writes the text as the whole file in binary mode, so the CRLF line ends stay as written, and
// makes the folder first.
void Escribir(const fs::path& ruta, const std::string& texto) {
  fs::create_directories(ruta.parent_path());
  std::ofstream(ruta, std::ios::binary) << texto;
}

// The game folder of the benchmark, made once per run under the work folder.
std::string PrepararJuego() {
  // BENCH_WORK picks where the game folder goes; when it is unset, the system temp folder is used.
  const char* trabajo = std::getenv("BENCH_WORK");
  const fs::path juego =
      fs::path(trabajo ? trabajo : fs::temp_directory_path().string()) / "stageload-game";
  // Removing the old folder means each run builds the stage from nothing, so files left by an
  // earlier run cannot change what is loaded.
  fs::remove_all(juego);
  const fs::path fase = juego / "Mapas" / "Grande";

  // Eighteen enemy pictures, each 64 by 32 with a pattern width of 32. Their red channel is n*10,
  // so Enemy18A gets 180. Enemigos.ini below lists the same names.
  vm::ImageList enemigos;
  for (int n = 1; n <= 18; ++n) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "Enemy%02dA", n);
    vm::Image& imagen = enemigos.Add(nombre);
    imagen.SetPicture(64, 32, std::vector<vm::Pixel>(64 * 32, vm::Rgb(n * 10, 80, 120)));
    imagen.SetPatternWidth(32);
  }
  fs::create_directories(juego / "Enemigos");
  enemigos.SaveToFile((juego / "Enemigos" / "enemigos.dxg").string());
  std::string tabla;
  for (int n = 1; n <= 18; ++n)
    tabla += "[Enemy" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "]\r\nFramesH=2\r\n";
  Escribir(juego / "Enemigos" / "Enemigos.ini", tabla);

  std::string graficos;
  for (int i = 0; i < 40; ++i) {
    QImage dibujo(64, 32, QImage::Format_RGB32);
    dibujo.fill(QColor(i * 6, 100, 200 - i * 4));
    dibujo.setPixel(0, 31, qRgb(255, 0, 255));
    fs::create_directories(fase / "Graficos");
    dibujo.save(
        QString::fromStdString((fase / "Graficos" / ("g" + std::to_string(i) + ".bmp")).string()));
    graficos += "[g" + std::to_string(i) + ".bmp]\r\nFramesH=2\r\n";
  }
  Escribir(fase / "Graficos.ini", graficos);
  Escribir(fase / "Config.ini", "[Configuracion]\r\nVersionEditor=15\r\n");
  Escribir(fase / "Enemigos.ini", "");
  std::string mapa = "15\r\nVespermoor\r\n";
  std::uint32_t semilla = 7;
  // A linear congruential step from a fixed seed of 7, so every run writes the same map. The seed
  // is shifted right by 8 and reduced mod n, giving 0..n-1.
  const auto azar = [&](int n) {
    semilla = semilla * 1664525u + 1013904223u;
    return static_cast<int>((semilla >> 8) % static_cast<std::uint32_t>(n));
  };
  // 5,000 map lines. The picture field is g0..g39, always one of the 40 pictures written above,
  // and the type is 0..6.
  for (int i = 0; i < 5000; ++i) {
    const int tipo = azar(7);
    mapa += std::to_string(azar(40000)) + "," + std::to_string(azar(2000)) + "," +
            std::to_string(1 + azar(4)) + "," + std::to_string(1 + azar(2)) + "," +
            std::to_string(azar(10) - 5) + ",g" + std::to_string(azar(40)) + ".bmp," +
            std::to_string(tipo) + ",100," + std::to_string(azar(6)) + ",255,0,\r\n";
  }
  Escribir(fase / "mapa.pmg", mapa);
  std::string eventos;
  // 500 event lines. Each one reuses its x in three fields (x, x+100, x+300), takes an enemy
  // number 1..18 matching the table, and takes a running number 1..500.
  for (int i = 0; i < 500; ++i) {
    const int x = azar(40000);
    eventos += std::to_string(x) + ",0," + std::to_string(x + 100) + ",300," +
               std::to_string(1 + azar(18)) + ",20,25,0,0," + std::to_string(i + 1) + ",0," +
               std::to_string(x + 300) + ",1000,0,0,A,N,7,0,0,0,0,480,1,\r\n";
  }
  Escribir(fase / "eventos.pme", eventos);
  // Written last, once the other stage files are in place, since the CRC is computed from the
  // folder.
  Escribir(fase / "Info.ini",
           "[Configuracion]\r\nCRC=" + vm::ComputeStageCRC(fase.string() + "/") + "\r\n");
  return fase.string();
}

void CargaFase(benchmark::State& state) {
  // Static, so the stage is built once per process, before the timed loop, and not once per
  // repetition.
  static const std::string fase = PrepararJuego();
  std::size_t objetos = 0;
  for (auto _ : state) {
    // A fresh engine on each iteration, so every load starts empty.
    vm::SpriteEngine motor;
    vm::StageLoadOptions opciones;
    opciones.Folder = fase;
    opciones.Services.CreateMissingFolders = true;  // as the game loads it
    const auto mapa = vm::LoadStage(motor, opciones);
    // On a failed load the benchmark stops with an error rather than timing a broken load.
    if (mapa->Estado != vm::kFaseCorrecta) {
      state.SkipWithError("the generated stage does not load");
      break;
    }
    // Only the last iteration's count is reported. DoNotOptimize keeps the load from being
    // discarded.
    objetos = mapa->TodosLosObjetos().size();
    benchmark::DoNotOptimize(objetos);
  }
  state.counters["objects"] = static_cast<double>(objetos);
}

BENCHMARK(CargaFase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();
  // When the benchmark was skipped or filtered out there is no median, so no figure line is
  // printed.
  if (informe.medianas.count("CargaFase")) {
    std::cout << "figure stage_load_ms " << informe.medianas["CargaFase"] << " ms\n";
  }
  return 0;
}
