#include "editor/StageWriter.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/AtomicFile.h"
#include "common/PathResolver.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNewSuffix = ".saving";
constexpr const char* kOldSuffix = ".before-save";

struct Pending {
  std::string Destino;
  std::string Nuevo;
  std::string Copia;  // hard link to the old file; empty when there was none
  bool Reemplazado = false;
};

void Remove(const std::string& ruta) {
  if (!ruta.empty()) std::remove(ruta.c_str());
}

// Puts back what the steps before a failure changed.
void RollBack(std::vector<Pending>& pendientes) {
  for (Pending& p : pendientes) {
    if (p.Reemplazado) {
      if (!p.Copia.empty()) {
        std::rename(p.Copia.c_str(), p.Destino.c_str());
        p.Copia.clear();
      } else {
        Remove(p.Destino);
      }
    }
    Remove(p.Nuevo);
    Remove(p.Copia);
  }
}

}  // namespace

WriteOutcome WriteStageFiles(const std::string& carpeta,
                             const std::vector<TMapa::SavedFile>& ficheros) {
  std::vector<Pending> pendientes;
  for (const TMapa::SavedFile& f : ficheros) {
    Pending p;
    p.Destino = ResolvePath(carpeta, f.Nombre);
    p.Nuevo = p.Destino + kNewSuffix;
    pendientes.push_back(p);
  }

  // 1. Every new file written beside its target; the old files are not touched yet.
  for (std::size_t i = 0; i < ficheros.size(); ++i) {
    if (!WriteFileAtomically(pendientes[i].Nuevo, ficheros[i].Bytes)) {
      RollBack(pendientes);
      return {false, "Cannot write " + ficheros[i].Nombre + " in the stage folder."};
    }
  }
  // 2. A second name for every old file, so a failed rename can give it back.
  for (std::size_t i = 0; i < pendientes.size(); ++i) {
    Pending& p = pendientes[i];
    std::error_code error;
    if (!fs::is_regular_file(p.Destino, error)) continue;
    const std::string copia = p.Destino + kOldSuffix;
    Remove(copia);
    if (::link(p.Destino.c_str(), copia.c_str()) != 0) {
      const std::string razon = std::strerror(errno);
      RollBack(pendientes);
      return {false, "Cannot keep the old " + ficheros[i].Nombre + ": " + razon};
    }
    p.Copia = copia;
  }
  // 3. The renames; any failure puts every old file back.
  for (std::size_t i = 0; i < pendientes.size(); ++i) {
    Pending& p = pendientes[i];
    if (std::rename(p.Nuevo.c_str(), p.Destino.c_str()) != 0) {
      const std::string razon = std::strerror(errno);
      RollBack(pendientes);
      return {false, "Cannot replace " + ficheros[i].Nombre + ": " + razon};
    }
    p.Reemplazado = true;
  }
  for (Pending& p : pendientes) Remove(p.Copia);
  return {true, ""};
}

}  // namespace vm
