// The player on a stage built for it, run through vespermoor-sim as its users run it. Each table
// is one run from one start on the stage: every row is one player with its own equipment and its
// own scripted controls (the players of a run join where the first one starts, and never touch
// each other), and what the trace shows of that player (position, pose, counters, the sounds and
// projectiles of the tick) is held against the player's rules at 15 ms ticks.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr int kMs = 15;
constexpr double kWalk = 0.08;  // px per ms
constexpr int kHeight = 48;     // every character's sprite
// Columns of the sprite where every character's feet and knees (left, right) and middle touch.
constexpr int kLeftFoot = 17, kRightFoot = 30, kMiddle = 24;
// The fastest a jump or a fall moves in one tick: one tick of tolerance on vertical motion.
constexpr double kFallTick = 2 * kWalk * kMs;

// --- The stage: one strip of ground with the features in groups, each around a start --------

const char* const kStage = "Moves";
constexpr int kFloor = 416;  // top of the ground; the stage's bottom is 480
constexpr int kBottom = 480;
// A gap in the ground, a ledge of 2 x 2 cells right of it and a Death strip further right.
constexpr int kGap = 64, kGapEnd = 128;
constexpr int kLedgeEnd = kGapEnd + 64, kLedgeTop = kFloor - 64;
constexpr int kDeath = kLedgeEnd + 80;  // a strip 16 px high on the ground
// Flat ground only, from x 480 on.
constexpr int kFlat = 480;
// A thin platform over the start; on the right a 9 px step and a Wall, on the left a 10 px step
// and a Regenerate block. Platform and steps are 2 cells wide, the blocks 1 x 2 cells.
constexpr int kHub = 1100;
constexpr int kPlatformTop = kFloor - 46;  // the plank's first 2 rows are clear
constexpr int kStep9 = kHub + 80, kWall = kHub + 200;
constexpr int kStep10 = kHub - 120, kRegenerate = kHub - 200;
// Stairs of 4 tiles: from a flat valley 3 cells wide up to the left and up to the right to a
// landing of 3 cells each, and, further on, up to a peak of one cell and down the other side.
// Stairs bear only a player who is on them: whoever stands at their top stands on a landing.
constexpr int kValley = 1700;  // its middle
constexpr int kLandingTop = kFloor - 128;
constexpr int kLeftLanding = kValley - 176, kRightLanding = kValley + 176;  // inner ends
constexpr int kPeak = 2300;
constexpr int kEnd = 2560;

// Where the players of a run stand before the first tick: the stage's start.
struct Start {
  int X;
  int Feet;
  bool Right = true;
};

// A change of one control before a tick: {12, "jump down"}.
struct Press {
  int Tick;
  std::string Change;
};

// The row's player after one tick, as the trace shows it; `Present` false once it has left.
struct PlayerAt {
  bool Present = false;
  double X = 0, Y = 0;
  int Pose = 0, Lives = 0, Hearts = 0, HitTime = 0;
};

struct Projectile {
  int Kind;
  double X;
};

// What one row saw, tick by tick (index 0 is unused: ticks count from 1).
struct Seen {
  std::vector<PlayerAt> At;
  std::vector<std::vector<std::string>> Sounds;
  std::vector<std::vector<Projectile>> Projectiles;

  const PlayerAt& operator[](int tick) const { return At.at(static_cast<std::size_t>(tick)); }
  double X(int tick) const { return (*this)[tick].X; }
  double Y(int tick) const { return (*this)[tick].Y; }
  int Last() const { return static_cast<int>(At.size()) - 1; }
  // The first tick in [from, Last()] where the player is as asked; -1 when none.
  int First(int from, const std::function<bool(const PlayerAt&)>& is) const {
    for (int t = from; t <= Last(); ++t) {
      if (is((*this)[t])) return t;
    }
    return -1;
  }
  // The first tick in [from, to] where the player is higher than on the tick before; -1 when
  // none.
  int FirstRise(int from, int to) const {
    for (int t = from; t <= to; ++t) {
      if (Y(t) < Y(t - 1)) return t;
    }
    return -1;
  }
  double Highest(int from, int to) const {
    double y = Y(from);
    for (int t = from; t <= to; ++t) y = std::min(y, Y(t));
    return y;
  }
  bool Heard(const std::string& sound, int tick) const {
    const auto& s = Sounds.at(static_cast<std::size_t>(tick));
    return std::find(s.begin(), s.end(), sound) != s.end();
  }
  bool Heard(const std::string& sound, int from, int to) const {
    for (int t = from; t <= to; ++t) {
      if (Heard(sound, t)) return true;
    }
    return false;
  }
};

