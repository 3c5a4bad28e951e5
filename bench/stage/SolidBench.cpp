// Solid-point queries on a long stage of 5,000 solid map objects cut from 40 pictures, one in
// twenty on a scrolling plane, with the view moved away from the origin: TMapa::SolidoEn (the grid
// index) against the walk over every object, on the same random points. Figures: nanoseconds per
// query both ways, the walk's time over the index's, and the time to build the index.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/SpriteEngine.h"
#include "stage/SolidIndex.h"
#include "stage/TMapa.h"
#include "support/MedianReporter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kObjetos = 5000;
constexpr int kImagenes = 40;
constexpr int kPuntos = 1000000;
constexpr int kCadaLineal = 50;  // the walk is timed on every 50th point: it is that slow
constexpr int kPuntosLineales = kPuntos / kCadaLineal;
constexpr double kAnchoFase = 40000, kAltoFase = 1600;

// The flags come from i % 3: 0 asks about collision objects only, 1 about platforms only, 2 about
// both, so every point asks about at least one kind.
struct Consulta {
  double x, y;
  bool conColision, conPlataformas;
};

// One stage shared by all the benchmarks and by the agreement check in main. It holds its folder,
// the sprite engine the objects live in, the map, and the query points.
struct Escena {
  fs::path carpeta;
  vm::SpriteEngine motor;
  std::unique_ptr<vm::TMapa> mapa;
  std::vector<Consulta> consultas;

  Escena() {
    const char* trabajo = std::getenv("BENCH_WORK");
    std::string plantilla =
        ((trabajo ? fs::path(trabajo) : fs::temp_directory_path()) / "solidos-XXXXXX").string();
    // mkdtemp makes a fresh folder under a unique name; if it fails, carpeta stays empty and the
    // stage folder is made relative to the working directory.
    if (mkdtemp(plantilla.data())) carpeta = fs::path(plantilla) / "Larga";
    fs::create_directories(carpeta);
    std::ofstream(carpeta / "Config.ini") << "[Configuracion]\r\nVersionEditor=15\r\n";
    mapa = std::make_unique<vm::TMapa>(motor, vm::kVespermoorKind, false, true, carpeta.string());
    // Six factors, one for each plane 0..5, covering every Plano value set below.
    mapa->MultX = {0, 0.25, 0.5, 0.75, 1, 1.25};
    mapa->MultY = {0, 0.1, 0, 0, 0, 0};  // as the stages ship: one plane also scrolls up and down

    // A fixed seed makes the pictures, objects and points identical on every run, so figures from
    // different runs compare.
    std::mt19937 azar(4242);
    std::uniform_real_distribution<> uno(0, 1);
    // Tiles and props: mostly opaque blocks with ragged key-coloured edges and holes.
    std::vector<vm::Image*> imagenes;
    for (int i = 0; i < kImagenes; ++i) {
      vm::Image& imagen = mapa->ImagenesMapa.Add("pieza" + std::to_string(i) + ".bmp");
      // Patterns are 16..48 pixels a side, with 1..4 frames, and every third picture has a
      // one-pixel gap after each frame.
      const int ancho = 16 + static_cast<int>(azar() % 33),
                alto = 16 + static_cast<int>(azar() % 33);
      const int frames = 1 + static_cast<int>(azar() % 4), salto = i % 3 == 0 ? 1 : 0;
      // For example, ancho 20, salto 1 and 3 frames give a 63 x 21 picture. Gap columns and the
      // gap row are never filled, so they stay key colour.
      const int total = frames * (ancho + salto), altoTotal = alto + salto;
      std::vector<vm::Pixel> pixels(static_cast<std::size_t>(total) * altoTotal,
                                    vm::Rgb(255, 0, 255));
      for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < total; ++x) {
          const int u = x % (ancho + salto);
          const bool borde = u < 2 || u >= ancho - 2 || y < 2 || y >= alto - 2;
          // The two-pixel border is filled with probability 0.4 and the inside with 0.9, which
          // gives ragged edges and holes.
          if (u < ancho && uno(azar) < (borde ? 0.4 : 0.9))
            pixels[static_cast<std::size_t>(y) * total + x] = vm::Rgb(90, 60 + y, 40);
        }
      }
      // The first pixel of the bottom pattern row is always key colour, whatever the random fill
      // put there.
      pixels[static_cast<std::size_t>(alto - 1) * total] = vm::Rgb(255, 0, 255);
      imagen.SetPicture(total, altoTotal, std::move(pixels));
      imagen.SetPatternWidth(ancho);
      imagen.SetPatternHeight(alto);
      imagen.SetSkipWidth(salto);
      imagen.SetSkipHeight(salto);
      imagen.PickTransparentColor();
      // Four of the forty pictures (i = 0, 10, 20, 30) are not transparent.
      imagen.SetTransparent(i % 10 != 0);
      imagenes.push_back(&imagen);
    }
    for (int i = 0; i < kObjetos; ++i) {
      auto& o = motor.Crear<vm::TObjetoMapa>(mapa.get());
      vm::Image& imagen = *imagenes[azar() % imagenes.size()];
      o.SetImage(&imagen);
      o.Columnas = 1 + static_cast<int>(azar() % 4);
      o.Filas = 1 + static_cast<int>(azar() % 2);
      o.Width = o.Columnas * imagen.PatternWidth();
      o.Height = o.Filas * imagen.PatternHeight();
      o.XMundo = std::floor(kAnchoFase * uno(azar));
      o.YMundo = std::floor(kAltoFase * uno(azar));
      // One object in twenty, 250 in all, lies on a plane from 1 to 5; the rest lie on plane 0.
      o.Plano = static_cast<std::int16_t>(i % 20 == 0 ? 1 + azar() % 5 : 0);
      o.AnimLooped = o.AnimCount > 1;
      o.AnimSpeed = o.AnimLooped ? 0.004 : 0;
      const int r = static_cast<int>(azar() % 10);
      // Types split about 60 % collision, 30 % platform and 10 % ladder. Each object is also added
      // to its type's list, which is what the index and the walk search.
      o.Tipo = r < 6 ? vm::kObjetoColision : r < 9 ? vm::kObjetoPlataforma : vm::kObjetoEscalera;
      mapa->ListaDeTipo(o.Tipo).push_back(&o);
    }
    // Marks the object lists changed after all 5,000 are added; ConstruirIndice calls this too, so
    // that the next SolidoEn builds the index again.
    mapa->ObjetosCambiados();
    motor.X = -12000;
    motor.Y = -200;
    motor.Mover(16);

    // One million points drawn uniformly over the 40,000 x 1,600 stage.
    for (int i = 0; i < kPuntos; ++i) {
      consultas.push_back({kAnchoFase * uno(azar), kAltoFase * uno(azar), i % 3 != 1, i % 3 != 0});
    }
  }
};

