/*
 * Makes a uniquely named folder with mkdtemp and writes and reads whole files by path. On
 * destruction it gives back owner permissions before removing the whole tree.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vm::test {

TempFolder::TempFolder() {
  std::string plantilla = (std::filesystem::temp_directory_path() / "vespermoor-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so plantilla then holds the real path.
  if (::mkdtemp(plantilla.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder from " + plantilla);
  }
  ruta_ = plantilla;
}

TempFolder::~TempFolder() {
  // A test may have taken write permission away to make a save fail.
  std::error_code error;
  // Failures are kept in error instead of being thrown, because a throw from a destructor would
  // end the program.
  std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(ruta_, error);
}

std::string TempFolder::Write(const std::string& relativa, const std::string& bytes) const {
  const std::filesystem::path ruta = ruta_ + "/" + relativa;
  std::filesystem::create_directories(ruta.parent_path());
  std::ofstream salida(ruta, std::ios::binary);
  salida << bytes;
  salida.close();
  // This is checked after close so that a failure while flushing the bytes is caught too.
  if (!salida) throw std::runtime_error("cannot write " + ruta.string());
  return ruta.string();
}

std::string TempFolder::Read(const std::string& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

}  // namespace vm::test
