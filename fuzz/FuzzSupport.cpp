#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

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

void CopyFolder(const std::string& origen, const std::string& destino) {
  std::error_code error;
  fs::create_directories(destino, error);
  fs::copy(origen, destino, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
           error);
  if (error) std::abort();  // a fuzzer without its fixture searches nothing
}

std::string FixturesFolder() { return VESPERMOOR_FIXTURES; }

}  // namespace vm::fuzz
