#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../../support/RunProgram.h"
#include "../../../support/TempFolder.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "platform/ImageList.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

std::string Leer(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

TEST(GameFolder, EveryGeneratedStageLoadsWithItsDigestChecked) {
  int fases = 0;
  for (const auto& entrada : fs::directory_iterator(std::string(GAME_DIR) + "/Mapas")) {
    if (!entrada.is_directory()) continue;
    ++fases;
    const auto r = test::EjecutarPrograma(STAGETOOL, {"check", entrada.path().string()});
    EXPECT_EQ(r.codigo, 0) << entrada.path() << "\n" << r.salida << r.errores;
    const auto j = nlohmann::json::parse(r.salida);
    EXPECT_EQ(j["status"], 0) << entrada.path();
    EXPECT_TRUE(fs::exists(entrada.path() / "preview.bmp")) << entrada.path();
  }
  EXPECT_GE(fases, 8);
}

// A new game opens level 1 and every cleared stage of level n opens n + 1: the levels run from 1
// without a gap, and every stage but the last reward has a stage-ending entry, so the whole way
// can be played from the first stage in one sitting.
TEST(GameFolder, TheStagesFormAPathEveryStepOfItClearable) {
  std::map<int, std::vector<std::string>> porNivel;
  for (const auto& entrada : fs::directory_iterator(std::string(GAME_DIR) + "/Mapas")) {
    if (!entrada.is_directory()) continue;
    const std::string id = entrada.path().filename().string();
    const IniFile config((entrada.path() / "Config.ini").string());
    porNivel[config.ReadInteger("Datos", "Nivel", 0)].push_back(id);
  }
  ASSERT_FALSE(porNivel.empty());
  int esperado = 1;
  for (const auto& [nivel, fases] : porNivel) EXPECT_EQ(nivel, esperado++) << fases.front();
  const int recompensa = porNivel.rbegin()->first;
  for (const auto& [nivel, fases] : porNivel) {
    if (nivel == recompensa) continue;
    for (const std::string& id : fases) {
      // The 9th field of an entry line is its stage-ending flag.
      const std::string eventos = Leer(fs::path(GAME_DIR) / "Mapas" / id / "eventos.pme");
      EXPECT_TRUE(std::regex_search(eventos, std::regex(R"((^|\n)([^,\n]*,){8}1,)")))
          << id << " (level " << nivel << ") has no stage-ending entry";
    }
  }
}

// Every name in the first column of the content tables (in backticks) is something the game
// folder holds: an image of one of the two image lists, a sound of the sound table, a section of
// the enemy table, or a file or folder.
TEST(GameFolder, EveryDocumentedNameExists) {
  const std::string juego = GAME_DIR;
  ImageList graficos, enemigos;
  ASSERT_TRUE(graficos.LoadFromFile(juego + "/Graficos/graficos.dxg"));
  ASSERT_TRUE(enemigos.LoadFromFile(juego + "/Enemigos/enemigos.dxg"));
  const IniFile sonidos(juego + "/Sonidos/Sonidos.ini");
  const IniFile tabla(juego + "/Enemigos/Enemigos.ini");
  // Files by name, and by name without extension (flags are named by country code).
  std::set<std::string> ficheros;
  for (const auto& e : fs::recursive_directory_iterator(juego)) {
    ficheros.insert(LowerLatin1(Utf8ALatin1(e.path().filename().string())));
    ficheros.insert(LowerLatin1(Utf8ALatin1(e.path().stem().string())));
  }
  const auto existe = [&](const std::string& nombre) {
    return graficos.Find(nombre) || enemigos.Find(nombre) || sonidos.SectionExists(nombre) ||
           tabla.SectionExists(nombre) || ficheros.count(LowerLatin1(nombre)) > 0;
  };

  const std::regex fila(R"(^\|([^|]*)\|)");
  const std::regex nombre("`([^`]+)`");
  int comprobados = 0;
  for (const auto& doc : fs::directory_iterator(std::string(DOCS_DIR) + "/content")) {
    std::istringstream texto(Leer(doc.path()));
    for (std::string linea; std::getline(texto, linea);) {
      std::smatch primera;
      if (!std::regex_search(linea, primera, fila)) continue;
      const std::string columna = primera[1];
      for (auto it = std::sregex_iterator(columna.begin(), columna.end(), nombre);
           it != std::sregex_iterator(); ++it) {
        const std::string n = Utf8ALatin1((*it)[1].str());
        // Source files and name patterns describe how, not what is written; a bare number ends a
        // range (`Jugador1`..`8`).
        if (n.find_first_of("<*/ ") != std::string::npos || n.ends_with(".h") ||
            n.ends_with(".cpp") || n.find_first_not_of("0123456789") == std::string::npos) {
          continue;
        }
        EXPECT_TRUE(existe(n)) << n << " (" << doc.path().filename().string() << ")";
        ++comprobados;
      }
    }
  }
  EXPECT_GT(comprobados, 100);
}

TEST(GameFolder, TwoGenerationsWriteTheSameBytes) {
  test::TempFolder a, b;
  for (const auto* destino : {&a, &b}) {
    const auto r = test::EjecutarPrograma(CONTENTGEN, {destino->Path()});
    ASSERT_EQ(r.codigo, 0) << r.errores;
  }
  std::size_t ficheros = 0;
  for (const auto& e : fs::recursive_directory_iterator(a.Path())) {
    if (!e.is_regular_file()) continue;
    const fs::path relativa = fs::relative(e.path(), a.Path());
    ASSERT_TRUE(fs::exists(b.Path() / relativa)) << relativa;
    EXPECT_TRUE(Leer(e.path()) == Leer(b.Path() / relativa)) << relativa << " differs";
    ++ficheros;
  }
  for (const auto& e : fs::recursive_directory_iterator(b.Path())) {
    EXPECT_TRUE(fs::exists(a.Path() / fs::relative(e.path(), b.Path()))) << e.path();
  }
  EXPECT_GT(ficheros, 0u);
}

}  // namespace
}  // namespace vm
