// The ordinary enemies on a stage built for them, run through vespermoor-sim as its users run it.
// Each family is one run on one stage of eight lanes walled off from each other; every row is
// one lane: a player standing still at the lane's start and one enemy entry at an offset from
// it, with its class, parameters and the blocks it needs. What the trace shows of the lane (its
// enemies, what they throw and leave, the player) is held against the row's expected events and
// their ticks, at 15 ms ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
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

const char* const kStage = "Bestiary";
constexpr int kFloor = 416;  // top of the ground
// Lane i starts at kFirstLane + i * kLane; walls close each lane kLane / 2 to either side.
constexpr int kFirstLane = 2100;
constexpr int kLane = 4000;
constexpr int kPlayerHeight = 48;

// A Collision block of cells of 32 px in a lane: x from the lane's start, y of its top.
struct Block {
  int X, Y, Columns, Rows;
};

// One enemy of the lane in one tick, as the trace shows it.
struct EnemyAt {
  int Id, Number, State, Frame, Angle;
  double X, Y, Direction;
  int W, H;
  bool Visible, Dead, Harmful;
  double CentreY() const { return Y + H / 2.0; }
};

// What the lane saw in one tick.
struct LaneTick {
  std::vector<EnemyAt> Enemies;
  std::vector<int> Capsules;  // kinds
  double PlayerX = 0, PlayerY = 0;
  int HitTime = 0;

  // The first enemy of a class in the lane; null when there is none.
  const EnemyAt* Of(int number) const {
    for (const EnemyAt& e : Enemies) {
      if (e.Number == number) return &e;
    }
    return nullptr;
  }
};

// The lane tick by tick (index 0 is unused: ticks count from 1).
struct Lane {
  std::vector<LaneTick> At;
  int Last() const { return static_cast<int>(At.size()) - 1; }
  const LaneTick& operator[](int tick) const { return At.at(static_cast<std::size_t>(tick)); }
  // The first tick in [from, Last()] where the lane is as asked; -1 when none.
  int First(int from, const std::function<bool(const LaneTick&)>& is) const {
    for (int t = std::max(from, 1); t <= Last(); ++t) {
      if (is((*this)[t])) return t;
    }
    return -1;
  }
};

// What a row expects to happen to the enemy of its class (or, for `Spawns`, of class `Value`).
enum class Event {
  Appears,    // it is in the lane
  Turns,      // its direction is no longer the one it started with
  State,      // its state is `Value`
  Shown,      // it is visible
  Hidden,     // it is present and invisible
  Removed,    // it was there and is gone
  Spawns,     // an enemy of class `Value` is in the lane
  Capsule,    // a capsule lies in the lane
  PlayerHit,  // the lane's player is hurt
};

struct Expect {
  Event What;
  int Value;
  int Tick;        // -1: never within the run
  int Slack = 1;   // ticks either way
  int After = -1;  // measured from the tick of expectation `After` of the row (-1: the start)
};

struct Row {
  const char* Name;
  int Number;
  int Dx, Y;  // the entry: x from the lane's start, y
  int Param1 = 0, Param2 = 0, Speed = 32, Shot = 0;
  std::vector<Block> Blocks = {};
  std::vector<Expect> Expects = {};
  // Anything else the row holds against the lane.
  std::function<void(const Lane&, int number)> Check = nullptr;
};

bool Happened(const LaneTick& t, const Expect& e, int number, const Lane& lane, int tick) {
  const EnemyAt* enemy = t.Of(e.What == Event::Spawns ? e.Value : number);
  switch (e.What) {
    case Event::Appears: return enemy != nullptr;
    case Event::Turns: {
      const int first = lane.First(1, [&](const LaneTick& u) { return u.Of(number) != nullptr; });
      return enemy != nullptr && first > 0 && enemy->Direction != lane[first].Of(number)->Direction;
    }
    case Event::State: return enemy != nullptr && enemy->State == e.Value;
    case Event::Shown: return enemy != nullptr && enemy->Visible;
    case Event::Hidden: return enemy != nullptr && !enemy->Visible;
    case Event::Removed:
      return enemy == nullptr && tick > 1 &&
             lane.First(1, [&](const LaneTick& u) { return u.Of(number) != nullptr; }) < tick;
    case Event::Spawns: return enemy != nullptr;
    case Event::Capsule: return !t.Capsules.empty();
    case Event::PlayerHit: return t.HitTime > 0;
  }
  return false;
}

