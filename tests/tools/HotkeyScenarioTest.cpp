// The game's keys in the simulator: players brought in with the function keys (with and without
// the boosted start), following another player, and pausing, as the trace shows them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/GameFolderFixture.h"
#include "../support/RunProgram.h"
#include "../support/TempFolder.h"

namespace vm::test {
namespace {

using Json = nlohmann::json;

// One run on the tutorial with the profiles ANA and BEA in the game folder.
struct SimRun {
  Json summary;
  std::vector<Json> ticks;
};

SimRun Simulate(const std::string& script, int players, int ticks) {
  GameFolderFixture game(GAME_DIR);
  game.Write("Jugadores/ANA.ini", "");
  game.Write("Jugadores/BEA.ini", "");
  TempFolder out;
  const std::string input = out / "input.txt";
  std::ofstream(input) << script;
  const std::string trace = out / "trace.jsonl";
  std::vector<std::string> args = {"--game",  game.Ruta(""), "--stage", "Tutorial",
                                   "--input", input,         "--ticks", std::to_string(ticks),
                                   "--trace", trace};
  if (players > 0) {
    args.push_back("--players");
    args.push_back(std::to_string(players));
  }
  const ResultadoPrograma run = EjecutarPrograma(VESPERMOOR_SIM, args, out);
  EXPECT_EQ(run.codigo, 0) << run.salida << run.errores;
  SimRun result;
  if (run.codigo != 0) return result;
  result.summary = Json::parse(run.salida);
  std::ifstream lines(trace);
  for (std::string line; std::getline(lines, line);) result.ticks.push_back(Json::parse(line));
  return result;
}

// The first tick (from 1) whose trace has a player in `slot`; 0 when none has.
int Entered(const SimRun& run, int slot) {
  for (const Json& tick : run.ticks) {
    for (const Json& p : tick["players"]) {
      if (p["slot"] == slot) return tick["tick"].get<int>();
    }
  }
  return 0;
}

const Json* PlayerIn(const Json& tick, int slot) {
  for (const Json& p : tick["players"]) {
    if (p["slot"] == slot) return &p;
  }
  return nullptr;
}

TEST(HotkeyScenario, F1BringsInTheNextFreeProfileAfterItsCountdownAndF2ASecondOne) {
  const SimRun run = Simulate(
      "1 key f1 down\n2 key f1 up\n"
      "30 key f2 down\n31 key f2 up\n"
      "250 2 right down\n",
      0, 300);
  ASSERT_EQ(run.ticks.size(), 300u);
  ASSERT_EQ(run.ticks[0]["waiting"].size(), 1u);
  EXPECT_EQ(run.ticks[0]["waiting"][0]["profile"], "ANA");
  // 2600 ms from the press: the 174th tick of 15 ms takes the countdown below 0.
  EXPECT_EQ(Entered(run, 1), 174);
  EXPECT_EQ(Entered(run, 2), 30 + 173);
  EXPECT_EQ(run.ticks[29]["waiting"][1]["profile"], "BEA");
  const Json& last = run.ticks.back();
  const Json* first = PlayerIn(last, 1);
  const Json* second = PlayerIn(last, 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ((*first)["weapon"], 1);
  EXPECT_EQ((*first)["hearts"], 0);
  EXPECT_TRUE((*first)["followed"].get<bool>());
  // The second, steered by the script's slot 2, walked away from where it joined.
  EXPECT_GT((*second)["x"].get<double>(), (*first)["x"].get<double>());
}

TEST(HotkeyScenario, CtrlBackspaceBeforeTheJoinGivesTheBoostedStart) {
  const SimRun run = Simulate(
      "1 key ctrl+backspace down\n2 key ctrl+backspace up\n3 key f1 down\n4 key f1 up\n", 0, 200);
  const Json* player = PlayerIn(run.ticks.back(), 1);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ((*player)["weapon"], 3);
  EXPECT_EQ((*player)["subweapon"], 3);
  EXPECT_EQ((*player)["hearts"], 100);
  EXPECT_TRUE((*player)["feather"].get<bool>());
  EXPECT_TRUE((*player)["boots"].get<bool>());
  EXPECT_TRUE((*player)["key"].get<bool>());
}

TEST(HotkeyScenario, PageKeysFollowTheNextAndThePreviousPlayer) {
  const SimRun run = Simulate(
      "10 key page down down\n11 key page down up\n"
      "20 key page down down\n21 key page down up\n"
      "30 key page up down\n31 key page up up\n",
      2, 40);
  const auto followed = [&](int tick) {
    for (const Json& p : run.ticks[static_cast<std::size_t>(tick - 1)]["players"]) {
      if (p["followed"].get<bool>()) return p["slot"].get<int>();
    }
    return 0;
  };
  EXPECT_EQ(followed(9), 1);
  EXPECT_EQ(followed(10), 2);
  EXPECT_EQ(followed(20), 1);  // wraps
  EXPECT_EQ(followed(30), 2);
}

TEST(HotkeyScenario, APausedGameStandsStillUntilThePauseKey) {
  const SimRun run =
      Simulate("1 1 right down\n10 key p down\n11 key p up\n30 key p down\n31 key p up\n", 1, 40);
  const auto x = [&](int tick) {
    return (*PlayerIn(run.ticks[static_cast<std::size_t>(tick - 1)], 1))["x"].get<double>();
  };
  EXPECT_TRUE(run.ticks[9]["paused"].get<bool>());
  EXPECT_EQ(x(10), x(29));
  EXPECT_FALSE(run.ticks[29]["paused"].get<bool>());
  EXPECT_GT(x(31), x(30));
}

}  // namespace
}  // namespace vm::test
