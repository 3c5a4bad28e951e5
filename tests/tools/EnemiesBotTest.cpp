// The bot of tests/bots crosses the generated bestiary stage from start to end alive, with the
// knife and hearts it is given, meets every one of the eighteen ordinary enemy classes on the way
// and clears the stage by felling the toad at its end.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "../support/GameFolderFixture.h"
#include "../support/RunProgram.h"
#include "../support/TempFolder.h"

namespace vm::test {
namespace {

using Json = nlohmann::json;

constexpr int kTicks = 9900;

TEST(EnemiesBot, CrossesAndClearsTheBestiaryAliveMeetingEveryOrdinaryEnemy) {
  GameFolderFixture juego(GAME_DIR);
  TempFolder salida;
  const std::string traza = salida / "trace.jsonl";
  const ResultadoPrograma run = EjecutarPrograma(
      VESPERMOOR_SIM,
      {"--game", juego.Ruta(""), "--stage", "Enemigos", "--players", "1", "--input",
       std::string(VESPERMOOR_BOTS) + "/enemigos.txt", "--give", "1:weapon=3,subweapon=1,hearts=99",
       "--ticks", std::to_string(kTicks), "--trace", traza},
      salida);
  ASSERT_EQ(run.codigo, 0) << run.salida << run.errores;
  const Json resumen = Json::parse(run.salida);

  // The end: the stage cleared, the player alive before the toad at the way out.
  EXPECT_EQ(resumen["state"], "EstadoJugando");
  EXPECT_TRUE(resumen["stage_cleared"].get<bool>());
  ASSERT_EQ(resumen["players"].size(), 1u);
  const Json& fin = resumen["players"][0];
  EXPECT_GE(fin["x"].get<double>() + fin["w"].get<double>(),
            resumen["extent"]["width"].get<double>() - 600);
  EXPECT_GT(fin["lives"].get<int>(), 0);

  std::set<int> clases;
  int ticks = 0;
  std::ifstream entrada(traza);
  for (std::string linea; std::getline(entrada, linea); ++ticks) {
    const Json tick = Json::parse(linea);
    ASSERT_EQ(tick["players"].size(), 1u) << "the player never leaves, tick " << tick["tick"];
    for (const Json& e : tick["enemies"]) {
      if (e["class"] == "N") clases.insert(e["number"].get<int>());
    }
  }
  EXPECT_EQ(ticks, kTicks);
  std::set<int> todas;
  for (int n = 1; n <= 18; ++n) todas.insert(n);
  EXPECT_EQ(clases, todas);
}

}  // namespace
}  // namespace vm::test
