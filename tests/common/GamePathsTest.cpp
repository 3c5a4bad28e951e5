/*
 * Tests how the game picks its data, configuration and user folders. DecidePaths depends only on a
 * PathFacts record, so a table drives it with made-up facts. ReadPathFacts gathers those facts
 * from a real folder and the environment, and the last test chains the two. StageRoots gives the
 * order in which stage folders are listed.
 */
#include "common/GamePaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "../support/TempFolder.h"

namespace vm {
namespace {

// The facts of a program in `program`, its installed data where an installation puts it.
PathFacts Facts(const char* program, bool hasData, bool writable, const char* home,
                const char* xdgConfig = "", const char* xdgData = "") {
  // InstalledData is left unnormalised, the program folder plus "/../share/vespermoor", so the
  // table also shows DecidePaths folding the ".." and adding a trailing '/'.
  return {.ProgramFolder = program,
          .ProgramFolderHasData = hasData,
          .ProgramFolderWritable = writable,
          .InstalledData = std::string(program) + "/../share/vespermoor",
          .Home = home,
          .XdgConfigHome = xdgConfig,
          .XdgDataHome = xdgData};
}

TEST(GamePaths, DecidesTheModeAndEveryFolder) {
  struct Caso {
    const char* nombre;
    PathFacts facts;
    FolderMode mode;
    const char* data;
    const char* config;
    const char* user;
  };
  constexpr auto kPortable = FolderMode::Portable;
  constexpr auto kInstalled = FolderMode::Installed;
  // The mode is Portable when the program folder holds the data and is writable, or when neither
  // HOME nor an absolute XDG variable gives the user a place. Config is XDG_CONFIG_HOME or
  // HOME/.config, and User is XDG_DATA_HOME or HOME/.local/share, each with vespermoor/ appended.
  // Example: "/usr/bin/" gives Data "/usr/share/vespermoor/", with both the doubled '/' and the
  // ".." resolved.
  const Caso casos[] = {
      {"the build folder", Facts("/src/build/game", true, true, "/home/ana"), kPortable,
       "/src/build/game/", "/src/build/game/", "/src/build/game/"},
      {"installed, no XDG variables", Facts("/usr/bin/", false, false, "/home/ana"), kInstalled,
       "/usr/share/vespermoor/", "/home/ana/.config/vespermoor/",
       "/home/ana/.local/share/vespermoor/"},
      {"installed, XDG variables set",
       Facts("/opt/vm/bin", false, false, "/home/ana", "/cfg/", "/dat"), kInstalled,
       "/opt/vm/share/vespermoor/", "/cfg/vespermoor/", "/dat/vespermoor/"},
      {"relative XDG variables count as unset",
       Facts("/usr/bin", false, false, "/home/ana", "cfg", "./dat"), kInstalled,
       "/usr/share/vespermoor/", "/home/ana/.config/vespermoor/",
       "/home/ana/.local/share/vespermoor/"},
      {"a writable bin folder without the data is still installed",
       Facts("/home/ana/.local/bin", false, true, "/home/ana"), kInstalled,
       "/home/ana/.local/share/vespermoor/", "/home/ana/.config/vespermoor/",
       "/home/ana/.local/share/vespermoor/"},
      {"a read-only program folder with the data is read in place",
       Facts("/media/cd/game", true, false, "/home/ana"), kInstalled, "/media/cd/game/",
       "/home/ana/.config/vespermoor/", "/home/ana/.local/share/vespermoor/"},
      {"no home, XDG variables set", Facts("/usr/bin", false, false, "", "/cfg", "/dat"),
       kInstalled, "/usr/share/vespermoor/", "/cfg/vespermoor/", "/dat/vespermoor/"},
      {"no home and no XDG variables: nowhere of the user's", Facts("/usr/bin", false, false, ""),
       kPortable, "/usr/bin/", "/usr/bin/", "/usr/bin/"},
  };
  for (const auto& c : casos) {
    const GamePaths p = DecidePaths(c.facts);
    EXPECT_EQ(p.Mode, c.mode) << c.nombre;
    EXPECT_EQ(p.Data, c.data) << c.nombre;
    EXPECT_EQ(p.Config, c.config) << c.nombre;
    EXPECT_EQ(p.User, c.user) << c.nombre;
  }
}

TEST(GamePaths, TheUsersStagesComeFirst) {
  EXPECT_EQ(PortablePaths("/g").StageRoots(), std::vector<std::string>{"/g/"});
  const GamePaths installed = {.Mode = FolderMode::Installed,
                               .Data = "/usr/share/vespermoor/",
                               .Config = "/c/",
                               .User = "/u/"};
  // In installed mode the user root comes before the data root; portable mode has only its one
  // folder.
  EXPECT_EQ(installed.StageRoots(), (std::vector<std::string>{"/u/", "/usr/share/vespermoor/"}));
}

// The environment of one test, put back as it was.
class EnvVar {
 public:
  // Saves the current value before changing it; a null value unsets the variable.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // Puts the saved value back, or unsets the variable if there was none. name_ is kept as a
  // pointer, so the name must outlive the object, as string literals do.
  ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(GamePaths, ReadsTheFactsOfThisProcess) {
  test::TempFolder t;
  t.Write("game/graficos/GRAFICOS.dxg", "x");  // found whatever its case
  std::filesystem::create_directories(t / "prefix/bin");
  const EnvVar home("HOME", "/home/ana");
  const EnvVar config("XDG_CONFIG_HOME", "/cfg");
  // Unset, so User falls back to HOME/.local/share.
  const EnvVar data("XDG_DATA_HOME", nullptr);

  const PathFacts game = ReadPathFacts(t / "game");
  EXPECT_TRUE(game.ProgramFolderHasData);
  EXPECT_TRUE(game.ProgramFolderWritable);
  EXPECT_EQ(DecidePaths(game).Mode, FolderMode::Portable);

  const PathFacts bin = ReadPathFacts(t / "prefix/bin");
  EXPECT_FALSE(bin.ProgramFolderHasData);
  const GamePaths installed = DecidePaths(bin);
  // Data follows from the program folder prefix/bin through ../share, as in the table.
  EXPECT_EQ(installed.Data, t / "prefix/share/vespermoor/");
  EXPECT_EQ(installed.Config, "/cfg/vespermoor/");
  EXPECT_EQ(installed.User, "/home/ana/.local/share/vespermoor/");
}

}  // namespace
}  // namespace vm
