// The bots of tests/bots destroy each of the four bosses on its generated stage, with the chain,
// the knife or the axe and hearts they are given: the boss's life runs down to nothing, it dies,
// and the stage is cleared with the results shown. Each script carries its own gifts and length,
// so it runs with nothing more than `--input`.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/GameFolderFixture.h"
#include "../support/RunProgram.h"
#include "../support/TempFolder.h"

namespace vm::test {
namespace {

using Json = nlohmann::json;

struct BossStage {
  const char* Stage;
  const char* Bot;
  int Ticks;  // the length its script asks for
};

class BossBot : public ::testing::TestWithParam<BossStage> {};

TEST_P(BossBot, DestroysTheBossAndClearsTheStage) {
  const BossStage& c = GetParam();
  GameFolderFixture juego(GAME_DIR);
  TempFolder salida;
  const std::string traza = salida / "trace.jsonl";
  const ResultadoPrograma run =
      EjecutarPrograma(VESPERMOOR_SIM,
                       {"--game", juego.Ruta(""), "--stage", c.Stage, "--players", "1", "--input",
                        std::string(VESPERMOOR_BOTS) + "/" + c.Bot, "--trace", traza},
                       salida);
  ASSERT_EQ(run.codigo, 0) << run.salida << run.errores;

  int mayor = -1, cleared = -1, last = -1, ticks = 0;
  bool bossAfter = false;
  std::ifstream entrada(traza);
  for (std::string linea; std::getline(entrada, linea); ++ticks) {
    const Json tick = Json::parse(linea);
    const int vida = tick["boss_life"];
    mayor = std::max(mayor, vida);
    if (vida >= 0) last = vida;
    if (cleared < 0 && tick["state"] == "EstadoFaseSuperada") cleared = tick["tick"];
    if (cleared >= 0 && tick["tick"].get<int>() > cleared) {
      for (const Json& e : tick["enemies"]) bossAfter = bossAfter || e["class"] == "M";
    }
  }
  EXPECT_EQ(ticks, c.Ticks);
  EXPECT_GT(mayor, 0) << "the boss came";
  EXPECT_LE(last, 3) << "its life ran down to its last hit";
  ASSERT_GT(cleared, 0) << "the stage was cleared";
  EXPECT_FALSE(bossAfter) << "the boss is gone once the stage is cleared";
  const Json resumen = Json::parse(run.salida);
  EXPECT_TRUE(resumen["stage_cleared"].get<bool>());
  ASSERT_EQ(resumen["players"].size(), 1u);
  EXPECT_GT(resumen["players"][0]["stage_points"].get<int>(), 0) << "the results give a medal";
  // The cleared stage hands player 1's record to the web service's seam.
  ASSERT_EQ(resumen["uploads"].size(), 1u) << resumen["uploads"].dump();
  EXPECT_EQ(resumen["uploads"][0]["slot"], 1);
  EXPECT_EQ(resumen["uploads"][0]["points"], resumen["players"][0]["stage_points"]);
  EXPECT_TRUE(resumen["uploads"][0]["cleared"].get<bool>());
  EXPECT_FALSE(resumen["uploads"][0]["winner"].get<bool>()) << "a player alone never wins";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BossBot,
    ::testing::Values(BossStage{"Jefe1", "jefe1.txt", 4700}, BossStage{"Jefe2", "jefe2.txt", 6400},
                      BossStage{"Jefe3", "jefe3.txt", 9600}, BossStage{"Jefe4", "jefe4.txt", 3600}),
    [](const ::testing::TestParamInfo<BossStage>& caso) { return std::string(caso.param.Stage); });

}  // namespace
}  // namespace vm::test
