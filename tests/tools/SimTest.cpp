// vespermoor-sim as its users run it, on a private copy of the fixture game folder: the stage
// loads through the game's own flow, frames come out at the asked ticks, the view goes where it
// is placed, a run repeats exactly, and the exit codes.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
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

// Adds a parser for the program's standard output. nlohmann::json::parse throws when the output is
// not JSON, which makes the test that called it fail.
struct Result : test::ResultadoPrograma {
  nlohmann::json Json() const { return nlohmann::json::parse(salida); }
};

// TEST_F builds this fixture anew for each test, so each test gets its own copy of the game folder
// and two empty temp folders. Tests that write into game_ therefore affect no other test.
class Sim : public ::testing::Test {
 protected:
  // Runs the simulator on the fixture game folder with these further arguments.
  Result Run(std::vector<std::string> arguments, bool withGame = true) {
    // With withGame false the caller decides about --game: the --help run passes none and the
    // missing-folder case passes its own.
    if (withGame) arguments.insert(arguments.begin(), {"--game", game_.Ruta("")});
    Result r;
    // Only the base part of r is assigned from the program's result; Json() then reads its salida.
    static_cast<test::ResultadoPrograma&>(r) =
        test::EjecutarPrograma(VESPERMOOR_SIM, arguments, outputs_);
    return r;
  }

