/*
 * Keeps each autosave as a folder named by a zero-padded stamp under the store folder's kind-id
 * folder, so name order equals time order. Write adds a copy and prunes the oldest, and Copies
 * lists them newest first. Offer compares the newest copy's mapa.pmg time with the stage's own
 * files. LayOver builds a work folder that mixes the copy's files with links to the rest of the
 * stage.
 */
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
bool IsStageFile(const std::string& name) {
  // Names are compared ignoring case. The _temp names count as stage files, so LayOver does not
  // link them, while Offer skips them when comparing times.
  for (const char* f :
       {"mapa.pmg", "eventos.pme", "Config.ini", "Info.ini", "Enemigos.ini", "Graficos.ini",
        "Config_temp.ini", "Enemigos_temp.ini", "Graficos_temp.ini"}) {
    if (EqualIgnoringCase(name, f)) return true;
  }
  return false;
}

// A negative stamp becomes 0 and the text is left-padded to 16 digits, so 1234 becomes
// "0000000000001234". Fixed width makes string order match numeric order for stamps of up to 16
// digits.
std::string Stamp(std::int64_t stamp) {
  std::string text = std::to_string(std::max<std::int64_t>(0, stamp));
  return std::string(text.size() < 16 ? 16 - text.size() : 0, '0') + text;
}

}  // namespace

// At least one copy is always kept. The folder passes through IncluirBarra because StageFolder
// appends names directly to it.
RecoveryStore::RecoveryStore(std::string folder, int copies)
    : folder_(IncluirBarra(std::move(folder))), copies_(std::max(1, copies)) {}

std::string RecoveryStore::StageFolder(const std::string& kind, const std::string& id) const {
  return folder_ + kind + "-" + id + "/";
}

bool RecoveryStore::Write(const std::string& kind, const std::string& id,
                          const std::vector<TMapa::SavedFile>& files, std::int64_t stamp) {
  const std::string target = StageFolder(kind, id) + Stamp(stamp) + "/";
  CrearCarpetas(target);
  for (const TMapa::SavedFile& f : files) {
    // The first file that fails to write returns false at once, which skips the pruning below.
    if (!WriteFileAtomically(target + f.Nombre, f.Bytes)) return false;
  }
  const auto copies = Copies(kind, id);
  // Copies come newest first, so everything from index copies_ onward is older than the ones kept;
  // with 3 kept, writing a fourth deletes the oldest.
  for (std::size_t i = static_cast<std::size_t>(copies_); i < copies.size(); ++i)
    BorrarCarpeta(copies[i], true);
  return true;
}

std::vector<std::string> RecoveryStore::Copies(const std::string& kind,
                                               const std::string& id) const {
  std::vector<std::string> copies;
  std::error_code error;
  for (const auto& e : fs::directory_iterator(StageFolder(kind, id), error)) {
    // Symbolic links are skipped, and each folder gets a trailing slash so callers can append file
    // names directly.
    if (e.is_directory(error) && !e.is_symlink(error)) copies.push_back(e.path().string() + "/");
  }
  // A reverse sort of the padded stamp names puts the newest copy first.
  std::sort(copies.rbegin(), copies.rend());
  return copies;
}

std::optional<std::string> RecoveryStore::Offer(const std::string& kind, const std::string& id,
                                                const std::string& stageFolder) const {
  const auto copies = Copies(kind, id);
  if (copies.empty()) return std::nullopt;
  std::error_code error;
  // The copy's age is taken from its mapa.pmg; if that time cannot be read, nothing is offered.
  const auto copy = fs::last_write_time(copies.front() + "mapa.pmg", error);
  if (error) return std::nullopt;
  for (const auto& e : fs::directory_iterator(stageFolder, error)) {
    const std::string name = e.path().filename().string();
    if (!IsStageFile(name) || name.find("_temp") != std::string::npos) continue;
    std::error_code e2;
    // A stage file newer than the copy means the stage was written after it, so the copy is not
    // offered. A file whose time cannot be read reports the minimum time and never counts as
    // newer.
    if (fs::last_write_time(e.path(), e2) > copy) return std::nullopt;
  }
  return copies.front();
}

void RecoveryStore::Remove(const std::string& kind, const std::string& id) {
  for (const std::string& copy : Copies(kind, id)) BorrarCarpeta(copy, true);
  std::error_code error;
  fs::remove(StageFolder(kind, id), error);  // only when empty
}

// Lays out the work folder as Mapas/id under the work root, plus an Enemigos link at the root.
// Every entry of the stage folder that is not a stage file is linked by absolute path, then the
// copy's files are copied in, overwriting any existing ones. Only a failure to create the stage
// folder gives an empty result; errors from links and copies are not reported.
std::string RecoveryStore::LayOver(const std::string& copy, const std::string& stageFolder,
                                   const std::string& gameFolder, const std::string& work,
                                   const std::string& id) {
  std::error_code error;
  const std::string root = IncluirBarra(work);
  const std::string stage = root + "Mapas/" + id + "/";
  fs::create_directories(stage, error);
  if (error) return "";
  for (const auto& e : fs::directory_iterator(stageFolder, error)) {
    const std::string name = e.path().filename().string();
    if (IsStageFile(name)) continue;
    fs::create_symlink(fs::absolute(e.path()), stage + name, error);
  }
  for (const auto& e : fs::directory_iterator(copy, error)) {
    fs::copy_file(e.path(), stage + e.path().filename().string(),
                  fs::copy_options::overwrite_existing, error);
  }
  if (const auto enemies = FindPath(gameFolder, "Enemigos"))
    fs::create_symlink(fs::absolute(*enemies), root + "Enemigos", error);
  return stage;
}

}  // namespace vm
