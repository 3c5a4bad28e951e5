// Digest throughput: our file digest against the system's md5sum on the same 256 MiB file, both
// reading from the page cache. Prints the headline figure md5_vs_md5sum (ours / theirs).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "common/Md5.h"
#include "support/MedianReporter.h"

extern char** environ;

namespace {

constexpr std::size_t kTamanyo = 256u << 20;

std::string RutaFichero() {
  const char* carpeta = std::getenv("BENCH_WORK");
  const std::filesystem::path base = carpeta ? carpeta : std::filesystem::temp_directory_path();
  return (base / "md5-256MiB.bin").string();
}

// Pseudo-random content made once and kept between runs.
void PrepararFichero(const std::string& ruta) {
  std::error_code error;
  if (std::filesystem::file_size(ruta, error) == kTamanyo) return;
  std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
  std::vector<std::uint64_t> bloque(1 << 17);
  std::uint64_t estado = 0x9E3779B97F4A7C15ull;
  for (std::size_t escrito = 0; escrito < kTamanyo; escrito += bloque.size() * 8) {
    for (auto& palabra : bloque) {
      estado ^= estado << 13;
      estado ^= estado >> 7;
      estado ^= estado << 17;
      palabra = estado;
    }
    salida.write(reinterpret_cast<const char*>(bloque.data()),
                 static_cast<std::streamsize>(bloque.size() * 8));
  }
}

void BM_MD5Fichero(benchmark::State& state) {
  const std::string ruta = RutaFichero();
  for (auto _ : state) benchmark::DoNotOptimize(vm::MD5Fichero(ruta));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTamanyo));
}

void BM_md5sum(benchmark::State& state) {
  const std::string ruta = RutaFichero();
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argumentos = {const_cast<char*>("md5sum"), const_cast<char*>(ruta.c_str()),
                                   nullptr};
  for (auto _ : state) {
    pid_t hijo;
    if (posix_spawnp(&hijo, "md5sum", &acciones, nullptr, argumentos.data(), environ) != 0) {
      state.SkipWithError("md5sum could not be started");
      break;
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
  }
  posix_spawn_file_actions_destroy(&acciones);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTamanyo));
}

void BM_MD5Texto(benchmark::State& state) {
  const std::string texto(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) benchmark::DoNotOptimize(vm::MD5Texto(texto));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_MD5Fichero)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7);
BENCHMARK(BM_md5sum)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7);
BENCHMARK(BM_MD5Texto)->Arg(64)->Arg(4096)->Arg(1 << 20);


}  // namespace

int main(int argc, char** argv) {
  PrepararFichero(RutaFichero());
  vm::MD5Fichero(RutaFichero());  // into the page cache before anything is timed
  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();

  const auto nuestro = informe.medianas.find("BM_MD5Fichero");
  const auto suyo = informe.medianas.find("BM_md5sum");
  if (nuestro != informe.medianas.end() && suyo != informe.medianas.end() && nuestro->second > 0) {
    const double mib = static_cast<double>(kTamanyo) / (1 << 20);
    std::cout << "figure md5_fichero_throughput " << mib / (nuestro->second / 1000) << " MiB/s\n";
    std::cout << "figure md5sum_throughput " << mib / (suyo->second / 1000) << " MiB/s\n";
    std::cout << "figure md5_vs_md5sum " << suyo->second / nuestro->second << " ratio\n";
  }
  return 0;
}