struct Row {
  const char* Name;
  std::vector<Press> Script;
  int Ticks;
  const char* Gifts = "";  // the list of --give, "" for none
  std::function<void(const Seen&)> Check;
};

// The y of a player whose feet rest on the row `feet` (one pixel into it).
double StandingOn(int feet) { return feet - kHeight; }

// The distance walked from `from` to `to` is `speed` of travel within one tick of it.
void ExpectTravel(const Seen& s, int from, int to, double speed) {
  const double expected = speed * (to - from) * kMs;
  EXPECT_NEAR(s.X(to) - s.X(from), expected, std::abs(speed) * kMs)
      << "ticks " << from << ".." << to << ": " << (s.X(to) - s.X(from)) / ((to - from) * kMs)
      << " px/ms";
}

// Same pixel row: the probes see whole pixels.
void ExpectRow(double y, double expected) { EXPECT_EQ(std::floor(y), std::floor(expected)) << y; }

// --- The run ---------------------------------------------------------------------------------

class PlayerScenario : public ::testing::Test {
 protected:
  // Writes the stage with its start at `start`, runs every row as one player of one run and
  // checks each row on what its player did.
  void Play(const Start& start, const std::vector<Row>& rows) {
    ASSERT_LE(rows.size(), 8u) << "one player per row, eight at most";
    // The stage loads the shared enemy tables; its preview draws the start marks only when the
    // game's image list is there, which takes long to read, so it comes after the stage.
    CopyGamePart("Enemigos");
    WriteStage(start);
    for (const char* part : {"Graficos", "Personajes", "Armas", "Sonidos"}) CopyGamePart(part);

    std::string script;
    std::vector<std::string> arguments = {"--game", game_.Path(), "--stage", kStage,
                                          // A wall sounds as it breaks only on
                                          // screen: right of the view's left edge.
                                          "--view", "0,0"};
    int ticks = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& row = rows[i];
      const std::string slot = std::to_string(i + 1);
      for (const Press& p : row.Script) {
        script += std::to_string(p.Tick) + " " + slot + " " + p.Change + "\n";
      }
      // Past its last tick a row lets go of everything, so that it does nothing more.
      for (const char* control : {"up", "down", "left", "right", "weapon", "jump", "subweapon"}) {
        script += std::to_string(row.Ticks + 1) + " " + slot + " " + control + " up\n";
      }
      if (*row.Gifts != '\0') arguments.insert(arguments.end(), {"--give", slot + ":" + row.Gifts});
      ticks = std::max(ticks, row.Ticks);
    }
    const std::string trace = outputs_ / "trace.jsonl";
    arguments.insert(arguments.end(),
                     {"--players", std::to_string(rows.size()), "--ticks", std::to_string(ticks),
                      "--input", outputs_.Write("input.txt", script), "--trace", trace});
    const test::ResultadoPrograma run = test::EjecutarPrograma(VESPERMOOR_SIM, arguments, outputs_);
    ASSERT_EQ(run.codigo, 0) << run.salida << run.errores;

