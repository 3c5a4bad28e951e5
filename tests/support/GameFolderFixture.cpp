/*
 * Copies the subfolders of a source game folder into a fresh temporary folder, and rewrites a
 * stage's stored digest after a test has edited the stage.
 */
#include "GameFolderFixture.h"

#include <filesystem>

#include "stage/StageDigest.h"

namespace vm::test {

GameFolderFixture::GameFolderFixture() : GameFolderFixture(VESPERMOOR_FIXTURES "/game") {}

GameFolderFixture::GameFolderFixture(const std::string& source) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(source)) {
    if (!entry.is_directory()) continue;
    fs::copy(entry.path(), fs::path(folder_.Path()) / entry.path().filename(),
             fs::copy_options::recursive);
  }
}

void GameFolderFixture::Resellar(const std::string& id) const {
  const std::string info = "Mapas/" + id + "/Info.ini";
  std::string text = Leer(info);
  const auto at = text.find("CRC=");
  // Overwrites the 32 characters after "CRC=" with the digest of the stage folder, taken with a
  // trailing separator; the Info.ini file must already hold a CRC= entry.
  text.replace(at + 4, 32, ComputeStageCRC(Fase(id) + "/"));
  Write(info, text);
}

}  // namespace vm::test
