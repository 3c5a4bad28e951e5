#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QGuiApplication>

#include "platform/Headless.h"

namespace vm::fuzz {
namespace fs = std::filesystem;

void StartHeadlessQt() {
  static int argc = 1;
  static char nombre[] = "fuzz";
  static char* argv[] = {nombre, nullptr};
  // Never destroyed: the process ends inside libFuzzer, after Qt's own globals are gone.
  static QGuiApplication* aplicacion = nullptr;
  if (aplicacion) return;
  PrepareWithoutWindow();
  // A damaged picture makes the image readers warn on every input.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  aplicacion = new QGuiApplication(argc, argv);
}

namespace {

struct Scratch {
  std::string ruta;
  Scratch() {
    // Every input is written to files and synced; in memory that costs little.
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string plantilla = (base / "vm-fuzz-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) std::abort();
    ruta = plantilla;
  }
  ~Scratch() {
    std::error_code error;
    fs::remove_all(ruta, error);
  }
};

}  // namespace

const std::string& ScratchFolder() {
  static const Scratch scratch;
  return scratch.ruta;
}

void ResetFolder(const std::string& carpeta) {
  std::error_code error;
  fs::remove_all(carpeta, error);
  fs::create_directories(carpeta, error);
}

void WriteFile(const std::string& ruta, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(fs::path(ruta).parent_path(), error);
  std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
  salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string_view> SplitInput(const std::uint8_t* data, std::size_t size,
                                         std::size_t partes) {
  std::string_view resto(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> piezas;
  while (piezas.size() + 1 < partes) {
    const auto cero = resto.find('\0');
    if (cero == std::string_view::npos) break;
    piezas.push_back(resto.substr(0, cero));
    resto.remove_prefix(cero + 1);
  }
  piezas.push_back(resto);
  piezas.resize(partes);
  return piezas;
}

namespace {

// Through plain reads and writes: the library's file copy sends the bytes with a call the
// fuzzer's timer signal can interrupt, which once left a picture empty in the middle of a run.
void CopyOneFile(const fs::path& origen, const fs::path& destino, std::error_code& error) {
  std::ifstream entrada(origen, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(entrada)),
                          std::istreambuf_iterator<char>());
  WriteFile(destino.string(), bytes);
  if (!entrada || fs::file_size(destino, error) != bytes.size()) {
    if (!error) error = std::make_error_code(std::errc::io_error);
  }
}

}  // namespace

void CopyFolder(const std::string& origen, const std::string& destino) {
  std::error_code error;
  fs::create_directories(destino, error);
  if (fs::is_regular_file(origen, error)) {
    CopyOneFile(origen, fs::path(destino) / fs::path(origen).filename(), error);
  } else {
    for (fs::recursive_directory_iterator it(origen, error), fin; !error && it != fin;
         it.increment(error)) {
      const fs::path destino_entrada = fs::path(destino) / fs::relative(it->path(), origen, error);
      if (error) break;
      if (it->is_directory(error)) {
        fs::create_directories(destino_entrada, error);
      } else {
        CopyOneFile(it->path(), destino_entrada, error);
      }
    }
  }
  if (error) {
    // A fuzzer without its fixture searches nothing.
    std::fprintf(stderr, "cannot copy %s to %s: %s\n", origen.c_str(), destino.c_str(),
                 error.message().c_str());
    std::abort();
  }
}

std::string FixturesFolder() { return VESPERMOOR_FIXTURES; }

}  // namespace vm::fuzz