    const std::vector<Seen> seen = ReadTrace(TempFolder::Read(trace), rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(std::string(rows[i].Name) + " (slot " + std::to_string(i + 1) + ")");
      ASSERT_EQ(seen[i].Last(), rows[i].Ticks);
      // Everyone joined where the first player starts.
      ASSERT_NEAR(seen[i].X(1), start.X, 2 * kWalk * kMs);
      rows[i].Check(seen[i]);
    }
  }

 private:
  // A folder of the generated game folder that a run reads.
  void CopyGamePart(const char* part) const {
    fs::copy(fs::path(GAME_DIR) / part, fs::path(game_.Path()) / part, fs::copy_options::recursive);
  }

  void WriteStage(const Start& start) const {
    using namespace contenido;
    using namespace contenido::arte;
    const Contexto context{game_.Path() + "/"};
    StageBuilder f(context, kStage);
    f.Nombre = "The player's fixture";
    DibujarArteFase(f);
    const Pixel stone = Rgb(88, 84, 112);
    f.Grafico("step9.bmp", Lienzo(32, 9, stone), 1, 1, false, kObjetoColision, 0);
    f.Grafico("step10.bmp", Lienzo(32, 10, stone), 1, 1, false, kObjetoColision, 0);
    f.Grafico("death.bmp", Lienzo(32, 16, Rgb(150, 20, 30)), 1, 1, false, kObjetoMuerte, 0);

    const auto ground = [&](int from, int to) {
      f.Objeto({from, kFloor, (to - from) / 32, 1, 0, kCesped, kObjetoColision});
      f.Objeto({from, kFloor + 32, (to - from) / 32, 1, 0, kPiedra, kObjetoColision});
    };
    ground(0, kGap);
    ground(kGapEnd, kEnd);
    f.Objeto({kGapEnd, kLedgeTop, 2, 2, 0, kPiedra, kObjetoColision});
    f.Objeto({kDeath, kFloor - 16, 1, 1, 0, "death.bmp", kObjetoMuerte});

    f.Objeto({kHub, kPlatformTop - 2, 2, 1, 0, kPlataforma, kObjetoPlataforma});
    f.Objeto({kStep9, kFloor - 9, 2, 1, 0, "step9.bmp", kObjetoColision});
    f.Objeto({kWall, kFloor - 64, 1, 2, 1, kLadrillo, kObjetoMuro});
    f.Objeto({kStep10, kFloor - 10, 2, 1, 0, "step10.bmp", kObjetoColision});
    f.Objeto({kRegenerate, kFloor - 64, 1, 2, 1, kCristal, kObjetoRegenerable, 60});

    for (int i = 0; i < 4; ++i) {
      const int y = kFloor - 32 - 32 * i;
      f.Objeto({kValley - 80 - 32 * i, y, 1, 1, 0, kEscaleraI, kObjetoEscalera});
      f.Objeto({kValley + 48 + 32 * i, y, 1, 1, 0, kEscaleraD, kObjetoEscalera});
      f.Objeto({kPeak - 144 + 32 * i, y, 1, 1, 0, kEscaleraD, kObjetoEscalera});
      f.Objeto({kPeak + 112 - 32 * i, y, 1, 1, 0, kEscaleraI, kObjetoEscalera});
    }
    f.Objeto({kPeak - 16, kLandingTop, 1, 1, 0, kPiedra, kObjetoColision});
    f.Objeto({kLeftLanding - 96, kLandingTop, 3, 1, 0, kPiedra, kObjetoColision});
    f.Objeto({kRightLanding, kLandingTop, 3, 1, 0, kPiedra, kObjetoColision});

    for (auto& slot : f.Jugadores) slot = {start.X, start.Feet, start.Right ? 1 : 0};
    f.Escribir();
  }

  static std::vector<Seen> ReadTrace(const std::string& text, const std::vector<Row>& rows) {
    std::vector<Seen> seen(rows.size());
    for (Seen& s : seen) {
      s.At.emplace_back();
      s.Sounds.emplace_back();
      s.Projectiles.emplace_back();
    }
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      const auto line = nlohmann::json::parse(text.substr(start, end - start));
      start = end + 1;
      std::vector<std::string> sounds;
      for (const auto& name : line["sounds"]) sounds.push_back(name);
      std::vector<Projectile> projectiles;
      for (const auto& p : line["projectiles"]) projectiles.push_back({p["kind"], p["x"]});
      for (std::size_t i = 0; i < rows.size(); ++i) {
        Seen& s = seen[i];
        if (s.Last() >= rows[i].Ticks) continue;
        PlayerAt at;
        for (const auto& p : line["players"]) {
          if (p["slot"] != static_cast<int>(i + 1)) continue;
          at = {true, p["x"], p["y"], p["pose"], p["lives"], p["hearts"], p["hit_time"]};
        }
        s.At.push_back(at);
        s.Sounds.push_back(sounds);
        s.Projectiles.push_back(projectiles);
      }
    }
    return seen;
  }

  TempFolder game_;
  TempFolder outputs_;
};