  // Returns a set of the folder's direct entries by name, so comparisons ignore the order in which
  // the directory lists them.
  static std::set<std::string> Files(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Gives a null image when the file is missing or unreadable, which is why callers check isNull
  // before looking at pixels.
  static QImage Frame(const std::string& path) { return QImage(QString::fromStdString(path)); }

  test::GameFolderFixture game_;
  TempFolder outputs_;
  TempFolder t_;
};

TEST_F(Sim, LoadsTheStageThroughTheGamesFlow) {
  // The stage is asked for in upper case and is still found; the summary reports the folder's own
  // spelling.
  const Result r = Run({"--stage", "BASICO", "--ticks", "3"});  // any letter case
  ASSERT_EQ(r.codigo, 0) << r.salida << r.errores;
  const auto j = r.Json();
  EXPECT_EQ(j["stage"], "Basico");  // the folder as it is on disk
  EXPECT_EQ(j["state"], "EstadoJugando");
  EXPECT_EQ(j["stage_status"], 0);
  EXPECT_EQ(j["loaded"], true);
  EXPECT_EQ(j["ticks"], 3);
  EXPECT_EQ(j["extent"], nlohmann::json({{"width", 664}, {"height", 346}}));
  // Nobody has joined: the camera shows player 1's start at double size (320 x 240).
  EXPECT_EQ(j["view"], nlohmann::json({{"x", 0.0}, {"y", 105.0}}));
  EXPECT_EQ(j["sprites"]["objects"], nlohmann::json({{"collision", 1},
                                                     {"background", 1},
                                                     {"wall", 8},
                                                     {"stairs", 1},
                                                     {"platform", 1},
                                                     {"death", 1}}));
  EXPECT_EQ(j["sprites"]["backgrounds"], 1);
  // The object counts above add up to 13 (1 + 1 + 8 + 1 + 1 + 1), so at least that many sprites
  // must have been drawn; GE leaves room for more.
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
  // With 5 ticks and every 2, frames 2 and 4 come from the period and 5 from the end. With 4 ticks
  // and every 2, tick 4 is both, so one file. With 3 ticks and every 10, no multiple is reached
  // and only the last tick is written.
  const Case cases[] = {
      {"5", "2", {"frame_000002.png", "frame_000004.png", "frame_000005.png"}},
      {"4", "2", {"frame_000002.png", "frame_000004.png"}},  // the last is not written twice
      {"3", "10", {"frame_000003.png"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case renders into its own folder with parents that do not exist yet, so Files sees only
    // that run's frames.
    const std::string folder = t_ / ("run" + std::to_string(++n) + "/new/frames");  // made
    const Result r =
        Run({"--stage", "Basico", "--ticks", c.ticks, "--every", c.every, "--render", folder});
    ASSERT_EQ(r.codigo, 0) << r.salida << r.errores;
    EXPECT_EQ(Files(folder), c.expected) << c.ticks << "/" << c.every;
    EXPECT_EQ(r.Json()["frames_written"], c.expected.size());
  }

  // This is the last frame of the first case, at tick 5.
  const QImage frame = Frame(t_ / "run1/new/frames/frame_000005.png");
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame.width(), 640);
  EXPECT_EQ(frame.height(), 480);
  int painted = 0;
  for (int y = 0; y < frame.height(); ++y) {
    // Masking with 0xFFFFFF ignores alpha, so only pixels with some colour count as painted.
    for (int x = 0; x < frame.width(); ++x) painted += (frame.pixel(x, y) & 0xFFFFFF) != 0;
  }
  EXPECT_GT(painted, 2000);  // the stage's objects, not a black screen
}

TEST_F(Sim, PlacesTheViewByItsTopLeftCorner) {
  // Both runs use the same stage and options except the view. The file frame_000001.png is read
  // from each folder below.
  ASSERT_EQ(Run({"--stage", "Basico", "--render", t_ / "a", "--view", "0,-67"}).codigo, 0);
  // 100 pixels further left: the stage moves right on the screen.
  const Result r = Run({"--stage", "Basico", "--render", t_ / "b", "--view", "-100,-67"});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  EXPECT_EQ(r.Json()["view"], nlohmann::json({{"x", -100.0}, {"y", -67.0}}));
  const QImage a = Frame(t_ / "a/frame_000001.png"), b = Frame(t_ / "b/frame_000001.png");
  ASSERT_FALSE(a.isNull());
  ASSERT_FALSE(b.isNull());
  // Below the one object that lies on a parallax plane, everything moved by exactly 100.
  int different = 0, paintedA = 0;
  // Rows from 200 down and columns 0 to 539 of a are compared with columns 100 to 639 of b, so x +
  // 100 never passes the 640-pixel width.
  for (int y = 200; y < 480; ++y) {
    for (int x = 0; x < 540; ++x) {
      different += a.pixel(x, y) != b.pixel(x + 100, y);
      paintedA += (a.pixel(x, y) & 0xFFFFFF) != 0;
    }
  }
  EXPECT_GT(paintedA, 2000);
  // Zero differences means the picture is a pure 100-pixel shift, and paintedA above makes sure
  // the compared area is not empty.
  EXPECT_EQ(different, 0);
}

TEST_F(Sim, TheSameSeedGivesTheSameRun) {
  const std::string script = t_.Write("input.txt",
                                      "1 1 right down\n"
                                      "4 2 left down\n"
                                      "9 1 jump down\n"
                                      "12 1 jump up\n"
                                      "15 2 weapon down  # held to the end\n"
                                      "20 1 right up\n");
  const auto run = [&](const std::string& folder) {
    // With --every 40 and 40 ticks, exactly one frame, frame_000040.png, is written. The trace is
    // written inside each run's own folder, which is why the two runs use two folders.
    return Run({"--stage", "Basico", "--ticks", "40", "--seed", "77", "--render", folder, "--every",
                "40", "--players", "2", "--input", script, "--give", "2:subweapon=1,hearts=9",
                "--trace", folder + "/trace.jsonl"});
  };
  const Result one = run(t_ / "one"), other = run(t_ / "other");
  ASSERT_EQ(one.codigo, 0) << one.errores;
  EXPECT_EQ(one.Json()["seed"], 77);
  // Standard output, the frame's bytes and the trace must all be identical between the two runs.
  EXPECT_EQ(one.salida, other.salida);
  EXPECT_EQ(TempFolder::Read(t_ / "one/frame_000040.png"),
            TempFolder::Read(t_ / "other/frame_000040.png"));
  const std::string trace = TempFolder::Read(t_ / "one/trace.jsonl");
  // One trace line per tick: 40 ticks give 40 newlines.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 40);
  EXPECT_EQ(trace, TempFolder::Read(t_ / "other/trace.jsonl"));
}

// One line per counted tick after it ran, keys in their documented order; the players joined
// before the first tick with what they were given, the view pinned where it was put, and the
// summary's players as the last line shows them.
TEST_F(Sim, TracesEveryTickWithThePlayersAndThePinnedView) {
  const std::string trace = t_ / "trace.jsonl";
  // Slot 1 presses right at tick 2 and slot 2 presses jump at tick 3. Slot 2 gets two gifts: the
  // second one's weapon=3 comes after the first one's weapon=2.
  const std::string script = t_.Write("input.txt", "2 1 right down\n3 2 jump down\n");
  const Result r = Run({"--stage", "Basico", "--ticks", "4", "--players", "2", "--input", script,
                        "--give", "2:key,boots,weapon=2,subweapon=3", "--give",
                        "2:hearts=249,weapon=3", "--view", "10,-20", "--trace", trace});
  ASSERT_EQ(r.codigo, 0) << r.salida << r.errores;

  const std::string text = TempFolder::Read(trace);
  ASSERT_FALSE(text.empty());
  // The trailing newline lets the loop below end exactly at text.size(), without an empty last
  // piece.
  EXPECT_EQ(text.back(), '\n');
  // ordered_json keeps keys in the order they were written, which the key-order checks need.
  std::vector<nlohmann::ordered_json> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(nlohmann::ordered_json::parse(text.substr(start, end - start)));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 4u);

  const auto keys = [](const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& item : object.items()) names.push_back(item.key());
    return names;
  };
  const std::vector<std::string> lineKeys = {
      "tick",  "state",  "view",    "players", "enemies", "capsules", "projectiles",
      "bases", "sounds", "waiting", "paused",  "zoom",    "boss_life"};
  const std::vector<std::string> playerKeys = {"slot",   "x",         "y",        "w",
                                               "h",      "pose",      "frame",    "facing",
                                               "lives",  "hearts",    "points",   "stage_points",
                                               "weapon", "subweapon", "key",      "feather",
                                               "boots",  "in_stage",  "hit_time", "followed"};
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const auto& line = lines[n];
    EXPECT_EQ(keys(line), lineKeys);
    // Ticks are numbered from 1.
    EXPECT_EQ(line["tick"], n + 1);
    EXPECT_EQ(line["state"], "EstadoJugando");
    // The view stays where --view put it on every tick, together with the 640 x 480 frame size.
    EXPECT_EQ(line["view"],
              nlohmann::ordered_json::parse(R"({"x":10.0,"y":-20.0,"w":640,"h":480})"));
    ASSERT_EQ(line["players"].size(), 2u);
    for (int slot = 1; slot <= 2; ++slot) {
      const auto& player = line["players"][slot - 1];
      EXPECT_EQ(keys(player), playerKeys);
      EXPECT_EQ(player["slot"], slot);
      EXPECT_EQ(player["in_stage"], true);
      // Only player 1 is followed.
      EXPECT_EQ(player["followed"], slot == 1);
      EXPECT_EQ(player["lives"], 25);
    }
    const auto& first = line["players"][0];
    // Player 1 got no gift, so these are its starting values.
    EXPECT_EQ(first["weapon"], 1);
    EXPECT_EQ(first["subweapon"], 0);
    EXPECT_EQ(first["hearts"], 0);
    EXPECT_EQ(first["key"], false);
    const auto& second = line["players"][1];
    EXPECT_EQ(second["weapon"], 3);  // the later gift
    // The subweapon from the first gift stays, because the later gift does not name one.
    EXPECT_EQ(second["subweapon"], 3);
    EXPECT_EQ(second["hearts"], 249);
    EXPECT_EQ(second["key"], true);
    EXPECT_EQ(second["boots"], true);
    EXPECT_EQ(second["feather"], false);
    EXPECT_TRUE(line["enemies"].is_array());
    EXPECT_TRUE(line["capsules"].is_array());
    EXPECT_TRUE(line["projectiles"].is_array());
    EXPECT_TRUE(line["bases"].is_array());
    EXPECT_TRUE(line["sounds"].is_array());
  }
  const auto summary = nlohmann::ordered_json::parse(r.salida);
  EXPECT_EQ(summary["players"], lines.back()["players"]);
  EXPECT_EQ(summary["sprites"]["players"], 2);
  // The summary's view has only x and y, without the size.
  EXPECT_EQ(summary["view"], nlohmann::ordered_json::parse(R"({"x":10.0,"y":-20.0})"));
}