const char* EventName(Event e) {
  static const char* const kNames[] = {"appears", "turns",  "state",   "shown",     "hidden",
                                       "removed", "spawns", "capsule", "player hit"};
  return kNames[static_cast<int>(e)];
}

class EnemyScenario : public ::testing::Test {
 protected:
  // Writes the family's stage with one lane per row, runs it for `ticks` and checks each row.
  void Play(int ticks, const std::vector<Row>& rows) {
    ASSERT_LE(rows.size(), 8u) << "one lane per player, eight at most";
    fs::copy(fs::path(GAME_DIR) / "Enemigos", fs::path(game_.Path()) / "Enemigos",
             fs::copy_options::recursive);
    WriteStage(rows);
    for (const char* part : {"Graficos", "Personajes", "Armas", "Sonidos"}) {
      fs::copy(fs::path(GAME_DIR) / part, fs::path(game_.Path()) / part,
               fs::copy_options::recursive);
    }
    std::vector<std::string> arguments = {"--game", game_.Path(), "--stage", kStage};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      arguments.insert(arguments.end(),
                       {"--place", std::to_string(i + 1) + ":" + std::to_string(LaneStart(i)) +
                                       "," + std::to_string(kFloor)});
    }
    const std::string trace = outputs_ / "trace.jsonl";
    arguments.insert(arguments.end(), {"--players", std::to_string(rows.size()), "--ticks",
                                       std::to_string(ticks), "--trace", trace});
    const test::ResultadoPrograma run = test::EjecutarPrograma(VESPERMOOR_SIM, arguments, outputs_);
    ASSERT_EQ(run.codigo, 0) << run.salida << run.errores;

