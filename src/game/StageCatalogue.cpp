/*
 * Scans the Mapas folders of one or more roots into catalogue entries, and reuses what the
 * previous scan learnt about a folder path when the stamps of its files still match. FolderNames
 * lists each candidate folder once, so the six files are found whatever their case. Their stamps
 * decide three things: whether the INI files are read again, whether the digest is recomputed, and
 * whether the preview slot is kept. Entries are sorted at the end, and the on-disk names and
 * preview slots stay parallel to them. Previews are decoded only when first asked for.
 */
#include "game/StageCatalogue.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "common/SortComparisons.h"
#include "stage/StageDigest.h"

namespace vm {

namespace fs = std::filesystem;

namespace {

// Every file an entry is read from; the digest covers all but the first. The preview's stamp
// follows them.
constexpr std::array<const char*, 6> kFiles = {"Info.ini",    "Config.ini",   "mapa.pmg",
                                               "eventos.pme", "Enemigos.ini", "Graficos.ini"};
constexpr std::size_t kInfo = 0;
constexpr std::size_t kConfig = 1;
constexpr std::size_t kMap = 2;
constexpr std::size_t kEvents = 3;
// Info.ini, index 0, is outside the digest range, so a change to it alone rereads the INI files
// but keeps the digest.
constexpr std::size_t kFirstDigested = 1;
// This is index 6, one past the six files: the seventh stamp of Known.
constexpr std::size_t kPreviewStamp = kFiles.size();

FileStamp StampOf(const std::string& path) {
  FileStamp stamp;
  struct stat info {};
  // An empty path, a missing file or a non-regular file gives the default stamp, so two absent
  // files compare equal and count as unchanged.
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return stamp;
  stamp.Exists = true;
  stamp.Tamanyo = static_cast<std::int64_t>(info.st_size);
  stamp.Nanoseconds =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  return stamp;
}

// The names of one folder, listed once: each file found as the game finds it (its exact name,
// else the first name in byte order that differs only in letter case).
class FolderNames {
 public:
  // A folder that cannot be opened leaves both lists empty, and every PathOf then returns empty.
  explicit FolderNames(const std::string& carpeta) : folder_(carpeta) {
    DIR* dir = ::opendir(carpeta.c_str());
    if (dir == nullptr) return;
    while (const dirent* entrada = ::readdir(dir)) {
      const std::string nombre = entrada->d_name;
      if (nombre == "." || nombre == "..") continue;
      names_.push_back(nombre);
      const std::string key = UpperLatin1(Utf8ALatin1(nombre));
      auto& chosen = byKey_[key];
      // When names clash under the same upper-case key, the smallest in byte order wins, so the
      // result does not depend on the order readdir returns.
      if (chosen.empty() || nombre < chosen) chosen = nombre;
    }
    ::closedir(dir);
  }
  // The path of `nombre` (ASCII) in the folder; empty when there is none.
  std::string PathOf(const std::string& nombre) const {
    // An exact name match comes first; the case-insensitive key is only a fallback.
    if (std::find(names_.begin(), names_.end(), nombre) != names_.end())
      return folder_ + "/" + nombre;
    const auto found = byKey_.find(UpperLatin1(nombre));
    return found == byKey_.end() ? std::string() : folder_ + "/" + found->second;
  }