// Without --players, each of the 3 trace lines carries an empty players array in its compact form.
TEST_F(Sim, WithoutPlayersNobodyJoins) {
  const Result r = Run({"--stage", "Basico", "--ticks", "3", "--trace", t_ / "trace.jsonl"});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  EXPECT_EQ(r.Json()["players"], nlohmann::json::array());
  EXPECT_EQ(r.Json()["sprites"]["players"], 0);
  const std::string text = TempFolder::Read(t_ / "trace.jsonl");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  EXPECT_NE(text.find(R"("players":[])"), std::string::npos);
}

// A run plays on what it read: the player's next start finds their own profile current and the
// folder's settings as they were.
TEST_F(Sim, LeavesTheGameFoldersSettingsAsTheyWere) {
  // The settings file is written with CRLF line ends into this test's copy of the game folder and
  // must come back byte for byte.
  const std::string ini = "[Perfil]\r\nNombre=ANA\r\n";
  game_.Write("Vespermoor Online.ini", ini);
  // F3 with no free profile brings in a guest, whose profile the game would write.
  const std::string script = t_.Write("input.txt", "1 key f3 down\n2 key f3 up\n");
  const Result r =
      Run({"--stage", "Basico", "--ticks", "250", "--players", "2", "--input", script});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  // Two players from --players plus the guest make 3.
  EXPECT_EQ(r.Json()["players"].size(), 3u);
  EXPECT_EQ(game_.Leer("Vespermoor Online.ini"), ini);
  const fs::path profiles = game_.Ruta("Jugadores");
  // Either the Jugadores folder was never made or it holds nothing, so no profile was written.
  EXPECT_TRUE(!fs::exists(profiles) || fs::is_empty(profiles));
}

