// The bases on a stage built for them, with the game's own pictures and player, run through
// vespermoor-sim as its users run it. Every row is one lane walled off from the others: one base
// of the demo content's tables, one player placed beside or on it, steered by the input script
// (nothing pressed, or walking right) and maybe given the key. After the row's ticks the trace
// must show how far the player moved and the state the base shows, at 15 ms ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/RunProgram.h"
#include "../support/TempFolder.h"
#include "stage/TObjetoMapa.h"
#include "stages/StageArt.h"
#include "stages/StageBuilder.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

const char* const kStage = "Machines";
constexpr int kFloor = 416;  // top of the ground
// Lane i starts at kFirstLane + i * kLane; walls close each lane kLane / 2 to either side.
constexpr int kFirstLane = 1000;
constexpr int kLane = 1000;
constexpr int kTicks = 40;  // the longest row
// Positions in the trace have three decimals.
constexpr double kExact = 1e-3;

struct Row {
  const char* Name;
  int Number;  // the base's class
  int Dx, Y;   // the entry: x from the lane's start, y
  int Speed = 0, Param1 = 0, Param2 = 0;
  int PlayerDx, Feet;  // the player's left edge from the lane's start, and its feet line
  bool Walks = false, Key = false;
  // After this many ticks:
  int Ticks;
  double MovedX = 0, MovedY = 0, Slack = kExact;
  int State = 0;
};

