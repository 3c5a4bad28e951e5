// A whole stage folder: the input, cut at zero bytes, is mapa.pmg, eventos.pme, Config.ini,
// Info.ini, Graficos.ini and Enemigos.ini, beside the pictures of the Basico fixture in a game
// folder holding the fixture's shared enemies. The stage is loaded through the one stage-load
// sequence as the game does (first byte: with or without the integrity check) and as the
// editor does; a stage the editor loaded is saved, and what it saved must load again, checked.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "platform/SpriteEngine.h"
#include "platform/Surface.h"
#include "stage/StageLoad.h"
#include "stage/StatusCodes.h"

namespace {

const char* const kFiles[] = {"mapa.pmg", "eventos.pme",  "Config.ini",
                              "Info.ini", "Graficos.ini", "Enemigos.ini"};

std::string Game() { return vm::fuzz::ScratchFolder() + "/game"; }
std::string Stage() { return Game() + "/Mapas/Fuzz"; }
std::string Pictures() { return vm::fuzz::ScratchFolder() + "/pictures"; }

std::unique_ptr<vm::TMapa> Load(vm::SpriteEngine& motor, vm::StageMode modo, bool comprobar) {
  vm::StageLoadOptions opciones;
  opciones.Mode = modo;
  opciones.SkipIntegrityCheck = !comprobar;
  opciones.Folder = Stage();
  opciones.Services.Today = [] { return vm::TDateTime(45000); };
  if (modo == vm::StageMode::Editor) {
    opciones.Services.EditorTempFolder = vm::fuzz::ScratchFolder() + "/editor";
  }
  return vm::LoadStage(motor, opciones);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vm::fuzz::StartHeadlessQt();
  vm::fuzz::CopyFolder(vm::fuzz::FixturesFolder() + "/game/Enemigos", Game() + "/Enemigos");
  vm::fuzz::CopyFolder(vm::fuzz::FixturesFolder() + "/game/Mapas/Basico/Graficos", Pictures());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool comprobar = (data[0] & 1) != 0;
  const auto partes = vm::fuzz::SplitInput(data + 1, size - 1, std::size(kFiles));
  vm::fuzz::ResetFolder(Stage());
  vm::fuzz::CopyFolder(Pictures(), Stage() + "/Graficos");
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    vm::fuzz::WriteFile(Stage() + "/" + kFiles[i], partes[i]);
  }

  {
    // One surface for every run: a new one costs more than the rest of the load.
    static vm::Surface superficie(640, 480);
    vm::SpriteEngine motor(&superficie);
    const auto mapa = Load(motor, vm::StageMode::Game, comprobar);
    motor.Mover(16);
    motor.Dibujar();
  }
  vm::SpriteEngine motor;
  auto mapa = Load(motor, vm::StageMode::Editor, false);
  if (mapa->Estado != vm::kFaseCorrecta || !mapa->Guardar()) return 0;
  mapa.reset();
  vm::SpriteEngine otro;
  if (Load(otro, vm::StageMode::Editor, true)->Estado != vm::kFaseCorrecta) std::abort();
  return 0;
}