    const std::vector<Lane> lanes = ReadTrace(TempFolder::Read(trace), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& row = rows[i];
      const Lane& lane = lanes[i];
      SCOPED_TRACE(std::string(row.Name) + " (lane " + std::to_string(i + 1) + ")");
      ASSERT_EQ(lane.Last(), ticks);
      ASSERT_NEAR(lane[1].PlayerX, LaneStart(i), 2) << "the player stands at its lane";
      std::vector<int> seen;
      for (const Expect& e : row.Expects) {
        const int from = e.After < 0 ? 1 : seen.at(static_cast<std::size_t>(e.After));
        const int tick = from < 0 ? -1 : lane.First(from, [&](const LaneTick& t) {
          const int at = static_cast<int>(&t - &lane.At[0]);
          return Happened(t, e, row.Number, lane, at);
        });
        seen.push_back(tick);
        const int expected = e.Tick < 0 || from < 0 ? -1 : (e.After < 0 ? 0 : from) + e.Tick;
        if (expected < 0) {
          EXPECT_EQ(tick, -1) << EventName(e.What) << " " << e.Value;
        } else {
          EXPECT_NEAR(tick, expected, e.Slack) << EventName(e.What) << " " << e.Value;
        }
      }
      if (row.Check) row.Check(lane, row.Number);
    }
  }

  static int LaneStart(std::size_t i) { return kFirstLane + static_cast<int>(i) * kLane; }

 private:
  void WriteStage(const std::vector<Row>& rows) const {
    using namespace contenido;
    using namespace contenido::arte;
    const Contexto context{game_.Path() + "/"};
    StageBuilder f(context, kStage);
    f.Nombre = "The enemies' fixture";
    DibujarArteFase(f);
    const int width = LaneStart(rows.size()) + kLane / 2;
    const int columns = width / 32;
    f.Objeto({0, kFloor, columns, 1, 0, kPiedra, kObjetoColision});
    f.Objeto({0, kFloor + 32, columns, 1, 0, kPiedra, kObjetoColision});
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int start = LaneStart(i);
      // Walls that keep what flies in its lane.
      f.Objeto({start - kLane / 2, 0, 1, kFloor / 32, 0, kPiedra, kObjetoColision});
      for (const Block& b : rows[i].Blocks) {
        f.Objeto({start + b.X, b.Y, b.Columns, b.Rows, 0, kPiedra, kObjetoColision});
      }
      const Row& row = rows[i];
      TEvento& e = f.Enemigo("N", row.Number, start + row.Dx, row.Y, start - kLane / 2 + 40,
                             start + kLane / 2 - 40, static_cast<int>(i) + 1);
      e.Param1 = row.Param1;
      e.Param2 = row.Param2;
      e.Velocidad = static_cast<std::int16_t>(row.Speed);
      e.Disparo = static_cast<std::int16_t>(row.Shot);
      e.Capsula = 2;
      e.Cantidad = 1;
      e.PosYIni = -1000;
      e.PosYFin = 1000;
    }
    for (auto& slot : f.Jugadores) slot = {LaneStart(0), kFloor, 1};
    f.Escribir();
  }

  static std::vector<Lane> ReadTrace(const std::string& text, std::size_t count) {
    std::vector<Lane> lanes(count);
    for (Lane& lane : lanes) lane.At.emplace_back();
    const auto laneOf = [&](double x) {
      return static_cast<int>(std::floor((x - kFirstLane + kLane / 2.0) / kLane));
    };
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      const auto line = nlohmann::json::parse(text.substr(start, end - start));
      start = end + 1;
      std::vector<LaneTick> ticks(count);
      for (const auto& p : line["players"]) {
        const int slot = p["slot"];
        if (slot < 1 || slot > static_cast<int>(count)) continue;
        LaneTick& t = ticks[static_cast<std::size_t>(slot - 1)];
        t.PlayerX = p["x"];
        t.PlayerY = p["y"];
        t.HitTime = p["hit_time"];
      }
      for (const auto& e : line["enemies"]) {
        const int id = e["id"];
        // An entry's enemy has its entry's identifier; what it throws or leaves has none.
        const int lane = id > 0 ? id - 1 : laneOf(e["x"].get<double>());
        if (lane < 0 || lane >= static_cast<int>(count)) continue;
        ticks[static_cast<std::size_t>(lane)].Enemies.push_back(
            {id, e["number"], e.value("state", 0), e["frame"], e["angle"], e["x"], e["y"],
             e.value("direction", 0.0), e["w"], e["h"], e["visible"], e["dead"], e["harmful"]});
      }
      for (const auto& c : line["capsules"]) {
        const int lane = laneOf(c["x"].get<double>());
        if (lane >= 0 && lane < static_cast<int>(count)) {
          ticks[static_cast<std::size_t>(lane)].Capsules.push_back(c["kind"]);
        }
      }
      for (std::size_t i = 0; i < count; ++i) lanes[i].At.push_back(ticks[i]);
    }
    return lanes;
  }

  TempFolder game_;
  TempFolder outputs_;
};

// The speed of the entries: 32 / 256 px per ms, 1.875 px per tick.
constexpr double kStep = 32 / 256.0 * 15;

// --- The tables --------------------------------------------------------------------------------

