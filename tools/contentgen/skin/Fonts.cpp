// The game registers every Fonts/*.ttf at start. The texts ask for "Verdana", which a Linux
// desktop rarely has; we ship the installed DejaVu Sans pair (regular and bold, the menu items
// are bold) for the game to put in its place, with the licence that allows shipping them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "skin/Presentacion.h"

namespace vm::contenido {
namespace {

const std::string kCarpetaDejaVu = "/usr/share/fonts/truetype/dejavu/";
const std::string kLicenciaDejaVu = "/usr/share/doc/fonts-dejavu-core/copyright";

std::string Leer(const std::string& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) throw std::runtime_error("missing " + ruta + " (package fonts-dejavu-core)");
  return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

}  // namespace

void CopiarFuentes(const Contexto& c) {
  for (const char* fuente : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    WriteFile(c.Juego + "Fonts/" + fuente, Leer(kCarpetaDejaVu + fuente));
  }
  WriteFile(c.Juego + "Fonts/DejaVu-LICENSE.txt", Leer(kLicenciaDejaVu));
}

}  // namespace vm::contenido
