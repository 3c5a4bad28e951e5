// The built contentgen as the build runs it: the presentation's files are all written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "../../../support/RunProgram.h"
#include "../../../support/TempFolder.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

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
  const auto r = test::EjecutarPrograma(CONTENTGEN, {carpeta.Path()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const auto escritos = Presentacion(carpeta.Path());
  for (const char* esperado : {"Skins/Default.ini", "Lenguajes/English.lng", "Paises/xx.gif",
                               "Fonts/DejaVuSans.ttf", "Graficos/MenuTitulo.bmp"}) {
    EXPECT_TRUE(escritos.count(esperado)) << esperado;
  }
}

}  // namespace
}  // namespace vm
