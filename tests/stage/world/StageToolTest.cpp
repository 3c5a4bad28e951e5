#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../support/RunProgram.h"
#include "StageFixture.h"
#include "stage/StageDigest.h"

namespace vm {
namespace {

// Runs stagetool; its output is caught outside the game folder, which some tests watch.
test::ResultadoPrograma Ejecutar(const std::vector<std::string>& argumentos) {
  return test::EjecutarPrograma(STAGETOOL, argumentos);
}

TEST(StageTool, CheckPrintsTheStageAsTheGameLoadsIt) {
  test::GameFolderFixture juego;
  const auto s = Ejecutar({"check", juego.Fase("Basico")});
  ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
  const auto j = nlohmann::json::parse(s.salida);
  EXPECT_EQ(j["status"], 0);
  EXPECT_EQ(j["identifier"], "Basico");
  EXPECT_EQ(j["objects"]["wall"], 8);
  EXPECT_EQ(j["objects"]["total"], 13);
  EXPECT_EQ(j["extent"], nlohmann::json::array({664, 346}));
  EXPECT_EQ(j["enemy_tables"]["enemies"], 2);
  EXPECT_EQ(j["players"][0], nlohmann::json::array({40, 200, false}));
  EXPECT_EQ(j["crc_stored"], j["crc_computed"]);

  const auto editor =
      nlohmann::json::parse(Ejecutar({"check", juego.Fase("Basico"), "--editor"}).salida);
  EXPECT_EQ(editor["objects"]["wall"], 2);
  const auto windows = nlohmann::json::parse(Ejecutar({"check", juego.Fase("CASTILLO")}).salida);
  EXPECT_EQ(windows["name"],
            "Castillo de la Monta\xC3\xB1"
            "a");  // UTF-8 in the JSON
}

TEST(StageTool, ExitCodes) {
  test::GameFolderFixture juego;
  juego.Write("Mapas/Basico/Graficos.ini", "[changed]\r\n");
  const auto manipulada = Ejecutar({"check", juego.Fase("Basico")});
  EXPECT_EQ(manipulada.codigo, 1);
  EXPECT_EQ(nlohmann::json::parse(manipulada.salida)["message"], "Stage manipulated.");
  EXPECT_EQ(Ejecutar({"check", juego.Fase("Basico"), "--no-integrity"}).codigo, 0);
  EXPECT_EQ(Ejecutar({}).codigo, 2);
  EXPECT_EQ(Ejecutar({"check"}).codigo, 2);
  EXPECT_EQ(Ejecutar({"check", "a", "b"}).codigo, 2);
  EXPECT_EQ(Ejecutar({"check", "x", "--kind", "Other"}).codigo, 2);
  EXPECT_EQ(Ejecutar({"frobnicate", "x"}).codigo, 2);
}

TEST(StageTool, DigestsEventsAndResave) {
  test::GameFolderFixture juego;
  const std::string basico = juego.Fase("Basico");
  EXPECT_EQ(Ejecutar({"digest", basico}).salida, ComputeStageCRC(basico + "/") + "\n");
  EXPECT_EQ(Ejecutar({"md5", "/nonexistent"}).salida, "d41d8cd98f00b204e9800998ecf8427e\n");

  const auto eventos = Ejecutar({"events", basico});
  ASSERT_EQ(eventos.codigo, 0);
  std::vector<nlohmann::json> lineas;
  std::size_t inicio = 0;
  for (std::size_t fin; (fin = eventos.salida.find('\n', inicio)) != std::string::npos;
       inicio = fin + 1) {
    lineas.push_back(nlohmann::json::parse(eventos.salida.substr(inicio, fin - inicio)));
  }
  ASSERT_EQ(lineas.size(), 6u);
  EXPECT_EQ(lineas[0]["list"], "enemy");
  EXPECT_EQ(lineas[0].size(), 25u);  // the list and the 24 stored fields
  EXPECT_EQ(lineas[5]["list"], "event");

  // A copy saved again loads with its new digest.
  juego.Write("Mapas/Basico/Graficos.ini", juego.Leer("Mapas/Basico/Graficos.ini") + "[x.bmp]\r\n");
  EXPECT_EQ(Ejecutar({"check", basico}).codigo, 1);
  ASSERT_EQ(Ejecutar({"resave", basico, juego.Fase("Copia")}).codigo, 0);
  EXPECT_EQ(Ejecutar({"check", juego.Fase("Copia")}).codigo, 0);
  EXPECT_EQ(Ejecutar({"resave", basico, juego.Fase("Copia")}).codigo, 1);  // exists
}

// Adds or takes away the write permission of everything below a folder, the folder included.
void PermisoDeEscritura(const std::string& carpeta, bool escribible) {
  namespace fs = std::filesystem;
  const auto opcion = escribible ? fs::perm_options::add : fs::perm_options::remove;
  const auto escritura = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  std::vector<fs::path> rutas{carpeta};
  for (const auto& entrada : fs::recursive_directory_iterator(carpeta))
    rutas.push_back(entrada.path());
  // Folders last when taking the permission away, first when giving it back.
  if (!escribible) std::reverse(rutas.begin(), rutas.end());
  for (const fs::path& ruta : rutas) fs::permissions(ruta, escritura, opcion);
}

// The commands that read a stage leave its game folder as they found it, even where loading the
// stage for play would complete it (Basico lacks six resource folders).
TEST(StageTool, CommandsThatReadWriteNothing) {
  test::GameFolderFixture juego;
  test::TempFolder salida;
  const std::string basico = juego.Fase("Basico");
  const std::vector<std::string> ordenes[] = {
      {"check", basico},
      {"check", basico, "--editor"},
      {"check", juego.Fase("CASTILLO"), "--editor", "--kind", "Orvanta"},
      {"digest", basico},
      {"md5", basico + "/mapa.pmg"},
      {"events", basico},
      {"render", basico, salida / "vista.png"}};
  const auto comprobar = [&](const char* como) {
    const auto antes = test::Listado(juego.Ruta(""));
    for (const auto& orden : ordenes) {
      const std::string texto = ::testing::PrintToString(orden);
      EXPECT_EQ(Ejecutar(orden).codigo, 0) << como << ": " << texto;
      EXPECT_EQ(test::Cambios(antes, test::Listado(juego.Ruta(""))), "") << como << ": " << texto;
    }
  };
  comprobar("writable");
  EXPECT_TRUE(std::filesystem::exists(salida / "vista.png"));
  // The permission holds back an ordinary user only: root writes anyway.
  if (::geteuid() != 0) {
    PermisoDeEscritura(juego.Ruta(""), false);
    comprobar("read-only");
    PermisoDeEscritura(juego.Ruta(""), true);
  }
}

}  // namespace
}  // namespace vm
