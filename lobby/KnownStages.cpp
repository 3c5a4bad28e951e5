/*
 * Turns a stage folder on disk into the entry the repository keeps. It finds Config.ini with
 * FindPath, takes the name from the folder's last path part converted from UTF-8 to Latin-1, reads
 * version and level from the ini and computes the digest over the folder. AddStageFolder adds one
 * folder; AddStagesIn adds each subfolder in sorted path order and skips those without a stage.
 */
#include "lobby/KnownStages.h"

#include <algorithm>
#include <filesystem>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "stage/StageDigest.h"

namespace vm::lobby {

std::optional<StageFolderInfo> ReadStageFolder(const std::string& folder) {
  const std::optional<std::string> config = FindPath(folder, "Config.ini");
  if (!config || !std::filesystem::is_regular_file(*config)) return std::nullopt;
  std::string ruta = folder;
  while (ruta.size() > 1 && ruta.back() == '/') ruta.pop_back();
  StageFolderInfo info;
  info.Name = Utf8ALatin1(std::filesystem::path(ruta).filename().string());
  if (info.Name.empty()) return std::nullopt;
  const IniFile ini(*config);
  // The same floors the stage model applies when it reads them.
  info.Version = std::max(1, ini.ReadInteger("Datos", "Version", 1));
  info.Level = std::max(1, ini.ReadInteger("Datos", "Nivel", 1));
  info.Digest = ComputeStageCRC(ruta);
  return info;
}

bool AddStageFolder(Repository& repository, const std::string& folder) {
  const std::optional<StageFolderInfo> info = ReadStageFolder(folder);
  if (!info) return false;
  repository.AddStage(info->Name, info->Version, info->Level, info->Digest);
  return true;
}

std::vector<std::string> AddStagesIn(Repository& repository, const std::string& folder) {
  std::vector<std::string> nombres;
  std::error_code error;
  std::vector<std::filesystem::path> carpetas;
  // A folder that cannot be listed gives an empty list, and an entry whose type cannot be read is
  // skipped.
  for (const auto& entrada : std::filesystem::directory_iterator(folder, error)) {
    if (entrada.is_directory(error)) carpetas.push_back(entrada.path());
  }
  // Sorted so that stages are added in a fixed order whatever order the file system returns.
  std::sort(carpetas.begin(), carpetas.end());
  for (const auto& c : carpetas) {
    if (const auto info = ReadStageFolder(c.string())) {
      repository.AddStage(info->Name, info->Version, info->Level, info->Digest);
      nombres.push_back(info->Name);
    }
  }
  return nombres;
}

}  // namespace vm::lobby