// --- The tables --------------------------------------------------------------------------------

// A jump pressed on tick 3; `again` > 0: pressed a second time on that tick.
std::vector<Press> Jump(int again = 0) {
  std::vector<Press> script = {{3, "jump down"}, {5, "jump up"}};
  if (again > 0) script.insert(script.end(), {{again, "jump down"}, {again + 2, "jump up"}});
  return script;
}

// Right held, let go on tick 4 and pressed again `pause` ticks later.
std::vector<Press> DoubleTap(int pause) {
  return {{1, "right down"}, {4, "right up"}, {4 + pause, "right down"}};
}

// A jump from tick 3 rises 60 px and the fall ends on the row it started from.
void ExpectPlainJump(const Seen& s) {
  const double start = s.Y(2);
  EXPECT_NEAR(start - s.Highest(3, s.Last()), 60, kFallTick);
  ExpectRow(s.Y(s.Last()), start);
}

TEST_F(PlayerScenario, OnFlatGround) {
  Play({kFlat, kFloor}, {
                            {.Name = "walks at 0.08 px/ms",
                             .Script = {{1, "right down"}},
                             .Ticks = 40,
                             .Check =
                                 [](const Seen& s) {
                                   ExpectTravel(s, 5, 40, kWalk);
                                   EXPECT_EQ(s[40].Pose, 0);  // the walk cycle
                                   ExpectRow(s.Y(40), StandingOn(kFloor));
                                 }},
                            {.Name = "with boots, a second press 105 ms after letting go runs",
                             .Script = DoubleTap(7),
                             .Ticks = 45,
                             .Gifts = "boots",
                             .Check = [](const Seen& s) { ExpectTravel(s, 14, 45, 2 * kWalk); }},
                            {.Name = "with boots, a second press 120 ms after letting go walks",
                             .Script = DoubleTap(8),
                             .Ticks = 45,
                             .Gifts = "boots",
                             .Check = [](const Seen& s) { ExpectTravel(s, 15, 45, kWalk); }},
                            {.Name = "without boots, a quick second press walks",
                             .Script = DoubleTap(7),
                             .Ticks = 45,
                             .Check = [](const Seen& s) { ExpectTravel(s, 14, 45, kWalk); }},
                            {.Name = "a jump rises 60 px and lands where it started",
                             .Script = Jump(),
                             .Ticks = 80,
                             .Check =
                                 [](const Seen& s) {
                                   ExpectPlainJump(s);
                                   EXPECT_EQ(s[4].Pose, 16);
                                 }},
                            // The apex comes about 37 ticks into a jump.
                            {.Name = "with the feather, a second press before the apex jumps again",
                             .Script = Jump(13),
                             .Ticks = 120,
                             .Gifts = "feather",
                             .Check =
                                 [](const Seen& s) {
                                   // The second jump rises 60 px from where it was pressed.
                                   EXPECT_NEAR(s.Y(12) - s.Highest(13, s.Last()), 60, kFallTick);
                                   EXPECT_GT(s.Y(2) - s.Highest(3, s.Last()), 80);
                                   ExpectRow(s.Y(s.Last()), s.Y(2));
                                 }},
                            {.Name = "without the feather, the second press does nothing",
                             .Script = Jump(13),
                             .Ticks = 80,
                             .Check = ExpectPlainJump},
                            {.Name = "with the feather, a second press after the apex does nothing",
                             .Script = Jump(45),
                             .Ticks = 90,
                             .Gifts = "feather",
                             .Check = ExpectPlainJump},
                        });
}

