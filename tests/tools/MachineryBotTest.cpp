// The bot of tests/bots crosses the generated machinery stage from start to end alive: it takes
// the key from the lantern, rides the conveyors, the lift, the platform over the spikes, the
// crumbling bridge, the rafts and the wheel, breaks the skeleton, opens the door with the key
// and clears the stage by felling the toad beyond it.
#include <gtest/gtest.h>

#include <cmath>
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

constexpr int kTicks = 4900;
// Where the pit of spikes lies under the patrolling platform, and the rampart's feet line.
constexpr double kPozoDesde = 1416, kPozoHasta = 1800, kMuralla = 320;

TEST(MachineryBot, CrossesTheKeepOnItsMachinesThroughTheDoorWithTheKeyAndClearsIt) {
  GameFolderFixture juego(GAME_DIR);
  TempFolder salida;
  const std::string traza = salida / "trace.jsonl";
  const ResultadoPrograma run =
      EjecutarPrograma(VESPERMOOR_SIM,
                       {"--game", juego.Ruta(""), "--stage", "Maquinaria", "--players", "1",
                        "--input", std::string(VESPERMOOR_BOTS) + "/maquinaria.txt", "--give",
                        "1:weapon=3", "--ticks", std::to_string(kTicks), "--trace", traza},
                       salida);
  ASSERT_EQ(run.codigo, 0) << run.salida << run.errores;
  const Json resumen = Json::parse(run.salida);

  // The end: past the door, the stage cleared by felling the toad, alive, the key spent.
  EXPECT_EQ(resumen["state"], "EstadoJugando");
  EXPECT_TRUE(resumen["stage_cleared"].get<bool>());
  ASSERT_EQ(resumen["players"].size(), 1u);
  const Json& fin = resumen["players"][0];
  EXPECT_GT(fin["x"].get<double>(), 4500 + 64) << "beyond the door";
  EXPECT_GT(fin["lives"].get<int>(), 0);
  EXPECT_EQ(fin["key"], false);

  std::set<int> clases;
  bool llave = false, puertaAbierta = false, sobreElPozo = false, esqueletoRoto = false;
  bool farolRoto = false;
  int ticks = 0;
  std::ifstream entrada(traza);
  for (std::string linea; std::getline(entrada, linea); ++ticks) {
    const Json tick = Json::parse(linea);
    ASSERT_EQ(tick["players"].size(), 1u) << "the player never leaves, tick " << tick["tick"];
    const Json& p = tick["players"][0];
    llave = llave || p["key"].get<bool>();
    const double centro = p["x"].get<double>() + p["w"].get<double>() / 2;
    const double pies = p["y"].get<double>() + p["h"].get<double>();
    // Standing at the rampart's height over the pit: carried by the platform.
    sobreElPozo = sobreElPozo || (centro > kPozoDesde + 48 && centro < kPozoHasta - 48 &&
                                  std::abs(pies - kMuralla) < 2);
    bool farol = false;
    for (const Json& b : tick["bases"]) {
      const int clase = b["class"].get<int>();
      clases.insert(clase);
      farol = farol || clase == 3;
      if (clase == 1 && b["state"] != 0) puertaAbierta = true;
      if (clase == 9 && b["state"] == 3) esqueletoRoto = true;
    }
    if (!farol && clases.count(3) != 0) farolRoto = true;
  }
  EXPECT_EQ(ticks, kTicks);
  EXPECT_EQ(clases, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(farolRoto);
  EXPECT_TRUE(llave);
  EXPECT_TRUE(sobreElPozo);
  EXPECT_TRUE(esqueletoRoto);
  EXPECT_TRUE(puertaAbierta);
}

}  // namespace
}  // namespace vm::test
