// A private copy of a game folder, which a test may change at will. By default the fixture game
// folder: the shared enemy table and pictures, stage Basico made by the editor, stage CASTILLO
// left by a Windows editor.
#pragma once

#include <string>

#include "TempFolder.h"

namespace vm::test {

class GameFolderFixture {
 public:
  GameFolderFixture();
  // A copy of the folders of another game folder; the files beside them (the built programs)
  // stay behind.
  explicit GameFolderFixture(const std::string& source);

  // The folder of a stage of Mapas.
  std::string Fase(const std::string& id) const { return folder_ / ("Mapas/" + id); }
  // A path in the copy; "" gives the copy's own folder.
  std::string Ruta(const std::string& relative) const { return folder_ / relative; }
  // Replaces a file of the game folder.
  void Write(const std::string& relative, const std::string& bytes) const {
    folder_.Write(relative, bytes);
  }
  std::string Leer(const std::string& relative) const { return TempFolder::Read(Ruta(relative)); }
  // Stores the right digest after a change, so that only the rule under test can fail.
  void Resellar(const std::string& id) const;

 private:
  TempFolder folder_;
};

}  // namespace vm::test