// Walks into the block for 180 ticks, swings on tick 185, walks on from tick 215.
std::vector<Press> BreakThrough(const std::string& toward) {
  return {{1, toward + " down"},
          {180, toward + " up"},
          {185, "weapon down"},
          {187, "weapon up"},
          {215, toward + " down"}};
}

// The last ten ticks of walking into the block did not move the player.
void ExpectStopped(const Seen& s) { EXPECT_EQ(s.X(170), s.X(179)); }

TEST_F(PlayerScenario, StepsPlatformAndWalls) {
  Play({kHub, kFloor},
       {
           {.Name = "walks up a 9 px step",
            .Script = {{1, "right down"}},
            .Ticks = 70,
            .Check =
                [](const Seen& s) {
                  EXPECT_GT(s.X(70) + kLeftFoot, kStep9);  // the left foot is on it
                  ExpectRow(s.Y(70), StandingOn(kFloor - 9));
                  ExpectTravel(s, 5, 70, kWalk);  // without slowing down
                }},
           {.Name = "walks up a 10 px step",
            .Script = {{1, "left down"}},
            .Ticks = 80,
            .Check =
                [](const Seen& s) {
                  EXPECT_LT(s.X(80) + kRightFoot, kStep10 + 64);  // the right foot is on it
                  ExpectRow(s.Y(80), StandingOn(kFloor - 10));
                  ExpectTravel(s, 5, 80, -kWalk);
                }},
           {.Name = "a jump from below lands on the thin platform",
            .Script = Jump(),
            .Ticks = 60,
            .Check = [](const Seen& s) { ExpectRow(s.Y(60), StandingOn(kPlatformTop)); }},
           {.Name = "down and jump drop through the thin platform",
            .Script = {{3, "jump down"}, {5, "jump up"}, {60, "down down"}, {61, "jump down"}},
            .Ticks = 110,
            .Check =
                [](const Seen& s) {
                  ExpectRow(s.Y(60), StandingOn(kPlatformTop));
                  ExpectRow(s.Y(110), StandingOn(kFloor));
                }},
           {.Name = "the swing breaks the Wall and the player walks on through it",
            .Script = BreakThrough("right"),
            .Ticks = 280,
            .Check =
                [](const Seen& s) {
                  ExpectStopped(s);
                  EXPECT_LT(s.X(179) + kRightFoot, kWall + 2);  // its right knee
                  EXPECT_TRUE(s.Heard("Wall", 185, 214));
                  EXPECT_GT(s.X(280), kWall + 32);
                }},
           {.Name = "the swing breaks the Regenerate block and the player passes while it is gone",
            .Script = BreakThrough("left"),
            .Ticks = 280,
            .Check =
                [](const Seen& s) {
                  ExpectStopped(s);
                  EXPECT_GT(s.X(179) + kLeftFoot, kRegenerate + 32 - 2);  // its left knee
                  EXPECT_TRUE(s.Heard("Regenerative", 185, 214));
                  EXPECT_LT(s.X(280) + 48, kRegenerate);
                }},
       });
}

// The first tick the player stands on the row `feet`; -1 when never.
int FirstOn(const Seen& s, int feet) {
  return s.First(1, [&](const PlayerAt& p) { return std::floor(p.Y) == StandingOn(feet); });
}

