// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test.
#pragma once

// Tests that take a folder usually walk and read it too.
#include <filesystem>
#include <fstream>
#include <string>

namespace vm::test {

class TempFolder {
 public:
  // Throws when no folder can be made: a test without its folder could only fail confusingly.
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return ruta_; }
  std::string operator/(const std::string& relativa) const { return ruta_ + "/" + relativa; }

  // Writes a file (creating its folders) with exactly these bytes; throws when it cannot.
  std::string Write(const std::string& relativa, const std::string& bytes) const;

  // The whole file; empty when it cannot be read.
  static std::string Read(const std::string& ruta);

 private:
  std::string ruta_;
};

}  // namespace vm::test
