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

TEST(ContentgenRun, WritesThePresentationTheSameEveryTime) {
  TempFolder primera, segunda;
  ASSERT_EQ(Generar(primera.Path()), 0);
  ASSERT_EQ(Generar(segunda.Path()), 0);
  const auto a = Presentacion(primera.Path()), b = Presentacion(segunda.Path());
  for (const char* esperado : {"Skins/Default.ini", "Lenguajes/English.lng", "Paises/xx.gif",
                               "Fonts/DejaVuSans.ttf", "Graficos/MenuTitulo.bmp"}) {
    EXPECT_TRUE(a.count(esperado)) << esperado;
  }
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [ruta, bytes] : a) {
    ASSERT_TRUE(b.count(ruta)) << ruta;
    EXPECT_TRUE(bytes == b.at(ruta)) << ruta << " differs between runs";
  }
}

}  // namespace
}  // namespace vm
