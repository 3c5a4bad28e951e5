// The game program: its data folders beside it, the fonts it ships, the clock, then the main
// window, whose start-up loads everything else, and the message loop until it closes.
#define SDL_MAIN_HANDLED  // the program keeps its own main
#include <SDL.h>

#include <QApplication>
#include <QCoreApplication>
#include <chrono>
#include <cstdint>

#include "game/Configuracion.h"
#include "game/Mixer.h"
#include "shell/Fonts.h"
#include "shell/TF_Principal.h"
#include "shell/menu/MenuWindows.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Vespermoor Online"));
  // Every path of the game is relative to the folder that holds the program.
  const std::string carpeta = QCoreApplication::applicationDirPath().toStdString() + "/";

  vm::CreateDataFolders(carpeta);
  vm::RegisterFonts(carpeta);
  // The skin and the windows ask for Verdana; a system without it gets a font that exists.
  vm::SubstituteIfMissing(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));

  // The clock paces the main timer; the mixer opens the audio device itself. SDL would turn
  // Ctrl+C and kill into events of a queue nobody reads: the signals keep their usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_Init(SDL_INIT_TIMER);
  const auto semilla =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

  int resultado = 1;
  {
    vm::TF_Principal principal(carpeta, vm::CreateSdlMixer(), semilla);
    vm::MenuWindows menu(&principal);
    menu.Instalar(principal.Partida());
    if (principal.FormCreate()) {
      principal.show();
      resultado = QApplication::exec();
    }
  }
  SDL_Quit();
  return resultado;
}
