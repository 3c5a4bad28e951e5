// vespermoor-sim: the game without a window. Loads a stage through the game's own start-up, menu
// and stage selection, joins scripted local players, runs a fixed number of ticks of fixed
// length, writes a trace and frames on request and prints a JSON summary. Exit 0 when the stage
// loaded, 1 when it did not or a frame or the trace could not be written, 2 for a usage error
// (what is wrong and the usage are printed on standard error).
#include <QCoreApplication>
#include <QGuiApplication>

#include <SDL.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "Simulator.h"
#include "common/CommandLine.h"
#include "common/GamePaths.h"
#include "platform/Headless.h"

int main(int argc, char** argv) {
  if (const auto code = vm::AnswerStandardOptions(argc, argv, "vespermoor-sim", vm::sim::kUsage))
    return *code;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string usageError;
  const auto options = vm::sim::ParseOptions(arguments, usageError);
  if (!options) {
    std::cerr << "vespermoor-sim: " << usageError << "\n" << vm::sim::kUsage;
    return 2;
  }
  if (options->Help) {
    std::cout << vm::sim::kUsage;
    return 0;
  }

  vm::PrepareWithoutWindow();
  QGuiApplication application(argc, argv);  // fonts and picture formats
  // A silent device that still takes the game's musics and effects; a driver chosen by the
  // caller is kept. Without a device the game runs silent by itself.
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_InitSubSystem(SDL_INIT_AUDIO);

  // Without --game it plays the game this program belongs to: beside it, or installed.
  const vm::GamePaths paths =
      options->GameFolder.empty()
          ? vm::PathsForProgram(QCoreApplication::applicationDirPath().toStdString())
          : vm::PortablePaths(options->GameFolder);
  const std::string folder = paths.Data;
  int code = 1;
  std::error_code failure;
  if (!std::filesystem::is_directory(std::filesystem::path(folder), failure)) {
    // The game's start-up makes its data folders: never in a folder that is not there.
    vm::sim::Json error;
    error["game"] = folder;
    error["error"] = "the game folder does not exist";
    std::cout << error.dump(2) << "\n";
  } else {
    try {
      vm::sim::Simulator simulator(*options, paths);
      code = simulator.Run();
      std::cout << simulator.Summary().dump(2) << std::endl;
    } catch (const std::exception& e) {
      std::cerr << "vespermoor-sim: " << e.what() << "\n";
      code = 1;
    }
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return code;
}
