// The stages whose records the lobby takes: a stage folder's name, version, level and integrity
// digest, read the way the game computes them, added to the storage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/Repository.h"

namespace vm::lobby {

struct StageFolderInfo {
  std::string Name;  // the folder's name in the game's code page, as the game sends it
  int Version = 1;
  int Level = 1;
  std::string Digest;
};

// Nothing when the folder holds no stage (no Config.ini in any letter case).
std::optional<StageFolderInfo> ReadStageFolder(const std::string& folder);

// Adds the stage of `folder`; false when it is not a stage folder.
bool AddStageFolder(Repository& repository, const std::string& folder);

// Adds every stage folder found directly inside `folder`; the names added.
std::vector<std::string> AddStagesIn(Repository& repository, const std::string& folder);

}  // namespace vm::lobby
