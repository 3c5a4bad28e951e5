// The game program: its folders (beside it, or installed and the user's), the fonts it ships, the
// clock, then the main window, whose start-up loads everything else, and the message loop until
// it closes.
#define SDL_MAIN_HANDLED  // the program keeps its own main
#include <SDL.h>

#include <QApplication>
#include <QCoreApplication>
#include <chrono>
#include <cstdint>

#include "common/CommandLine.h"
#include "common/GamePaths.h"
#include "game/Configuracion.h"
#include "game/Mixer.h"
#include "shell/Fonts.h"
#include "shell/TF_Principal.h"
#include "shell/menu/MenuWindows.h"

namespace {

constexpr const char* kUsage =
    "usage: vespermoor [--help | --version]\n"
    "The game. When the folder of the program holds the game's data and may be written, it\n"
    "reads and writes everything there; otherwise it reads the installed data and writes the\n"
    "settings to $XDG_CONFIG_HOME/vespermoor and profiles, snapshots, the log and the user's\n"
    "stages to $XDG_DATA_HOME/vespermoor.\n";

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = vm::AnswerStandardOptions(argc, argv, "vespermoor", kUsage)) return *code;
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Vespermoor Online"));
  const vm::GamePaths paths =
      vm::PathsForProgram(QCoreApplication::applicationDirPath().toStdString());

  vm::CreateDataFolders(paths);
  vm::RegisterFonts(paths.Data);
  // The skin and the windows ask for Verdana; a system without it gets a font that exists.
  vm::SubstituteIfMissing(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));

  // The clock paces the main timer; the mixer opens the audio device itself. SDL would turn
  // Ctrl+C and kill into events of a queue nobody reads: the signals keep their usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_Init(SDL_INIT_TIMER);
  const auto seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

  int result = 1;
  {
    vm::TF_Principal principal(paths, vm::CreateSdlMixer(), seed);
    vm::MenuWindows menu(&principal);
    menu.Install(principal.Game());
    if (principal.FormCreate()) {
      principal.show();
      result = QApplication::exec();
    }
  }
  SDL_Quit();
  return result;
}
