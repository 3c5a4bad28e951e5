// dxgtool: packs a folder of pictures and its index.ini into an image-list file (.dxg), lists
// one, and extracts one back into such a folder.
#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "common/CommandLine.h"

namespace {

constexpr const char* kUso =
    "usage: dxgtool pack <folder> <file.dxg>     pictures and index.ini into an image list\n"
    "       dxgtool list <file.dxg>              one line per image\n"
    "       dxgtool extract <file.dxg> <folder>  PNG pictures and index.ini from an image list\n";

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = vm::AnswerStandardOptions(argc, argv, "dxgtool", kUso)) return *code;
  const std::vector<std::string> argumentos(argv + 1, argv + argc);
  // GIF is read through an image plugin, and plugins are found through the application.
  QCoreApplication aplicacion(argc, argv);

  const std::string orden = argumentos.empty() ? std::string() : argumentos[0];
  const std::size_t cuantos = argumentos.size();
  if ((orden == "-h" || orden == "--help") && cuantos == 1) {
    std::cout << kUso;
    return 0;
  }
  if (orden == "pack" && cuantos == 3) return vm::dxgtool::Pack(argumentos[1], argumentos[2]);
  if (orden == "list" && cuantos == 2) return vm::dxgtool::List(argumentos[1]);
  if (orden == "extract" && cuantos == 3) return vm::dxgtool::Extract(argumentos[1], argumentos[2]);
  std::cerr << kUso;
  return 2;
}
