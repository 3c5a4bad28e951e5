// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vm::test {

class TempFolder {
 public:
  TempFolder() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "vespermoor-XXXXXX").string();
    ruta_ = ::mkdtemp(plantilla.data());
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(ruta_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return ruta_; }
  std::string operator/(const std::string& relativa) const { return ruta_ + "/" + relativa; }

  // Writes a file (creating its folders) with exactly these bytes.
  std::string Write(const std::string& relativa, const std::string& bytes) const {
    const std::filesystem::path ruta = ruta_ + "/" + relativa;
    std::filesystem::create_directories(ruta.parent_path());
    std::ofstream(ruta, std::ios::binary) << bytes;
    return ruta.string();
  }

  static std::string Read(const std::string& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
  }

 private:
  std::string ruta_;
};

}  // namespace vm::test
