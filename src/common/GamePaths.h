// Where the programs read the game's data and write what they make. The one place that decides:
// every program and part asks it, none builds these folders itself.
//
// Portable: the program's own folder holds the data and may be written (the build folder, an
// unpacked archive); everything is read and written there, as it always was. Installed: the data
// is read where the package put it (or from a read-only program folder that holds it), and what
// the programs write goes to the user's folders: the INI files to $XDG_CONFIG_HOME/vespermoor,
// profiles, snapshots, logs, recovery copies and the user's own stages to
// $XDG_DATA_HOME/vespermoor.
#pragma once

#include <string>
#include <vector>

namespace vm {

enum class FolderMode { Portable, Installed };

// What the decision is made from: plain facts, so the rules are a pure function.
struct PathFacts {
  std::string ProgramFolder;  // the folder that holds the program file
  bool ProgramFolderHasData = false;
  bool ProgramFolderWritable = false;
  std::string InstalledData;  // where an installation puts the data, beside the programs' folder
  std::string Home;           // empty when there is none
  // As the environment has them; empty or relative counts as unset.
  std::string XdgConfigHome;
  std::string XdgDataHome;
};

// Every folder ends in '/'.
struct GamePaths {
  FolderMode Mode = FolderMode::Portable;
  std::string Data;    // the shipped data, read only once installed
  std::string Config;  // the INI files
  std::string User;    // profiles, snapshots, logs, recovery copies, the user's stages

  // The folders whose `Mapas` hold stages, the user's first: a stage of the user's with the name
  // of a shipped one wins. One folder when portable.
  std::vector<std::string> StageRoots() const;
};

// The rules. Portable when the program folder holds the data and may be written. Otherwise the
// data comes from the program folder when it holds it (read only) and from the installed data
// folder when not. The user's folders follow the XDG rules (an unset, empty or relative variable
// means ~/.config and ~/.local/share); with no home at all there is nowhere of the user's to write,
// and the programs stay in their own folder.
GamePaths DecidePaths(const PathFacts& facts);

// Everything in one folder: what the tests, the tools given a folder and portable runs use.
GamePaths PortablePaths(const std::string& folder);

// Where an installation puts the data, relative to the folder of the programs (the build's
// install layout fixes it: "../share/vespermoor" by default).
std::string InstalledDataFromPrograms();

// The facts of this process: the environment, the data and write access of `programFolder`, and
// the installed data folder at `installedDataFromPrograms` (relative to the program folder).
PathFacts ReadPathFacts(const std::string& programFolder,
                        const std::string& installedDataFromPrograms = InstalledDataFromPrograms());

// DecidePaths over the facts of this process: what every program asks at its start.
GamePaths PathsForProgram(const std::string& programFolder);

// The file that marks a folder as holding the game's data.
inline constexpr const char* kDataMarker = "Graficos/graficos.dxg";

}  // namespace vm