TEST_F(EnemyScenario, Walkers) {
  Play(260, {
                // A crawler 18 px high on a block of 4 cells: it walks towards the player (left)
                // and turns where the block ends, 5 px ahead of its centre.
                {"a crawler turns at a ledge",
                 3,
                 352,
                 kFloor - 32 - 18,
                 0,
                 0,
                 32,
                 0,
                 {{300, kFloor - 32, 4, 1}},
                 {{Event::Appears, 0, 1}, {Event::Turns, 0, 33, 2}}},
                {"a crawler turns at a wall",
                 3,
                 400,
                 kFloor - 18,
                 0,
                 0,
                 32,
                 0,
                 {{200, kFloor - 96, 1, 3}},
                 {{Event::Turns, 0, 95, 2}, {Event::Removed, 0, -1}}},
                // The toad (24 x 20) leaps once the player's centre is within 100 px ahead.
                {"a toad leaps at a player ahead",
                 16,
                 300,
                 kFloor - 20,
                 8,
                 0,
                 32,
                 0,
                 {},
                 {{Event::State, 0, 1}, {Event::State, 1, 101, 2}}},
                {"a toad of Param1 0 leaps for 128 ms",
                 16,
                 300,
                 kFloor - 20,
                 0,
                 0,
                 32,
                 0,
                 {},
                 {{Event::State, 1, 101, 2}, {Event::State, 0, 10, 2, 0}}},
                {"a toad stops at a wall and leaps no gap it cannot see",
                 16,
                 300,
                 kFloor - 20,
                 8,
                 0,
                 32,
                 0,
                 {{200, kFloor - 96, 1, 3}},
                 {{Event::Turns, 0, 38, 3}, {Event::State, 1, -1}}},
                {"a slime bounces",
                 17,
                 300,
                 kFloor - 20,
                 6,
                 0,
                 32,
                 0,
                 {},
                 {},
                 [](const Lane& lane, int n) {
                   // Up for 64 x 6 ms, about 2 / pi of the full speed on average, then down to
                   // the ground, and up again.
                   double top = 1e9;
                   for (int t = 1; t <= 40; ++t) top = std::min(top, lane[t].Of(n)->Y);
                   EXPECT_NEAR(kFloor - 20 - top, 0.125 * 384 * 2 / M_PI, 1.5);
                   // It bounces on the tick its feet reach the ground's top row.
                   int back = 30;
                   while (back < 100 && lane[back + 1].Of(n)->Y >= lane[back].Of(n)->Y) ++back;
                   EXPECT_EQ(back, 50);
                   EXPECT_NEAR(lane[back].Of(n)->Y, kFloor - 20, kStep);
                   EXPECT_LT(lane[back + 20].Of(n)->Y, kFloor - 35) << "bounced again";
                   EXPECT_NEAR(lane[1].Of(n)->X - lane[101].Of(n)->X, 100 * kStep, kStep);
                 }},
            });
}

TEST_F(EnemyScenario, Fighters) {
  // A fighter 32 px high at the player's level closes in, keeps 60 px away, and after 3.5 s
  // attacks with a chance of one in four per tick: it holds its first frame a second, then
  // throws when its swing is half way (3 of 6 frames at 74 / 8192 frames per ms).
  const int hold = 67, swing = 22;
  Play(420, {
                {"a fighter throws a dagger",
                 8,
                 100,
                 kFloor - 32,
                 0,
                 1,
                 32,
                 100,
                 {},
                 {{Event::State, 1, 236, 12},
                  {Event::Spawns, 10, hold + swing, 2, 0},
                  {Event::PlayerHit, 0, 14, 3, 1},
                  {Event::State, 0, hold + 2 * swing + hold, 4, 0}}},
                {"a fighter lobs a stone",
                 8,
                 100,
                 kFloor - 32,
                 0,
                 2,
                 32,
                 100,
                 {},
                 {{Event::State, 1, 236, 12}, {Event::Spawns, 11, hold + swing, 2, 0}}},
                {"a fighter of Param2 0 swings and throws nothing",
                 8,
                 100,
                 kFloor - 32,
                 0,
                 0,
                 32,
                 100,
                 {},
                 {{Event::State, 1, 236, 12}, {Event::Spawns, 10, -1}, {Event::Spawns, 11, -1}}},
                {"a fighter 20 px above the player only patrols",
                 8,
                 100,
                 kFloor - 32 - 20,
                 0,
                 1,
                 32,
                 100,
                 {{40, kFloor - 20, 6, 1}},
                 {{Event::State, 1, -1}, {Event::Spawns, 10, -1}}},
                {"a fighter that never shoots never attacks",
                 8,
                 100,
                 kFloor - 32,
                 0,
                 1,
                 32,
                 0,
                 {},
                 {{Event::State, 1, -1}}},
            });
}

