// Autosave copies of stages with unsaved changes, kept in a folder beside the editor and never
// over a stage: a few rotating copies per stage, each the files a save would write. A copy newer
// than the stage's own files is offered back when the stage is opened again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stage/TMapa.h"

namespace vm {

class RecoveryStore {
 public:
  static constexpr int kCopiesKept = 3;
  // `folder`: the recovery folder (made when first written).
  explicit RecoveryStore(std::string folder, int copies = kCopiesKept);

  const std::string& Folder() const { return folder_; }
  // A new copy of the stage `id` of that kind, stamped `stamp` (milliseconds, rising); the
  // oldest copies beyond the number kept go.
  bool Write(const std::string& kind, const std::string& id,
             const std::vector<TMapa::SavedFile>& files, std::int64_t stamp);
  // The folders of the copies of a stage, newest first.
  std::vector<std::string> Copies(const std::string& kind, const std::string& id) const;
  // The newest copy when it is newer than every file of the stage folder it would replace.
  std::optional<std::string> Offer(const std::string& kind, const std::string& id,
                                   const std::string& stageFolder) const;
  // Forgets every copy of the stage (after a save, a normal close, or a refusal).
  void Remove(const std::string& kind, const std::string& id);

  // A stage folder to load the copy from: the copy's files, with every other entry of the stage
  // folder and the game's shared enemy folder reached through links, under `work`, a folder
  // this store makes and the caller removes. Empty when it cannot be made.
  static std::string LayOver(const std::string& copy, const std::string& stageFolder,
                             const std::string& gameFolder, const std::string& work,
                             const std::string& id);

 private:
  std::string StageFolder(const std::string& kind, const std::string& id) const;

  std::string folder_;
  int copies_;
};

}  // namespace vm
