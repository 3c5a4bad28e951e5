// Listing a `Mapas` of 200 generated stages, each with its five digested files and a preview.
// Figures: catalogue_first_vs_md5sum (the first scan's time over the time `md5sum` takes for the
// same digested files, the two timed in turns, medians) and catalogue_rescan_ms (a scan with
// nothing changed, median).
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/StageCatalogue.h"
#include "support/MedianReporter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFases = 200;
constexpr int kRondas = 7;

void Write(const fs::path& ruta, const std::string& texto) {
  fs::create_directories(ruta.parent_path());
  std::ofstream(ruta, std::ios::binary) << texto;
}

struct Juego {
  std::string carpeta;
  std::vector<std::string> digeridos;  // the files the digests cover
};

// The game folder of the benchmark, made once per run under the work folder: stages of a few
// hundred objects and a few dozen entries, as the demo stages are.
const Juego& PrepararJuego() {
  static const Juego juego = [] {
    const char* trabajo = std::getenv("BENCH_WORK");
    Juego j;
    const fs::path raiz =
        fs::path(trabajo ? trabajo : fs::temp_directory_path().string()) / "catalogue-game";
    fs::remove_all(raiz);
    j.carpeta = raiz.string() + "/";
    std::uint32_t semilla = 11;
    const auto azar = [&](int n) {
      semilla = semilla * 1664525u + 1013904223u;
      return static_cast<int>((semilla >> 8) % static_cast<std::uint32_t>(n));
    };
    QImage vista(120, 96, QImage::Format_RGB32);
    for (int f = 0; f < kFases; ++f) {
      const fs::path fase = raiz / "Mapas" / ("Fase" + std::to_string(f));
      std::string mapa = "15\r\nVespermoor\r\n";
      for (int i = 0; i < 1500; ++i) {
        mapa += std::to_string(azar(40000)) + "," + std::to_string(azar(2000)) + ",1,1,0,g" +
                std::to_string(azar(40)) + ".bmp," + std::to_string(azar(7)) + ",100,0,255,0,\r\n";
      }
      std::string eventos;
      for (int i = 0; i < 60; ++i) {
        const int x = azar(40000);
        eventos += std::to_string(x) + ",0," + std::to_string(x + 100) + ",300,1,20,25,0,0," +
                   std::to_string(i + 1) + ",0," + std::to_string(x + 300) +
                   ",1000,0,0,A,N,7,0,0,0,0,480,1,\r\n";
      }
      Write(fase / "mapa.pmg", mapa);
      Write(fase / "eventos.pme", eventos);
      Write(fase / "Config.ini",
            "[Datos]\r\nNivel=" + std::to_string(1 + azar(5)) + "\r\nVersion=1\r\n");
      Write(fase / "Enemigos.ini", "[Enemigo1]\r\nClase=A\r\n");
      Write(fase / "Graficos.ini", "[g0.bmp]\r\nFramesH=2\r\n");
      Write(fase / "Info.ini", "[Datos]\r\nNombre=Fase " + std::to_string(f) +
                                   "\r\nPreview=preview.bmp\r\nFechaActualizacion=46000\r\n"
                                   "[Autor]\r\nNombre=Bench\r\n");
      vista.fill(QColor(azar(256), azar(256), azar(256)));
      vista.save(QString::fromStdString((fase / "preview.bmp").string()));
      for (const char* fichero :
           {"mapa.pmg", "eventos.pme", "Config.ini", "Enemigos.ini", "Graficos.ini"}) {
        j.digeridos.push_back((fase / fichero).string());
      }
    }
    return j;
  }();
  return juego;
}

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

double PrimeraLista(const Juego& juego) {
  vm::StageCatalogue catalogo;  // nothing known yet: every stage digested
  const auto inicio = std::chrono::steady_clock::now();
  catalogo.ListarFases(juego.carpeta);
  const double s = Segundos(inicio);
  if (catalogo.Entries.size() != kFases) std::abort();
  return s;
}

double Md5sum(const Juego& juego) {
  std::string orden = "md5sum --";
  for (const std::string& fichero : juego.digeridos) orden += " '" + fichero + "'";
  orden += " > /dev/null";
  const auto inicio = std::chrono::steady_clock::now();
  if (std::system(orden.c_str()) != 0) std::abort();
  return Segundos(inicio);
}

double Mediana(std::vector<double> valores) {
  std::sort(valores.begin(), valores.end());
  return valores[valores.size() / 2];
}

void Reescaneo(benchmark::State& state) {
  const Juego& juego = PrepararJuego();
  vm::StageCatalogue catalogo;
  catalogo.ListarFases(juego.carpeta);
  for (auto _ : state) {
    catalogo.ListarFases(juego.carpeta);
    if (catalogo.DigestsComputed() != 0) state.SkipWithError("an unchanged stage was digested");
    benchmark::DoNotOptimize(catalogo.Entries.data());
  }
}

BENCHMARK(Reescaneo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();

  // The first scan and md5sum in turns (A, B, A, B), after one warm-up each, so the disk cache
  // and the machine's load treat both alike.
  const Juego& juego = PrepararJuego();
  PrimeraLista(juego);
  Md5sum(juego);
  std::vector<double> primeras;
  std::vector<double> md5s;
  for (int r = 0; r < kRondas; ++r) {
    primeras.push_back(PrimeraLista(juego));
    md5s.push_back(Md5sum(juego));
  }
  const double primera = Mediana(primeras);
  const double md5 = Mediana(md5s);
  std::printf("first scan %.1f ms, md5sum %.1f ms (medians of %d)\n", primera * 1000, md5 * 1000,
              kRondas);
  std::printf("figure catalogue_first_vs_md5sum %.2f ratio\n", primera / md5);
  if (informe.medianas.count("Reescaneo")) {
    std::printf("figure catalogue_rescan_ms %.2f ms\n", informe.medianas["Reescaneo"]);
  }
  return 0;
}