TEST_F(EnemyScenario, Risers) {
  Play(200, {
                // Rows of 6 frames at 57 / 8192 frames per ms: the rise takes 5.5 / 0.00696 ms.
                {"a ghoul rises near a player and walks",
                 6,
                 150,
                 kFloor - 32,
                 200,
                 0,
                 16,
                 0,
                 {},
                 {{Event::Shown, 0, 1, 0}, {Event::State, 2, 53, 2}, {Event::Turns, 0, -1}}},
                {"a ghoul stays hidden from a player farther than Param1",
                 6,
                 250,
                 kFloor - 32,
                 200,
                 0,
                 16,
                 0,
                 {},
                 {{Event::Hidden, 0, 1}, {Event::Shown, 0, -1}}},
                // Rows of 5 frames at 66 / 8192: 4.5 / 0.00806 ms.
                {"a snapjaw rises and stays",
                 7,
                 150,
                 kFloor - 32,
                 200,
                 0,
                 0,
                 0,
                 {},
                 {{Event::Shown, 0, 2, 1}, {Event::State, 2, 37, 2}}},
                {"a snapjaw far away waits",
                 7,
                 300,
                 kFloor - 32,
                 200,
                 0,
                 0,
                 0,
                 {},
                 {{Event::Shown, 0, -1}}},
            });
}

TEST_F(EnemyScenario, Apparitions) {
  Play(
      420,
      {
          // A geyser of 6 frames at 66 / 8192 frames per ms: a pass of 5.5 / 0.00806 ms,
          // 46 ticks, every Param2 = 2 s, twice.
          {"a geyser shows itself twice and goes",
           1,
           300,
           kFloor - 48,
           2,
           2,
           0,
           0,
           {},
           {{Event::Hidden, 0, 1},
            {Event::Shown, 0, 135, 2},
            {Event::Hidden, 0, 46, 2, 1},
            {Event::Shown, 0, 134, 2, 2},
            {Event::Removed, 0, 46, 2, 3}}},
          {"a puffball bursts near a player",
           4,
           100,
           kFloor - 24,
           120,
           0,
           0,
           0,
           {},
           {{Event::Appears, 0, 1}, {Event::Removed, 0, 37, 2}}},
          {"a puffball far from players stays",
           4,
           300,
           kFloor - 24,
           120,
           0,
           0,
           0,
           {},
           {{Event::Removed, 0, -1}}},
          // Rows of 4 frames at 66 / 8192: out 3.5 / 0.00806 ms, stay Param1 s, go.
          {"a tentacle comes out, stays and goes",
           12,
           300,
           kFloor - 40,
           3,
           0,
           0,
           0,
           {},
           {{Event::State, 1, 30, 2}, {Event::State, 2, 201, 2, 0}, {Event::Removed, 0, 30, 2, 1}}},
      });
}

TEST_F(EnemyScenario, Flyers) {
  Play(200, {
                {"a bat flies straight at the player's side",
                 2,
                 600,
                 300,
                 0,
                 0,
                 32,
                 0,
                 {},
                 {},
                 [](const Lane& lane, int n) {
                   EXPECT_NEAR(lane[1].Of(n)->X - lane[101].Of(n)->X, 100 * kStep, kStep);
                   EXPECT_EQ(lane[101].Of(n)->Y, 300);
                 }},
                {"a bat of Param1 32 waves",
                 2,
                 600,
                 300,
                 32,
                 0,
                 32,
                 0,
                 {},
                 {},
                 [](const Lane& lane, int n) {
                   double low = 300, high = 300;
                   for (int t = 1; t <= 200; ++t) {
                     low = std::max(low, lane[t].Of(n)->Y);
                     high = std::min(high, lane[t].Of(n)->Y);
                   }
                   EXPECT_GT(low - high, 40);
                 }},
                {"a wraith waits for a player within Param2",
                 5,
                 400,
                 300,
                 0,
                 300,
                 32,
                 0,
                 {},
                 {{Event::State, 0, 1}, {Event::State, 1, -1}}},
                {"a wraith sets off when a player is within Param2",
                 5,
                 200,
                 300,
                 0,
                 300,
                 32,
                 0,
                 {},
                 {{Event::State, 1, 2, 1}}},
                {"a soul rises for half a second",
                 9,
                 300,
                 300,
                 0,
                 0,
                 32,
                 0,
                 {},
                 {},
                 [](const Lane& lane, int n) {
                   EXPECT_NEAR(lane[1].Of(n)->Y - lane[60].Of(n)->Y, 500 * 0.125, kStep);
                   EXPECT_EQ(lane[60].Of(n)->Y, lane[100].Of(n)->Y);
                 }},
            });
}

