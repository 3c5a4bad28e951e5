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
  Play(260,
       {
           // A crawler 18 px high on a block of 4 cells: it walks towards the player (left)
           // and turns where the block ends, 5 px ahead of its centre.
           {.Name = "a crawler turns at a ledge",
            .Number = 3,
            .Dx = 352,
            .Y = kFloor - 32 - 18,
            .Blocks = {{.X = 300, .Y = kFloor - 32, .Columns = 4, .Rows = 1}},
            .Expects = {{.What = Event::Appears, .Value = 0, .Tick = 1},
                        {.What = Event::Turns, .Value = 0, .Tick = 33, .Slack = 2}}},
           {.Name = "a crawler turns at a wall",
            .Number = 3,
            .Dx = 400,
            .Y = kFloor - 18,
            .Blocks = {{.X = 200, .Y = kFloor - 96, .Columns = 1, .Rows = 3}},
            .Expects = {{.What = Event::Turns, .Value = 0, .Tick = 95, .Slack = 2},
                        {.What = Event::Removed, .Value = 0, .Tick = -1}}},
           // The toad (24 x 20) leaps once the player's centre is within 100 px ahead.
           {.Name = "a toad leaps at a player ahead",
            .Number = 16,
            .Dx = 300,
            .Y = kFloor - 20,
            .Param1 = 8,
            .Expects = {{.What = Event::State, .Value = 0, .Tick = 1},
                        {.What = Event::State, .Value = 1, .Tick = 101, .Slack = 2}}},
           {.Name = "a toad of Param1 0 leaps for 128 ms",
            .Number = 16,
            .Dx = 300,
            .Y = kFloor - 20,
            .Expects = {{.What = Event::State, .Value = 1, .Tick = 101, .Slack = 2},
                        {.What = Event::State, .Value = 0, .Tick = 10, .Slack = 2, .After = 0}}},
           {.Name = "a toad stops at a wall and leaps no gap it cannot see",
            .Number = 16,
            .Dx = 300,
            .Y = kFloor - 20,
            .Param1 = 8,
            .Blocks = {{.X = 200, .Y = kFloor - 96, .Columns = 1, .Rows = 3}},
            .Expects = {{.What = Event::Turns, .Value = 0, .Tick = 38, .Slack = 3},
                        {.What = Event::State, .Value = 1, .Tick = -1}}},
           {.Name = "a slime bounces",
            .Number = 17,
            .Dx = 300,
            .Y = kFloor - 20,
            .Param1 = 6,
            .Check =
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
  Play(420,
       {
           {.Name = "a fighter throws a dagger",
            .Number = 8,
            .Dx = 100,
            .Y = kFloor - 32,
            .Param2 = 1,
            .Shot = 100,
            .Expects =
                {{.What = Event::State, .Value = 1, .Tick = 236, .Slack = 12},
                 {.What = Event::Spawns, .Value = 10, .Tick = hold + swing, .Slack = 2, .After = 0},
                 {.What = Event::PlayerHit, .Value = 0, .Tick = 14, .Slack = 3, .After = 1},
                 {.What = Event::State,
                  .Value = 0,
                  .Tick = hold + 2 * swing + hold,
                  .Slack = 4,
                  .After = 0}}},
           {.Name = "a fighter lobs a stone",
            .Number = 8,
            .Dx = 100,
            .Y = kFloor - 32,
            .Param2 = 2,
            .Shot = 100,
            .Expects = {{.What = Event::State, .Value = 1, .Tick = 236, .Slack = 12},
                        {.What = Event::Spawns,
                         .Value = 11,
                         .Tick = hold + swing,
                         .Slack = 2,
                         .After = 0}}},
           {.Name = "a fighter of Param2 0 swings and throws nothing",
            .Number = 8,
            .Dx = 100,
            .Y = kFloor - 32,
            .Shot = 100,
            .Expects = {{.What = Event::State, .Value = 1, .Tick = 236, .Slack = 12},
                        {.What = Event::Spawns, .Value = 10, .Tick = -1},
                        {.What = Event::Spawns, .Value = 11, .Tick = -1}}},
           {.Name = "a fighter 20 px above the player only patrols",
            .Number = 8,
            .Dx = 100,
            .Y = kFloor - 32 - 20,
            .Param2 = 1,
            .Shot = 100,
            .Blocks = {{.X = 40, .Y = kFloor - 20, .Columns = 6, .Rows = 1}},
            .Expects = {{.What = Event::State, .Value = 1, .Tick = -1},
                        {.What = Event::Spawns, .Value = 10, .Tick = -1}}},
           {.Name = "a fighter that never shoots never attacks",
            .Number = 8,
            .Dx = 100,
            .Y = kFloor - 32,
            .Param2 = 1,
            .Expects = {{.What = Event::State, .Value = 1, .Tick = -1}}},
       });
}

TEST_F(EnemyScenario, Risers) {
  Play(200, {
                // Rows of 6 frames at 57 / 8192 frames per ms: the rise takes 5.5 / 0.00696 ms.
                {.Name = "a ghoul rises near a player and walks",
                 .Number = 6,
                 .Dx = 150,
                 .Y = kFloor - 32,
                 .Param1 = 200,
                 .Speed = 16,
                 .Expects = {{.What = Event::Shown, .Value = 0, .Tick = 1, .Slack = 0},
                             {.What = Event::State, .Value = 2, .Tick = 53, .Slack = 2},
                             {.What = Event::Turns, .Value = 0, .Tick = -1}}},
                {.Name = "a ghoul stays hidden from a player farther than Param1",
                 .Number = 6,
                 .Dx = 250,
                 .Y = kFloor - 32,
                 .Param1 = 200,
                 .Speed = 16,
                 .Expects = {{.What = Event::Hidden, .Value = 0, .Tick = 1},
                             {.What = Event::Shown, .Value = 0, .Tick = -1}}},
                // Rows of 5 frames at 66 / 8192: 4.5 / 0.00806 ms.
                {.Name = "a snapjaw rises and stays",
                 .Number = 7,
                 .Dx = 150,
                 .Y = kFloor - 32,
                 .Param1 = 200,
                 .Speed = 0,
                 .Expects = {{.What = Event::Shown, .Value = 0, .Tick = 2},
                             {.What = Event::State, .Value = 2, .Tick = 37, .Slack = 2}}},
                {.Name = "a snapjaw far away waits",
                 .Number = 7,
                 .Dx = 300,
                 .Y = kFloor - 32,
                 .Param1 = 200,
                 .Speed = 0,
                 .Expects = {{.What = Event::Shown, .Value = 0, .Tick = -1}}},
            });
}

TEST_F(EnemyScenario, Apparitions) {
  Play(420,
       {
           // A geyser of 6 frames at 66 / 8192 frames per ms: a pass of 5.5 / 0.00806 ms,
           // 46 ticks, every Param2 = 2 s, twice.
           {.Name = "a geyser shows itself twice and goes",
            .Number = 1,
            .Dx = 300,
            .Y = kFloor - 48,
            .Param1 = 2,
            .Param2 = 2,
            .Speed = 0,
            .Expects = {{.What = Event::Hidden, .Value = 0, .Tick = 1},
                        {.What = Event::Shown, .Value = 0, .Tick = 135, .Slack = 2},
                        {.What = Event::Hidden, .Value = 0, .Tick = 46, .Slack = 2, .After = 1},
                        {.What = Event::Shown, .Value = 0, .Tick = 134, .Slack = 2, .After = 2},
                        {.What = Event::Removed, .Value = 0, .Tick = 46, .Slack = 2, .After = 3}}},
           {.Name = "a puffball bursts near a player",
            .Number = 4,
            .Dx = 100,
            .Y = kFloor - 24,
            .Param1 = 120,
            .Speed = 0,
            .Expects = {{.What = Event::Appears, .Value = 0, .Tick = 1},
                        {.What = Event::Removed, .Value = 0, .Tick = 37, .Slack = 2}}},
           {.Name = "a puffball far from players stays",
            .Number = 4,
            .Dx = 300,
            .Y = kFloor - 24,
            .Param1 = 120,
            .Speed = 0,
            .Expects = {{.What = Event::Removed, .Value = 0, .Tick = -1}}},
           // Rows of 4 frames at 66 / 8192: out 3.5 / 0.00806 ms, stay Param1 s, go.
           {.Name = "a tentacle comes out, stays and goes",
            .Number = 12,
            .Dx = 300,
            .Y = kFloor - 40,
            .Param1 = 3,
            .Speed = 0,
            .Expects = {{.What = Event::State, .Value = 1, .Tick = 30, .Slack = 2},
                        {.What = Event::State, .Value = 2, .Tick = 201, .Slack = 2, .After = 0},
                        {.What = Event::Removed, .Value = 0, .Tick = 30, .Slack = 2, .After = 1}}},
       });
}

TEST_F(EnemyScenario, Flyers) {
  Play(200, {
                {.Name = "a bat flies straight at the player's side",
                 .Number = 2,
                 .Dx = 600,
                 .Y = 300,
                 .Check =
                     [](const Lane& lane, int n) {
                       EXPECT_NEAR(lane[1].Of(n)->X - lane[101].Of(n)->X, 100 * kStep, kStep);
                       EXPECT_EQ(lane[101].Of(n)->Y, 300);
                     }},
                {.Name = "a bat of Param1 32 waves",
                 .Number = 2,
                 .Dx = 600,
                 .Y = 300,
                 .Param1 = 32,
                 .Check =
                     [](const Lane& lane, int n) {
                       double low = 300, high = 300;
                       for (int t = 1; t <= 200; ++t) {
                         low = std::max(low, lane[t].Of(n)->Y);
                         high = std::min(high, lane[t].Of(n)->Y);
                       }
                       EXPECT_GT(low - high, 40);
                     }},
                {.Name = "a wraith waits for a player within Param2",
                 .Number = 5,
                 .Dx = 400,
                 .Y = 300,
                 .Param2 = 300,
                 .Expects = {{.What = Event::State, .Value = 0, .Tick = 1},
                             {.What = Event::State, .Value = 1, .Tick = -1}}},
                {.Name = "a wraith sets off when a player is within Param2",
                 .Number = 5,
                 .Dx = 200,
                 .Y = 300,
                 .Param2 = 300,
                 .Expects = {{.What = Event::State, .Value = 1, .Tick = 2}}},
                {.Name = "a soul rises for half a second",
                 .Number = 9,
                 .Dx = 300,
                 .Y = 300,
                 .Check =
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
                {.Name = "a dagger stops in a wall",
                 .Number = 10,
                 .Dx = 400,
                 .Y = kFloor - 40,
                 .Blocks = {{.X = 100, .Y = kFloor - 96, .Columns = 1, .Rows = 3}},
                 .Expects = {{.What = Event::Appears, .Value = 0, .Tick = 1},
                             {.What = Event::Removed, .Value = 0, .Tick = 147}}},
                // Param1 120, Param2 120: across at the entry's speed, up at a quarter of it.
                {.Name = "a stone flies an arc and breaks on the ground",
                 .Number = 11,
                 .Dx = 300,
                 .Y = 300,
                 .Param1 = 120,
                 .Param2 = 120,
                 .Expects = {{.What = Event::Removed, .Value = 0, .Tick = 161}},
                 .Check =
                     [](const Lane& lane, int n) {
                       double top = 1e9;
                       for (int t = 1; t < 100; ++t) {
                         if (lane[t].Of(n)) top = std::min(top, lane[t].Of(n)->Y);
                       }
                       EXPECT_NEAR(300 - top, 128, 6) << "1024 ms up at 0.25 px per ms slowing";
                     }},
                {.Name = "an ember flies at the player",
                 .Number = 14,
                 .Dx = 400,
                 .Y = 250,
                 .Speed = 48,
                 .Expects = {{.What = Event::PlayerHit, .Value = 0, .Tick = 135, .Slack = 2}}},
                {.Name = "a bone breaks on the ground",
                 .Number = 18,
                 .Dx = 300,
                 .Y = 200,
                 .Speed = 64,
                 .Expects = {{.What = Event::Removed, .Value = 0, .Tick = 80}}},
            });
}

TEST_F(EnemyScenario, Hunters) {
  Play(300, {
                {.Name = "a minnow level with the player flies straight",
                 .Number = 13,
                 .Dx = 400,
                 .Y = kFloor - 24 - 6,
                 .Expects = {{.What = Event::PlayerHit, .Value = 0, .Tick = 199, .Slack = 2}},
                 .Check =
                     [](const Lane& lane, int n) {
                       EXPECT_EQ(lane[2].Of(n)->Y, lane[60].Of(n)->Y);
                       EXPECT_EQ(lane[60].Of(n)->Angle, 0);
                     }},
                {.Name = "a minnow 100 px above the player dives nose down",
                 .Number = 13,
                 .Dx = 600,
                 .Y = kFloor - 130,
                 .Check =
                     [](const Lane& lane, int n) {
                       EXPECT_NEAR(lane[5].Of(n)->Y - lane[4].Of(n)->Y, kStep, 1e-6);
                       EXPECT_EQ(lane[5].Of(n)->Angle, 256 - 21);
                     }},
                {.Name = "a minnow flying right dives with its nose the other way",
                 .Number = 13,
                 .Dx = -600,
                 .Y = kFloor - 130,
                 .Speed = -32,
                 .Check =
                     [](const Lane& lane, int n) {
                       EXPECT_GT(lane[5].Of(n)->X, lane[4].Of(n)->X);
                       EXPECT_EQ(lane[5].Of(n)->Angle, 21);
                     }},
                {.Name = "a wasp homes in on the player",
                 .Number = 15,
                 .Dx = 300,
                 .Y = 150,
                 .Expects = {{.What = Event::PlayerHit, .Value = 0, .Tick = 160, .Slack = 40},
                             {.What = Event::Removed, .Value = 0, .Tick = -1}}},
            });
}

}  // namespace
}  // namespace vm
