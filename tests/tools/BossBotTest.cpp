// The bots of tests/bots destroy each of the four bosses on its generated stage, with the chain,
// the knife or the axe and hearts they are given: the boss's life runs down to nothing, it dies,
// and the stage is cleared with the results shown. Each script carries its own gifts and length,
// so it runs with nothing more than `--input`. The fight is in view at the automatic zoom.
#include <gtest/gtest.h>

#include <algorithm>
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

// The boss itself in a trace line: the first living enemy of class "M" made by an entry (the parts
// and shots it makes have no identifier).
const Json* LivingBoss(const Json& tick) {
  for (const Json& e : tick["enemies"]) {
    if (e["class"] == "M" && e["id"].get<int>() > 0 && !e["dead"].get<bool>()) return &e;
  }
  return nullptr;
}

// The share of a box's area the view shows.
double ShownShare(const Json& box, const Json& view) {
  const double x = box["x"], y = box["y"], w = box["w"], h = box["h"];
  const double vx = view["x"], vy = view["y"], vw = view["w"], vh = view["h"];
  if (w <= 0 || h <= 0) return 0;
  const double across = std::max(0.0, std::min(x + w, vx + vw) - std::max(x, vx));
  const double down = std::max(0.0, std::min(y + h, vy + vh) - std::max(y, vy));
  return across * down / (w * h);
}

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
  int fightTicks = 0, inView = 0;
  bool bossAfter = false;
  std::ifstream entrada(traza);
  for (std::string linea; std::getline(entrada, linea); ++ticks) {
    const Json tick = Json::parse(linea);
    const int vida = tick["boss_life"];
    if (vida >= 0) {
      ++fightTicks;
      if (const Json* boss = LivingBoss(tick)) inView += ShownShare(*boss, tick["view"]) > 0.5;
    }
    mayor = std::max(mayor, vida);
    if (vida >= 0) last = vida;
    if (cleared < 0 && tick["state"] == "EstadoFaseSuperada") cleared = tick["tick"];
    if (cleared >= 0 && tick["tick"].get<int>() > cleared) {
      for (const Json& e : tick["enemies"]) bossAfter = bossAfter || e["class"] == "M";
    }
  }
  EXPECT_EQ(ticks, c.Ticks);
  // At the automatic zoom the fight is seen: more than half of the boss is on screen in at
  // least four ticks of five while it lives.
  ASSERT_GT(fightTicks, 0);
  EXPECT_GE(static_cast<double>(inView) / fightTicks, 0.8)
      << inView << " of " << fightTicks << " ticks";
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