 private:
  std::string folder_;
  std::vector<std::string> names_;
  std::map<std::string, std::string> byKey_;
};

}  // namespace

std::optional<std::string> FindStageFolder(const std::vector<std::string>& raices,
                                           const std::string& nombre) {
  for (const std::string& root : raices) {
    const auto carpeta = FindPath(root, "Mapas/" + nombre);
    // Roots are tried in order, and the first one that holds the name as a complete stage wins.
    if (carpeta && IsStageFolder(*carpeta)) return carpeta;
  }
  return std::nullopt;
}

bool IsStageFolder(const std::string& carpeta) {
  for (const char* fichero : {"Info.ini", "mapa.pmg", "eventos.pme"}) {
    const auto path = FindPath(carpeta, fichero);
    std::error_code error;
    // The error_code overload turns a failed check into "not a file" instead of an exception; the
    // first missing file ends the check with false.
    if (!path || !fs::is_regular_file(fs::path(*path), error)) return false;
  }
  return true;
}

std::string PreviewPath(const std::string& carpeta, const std::string& preview) {
  // The key names a picture beside the stage's files; a path could point anywhere on the disk.
  if (preview.empty() || preview == "." || preview == ".." ||
      preview.find_first_of("/\\:") != std::string::npos) {
    return {};
  }
  // The key's value comes from the INI in Latin-1 and is converted to UTF-8 before the lookup.
  const auto path = FindPath(carpeta, Latin1AUtf8(preview));
  std::error_code error;
  if (!path || !fs::is_regular_file(fs::path(*path), error)) return {};
  return *path;
}

void StageCatalogue::ListarFases(const std::string& programFolder, const ScanOptions& opciones) {
  ListarFases(std::vector<std::string>{programFolder}, opciones);
}

void StageCatalogue::ListarFases(const std::vector<std::string>& raices,
                                 const ScanOptions& opciones) {
  // Only per-scan results are cleared; known_ survives, so this scan can reuse the last one.
  Entries.clear();
  onDisk_.clear();
  previews_.clear();
  digestsComputed_ = 0;
  // The folders of every root's Mapas, but those a stage of an earlier root hides.
  std::vector<fs::directory_entry> carpetas;
  // Names are added only after a whole root is listed, and only for real stages. A same-named
  // folder that is not a stage does not hide a later root's stage. Example: if root A's Mapas/Foo
  // is a stage, root B's Mapas/foo is skipped.
  std::set<std::string> tomadas;  // upper case
  for (const std::string& root : raices) {
    const auto stagesFolder = FindPath(root, "Mapas");
    if (!stagesFolder) continue;
    std::vector<std::string> fases;
    std::error_code error;
    // A missing or unreadable Mapas folder yields no entries instead of throwing.
    for (const auto& entrada : fs::directory_iterator(fs::path(*stagesFolder), error)) {
      const std::string nombre = UpperLatin1(Utf8ALatin1(entrada.path().filename().string()));
      if (tomadas.count(nombre) != 0) continue;
      carpetas.push_back(entrada);
      if (IsStageFolder(entrada.path().string())) fases.push_back(nombre);
    }
    tomadas.insert(fases.begin(), fases.end());
  }
  struct Par {
    TInfoMapa info;
    std::string onDisk;
    std::shared_ptr<const PreviewSlot> preview;
  };
  std::vector<Par> pares;
  std::map<std::string, Known> seen;
  std::error_code error;
  for (const auto& entrada : carpetas) {
    // Non-directory entries collected above are dropped here.
    if (!entrada.is_directory(error)) continue;
    const std::string path = entrada.path().string();
    const FolderNames names(path);
    std::array<std::string, kFiles.size()> paths;
    Known nuevo;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
      paths[i] = names.PathOf(kFiles[i]);
      nuevo.Stamps[i] = StampOf(paths[i]);
    }
    // A stage needs Info.ini, mapa.pmg and eventos.pme.
    if (!nuevo.Stamps[kInfo].Exists || !nuevo.Stamps[kMap].Exists ||
        !nuevo.Stamps[kEvents].Exists) {
      continue;
    }
    const auto anterior = known_.find(path);
    // Only the six file stamps are compared here; the preview has its own check further down.
    const bool sameFiles = anterior != known_.end() &&
                           std::equal(nuevo.Stamps.begin(), nuevo.Stamps.begin() + kPreviewStamp,
                                      anterior->second.Stamps.begin());

    if (sameFiles) {
      nuevo.Info = anterior->second.Info;
      nuevo.DefaultDate = anterior->second.DefaultDate;
      nuevo.PreviewPath = anterior->second.PreviewPath;
    } else {
      TInfoMapa& info = nuevo.Info;
      if (!paths[kInfo].empty()) {
        const IniFile ini(paths[kInfo]);
        info.Nombre = ini.ReadString("Datos", "Nombre", info.Nombre);
        info.Autor = ini.ReadString("Autor", "Nombre", info.Autor);
        info.Observaciones = ini.ReadString("Info", "Observaciones", info.Observaciones);
        nuevo.DefaultDate = !ini.ValueExists("Datos", "FechaActualizacion");
        info.Fecha = ini.ReadInteger("Datos", "FechaActualizacion", 0);
        nuevo.PreviewPath = PreviewPath(path, ini.ReadString("Datos", "Preview", ""));
      }
      if (!paths[kConfig].empty()) {
        const IniFile ini(paths[kConfig]);
        info.Version = ini.ReadString("Datos", "Version", info.Version);
        // The level is clamped to fit int16: 0 becomes 1 and 40000 becomes 32767.
        info.Nivel =
            static_cast<std::int16_t>(std::clamp(ini.ReadInteger("Datos", "Nivel", 1), 1, 32767));
      }
      // The digest is the costly part: only files that changed are read again.
      const bool sameDigest =
          anterior != known_.end() &&
          std::equal(nuevo.Stamps.begin() + kFirstDigested, nuevo.Stamps.begin() + kPreviewStamp,
                     anterior->second.Stamps.begin() + kFirstDigested);
      if (sameDigest) {
        info.Digest = anterior->second.Info.Digest;
      } else {
        info.Digest = ComputeStageCRC(path);
        ++digestsComputed_;
      }
    }
    // This applies to reused and freshly read entries alike.
    if (nuevo.DefaultDate) nuevo.Info.Fecha = opciones.Hoy;
    // Cleared marks start again at every scan.
    nuevo.Info.Superada = false;

    // The preview's stamp is taken fresh on every scan, even when the six files are unchanged.
    nuevo.Stamps[kPreviewStamp] =
        nuevo.PreviewPath.empty() ? FileStamp{} : StampOf(nuevo.PreviewPath);
    // The slot is kept only when its path and stamp match and it exists, so an image already
    // decoded stays decoded.
    if (anterior != known_.end() && anterior->second.PreviewPath == nuevo.PreviewPath &&
        anterior->second.Stamps[kPreviewStamp] == nuevo.Stamps[kPreviewStamp] &&
        anterior->second.Preview) {
      nuevo.Preview = anterior->second.Preview;
    } else {
      nuevo.Preview =
          std::make_shared<const PreviewSlot>(nuevo.PreviewPath, opciones.PreviewDefecto);
    }

    Par par;
    par.onDisk = Utf8ALatin1(entrada.path().filename().string());
    // Carpeta is the upper-case Latin-1 form of the on-disk name, which is also what Index
    // compares against.
    nuevo.Info.Carpeta = UpperLatin1(par.onDisk);
    par.info = nuevo.Info;
    par.preview = nuevo.Preview;
    pares.push_back(std::move(par));
    seen[path] = std::move(nuevo);
  }
  // Folders gone since the last scan are forgotten.
  known_ = std::move(seen);

