// The four bosses on an arena built for them, run through vespermoor-sim as its users run it: a
// floor walled at both ends, one player standing still at its left, the boss at its right. Each
// test is one seeded run and holds what the boss must do against the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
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
using Json = nlohmann::json;
using test::TempFolder;

const char* const kStage = "Arena";
constexpr int kFloor = 416;  // top of the ground
constexpr int kWidth = 1600;
constexpr int kPlayerX = 200;

struct BossEntry {
  int Number;
  int X, Y;
  int Speed, Shot = 0, Param1 = 0, Param2 = 0;
  int Capsule = 0;
};

class BossScenario : public ::testing::Test {
 protected:
  // The trace of a run of `ticks` ticks of `ms` on the arena with `boss`, one line per tick.
  std::vector<Json> Play(const BossEntry& boss, int ticks, int ms = 15) {
    if (!fs::exists(fs::path(game_.Path()) / "Enemigos")) {
      for (const char* part : {"Enemigos", "Graficos", "Personajes", "Armas", "Sonidos"}) {
        fs::copy(fs::path(GAME_DIR) / part, fs::path(game_.Path()) / part,
                 fs::copy_options::recursive);
      }
    }
    WriteStage(boss);
    const std::string trace = outputs_ / "trace.jsonl";
    const test::ResultadoPrograma run = test::EjecutarPrograma(
        VESPERMOOR_SIM,
        {"--game", game_.Path(), "--stage", kStage, "--players", "1", "--place",
         "1:" + std::to_string(kPlayerX) + "," + std::to_string(kFloor), "--ticks",
         std::to_string(ticks), "--ms", std::to_string(ms), "--seed", "7", "--trace", trace},
        outputs_);
    EXPECT_EQ(run.codigo, 0) << run.salida << run.errores;
    std::vector<Json> lines;
    const std::string text = TempFolder::Read(trace);
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find('\n', start);
      lines.push_back(Json::parse(text.substr(start, end - start)));
      start = end + 1;
    }
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(ticks));
    return lines;
  }

  // The boss itself (its entry's identifier) in a trace line; null when it is not there.
  static const Json* Boss(const Json& line) {
    for (const Json& e : line["enemies"]) {
      if (e["class"] == "M" && e["id"] == 1) return &e;
    }
    return nullptr;
  }

  // What a trace line holds of class "N" `number`.
  static std::vector<const Json*> Ordinary(const Json& line, int number) {
    std::vector<const Json*> found;
    for (const Json& e : line["enemies"]) {
      if (e["class"] == "N" && e["number"] == number) found.push_back(&e);
    }
    return found;
  }

 private:
  void WriteStage(const BossEntry& boss) const {
    using namespace contenido;
    using namespace contenido::arte;
    const Contexto context{game_.Path() + "/"};
    StageBuilder f(context, kStage);
    f.Nombre = "The bosses' fixture";
    DibujarArteFase(f);
    f.Objeto({0, kFloor, kWidth / 32, 2, 0, kPiedra, kObjetoColision});
    f.Objeto({0, 0, 1, kFloor / 32, 0, kPiedra, kObjetoColision});
    f.Objeto({kWidth - 32, 0, 1, kFloor / 32, 0, kPiedra, kObjetoColision});
    TEvento& e = f.Enemigo("M", boss.Number, boss.X, boss.Y, 0, kWidth, 1);
    e.Velocidad = static_cast<std::int16_t>(boss.Speed);
    e.Disparo = static_cast<std::int16_t>(boss.Shot);
    e.Param1 = boss.Param1;
    e.Param2 = boss.Param2;
    e.Capsula = static_cast<std::int16_t>(boss.Capsule);
    e.FinNivel = true;
    e.PosYIni = -1000;
    e.PosYFin = 1000;
    for (auto& slot : f.Jugadores) slot = {kPlayerX, kFloor, 1};
    f.Escribir();
  }

  TempFolder game_;
  TempFolder outputs_;
};