TEST_F(PlayerScenario, ClimbingStairs) {
  // In the middle of the valley; a direction and up lead to the stairs and up them.
  Play({kValley - 24, kFloor},
       {
           {.Name = "climbs the stairs up to the left",
            .Script = {{1, "left down"}, {1, "up down"}},
            .Ticks = 180,
            .Check =
                [](const Seen& s) {
                  const int top = FirstOn(s, kLandingTop);
                  ASSERT_GT(top, 0) << "at " << s.X(180) << ", " << s.Y(180);
                  EXPECT_LT(s.X(top) + kLeftFoot, kLeftLanding + 8);  // on the top step
                  EXPECT_LT(s.X(180) + kRightFoot, kLeftLanding);
                  ExpectRow(s.Y(180), StandingOn(kLandingTop));
                }},
           {.Name = "climbs the stairs up to the right",
            .Script = {{1, "right down"}, {1, "up down"}},
            .Ticks = 180,
            .Check =
                [](const Seen& s) {
                  const int top = FirstOn(s, kLandingTop);
                  ASSERT_GT(top, 0) << "at " << s.X(180) << ", " << s.Y(180);
                  EXPECT_GT(s.X(top) + kRightFoot, kRightLanding - 8);  // on the top step
                  EXPECT_GT(s.X(180) + kLeftFoot, kRightLanding);
                  ExpectRow(s.Y(180), StandingOn(kLandingTop));
                }},
       });
}

TEST_F(PlayerScenario, DescendingStairs) {
  // On the peak, the left foot on the top step of the stairs down to the left.
  Play({kPeak - 38, kLandingTop},
       {
           {.Name = "climbs the stairs down to the left",
            .Script = {{1, "down down"}},
            .Ticks = 180,
            .Check =
                [](const Seen& s) {
                  ExpectRow(s.Y(1), StandingOn(kLandingTop));
                  ExpectRow(s.Y(180), StandingOn(kFloor));
                  EXPECT_LT(s.X(180) + kRightFoot, kPeak - 144 + 8);  // off the lowest step
                }},
           // Across the peak until the right foot is on the top step of the stairs down to the
           // right (it is there from about tick 20 to 25), then down.
           {.Name = "climbs the stairs down to the right",
            .Script = {{1, "right down"}, {24, "right up"}, {24, "down down"}},
            .Ticks = 200,
            .Check =
                [](const Seen& s) {
                  ExpectRow(s.Y(24), StandingOn(kLandingTop));
                  ExpectRow(s.Y(200), StandingOn(kFloor));
                  EXPECT_GT(s.X(200) + kLeftFoot, kPeak + 144 - 8);
                }},
       });
}

// From the ledge's end the player walks off on tick 5 (its left foot leaves the edge) and falls
// from tick 6; the jump is pressed `late` ticks after walking off.
std::vector<Press> LateJump(int late) {
  return {{1, "right down"}, {6, "right up"}, {5 + late, "jump down"}, {7 + late, "jump up"}};
}

