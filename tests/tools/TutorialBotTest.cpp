// The bot of tests/bots crosses the generated tutorial stage from start to end without dying and
// clears it by felling the toad that keeps the way out, and its trace shows the player's walking
// speed, a jump's height and the feather's second jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/GameFolderFixture.h"
#include "../support/RunProgram.h"
#include "../support/TempFolder.h"

namespace vm::test {
namespace {

using Json = nlohmann::json;

constexpr int kMs = 15;

std::vector<Json> ReadTrace(const std::string& ruta) {
  std::vector<Json> ticks;
  std::ifstream entrada(ruta);
  for (std::string linea; std::getline(entrada, linea);) ticks.push_back(Json::parse(linea));
  return ticks;
}

const Json& Player(const Json& tick) { return tick["players"][0]; }

TEST(TutorialBot, CrossesAndClearsTheTutorialAliveWalkingJumpingAndJumpingTwiceWithTheFeather) {
  GameFolderFixture juego(GAME_DIR);
  TempFolder salida;
  const std::string traza = salida / "trace.jsonl";
  const ResultadoPrograma run = EjecutarPrograma(
      VESPERMOOR_SIM,
      {"--game", juego.Ruta(""), "--stage", "Tutorial", "--players", "1", "--input",
       std::string(VESPERMOOR_BOTS) + "/tutorial.txt", "--ticks", "4200", "--trace", traza},
      salida);
  ASSERT_EQ(run.codigo, 0) << run.salida << run.errores;
  const Json resumen = Json::parse(run.salida);
  const std::vector<Json> ticks = ReadTrace(traza);
  ASSERT_EQ(ticks.size(), 4200u);

  // The end: the stage cleared by its last stroke, the player alive at the way out, never hit.
  ASSERT_EQ(resumen["players"].size(), 1u);
  const Json& fin = resumen["players"][0];
  EXPECT_EQ(resumen["state"], "EstadoJugando");
  EXPECT_TRUE(resumen["stage_cleared"].get<bool>());
  EXPECT_GE(fin["x"].get<double>() + fin["w"].get<double>(),
            resumen["extent"]["width"].get<double>() - 320);
  EXPECT_EQ(fin["lives"], 25);
  for (const Json& tick : ticks) ASSERT_LE(Player(tick)["hit_time"].get<int>(), 0) << tick["tick"];

  // Walking: 0.08 px/ms over the first two hundred ticks on flat ground.
  const double andado =
      Player(ticks[200])["x"].get<double>() - Player(ticks[10])["x"].get<double>();
  EXPECT_NEAR(andado / (190 * kMs), 0.08, 1e-9);

  // The first jump (onto the block) rises 60 px above where it started.
  const auto alto = [&](int desde, int hasta) {
    const double inicio = Player(ticks[desde - 1])["y"].get<double>();
    double cima = inicio;
    for (int t = desde; t < hasta; ++t) cima = std::min(cima, Player(ticks[t])["y"].get<double>());
    return inicio - cima;
  };
  EXPECT_NEAR(alto(554, 600), 60, 1.2);

  // With the feather, a second jump before the apex goes higher than one jump can.
  EXPECT_TRUE(Player(ticks[2870])["feather"].get<bool>());
  EXPECT_GT(alto(2879, 2940), 90);

  // What the lanterns left was taken: hearts, less the one the knife cost; the knife, the boots.
  EXPECT_EQ(fin["hearts"], 5);
  EXPECT_EQ(fin["subweapon"], 1);
  EXPECT_EQ(fin["boots"], true);
}

// The way on: the cleared tutorial opens level 2, Esc after its results asks for a stage, and the
// bestiary (level 2) loads with the player and all the tutorial gave him.
TEST(TutorialBot, ClearingTheTutorialOpensTheNextLevelAndThePlayerTakesItsGiftsThere) {
  GameFolderFixture juego(GAME_DIR);
  TempFolder salida;
  const std::string script =
      salida.Write("path.txt", TempFolder::Read(std::string(VESPERMOOR_BOTS) + "/tutorial.txt") +
                                   "4100 key esc down\n4102 key esc up\n");
  const ResultadoPrograma run =
      EjecutarPrograma(VESPERMOOR_SIM,
                       {"--game", juego.Ruta(""), "--stage", "Tutorial", "--next", "Enemigos",
                        "--input", script, "--ticks", "4150"},
                       salida);
  ASSERT_EQ(run.codigo, 0) << run.salida << run.errores;
  const Json resumen = Json::parse(run.salida);
  ASSERT_EQ(resumen["path"].size(), 2u) << resumen["path"].dump();
  EXPECT_EQ(resumen["path"][0]["stage"], "Tutorial");
  EXPECT_GT(resumen["path"][0]["cleared_at"].get<int>(), 3900);
  EXPECT_EQ(resumen["path"][1]["stage"], "Enemigos");
  EXPECT_EQ(resumen["path"][1]["from_tick"], 4101);
  EXPECT_TRUE(resumen["path"][1]["cleared_at"].is_null());
  EXPECT_EQ(resumen["level_reached"], 2);
  EXPECT_FALSE(resumen["stage_cleared"].get<bool>()) << "a new stage, its results not shown";
  ASSERT_EQ(resumen["players"].size(), 1u);
  const Json& jugador = resumen["players"][0];
  EXPECT_LT(jugador["x"].get<double>(), 400) << "at the bestiary's start";
  EXPECT_EQ(jugador["subweapon"], 1);
  EXPECT_EQ(jugador["boots"], true);
  EXPECT_EQ(jugador["feather"], true);
}

}  // namespace
}  // namespace vm::test