TEST(BaseScenario, PlayersAreStoppedCarriedHeldAndDroppedByTheGamesOwnBases) {
  // Boxes of the demo tables: the door 32 x 64 from its top, the platforms' lines 2 or 3 px below
  // their tops, the conveyor's 1 px, the lift's zone 124 px high, the wheel's radius 48.
  const Row rows[] = {
      // The door stops a walker without the key with its centre on the near edge (before the
      // walker's own step of the tick); it opens away from one with the key, who walks on.
      {.Name = "door, no key",
       .Number = 1,
       .Dx = 60,
       .Y = kFloor - 64,
       .PlayerDx = 0,
       .Feet = kFloor,
       .Walks = true,
       .Ticks = 40,
       .MovedX = 37.2},
      {.Name = "door, key",
       .Number = 1,
       .Dx = 60,
       .Y = kFloor - 64,
       .PlayerDx = 0,
       .Feet = kFloor,
       .Walks = true,
       .Key = true,
       .Ticks = 40,
       .MovedX = 48,
       .State = 2},
      // A platform of 40 / 256 px per ms carries its rider from its second tick on.
      {.Name = "moving platform",
       .Number = 2,
       .Dx = 100,
       .Y = 298,
       .Speed = 40,
       .Param1 = 30,
       .PlayerDx = 110,
       .Feet = 300,
       .Ticks = 40,
       .MovedX = 91.40625},
      // The ledge holds 500 ms, then gives way and its rider falls.
      {.Name = "crumbling ledge",
       .Number = 4,
       .Dx = 100,
       .Y = 298,
       .Param1 = 5,
       .PlayerDx = 100,
       .Feet = 300,
       .Ticks = 40,
       .MovedY = 16.8,
       .State = 1},
      {.Name = "conveyor",
       .Number = 5,
       .Dx = 100,
       .Y = kFloor - 1,
       .Speed = 24,
       .PlayerDx = 80,
       .Feet = kFloor,
       .Ticks = 40,
       .MovedX = 56.25},
      // The lift zone raises a player standing in it.
      {.Name = "lift",
       .Number = 6,
       .Dx = 100,
       .Y = kFloor - 122,
       .Speed = -24,
       .PlayerDx = 92,
       .Feet = kFloor,
       .Ticks = 40,
       .MovedY = -56.25},
      // The wheel carries a player on its rim along and up.
      {.Name = "wheel",
       .Number = 7,
       .Dx = 100,
       .Y = kFloor - 96,
       .Speed = 16,
       .PlayerDx = 124,
       .Feet = kFloor - 40,
       .Ticks = 10,
       .MovedX = 9.375,
       .MovedY = -18.75},
      // The raft holds 300 ms, then sinks a quarter pixel a ms; its rider is set on it before
      // each tick's sinking, so it trails one tick behind.
      {.Name = "falling raft",
       .Number = 8,
       .Dx = 100,
       .Y = 297,
       .Param1 = 3,
       .PlayerDx = 100,
       .Feet = 300,
       .Ticks = 40,
       .MovedY = 71.25,
       .State = 1},
  };
  constexpr std::size_t kRows = sizeof(rows) / sizeof(rows[0]);
  const auto laneStart = [](std::size_t i) { return kFirstLane + static_cast<int>(i) * kLane; };

  TempFolder game, outputs;
  for (const char* part : {"Enemigos", "Graficos", "Personajes", "Armas", "Sonidos"}) {
    fs::copy(fs::path(GAME_DIR) / part, fs::path(game.Path()) / part, fs::copy_options::recursive);
  }
  {
    using namespace contenido;
    using namespace contenido::arte;
    const Contexto context{game.Path() + "/"};
    StageBuilder f(context, kStage);
    f.Nombre = "The bases' fixture";
    DibujarArteFase(f);
    const int columns = (laneStart(kRows) + kLane / 2) / 32;
    f.Objeto({0, kFloor, columns, 1, 0, kPiedra, kObjetoColision});
    f.Objeto({0, kFloor + 32, columns, 1, 0, kPiedra, kObjetoColision});
    for (std::size_t i = 0; i < kRows; ++i) {
      const int start = laneStart(i);
      f.Objeto({start - kLane / 2, 0, 1, kFloor / 32, 0, kPiedra, kObjetoColision});
      const Row& row = rows[i];
      TEvento& e = f.Enemigo("B", row.Number, start + row.Dx, row.Y, 0, laneStart(kRows),
                             static_cast<int>(i) + 1);
      e.Velocidad = static_cast<std::int16_t>(row.Speed);
      e.Param1 = row.Param1;
      e.Param2 = row.Param2;
      e.Disparo = 0;
      e.Cantidad = 0;  // there from the start
    }
    for (auto& slot : f.Jugadores) slot = {laneStart(0), kFloor, 1};
    f.Escribir();
  }

  const std::string script = outputs / "input.txt";
  std::vector<std::string> arguments = {"--game", game.Path(), "--stage", kStage};
  {
    std::ofstream out(script);
    for (std::size_t i = 0; i < kRows; ++i) {
      const std::string slot = std::to_string(i + 1);
      if (rows[i].Walks) out << "1 " << slot << " right down\n";
      if (rows[i].Key) arguments.insert(arguments.end(), {"--give", slot + ":key"});
      arguments.insert(arguments.end(),
                       {"--place", slot + ":" + std::to_string(laneStart(i) + rows[i].PlayerDx) +
                                       "," + std::to_string(rows[i].Feet)});
    }
  }
  const std::string trace = outputs / "trace.jsonl";
  arguments.insert(arguments.end(), {"--players", std::to_string(kRows), "--input", script,
                                     "--ticks", std::to_string(kTicks), "--trace", trace});
  const test::ResultadoPrograma run = test::EjecutarPrograma(VESPERMOOR_SIM, arguments, outputs);
  ASSERT_EQ(run.codigo, 0) << run.salida << run.errores;

  std::vector<nlohmann::json> ticks;
  {
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) ticks.push_back(nlohmann::json::parse(line));
  }
  ASSERT_EQ(ticks.size(), static_cast<std::size_t>(kTicks));
  const auto player = [](const nlohmann::json& tick, std::size_t i) {
    for (const auto& p : tick["players"]) {
      if (p["slot"] == static_cast<int>(i) + 1) return p;
    }
    return nlohmann::json();
  };
  const auto base = [&](const nlohmann::json& tick, std::size_t i) {
    for (const auto& b : tick["bases"]) {
      const double x = b["x"];
      if (x >= laneStart(i) - kLane / 2.0 && x < laneStart(i) + kLane / 2.0) return b;
    }
    return nlohmann::json();
  };
  for (std::size_t i = 0; i < kRows; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.Name);
    // Where the player stood before the first tick.
    const double x0 = laneStart(i) + row.PlayerDx, y0 = row.Feet - 48.0;
    const nlohmann::json& tick = ticks.at(static_cast<std::size_t>(row.Ticks) - 1);
    const nlohmann::json last = player(tick, i);
    ASSERT_FALSE(last.is_null());
    EXPECT_NEAR(last["x"].get<double>() - x0, row.MovedX, row.Slack);
    EXPECT_NEAR(last["y"].get<double>() - y0, row.MovedY, row.Slack);
    EXPECT_EQ(last["key"], false);
    const nlohmann::json b = base(tick, i);
    ASSERT_FALSE(b.is_null());
    EXPECT_EQ(b["class"], row.Number);
    EXPECT_EQ(b["state"], row.State);
  }
}

}  // namespace
}  // namespace vm