TEST_F(Sim, ATraceThatCannotBeWrittenEndsTheRun) {
  // The parent folder "none" does not exist, so the trace cannot be opened. The run exits with 1
  // but still prints JSON, with the error and ticks at 0.
  const Result r = Run({"--stage", "Basico", "--ticks", "3", "--trace", t_ / "none/trace.jsonl"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.Json()["error"], "cannot write " + t_ / "none/trace.jsonl");
  EXPECT_EQ(r.Json()["ticks"], 0);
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
  // A stage asked for later must be there too, before anything runs.
  const Result next = Run({"--stage", "Basico", "--next", "Nope", "--ticks", "3"});
  EXPECT_EQ(next.codigo, 1);
  EXPECT_EQ(next.Json()["error"], "no stage 'Nope' under Mapas");
  // A game folder that does not exist is not made by the start-up.
  const Result r = Run({"--game", t_ / "none", "--stage", "Basico"}, false);
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(r.Json().contains("error"));
  EXPECT_FALSE(fs::exists(t_ / "none"));
}

TEST_F(Sim, AStageThatFailsToLoadReportsItsStatus) {
  game_.Write("Mapas/Basico/Graficos.ini", "[changed]\r\n");  // the digest no longer matches
  const Result r = Run({"--stage", "Basico", "--ticks", "5", "--trace", t_ / "trace.jsonl"});
  EXPECT_EQ(r.codigo, 1);
  // The trace file is not created when no tick ran.
  EXPECT_FALSE(fs::exists(t_ / "trace.jsonl"));  // no tick ran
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
  // Each case must exit with 2, print nothing on standard output and show the usage on standard
  // error. The empty list still gets --game, so the stage is what it lacks. --every without
  // --render is refused, as is --every 0 with --render.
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
      {"--stage", "Basico", "--next", ""},
  };
  for (const auto& arguments : cases) {
    const Result r = Run(arguments);
    std::string text;
    for (const auto& a : arguments) text += a + " ";
    EXPECT_EQ(r.codigo, 2) << text;
    EXPECT_EQ(r.salida, "") << text;
    EXPECT_NE(r.errores.find("usage:"), std::string::npos) << text;
  }
  // The render folder is not created, so the options are checked before anything is written.
  EXPECT_FALSE(fs::exists(render));

  // --help exits with 0 and prints its text on standard output, not standard error.
  const Result help = Run({"--help"}, false);
  EXPECT_EQ(help.codigo, 0);
  EXPECT_NE(help.salida.find("--stage"), std::string::npos);
}

// The options of players say on standard error what is wrong, a script by its line number.
TEST_F(Sim, BadPlayerOptionsSayWhatIsWrong) {
  const std::string script = t_.Write("input.txt", "# jump\n1 1 jump down\n2 1 jump\n");
  const std::string orphan = t_.Write("orphan.txt", "1 1 jump down\n\n5 2 jump down\n");
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--players", "0"}, "--players '0': expected 1..8"},
      {{"--players", "9"}, "--players '9': expected 1..8"},
      {{"--give", "1:key"}, "--give: slot 1 has no player (no --players)"},
      {{"--players", "1", "--give", "1:weapon=4"}, "--give: 'weapon=4' needs weapon=1..3"},
      {{"--players", "1", "--input", script}, "--input " + script + " line 3: expected"},
      {{"--players", "1", "--input", orphan},
       "--input " + orphan + " line 3: slot 2 has no player (players 1..1)"},
      {{"--input", t_ / "missing.txt"}, "--input: cannot read"},
      {{"--trace", ""}, "--trace '': expected a file"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--stage", "Basico"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Result r = Run(arguments);
    EXPECT_EQ(r.codigo, 2) << c.message;
    EXPECT_EQ(r.salida, "") << c.message;
    // rfind with position 0 equals 0 only when standard error starts with the program name
    // followed by the message.
    EXPECT_EQ(r.errores.rfind("vespermoor-sim: " + c.message, 0), 0u) << r.errores;
    EXPECT_NE(r.errores.find("usage:"), std::string::npos) << c.message;
  }
}

}  // namespace
}  // namespace vm
