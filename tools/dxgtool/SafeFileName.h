// File names for the pictures extract writes: an image name made into one plain file name that
// stays inside the target folder on Linux and on Windows, and unique there whatever the case.
#pragma once

#include <set>
#include <string>

namespace vm::dxgtool {

// The image name (code page bytes) as a file name without extension: separators, characters
// Windows refuses, control characters, a leading dot (hidden files, ".."), a leading blank and
// trailing dots or blanks become '_'; device names get a '_' in front; long names are cut; empty
// becomes "image".
std::string SafeBaseName(const std::string& nombre);

class UniqueFileNames {
 public:
  // SafeBaseName plus ".png", with "_2", "_3", ... added until no earlier name equals it
  // without regard to case.
  std::string Next(const std::string& nombre);

 private:
  std::set<std::string> usados_;  // lower case
};

}  // namespace vm::dxgtool
