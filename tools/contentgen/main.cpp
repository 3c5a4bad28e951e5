// contentgen <game-folder>: writes the whole demo content of the game into the folder.
// contentgen --icons <folder>: writes the desktop icons of the game and the editor there.
// The same program version always writes the same bytes.
#include <QGuiApplication>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/Generators.h"
#include "platform/Headless.h"

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();
  QGuiApplication aplicacion(argc, argv);  // fonts for pictures with text, picture plugins
  if (argc == 3 && std::string(argv[1]) == "--icons") {
    try {
      vm::contenido::GenerarIconos(argv[2]);
    } catch (const std::exception& e) {
      std::cerr << "contentgen: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: contentgen <game-folder>\n       contentgen --icons <folder>\n";
    return 2;
  }
  vm::contenido::Contexto contexto;
  contexto.Juego = std::filesystem::absolute(argv[1]).lexically_normal().string();
  if (contexto.Juego.back() != '/') contexto.Juego += '/';
  try {
    std::filesystem::create_directories(contexto.Juego);
    vm::contenido::GenerarGraficosJuego(contexto);
    vm::contenido::GenerarEnemigos(contexto);
    vm::contenido::GenerarSonidos(contexto);
    vm::contenido::GenerarMusicas(contexto);
    vm::contenido::GenerarPresentacion(contexto);
    vm::contenido::GenerarFases(contexto);
  } catch (const std::exception& e) {
    std::cerr << "contentgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
