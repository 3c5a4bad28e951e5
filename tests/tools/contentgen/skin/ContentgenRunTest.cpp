// The built contentgen as the build runs it: the presentation's files are all written, and two
// runs into fresh folders write the same bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>

#include "../../../support/TempFolder.h"

extern char** environ;

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

int Generar(const std::string& carpeta) {
  std::string programa = CONTENTGEN, destino = carpeta;
  char* argv[] = {programa.data(), destino.data(), nullptr};
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int estado = -1;
  if (posix_spawn(&pid, CONTENTGEN, &acciones, nullptr, argv, environ) == 0)
    ::waitpid(pid, &estado, 0);
  posix_spawn_file_actions_destroy(&acciones);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// The presentation's files by path relative to the game folder, with their bytes.
std::map<std::string, std::string> Presentacion(const std::string& juego) {
  std::map<std::string, std::string> ficheros;
  for (const char* carpeta : {"Skins", "Lenguajes", "Paises", "Fonts", "Graficos"}) {
    for (const auto& entrada : fs::directory_iterator(juego + "/" + carpeta)) {
      const std::string nombre = entrada.path().filename().string();
      if (std::string(carpeta) == "Graficos" && nombre.rfind("Menu", 0) != 0) continue;
      if (std::string(carpeta) == "Lenguajes" && nombre != "English.lng") continue;
      ficheros[std::string(carpeta) + "/" + nombre] = TempFolder::Read(entrada.path().string());
    }
  }
  return ficheros;
}

// That two generations write the same bytes is the game folder's test, over every file.
TEST(ContentgenRun, WritesThePresentation) {
  TempFolder carpeta;
  ASSERT_EQ(Generar(carpeta.Path()), 0);
  const auto escritos = Presentacion(carpeta.Path());
  for (const char* esperado : {"Skins/Default.ini", "Lenguajes/English.lng", "Paises/xx.gif",
                               "Fonts/DejaVuSans.ttf", "Graficos/MenuTitulo.bmp"}) {
    EXPECT_TRUE(escritos.count(esperado)) << esperado;
  }
}

}  // namespace
}  // namespace vm
