// The stage catalogue: every folder under `Mapas` that holds a complete stage, with what its
// Info.ini and Config.ini say, its integrity digest and its preview, sorted by level and name.
// The catalogue is scanned again at every return to the menu; what a scan learnt about a folder
// is kept with the size and time of its files, so an unchanged stage is neither digested nor
// decoded again.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace vm {

struct TInfoMapa {
  std::string Carpeta;  // the folder's name, upper case
  std::string Nombre = "Desconocido";
  std::string Autor = "Desconocido";
  std::string Version = "1";
  std::string Observaciones;
  std::string Digest;  // 32 hexadecimal characters
  bool Superada = false;
  std::int16_t Nivel = 1;
  std::int32_t Fecha = 0;  // whole day number
};

// The size and time of one file; a missing file has neither.
struct FileStamp {
  bool Exists = false;
  std::int64_t Tamanyo = 0;
  std::int64_t Nanoseconds = 0;  // last change
  bool operator==(const FileStamp&) const = default;
};

class StageCatalogue {
 public:
  // The preview frame every entry shows.
  static constexpr int kPreviewWidth = 120;
  static constexpr int kPreviewHeight = 96;

  struct ScanOptions {
    // What a stage without its own preview shows (copied); null: an empty picture.
    const Image* PreviewDefecto = nullptr;
    // The day a stage without a date is dated.
    std::int32_t Hoy = 0;
  };

  // Lists the stage folders of `Mapas` below the program folder (folders holding Info.ini,
  // mapa.pmg and eventos.pme, found whatever their case); the cleared marks start again.
  void ListarFases(const std::string& programFolder, const ScanOptions& opciones);
  // The same over the `Mapas` of several folders: a stage folder of an earlier one hides those of
  // the same name (without regard to case) in the later ones.
  void ListarFases(const std::vector<std::string>& raices, const ScanOptions& opciones);
  void ListarFases(const std::string& programFolder) { ListarFases(programFolder, {}); }
  // Position of a folder name (compared without regard to case); -1 when absent.
  int Index(const std::string& carpeta) const;
  // The folder as it is on disk for entry `index`.
  const std::string& FolderOnDisk(int index) const { return onDisk_.at(index); }
  // The preview of entry `index` (120 x 96 frame at its top left), decoded when first asked.
  const Image& Preview(int index) const { return previews_.at(index)->Imagen(); }
  void ForgetCleared();
  // How many digests the last scan computed (the others came from what earlier scans kept).
  int DigestsComputed() const { return digestsComputed_; }

  std::vector<TInfoMapa> Entries;

 private:
  // A stage's preview: its file (empty: the default picture), read the first time it shows.
  class PreviewSlot {
   public:
    PreviewSlot(std::string path, const Image* fallback)
        : path_(std::move(path)), fallback_(fallback) {}
    const Image& Imagen() const;

   private:
    std::string path_;
    const Image* fallback_;
    mutable std::unique_ptr<vm::Image> image_;
  };

  // What one folder gave the last time, with the stamps of every file it was read from.
  struct Known {
    std::array<FileStamp, 7> Stamps;  // the six files, then the preview
    std::string PreviewPath;
    TInfoMapa Info;
    bool DefaultDate = false;
    std::shared_ptr<const PreviewSlot> Preview;
  };

  std::vector<std::string> onDisk_;  // parallel to Entries
  std::vector<std::shared_ptr<const PreviewSlot>> previews_;
  std::map<std::string, Known> known_;  // by the folder's path
  int digestsComputed_ = 0;
};

// The stage folder `nombre` (UTF-8) of the first of the folders whose `Mapas` holds it as a stage;
// the order is the catalogue's, so the stage listed is the stage loaded.
std::optional<std::string> FindStageFolder(const std::vector<std::string>& raices,
                                           const std::string& nombre);

// Whether a stage folder holds the three files a stage needs.
bool IsStageFolder(const std::string& carpeta);

// The picture a stage's `Preview` key names inside its folder: only a bare file name counts
// (no folder part, not `.` or `..`); empty when there is none or it does not exist.
std::string PreviewPath(const std::string& carpeta, const std::string& preview);

}  // namespace vm
