// vespermoor-sim as its users run it, on a private copy of the fixture game folder: the stage
// loads through the game's own flow, frames come out at the asked ticks, the view goes where it
// is placed, a run repeats exactly, and the exit codes.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../support/GameFolderFixture.h"
#include "../support/RunProgram.h"
#include "../support/TempFolder.h"

namespace vm {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

struct Result : test::ResultadoPrograma {
  nlohmann::json Json() const { return nlohmann::json::parse(salida); }
};

class Sim : public ::testing::Test {
 protected:
  // Runs the simulator on the fixture game folder with these further arguments.
  Result Run(std::vector<std::string> arguments, bool withGame = true) {
    if (withGame) arguments.insert(arguments.begin(), {"--game", game_.Ruta("")});
    Result r;
    static_cast<test::ResultadoPrograma&>(r) =
        test::EjecutarPrograma(VESPERMOOR_SIM, arguments, outputs_);
    return r;
  }

  static std::set<std::string> Files(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  static QImage Frame(const std::string& path) { return QImage(QString::fromStdString(path)); }

  test::GameFolderFixture game_;
  TempFolder outputs_;
  TempFolder t_;
};

TEST_F(Sim, LoadsTheStageThroughTheGamesFlow) {
  const Result r = Run({"--stage", "BASICO", "--ticks", "3"});  // any letter case
  ASSERT_EQ(r.codigo, 0) << r.salida << r.errores;
  const auto j = r.Json();
  EXPECT_EQ(j["stage"], "Basico");  // the folder as it is on disk
  EXPECT_EQ(j["state"], "EstadoJugando");
  EXPECT_EQ(j["stage_status"], 0);
  EXPECT_EQ(j["loaded"], true);
  EXPECT_EQ(j["ticks"], 3);
  EXPECT_EQ(j["extent"], nlohmann::json({{"width", 664}, {"height", 346}}));
  // The stage is lower than the screen: the load centres it.
  EXPECT_EQ(j["view"], nlohmann::json({{"x", 0.0}, {"y", -67.0}}));
  EXPECT_EQ(j["sprites"]["objects"], nlohmann::json({{"collision", 1},
                                                     {"background", 1},
                                                     {"wall", 8},
                                                     {"stairs", 1},
                                                     {"platform", 1},
                                                     {"death", 1}}));
  EXPECT_EQ(j["sprites"]["backgrounds"], 1);
  EXPECT_GE(j["sprites"]["drawn_last_frame"], 13);
  EXPECT_EQ(j["messages"], nlohmann::json::array());
  EXPECT_FALSE(j.contains("error"));
}

TEST_F(Sim, WritesFramesAfterEveryKthTickAndTheLast) {
  struct Case {
    const char* ticks;
    const char* every;
    std::set<std::string> expected;
  };
  const Case cases[] = {
      {"5", "2", {"frame_000002.png", "frame_000004.png", "frame_000005.png"}},
      {"4", "2", {"frame_000002.png", "frame_000004.png"}},  // the last is not written twice
      {"3", "10", {"frame_000003.png"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string folder = t_ / ("run" + std::to_string(++n) + "/new/frames");  // made
    const Result r =
        Run({"--stage", "Basico", "--ticks", c.ticks, "--every", c.every, "--render", folder});
    ASSERT_EQ(r.codigo, 0) << r.salida << r.errores;
    EXPECT_EQ(Files(folder), c.expected) << c.ticks << "/" << c.every;
    EXPECT_EQ(r.Json()["frames_written"], c.expected.size());
  }

  const QImage frame = Frame(t_ / "run1/new/frames/frame_000005.png");
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame.width(), 640);
  EXPECT_EQ(frame.height(), 480);
  int painted = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) painted += (frame.pixel(x, y) & 0xFFFFFF) != 0;
  }
  EXPECT_GT(painted, 2000);  // the stage's objects, not a black screen
}

TEST_F(Sim, PlacesTheViewByItsTopLeftCorner) {
  ASSERT_EQ(Run({"--stage", "Basico", "--render", t_ / "a"}).codigo, 0);
  // 100 pixels further left than the load put it: the stage moves right on the screen.
  const Result r = Run({"--stage", "Basico", "--render", t_ / "b", "--view", "-100,-67"});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  EXPECT_EQ(r.Json()["view"], nlohmann::json({{"x", -100.0}, {"y", -67.0}}));
  const QImage a = Frame(t_ / "a/frame_000001.png"), b = Frame(t_ / "b/frame_000001.png");
  ASSERT_FALSE(a.isNull());
  ASSERT_FALSE(b.isNull());
  // Below the one object that lies on a parallax plane, everything moved by exactly 100.
  int different = 0, paintedA = 0;
  for (int y = 200; y < 480; ++y) {
    for (int x = 0; x < 540; ++x) {
      different += a.pixel(x, y) != b.pixel(x + 100, y);
      paintedA += (a.pixel(x, y) & 0xFFFFFF) != 0;
    }
  }
  EXPECT_GT(paintedA, 2000);
  EXPECT_EQ(different, 0);
}

TEST_F(Sim, TheSameSeedGivesTheSameRun) {
  const auto run = [&](const std::string& folder) {
    return Run({"--stage", "Basico", "--ticks", "40", "--seed", "77", "--render", folder, "--every",
                "40"});
  };
  const Result one = run(t_ / "one"), other = run(t_ / "other");
  ASSERT_EQ(one.codigo, 0) << one.errores;
  EXPECT_EQ(one.Json()["seed"], 77);
  EXPECT_EQ(one.salida, other.salida);
  EXPECT_EQ(TempFolder::Read(t_ / "one/frame_000040.png"),
            TempFolder::Read(t_ / "other/frame_000040.png"));
}

TEST_F(Sim, AStageThatIsNotThereIsAnError) {
  // Only folders of Mapas are stages: a path does not reach past them.
  for (const char* stage : {"Nope", "../Mapas/Basico", "Basico/"}) {
    const Result r = Run({"--stage", stage});
    ASSERT_EQ(r.codigo, 1) << stage;
    const auto j = r.Json();
    EXPECT_TRUE(j.contains("error")) << stage;
    EXPECT_EQ(j["loaded"], false);
    EXPECT_EQ(j["state"], "EstadoMenu");
  }
  // A game folder that does not exist is not made by the start-up.
  const Result r = Run({"--game", t_ / "none", "--stage", "Basico"}, false);
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(r.Json().contains("error"));
  EXPECT_FALSE(fs::exists(t_ / "none"));
}

TEST_F(Sim, AStageThatFailsToLoadReportsItsStatus) {
  game_.Escribir("Mapas/Basico/Graficos.ini", "[changed]\r\n");  // the digest no longer matches
  const Result r = Run({"--stage", "Basico", "--ticks", "5"});
  EXPECT_EQ(r.codigo, 1);
  const auto j = r.Json();
  EXPECT_EQ(j["loaded"], false);
  EXPECT_EQ(j["stage_status"], 3);
  EXPECT_EQ(j["ticks"], 0);
  ASSERT_EQ(j["messages"].size(), 1u);
  // The language's text, in UTF-8.
  EXPECT_NE(j["messages"][0].get<std::string>().find("est\xC3\xA1 manipulada"), std::string::npos)
      << j["messages"][0];
}

TEST_F(Sim, BadOptionsPrintTheUsage) {
  const std::string render = t_ / "f";
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--ticks", "3"},
      {"--stage"},
      {"--stage", "Basico", "--frobnicate"},
      {"--stage", "Basico", "extra"},
      {"--stage", "Basico", "--ticks", "-1"},
      {"--stage", "Basico", "--ticks", "3x"},
      {"--stage", "Basico", "--ms", "0"},
      {"--stage", "Basico", "--ms", "201"},
      {"--stage", "Basico", "--seed", "-1"},
      {"--stage", "Basico", "--view", "10"},
      {"--stage", "Basico", "--view", "10,20,30"},
      {"--stage", "Basico", "--view", "a,20"},
      {"--stage", "Basico", "--answer", "4"},
      {"--stage", "Basico", "--answer", "1,,2"},
      {"--stage", "Basico", "--every", "2"},  // nothing to write
      {"--stage", "Basico", "--render", render, "--every", "0"},
  };
  for (const auto& arguments : cases) {
    const Result r = Run(arguments);
    std::string text;
    for (const auto& a : arguments) text += a + " ";
    EXPECT_EQ(r.codigo, 2) << text;
    EXPECT_EQ(r.salida, "") << text;
    EXPECT_NE(r.errores.find("usage:"), std::string::npos) << text;
  }
  EXPECT_FALSE(fs::exists(render));

  const Result help = Run({"--help"}, false);
  EXPECT_EQ(help.codigo, 0);
  EXPECT_NE(help.salida.find("--stage"), std::string::npos);
}

}  // namespace
}  // namespace vm