TEST_F(BossScenario, TheBroodMotherReleasesWalkersFromHerBellyAndShowsHerCoresOnTheBar) {
  const std::vector<Json> run =
      Play({.Number = 1, .X = 700, .Y = kFloor - 72, .Speed = 16, .Shot = 30, .Param1 = 24}, 1500);
  int walkers = 0, released = 0;
  std::size_t before = 0;
  for (const Json& line : run) {
    const Json* boss = Boss(line);
    ASSERT_NE(boss, nullptr) << "tick " << line["tick"];
    // Her cores: the heart (8 frames) and two egg sacs (4 frames), four hits a frame.
    EXPECT_EQ(line["boss_life"], 8 * 4 + 2 * 4 * 4) << "tick " << line["tick"];
    const auto now = Ordinary(line, 3);
    if (now.size() > before) {
      ++released;
      // A new walker stands on the floor below her middle.
      const Json& walker = *now.back();
      const double middle = (*boss)["x"].get<double>() + 48;
      EXPECT_NEAR(walker["x"].get<double>() + walker["w"].get<double>() / 2, middle, 12)
          << "tick " << line["tick"];
      EXPECT_NEAR(walker["y"].get<double>() + walker["h"].get<double>(), kFloor, 2);
    }
    before = now.size();
    walkers = std::max(walkers, static_cast<int>(now.size()));
  }
  EXPECT_GE(released, 2)
      << "22 s of shot chances within reach, one in the divisor each tick after 1 s";
}

// The head and its segments in a trace line, the head first.
std::vector<const Json*> Wyrm(const Json& line) {
  std::vector<const Json*> parts;
  for (const Json& e : line["enemies"]) {
    if (e["class"] == "M" && e["id"] == 1) parts.insert(parts.begin(), &e);
  }
  for (const Json& e : line["enemies"]) {
    if (e["class"] == "M" && e["id"] == 0) parts.push_back(&e);
  }
  return parts;
}

// How far, at worst, a segment is from where the part before it stood some tick of `lags`
// earlier (the head's place measured as the segment's corner over its centre). With `every`
// 2, only every second tick counts, whichever of the two fits better: the ticks that sample.
double TrailError(const std::vector<Json>& run, const std::vector<int>& lags, int every) {
  double best = 1e9;
  for (int offset = 0; offset < every; ++offset) {
    double worst = 0;
    for (std::size_t t = 100 + static_cast<std::size_t>(offset); t < run.size();
         t += static_cast<std::size_t>(every)) {
      const auto now = Wyrm(run[t]);
      for (std::size_t k = 1; k < now.size(); ++k) {
        const Json& segment = *now[k];
        double nearest = 1e9;
        for (int lag : lags) {
          const auto then = Wyrm(run[t - static_cast<std::size_t>(lag)]);
          const Json& leader = *then[k - 1];
          double ex = leader["x"].get<double>(), ey = leader["y"].get<double>();
          if (k == 1) {
            ex += leader["w"].get<double>() / 2 - segment["w"].get<double>() / 2;
            ey += leader["h"].get<double>() / 2 - segment["h"].get<double>() / 2;
          }
          nearest = std::min(nearest, std::hypot(segment["x"].get<double>() - ex,
                                                 segment["y"].get<double>() - ey));
        }
        worst = std::max(worst, nearest);
      }
    }
    best = std::min(best, worst);
  }
  return best;
}

// The mean distance between consecutive segments over a run.
double MeanSpacing(const std::vector<Json>& run) {
  double sum = 0;
  int count = 0;
  for (std::size_t t = 100; t < run.size(); ++t) {
    std::vector<const Json*> segments;
    for (const Json& e : run[t]["enemies"]) {
      if (e["class"] == "M" && e["id"] == 0) segments.push_back(&e);
    }
    for (std::size_t k = 1; k < segments.size(); ++k) {
      sum += std::hypot((*segments[k])["x"].get<double>() - (*segments[k - 1])["x"].get<double>(),
                        (*segments[k])["y"].get<double>() - (*segments[k - 1])["y"].get<double>());
      ++count;
    }
  }
  return count > 0 ? sum / count : 0;
}

