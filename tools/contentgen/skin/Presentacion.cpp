// The menu's presentation: what the game reads at start to dress its main menu and its windows.
#include "skin/Presentacion.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vm::contenido {

void WriteFile(const std::string& ruta, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
  std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
  salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!salida.flush()) throw std::runtime_error("cannot write " + ruta);
}

void GenerarPresentacion(const Contexto& c) {
  GenerarSkin(c);
  GenerarLenguajeIngles(c);
  GenerarBanderas(c);
  CopiarFuentes(c);
}

}  // namespace vm::contenido