Escena& LaEscena() {
  static Escena* escena = new Escena;
  return *escena;
}

void Indexado(benchmark::State& state) {
  Escena& e = LaEscena();
  e.mapa->SolidoEn(0, 0, true, true);  // builds the index outside the timing
  for (auto _ : state) {
    int solidos = 0;
    for (const Consulta& c : e.consultas)
      solidos += e.mapa->SolidoEn(c.x, c.y, c.conColision, c.conPlataformas);
    benchmark::DoNotOptimize(solidos);
  }
}

void Lineal(benchmark::State& state) {
  Escena& e = LaEscena();
  for (auto _ : state) {
    int solidos = 0;
    // Visits every 50th point, 20,000 in all; main divides this time by kPuntosLineales, not
    // kPuntos.
    for (std::size_t i = 0; i < e.consultas.size(); i += kCadaLineal) {
      const Consulta& c = e.consultas[i];
      solidos += vm::SolidAtLinear(*e.mapa, c.x, c.y, c.conColision, c.conPlataformas);
    }
    benchmark::DoNotOptimize(solidos);
  }
}

void ConstruirIndice(benchmark::State& state) {
  Escena& e = LaEscena();
  for (auto _ : state) {
    // Each pass marks the lists changed and then makes one query, so the time is one index build
    // plus one lookup.
    e.mapa->ObjetosCambiados();
    benchmark::DoNotOptimize(e.mapa->SolidoEn(0, 0, true, true));
  }
}

BENCHMARK(Indexado)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(Lineal)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ConstruirIndice)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  Escena& e = LaEscena();
  // The figures mean nothing unless both ways agree.
  int distintos = 0, solidos = 0;
  // A step of 10 checks 100,000 points both ways before any timing. Any disagreement ends the
  // program with 1, and no figures are printed.
  for (std::size_t i = 0; i < e.consultas.size(); i += kCadaLineal / 5) {
    const Consulta& c = e.consultas[i];
    const bool lineal = vm::SolidAtLinear(*e.mapa, c.x, c.y, c.conColision, c.conPlataformas);
    solidos += lineal;
    distintos += lineal != e.mapa->SolidoEn(c.x, c.y, c.conColision, c.conPlataformas);
  }
  std::cout << "checked " << e.consultas.size() / (kCadaLineal / 5) << " points: " << solidos
            << " solid, " << distintos << " answered differently\n";
  if (distintos != 0) return 1;
  // A separate index over the same three lists, built only to print how its objects were spread.
  const vm::SolidIndex indice(
      {&e.mapa->ObjetosColision, &e.mapa->ObjetosPlataforma, &e.mapa->ObjetosEscalera});
  const auto reparto = indice.Repartidos();
  std::cout << "objects in the grid " << reparto.EnRejilla << ", in bands " << reparto.EnBandas
            << ", always tested " << reparto.Siempre << ", tested one by one " << reparto.Moviles
            << "\n";

  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();
  auto& t = informe.medianas;
  if (t.count("Indexado") && t.count("Lineal") && t["Indexado"] > 0) {
    // The medians are milliseconds per pass, so ms × 1e6 / points gives nanoseconds per query: 50
    // ms over 1,000,000 points is 50 ns.
    const double indexadoNs = t["Indexado"] * 1e6 / kPuntos;
    const double linealNs = t["Lineal"] * 1e6 / kPuntosLineales;
    std::cout << "figure solidoen_ns " << indexadoNs << " ns\n";
    std::cout << "figure solidoen_linear_ns " << linealNs << " ns\n";
    // Both values are per query, so the different point counts of the two ways cancel out in the
    // ratio.
    std::cout << "figure solidoen_speedup " << linealNs / indexadoNs << " ratio\n";
  }
  if (t.count("ConstruirIndice"))
    std::cout << "figure solidoen_index_build " << t["ConstruirIndice"] << " us\n";
  std::error_code error;
  // Removes the mkdtemp folder, which is the parent of "Larga". When mkdtemp failed, carpeta has
  // no parent and nothing is removed; errors go into the error code and are ignored.
  if (e.carpeta.has_parent_path()) fs::remove_all(e.carpeta.parent_path(), error);
  return 0;
}