TEST_F(PlayerScenario, LedgeDeathGapAndWeapons) {
  const auto walksOff = [](const Seen& s) {
    ExpectRow(s.Y(5), StandingOn(kLedgeTop));
    EXPECT_GT(s.Y(6), s.Y(5));
  };
  // On the ledge, facing left, its left foot 5 px from the right end.
  Play({kLedgeEnd - 22, kLedgeTop, false},
       {
           {.Name = "a jump 150 ms after walking off a ledge still jumps",
            .Script = LateJump(10),
            .Ticks = 60,
            .Check =
                [&](const Seen& s) {
                  walksOff(s);
                  EXPECT_EQ(s.FirstRise(6, 60), 15);  // as it is pressed
                  EXPECT_LT(s.Highest(15, 60), s.Y(14) - 40);
                }},
           {.Name = "a jump 165 ms after walking off a ledge does not",
            .Script = LateJump(11),
            .Ticks = 60,
            .Check =
                [&](const Seen& s) {
                  walksOff(s);
                  EXPECT_EQ(s.FirstRise(6, 60), -1);
                  ExpectRow(s.Y(60), StandingOn(kFloor));
                }},
           {.Name = "the Death strip kills, and the player leaves after the death sequence",
            .Script = {{1, "right down"}},
            .Ticks = 520,
            .Check =
                [](const Seen& s) {
                  // Touching the strip marks the hit; the next tick's hit kills.
                  const int touch = s.First(1, [](const PlayerAt& p) { return p.HitTime > 0; });
                  ASSERT_GT(touch, 1);
                  EXPECT_EQ(s[touch - 1].Lives, 25);
                  EXPECT_EQ(s[touch].Lives, 1);  // whatever it was
                  EXPECT_GT(s.X(touch) + kMiddle, kDeath);
                  const int hit = touch + 1;
                  EXPECT_TRUE(s.Heard("Muerte", hit));
                  // The poses of the sequence in order, each from its time.
                  const int second = s.First(hit, [](const PlayerAt& p) { return p.Pose == 43; });
                  const int third = s.First(hit, [](const PlayerAt& p) { return p.Pose == 44; });
                  const int gone = s.First(hit, [](const PlayerAt& p) { return !p.Present; });
                  EXPECT_EQ(s[hit].Pose, 42);
                  ASSERT_GT(second, hit);
                  ASSERT_GT(third, second);
                  ASSERT_GT(gone, third);
                  EXPECT_NEAR((second - hit) * kMs, 1200, kMs);
                  EXPECT_NEAR((third - hit) * kMs, 3000, kMs);
                  EXPECT_NEAR((gone - hit) * kMs, 6000, 2 * kMs);
                  for (int t = hit; t < gone; ++t) EXPECT_EQ(s[t].Lives, 0) << "tick " << t;
                }},
           {.Name = "falling into the gap below the stage comes back from the top",
            .Script = {{1, "left down"}, {70, "left up"}},
            .Ticks = 150,
            .Check =
                [](const Seen& s) {
                  const int below = s.First(1, [](const PlayerAt& p) { return p.Y > kBottom; });
                  ASSERT_GT(below, 0);
                  EXPECT_LT(s.Y(below + 1), 0);
                  EXPECT_GE(s.Y(below + 1), -kHeight);
                  EXPECT_GT(s.Y(150), s.Y(below + 1));  // and falls on
                }},
           {.Name = "the sub-weapon button with hearts throws for one heart",
            .Script = {{3, "subweapon down"}, {5, "subweapon up"}},
            .Ticks = 40,
            .Gifts = "subweapon=1,hearts=3",
            .Check =
                [](const Seen& s) {
                  EXPECT_EQ(s[2].Hearts, 3);
                  EXPECT_EQ(s[3].Hearts, 2);
                  EXPECT_EQ(s[40].Hearts, 2);
                  EXPECT_TRUE(s.Heard("SubArma1", 3));
                  // A throw holds its pose for 500 ms.
                  EXPECT_EQ(s[3].Pose, 24);
                  EXPECT_EQ(s[3 + 400 / kMs].Pose, 24);
                  // The knife leaves the hand with frame 4, on the first tick 200 ms into the
                  // throw, and flies the way the player faces.
                  const auto& in = s.Projectiles;
                  const auto thrown = std::find_if(in.begin(), in.end(),
                                                   [](const auto& tick) { return !tick.empty(); });
                  ASSERT_NE(thrown, in.end());
                  const int tick = static_cast<int>(thrown - in.begin());
                  EXPECT_EQ(tick, 3 + 14);
                  ASSERT_EQ(thrown->size(), 1u);
                  const Projectile knife = thrown->front();
                  EXPECT_EQ(knife.Kind, 1);
                  EXPECT_GE(knife.X, s.X(tick));
                  EXPECT_LE(knife.X, s.X(tick) + kHeight);
                  ASSERT_EQ(in[static_cast<std::size_t>(tick + 5)].size(), 1u);
                  EXPECT_LT(in[static_cast<std::size_t>(tick + 5)].front().X, knife.X - 20);
                }},
           {.Name = "the sub-weapon button without hearts swings",
            .Script = {{6, "subweapon down"}, {8, "subweapon up"}},
            .Ticks = 40,
            .Gifts = "subweapon=1",
            .Check =
                [](const Seen& s) {
                  EXPECT_TRUE(s.Heard("Arma1", 6));
                  EXPECT_FALSE(s.Heard("SubArma1", 6));
                  EXPECT_EQ(s[6].Pose, 24);
                  // A swing is over after 350 ms.
                  EXPECT_EQ(s[6 + 400 / kMs].Pose, 8);
                  EXPECT_EQ(s[40].Hearts, 0);
                }},
       });
}

}  // namespace
}  // namespace vm
