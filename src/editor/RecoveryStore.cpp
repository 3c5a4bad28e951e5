#include "editor/RecoveryStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "common/AtomicFile.h"
#include "common/Folders.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// The files a copy holds; every other entry of the stage folder is a resource it shares.
bool IsStageFile(const std::string& nombre) {
  for (const char* f :
       {"mapa.pmg", "eventos.pme", "Config.ini", "Info.ini", "Enemigos.ini", "Graficos.ini",
        "Config_temp.ini", "Enemigos_temp.ini", "Graficos_temp.ini"}) {
    if (EqualIgnoringCase(nombre, f)) return true;
  }
  return false;
}

std::string Stamp(std::int64_t sello) {
  std::string texto = std::to_string(std::max<std::int64_t>(0, sello));
  return std::string(texto.size() < 16 ? 16 - texto.size() : 0, '0') + texto;
}

}  // namespace

RecoveryStore::RecoveryStore(std::string carpeta, int copias)
    : carpeta_(IncluirBarra(std::move(carpeta))), copias_(std::max(1, copias)) {}

std::string RecoveryStore::StageFolder(const std::string& tipo, const std::string& id) const {
  return carpeta_ + tipo + "-" + id + "/";
}

bool RecoveryStore::Write(const std::string& tipo, const std::string& id,
                          const std::vector<TMapa::SavedFile>& ficheros, std::int64_t sello) {
  const std::string destino = StageFolder(tipo, id) + Stamp(sello) + "/";
  CrearCarpetas(destino);
  for (const TMapa::SavedFile& f : ficheros) {
    if (!WriteFileAtomically(destino + f.Nombre, f.Bytes)) return false;
  }
  const auto copias = Copies(tipo, id);
  for (std::size_t i = static_cast<std::size_t>(copias_); i < copias.size(); ++i)
    BorrarCarpeta(copias[i], true);
  return true;
}

std::vector<std::string> RecoveryStore::Copies(const std::string& tipo,
                                               const std::string& id) const {
  std::vector<std::string> copias;
  std::error_code error;
  for (const auto& e : fs::directory_iterator(StageFolder(tipo, id), error)) {
    if (e.is_directory(error) && !e.is_symlink(error)) copias.push_back(e.path().string() + "/");
  }
  std::sort(copias.rbegin(), copias.rend());
  return copias;
}

std::optional<std::string> RecoveryStore::Offer(const std::string& tipo, const std::string& id,
                                                const std::string& carpetaFase) const {
  const auto copias = Copies(tipo, id);
  if (copias.empty()) return std::nullopt;
  std::error_code error;
  const auto copia = fs::last_write_time(copias.front() + "mapa.pmg", error);
  if (error) return std::nullopt;
  for (const auto& e : fs::directory_iterator(carpetaFase, error)) {
    const std::string nombre = e.path().filename().string();
    if (!IsStageFile(nombre) || nombre.find("_temp") != std::string::npos) continue;
    std::error_code e2;
    if (fs::last_write_time(e.path(), e2) > copia) return std::nullopt;
  }
  return copias.front();
}

void RecoveryStore::Remove(const std::string& tipo, const std::string& id) {
  for (const std::string& copia : Copies(tipo, id)) BorrarCarpeta(copia, true);
  std::error_code error;
  fs::remove(StageFolder(tipo, id), error);  // only when empty
}

std::string RecoveryStore::LayOver(const std::string& copia, const std::string& carpetaFase,
                                   const std::string& carpetaJuego, const std::string& trabajo,
                                   const std::string& id) {
  std::error_code error;
  const std::string raiz = IncluirBarra(trabajo);
  const std::string fase = raiz + "Mapas/" + id + "/";
  fs::create_directories(fase, error);
  if (error) return "";
  for (const auto& e : fs::directory_iterator(carpetaFase, error)) {
    const std::string nombre = e.path().filename().string();
    if (IsStageFile(nombre)) continue;
    fs::create_symlink(fs::absolute(e.path()), fase + nombre, error);
  }
  for (const auto& e : fs::directory_iterator(copia, error)) {
    fs::copy_file(e.path(), fase + e.path().filename().string(),
                  fs::copy_options::overwrite_existing, error);
  }
  if (const auto enemigos = FindPath(carpetaJuego, "Enemigos"))
    fs::create_symlink(fs::absolute(*enemigos), raiz + "Enemigos", error);
  return fase;
}

}  // namespace vm
