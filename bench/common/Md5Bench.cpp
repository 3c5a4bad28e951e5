// Digest throughput: our file digest against the system's md5sum on the same 256 MiB file.
// Both sides run as whole processes (this program runs itself to digest the file), both read the
// file from the page cache, and they take turns (ours, md5sum, ours, md5sum, ...) so that a busy
// machine slows both alike. Prints the headline figure md5_vs_md5sum: md5sum's median CPU time
// over ours, so above 1 means ours is faster. The in-memory rounds are timed on their own too.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "common/Md5.h"

extern char** environ;

namespace {

constexpr std::size_t kTamanyo = 256u << 20;
constexpr int kTurnos = 9;
constexpr const char* kOrdenDigesto = "--digest";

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

struct Medida {
  double pared_ms = 0;  // wall time from spawn to exit
  double cpu_ms = 0;    // user plus system time of the child
  std::string digesto;  // first 32 characters the child printed
  bool bien = false;
};

double Milisegundos(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Runs one digesting process and keeps what it printed, to check both sides read the same bytes.
Medida Ejecutar(const char* programa, std::vector<std::string> argumentos) {
  Medida medida;
  int tubo[2];
  if (::pipe2(tubo, O_CLOEXEC) != 0) return medida;
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, tubo[1], 1);
  std::vector<char*> argv;
  for (auto& a : argumentos) argv.push_back(a.data());
  argv.push_back(nullptr);

  const auto inicio = std::chrono::steady_clock::now();
  pid_t hijo = -1;
  const int error = posix_spawnp(&hijo, programa, &acciones, nullptr, argv.data(), environ);
  ::close(tubo[1]);
  if (error == 0) {
    int estado = 0;
    rusage uso{};
    ::wait4(hijo, &estado, 0, &uso);
    const auto fin = std::chrono::steady_clock::now();
    medida.pared_ms = std::chrono::duration<double, std::milli>(fin - inicio).count();
    medida.cpu_ms = Milisegundos(uso.ru_utime) + Milisegundos(uso.ru_stime);
    char texto[64] = {};
    const ssize_t leidos = ::read(tubo[0], texto, 32);
    medida.digesto.assign(texto, leidos > 0 ? static_cast<std::size_t>(leidos) : 0);
    medida.bien = WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && medida.digesto.size() == 32;
  }
  ::close(tubo[0]);
  posix_spawn_file_actions_destroy(&acciones);
  return medida;
}

Medida Nuestro(const std::string& ruta) {
  return Ejecutar("/proc/self/exe", {"bench_md5", kOrdenDigesto, ruta});
}
Medida Suyo(const std::string& ruta) { return Ejecutar("md5sum", {"md5sum", ruta}); }

double Mediana(std::vector<double> valores) {
  std::sort(valores.begin(), valores.end());
  const std::size_t n = valores.size();
  return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

void BM_MD5Texto(benchmark::State& state) {
  const std::string texto(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) benchmark::DoNotOptimize(vm::MD5Texto(texto));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MD5Texto)->Arg(64)->Arg(4096)->Arg(1 << 20);

// Returns false when either side could not digest the file or the two disagree.
bool CompararConMd5sum() {
  const std::string ruta = RutaFichero();
  PrepararFichero(ruta);
  // One untimed run of each brings the file into the page cache and checks the two agree.
  const Medida prueba = Nuestro(ruta);
  const Medida referencia = Suyo(ruta);
  if (!prueba.bien || !referencia.bien || prueba.digesto != referencia.digesto) {
    std::cerr << "md5sum comparison: digests differ or a side failed (ours '" << prueba.digesto
              << "', md5sum '" << referencia.digesto << "')\n";
    return false;
  }

  std::vector<double> pared[2], cpu[2];
  std::cout << "turn   ours wall/cpu ms   md5sum wall/cpu ms\n"
            << std::fixed << std::setprecision(1);
  for (int turno = 0; turno < kTurnos; ++turno) {
    const Medida medidas[2] = {Nuestro(ruta), Suyo(ruta)};
    for (int lado = 0; lado < 2; ++lado) {
      if (!medidas[lado].bien || medidas[lado].digesto != referencia.digesto) return false;
      pared[lado].push_back(medidas[lado].pared_ms);
      cpu[lado].push_back(medidas[lado].cpu_ms);
    }
    std::cout << std::setw(4) << turno << std::setw(10) << medidas[0].pared_ms << " /"
              << std::setw(7) << medidas[0].cpu_ms << std::setw(12) << medidas[1].pared_ms << " /"
              << std::setw(7) << medidas[1].cpu_ms << "\n";
  }

  const double mib = static_cast<double>(kTamanyo) / (1 << 20);
  const double nuestro = Mediana(cpu[0]), suyo = Mediana(cpu[1]);
  std::cout << std::setprecision(3);
  std::cout << "figure md5_fichero_throughput " << mib / (nuestro / 1000) << " MiB/s\n";
  std::cout << "figure md5sum_throughput " << mib / (suyo / 1000) << " MiB/s\n";
  std::cout << "figure md5_vs_md5sum_wall " << Mediana(pared[1]) / Mediana(pared[0]) << " ratio\n";
  std::cout << "figure md5_vs_md5sum " << suyo / nuestro << " ratio\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The child side of the comparison: digest one file and print it as md5sum would.
  if (argc == 3 && std::strcmp(argv[1], kOrdenDigesto) == 0) {
    std::cout << vm::MD5Hex(vm::MD5Fichero(argv[2])) << "  " << argv[2] << "\n";
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return CompararConMd5sum() ? 0 : 1;
}
