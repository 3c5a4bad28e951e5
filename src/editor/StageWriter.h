// Writing the files of a stage all or none: each goes to a temporary file in the stage folder;
// only when all are written are they renamed over the old ones, and when a rename fails the ones
// already replaced get their old bytes back. A failed save leaves the folder as it found it.
#pragma once

#include <string>
#include <vector>

#include "stage/TMapa.h"

namespace vm {

struct WriteOutcome {
  bool Ok = false;
  std::string Error;  // why not, for the message box
};

// `folder` ends in '/'. Each file replaces the entry of that name found whatever its letter
// case, or is created under its own name.
WriteOutcome WriteStageFiles(const std::string& folder, const std::vector<TMapa::SavedFile>& files);

}  // namespace vm