TEST_F(BossScenario, TheWyrmsSegmentsTrailItsPathTheSameAtAnyTick) {
  // Param1 4: five samples of 30 ms between segments; Param2 7: eight segments.
  const BossEntry wyrm{.Number = 2, .X = 1100, .Y = 200, .Speed = 36, .Param1 = 4, .Param2 = 7};
  const std::vector<Json> short15 = Play(wyrm, 800, 15);
  ASSERT_NE(Boss(short15.back()), nullptr);
  int segments = 0;
  for (const Json& e : short15.back()["enemies"]) {
    if (e["class"] == "M" && e["id"] == 0) {
      ++segments;
      EXPECT_TRUE(e["harmful"].get<bool>());
      EXPECT_EQ(e["energy"], 32000);
    }
  }
  EXPECT_EQ(segments, 8);
  // At 15 ms a sample every second tick: each segment is exactly where the one before it was
  // ten ticks earlier (within the truncation of the path's whole pixels).
  EXPECT_LE(TrailError(short15, {10}, 2), 1.5);

  const std::vector<Json> long50 = Play(wyrm, 240, 50);
  // At 50 ms, five samples of 30 ms are two to four ticks, as one or two fall in a tick.
  EXPECT_LE(TrailError(long50, {2, 3, 4}, 1), 1.5);
  const double a = MeanSpacing(short15), b = MeanSpacing(long50);
  EXPECT_GT(a, 10) << "the wyrm moves";
  EXPECT_NEAR(a, b, a * 0.2) << "the body is as long at 50 ms ticks as at 15 ms";
}

TEST_F(BossScenario, TheOwlHoversNearThePlayerAndShrieksDarts) {
  const std::vector<Json> run =
      Play({.Number = 3, .X = 1100, .Y = 150, .Speed = 32, .Shot = 40}, 1500);
  int darts = 0;
  std::size_t before = 0;
  double nearest = 1e9;
  for (const Json& line : run) {
    const Json* boss = Boss(line);
    ASSERT_NE(boss, nullptr);
    const auto now = Ordinary(line, 13);
    if (now.size() > before) ++darts;
    before = now.size();
    nearest = std::min(nearest, std::abs((*boss)["x"].get<double>() - kPlayerX));
  }
  EXPECT_GE(darts, 3) << "a dart every 2 s or so once it is within reach";
  EXPECT_LT(nearest, 400) << "it closes in on the player";
  EXPECT_EQ(run.back()["boss_life"], 8 * 5) << "its one gem: 8 frames, 5 hits each";
}

TEST_F(BossScenario, TheToadKingSpraysOneToTwentyLobbedShotsAtTheEndOfItsWalks) {
  const std::vector<Json> run = Play({.Number = 4,
                                      .X = 1100,
                                      .Y = kFloor - 80,
                                      .Speed = 24,
                                      .Shot = 50,
                                      .Param1 = 30,
                                      .Capsule = 7},
                                     2000);
  std::vector<int> sprays;
  std::size_t before = 0;
  for (const Json& line : run) {
    const auto now = Ordinary(line, 11);
    if (now.size() > before) sprays.push_back(static_cast<int>(now.size() - before));
    before = now.size();
    EXPECT_EQ(line["boss_life"], 60);
  }
  ASSERT_GE(sprays.size(), 3u);
  bool varied = false;
  for (int n : sprays) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 20);
    varied = varied || n != sprays.front();
  }
  EXPECT_TRUE(varied) << "the spray's size is drawn each time";
}

}  // namespace
}  // namespace vm
