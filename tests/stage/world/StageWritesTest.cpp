// What loading a stage may write: nothing at all for an owner that only reads, the stage's
// missing resource folders for one that does, and in the editor the folder of enemy pictures
// its owner gave, never another.
#include <gtest/gtest.h>

#include "StageFixture.h"

namespace vm {
namespace {

StageLoadOptions Opciones(const std::string& carpeta, StageMode modo, bool creaCarpetas) {
  StageLoadOptions opciones;
  opciones.Mode = modo;
  opciones.Folder = carpeta;
  opciones.Services.CreateMissingFolders = creaCarpetas;
  return opciones;
}

TEST(StageWrites, ALoadThatOnlyReadsLeavesTheGameFolderAsItWas) {
  for (const StageMode modo : {StageMode::Game, StageMode::Editor}) {
    // Basico lacks six of the seven resource folders; CASTILLO has its pictures in GRAFICOS.
    for (const char* id : {"Basico", "CASTILLO"}) {
      test::GameFolderFixture juego;
      juego.Write("Temp/viejo.bmp", "old");  // where a program would keep its pictures
      const auto antes = test::Listado(juego.Ruta(""));
      SpriteEngine motor;
      auto mapa = LoadStage(motor, Opciones(juego.Fase(id), modo, false));
      EXPECT_EQ(mapa->Estado, kFaseCorrecta) << id;
      mapa.reset();
      EXPECT_EQ(test::Cambios(antes, test::Listado(juego.Ruta(""))), "")
          << id << (modo == StageMode::Editor ? " editor" : " game");
    }
  }
}

TEST(StageWrites, AnOwnerThatAsksNothingGetsNoFolders) {
  // Basico lacks six of the seven resource folders.
  test::GameFolderFixture juego;
  const auto antes = test::Listado(juego.Ruta(""));
  SpriteEngine motor;
  StageLoadOptions opciones;
  opciones.Folder = juego.Fase("Basico");
  auto mapa = LoadStage(motor, opciones);
  EXPECT_EQ(mapa->Estado, kFaseCorrecta);
  mapa.reset();
  EXPECT_EQ(test::Cambios(antes, test::Listado(juego.Ruta(""))), "");
}

TEST(StageWrites, AnOwnerThatWritesGetsTheMissingResourceFolders) {
  test::GameFolderFixture juego;
  const auto antes = test::Listado(juego.Ruta(""));
  SpriteEngine motor;
  const auto mapa = LoadStage(motor, Opciones(juego.Fase("Basico"), StageMode::Game, true));
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  for (const char* sub :
       {"Enemigos", "Graficos", "Lasers", "Musicas", "Sonidos", "Explosiones", "Fondos"}) {
    EXPECT_TRUE(std::filesystem::is_directory(juego.Fase("Basico") + "/" + sub)) << sub;
  }
  // Six new folders, and the stage folder's own time moved; no file changed.
  const auto despues = test::Listado(juego.Ruta(""));
  EXPECT_EQ(despues.size(), antes.size() + 6);
}

TEST(StageWrites, TheEditorEmptiesOnlyThePictureFolderItWasGiven) {
  struct Caso {
    const char* nombre;
    StageMode modo;
    // The folder given, from the game folder and a program folder beside it.
    std::string (*carpeta)(const test::GameFolderFixture&, const test::TempFolder&);
    bool llena;
  };
  const Caso casos[] = {
      {"its own folder", StageMode::Editor, [](auto&, auto& p) { return p / "Temp"; }, true},
      {"its own folder, with a separator", StageMode::Editor,
       [](auto&, auto& p) { return p / "Temp/"; }, true},
      {"none given", StageMode::Editor, [](auto&, auto&) { return std::string(); }, false},
      {"the game never writes pictures", StageMode::Game, [](auto&, auto& p) { return p / "Temp"; },
       false},
      {"the game folder holds the stage", StageMode::Editor,
       [](auto& j, auto&) { return j.Ruta(""); }, false},
      {"the stage folder itself", StageMode::Editor,
       [](auto& j, auto&) { return j.Fase("Basico"); }, false},
      {"the stages' folder, reached by ..", StageMode::Editor,
       [](auto& j, auto&) { return j.Fase("Basico") + "/../"; }, false},
  };
  for (const Caso& c : casos) {
    test::GameFolderFixture juego;
    test::TempFolder programa;
    programa.Write("Temp/viejo.bmp", "old");
    const auto juegoAntes = test::Listado(juego.Ruta(""));
    const auto programaAntes = test::Listado(programa.Path());
    StageLoadOptions opciones = Opciones(juego.Fase("Basico"), c.modo, false);
    opciones.Services.EditorTempFolder = c.carpeta(juego, programa);
    SpriteEngine motor;
    const auto mapa = LoadStage(motor, opciones);
    EXPECT_EQ(mapa->Estado, kFaseCorrecta) << c.nombre;
    EXPECT_EQ(test::Cambios(juegoAntes, test::Listado(juego.Ruta(""))), "") << c.nombre;
    if (c.llena) {
      EXPECT_FALSE(std::filesystem::exists(programa / "Temp/viejo.bmp")) << c.nombre;
      EXPECT_TRUE(std::filesystem::exists(programa / "Temp/Enemy01A.bmp")) << c.nombre;
    } else {
      EXPECT_EQ(test::Cambios(programaAntes, test::Listado(programa.Path())), "") << c.nombre;
    }
  }
}

}  // namespace
}  // namespace vm
