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

void Remove(const std::string& path) {
  if (!path.empty()) std::remove(path.c_str());
}

// Puts back what the steps before a failure changed.
void RollBack(std::vector<Pending>& pending) {
  for (Pending& p : pending) {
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

WriteOutcome WriteStageFiles(const std::string& folder,
                             const std::vector<TMapa::SavedFile>& files) {
  std::vector<Pending> pending;
  for (const TMapa::SavedFile& f : files) {
    Pending p;
    p.Destino = ResolvePath(folder, f.Nombre);
    p.Nuevo = p.Destino + kNewSuffix;
    pending.push_back(p);
  }

  // 1. Every new file written beside its target; the old files are not touched yet.
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!WriteFileAtomically(pending[i].Nuevo, files[i].Bytes)) {
      RollBack(pending);
      return {false, "Cannot write " + files[i].Nombre + " in the stage folder."};
    }
  }
  // 2. A second name for every old file, so a failed rename can give it back.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    Pending& p = pending[i];
    std::error_code error;
    if (!fs::is_regular_file(p.Destino, error)) continue;
    const std::string copy = p.Destino + kOldSuffix;
    Remove(copy);
    if (::link(p.Destino.c_str(), copy.c_str()) != 0) {
      const std::string reason = std::strerror(errno);
      RollBack(pending);
      return {false, "Cannot keep the old " + files[i].Nombre + ": " + reason};
    }
    p.Copia = copy;
  }
  // 3. The renames; any failure puts every old file back.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    Pending& p = pending[i];
    if (std::rename(p.Nuevo.c_str(), p.Destino.c_str()) != 0) {
      const std::string reason = std::strerror(errno);
      RollBack(pending);
      return {false, "Cannot replace " + files[i].Nombre + ": " + reason};
    }
    p.Reemplazado = true;
  }
  for (Pending& p : pending) Remove(p.Copia);
  return {true, ""};
}

}  // namespace vm