  std::stable_sort(pares.begin(), pares.end(), [](const Par& a, const Par& b) {
    const int order = CompararMapas(a.info, b.info);
    // Ties in CompararMapas fall back to the folder name, so the order is fixed for equal stages.
    return order != 0 ? order < 0 : a.info.Carpeta < b.info.Carpeta;
  });
  for (Par& par : pares) {
    Entries.push_back(std::move(par.info));
    onDisk_.push_back(std::move(par.onDisk));
    previews_.push_back(std::move(par.preview));
  }
}

const Image& StageCatalogue::PreviewSlot::Imagen() const {
  // Later calls return the cached image even if the file has since changed; a new scan builds a
  // new slot instead.
  if (image_) return *image_;
  image_ = std::make_unique<vm::Image>();
  if (path_.empty() || !image_->LoadFromFile(path_)) {
    // A failed load starts again from an empty image, then copies the fallback into it if there is
    // one.
    image_ = std::make_unique<vm::Image>();
    if (fallback_ != nullptr) image_->Assign(*fallback_);
  }
  // The frame settings are applied to the loaded picture and to the fallback alike.
  image_->SetPatternWidth(kPreviewWidth);
  image_->SetPatternHeight(kPreviewHeight);
  image_->SetSkipWidth(0);
  image_->SetSkipHeight(0);
  image_->SetTransparent(false);
  return *image_;
}

int StageCatalogue::Index(const std::string& carpeta) const {
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    // This is a linear search that returns the first case-insensitive match.
    if (EqualIgnoringCase(Entries[i].Carpeta, carpeta)) return static_cast<int>(i);
  }
  return -1;
}

void StageCatalogue::ForgetCleared() {
  for (TInfoMapa& entrada : Entries) entrada.Superada = false;
}

}  // namespace vm