TEST_F(EnemyScenario, Shots) {
  Play(200, {
                // The dagger (14 px) flies left into a wall 1 cell wide at 100..132 from its
                // start at 400: gone when its centre is in the wall.
                {"a dagger stops in a wall",
                 10,
                 400,
                 kFloor - 40,
                 0,
                 0,
                 32,
                 0,
                 {{100, kFloor - 96, 1, 3}},
                 {{Event::Appears, 0, 1}, {Event::Removed, 0, 147, 1}}},
                // Param1 120, Param2 120: across at the entry's speed, up at a quarter of it.
                {"a stone flies an arc and breaks on the ground",
                 11,
                 300,
                 300,
                 120,
                 120,
                 32,
                 0,
                 {},
                 {{Event::Removed, 0, 161, 1}},
                 [](const Lane& lane, int n) {
                   double top = 1e9;
                   for (int t = 1; t < 100; ++t) {
                     if (lane[t].Of(n)) top = std::min(top, lane[t].Of(n)->Y);
                   }
                   EXPECT_NEAR(300 - top, 128, 6) << "1024 ms up at 0.25 px per ms slowing";
                 }},
                {"an ember flies at the player",
                 14,
                 400,
                 250,
                 0,
                 0,
                 48,
                 0,
                 {},
                 {{Event::PlayerHit, 0, 135, 2}}},
                {"a bone breaks on the ground",
                 18,
                 300,
                 200,
                 0,
                 0,
                 64,
                 0,
                 {},
                 {{Event::Removed, 0, 80, 1}}},
            });
}

TEST_F(EnemyScenario, Hunters) {
  Play(300, {
                {"a minnow level with the player flies straight",
                 13,
                 400,
                 kFloor - 24 - 6,
                 0,
                 0,
                 32,
                 0,
                 {},
                 {{Event::PlayerHit, 0, 199, 2}},
                 [](const Lane& lane, int n) {
                   EXPECT_EQ(lane[2].Of(n)->Y, lane[60].Of(n)->Y);
                   EXPECT_EQ(lane[60].Of(n)->Angle, 0);
                 }},
                {"a minnow 100 px above the player dives nose down",
                 13,
                 600,
                 kFloor - 130,
                 0,
                 0,
                 32,
                 0,
                 {},
                 {},
                 [](const Lane& lane, int n) {
                   EXPECT_NEAR(lane[5].Of(n)->Y - lane[4].Of(n)->Y, kStep, 1e-6);
                   EXPECT_EQ(lane[5].Of(n)->Angle, 256 - 21);
                 }},
                {"a minnow flying right dives with its nose the other way",
                 13,
                 -600,
                 kFloor - 130,
                 0,
                 0,
                 -32,
                 0,
                 {},
                 {},
                 [](const Lane& lane, int n) {
                   EXPECT_GT(lane[5].Of(n)->X, lane[4].Of(n)->X);
                   EXPECT_EQ(lane[5].Of(n)->Angle, 21);
                 }},
                {"a wasp homes in on the player",
                 15,
                 300,
                 150,
                 0,
                 0,
                 32,
                 0,
                 {},
                 {{Event::PlayerHit, 0, 160, 40}, {Event::Removed, 0, -1}}},
            });
}

}  // namespace
}  // namespace vm
