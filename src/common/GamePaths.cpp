/*
 * Decides the data, configuration and user folders. ReadPathFacts gathers the environment, the
 * home folder and the program folder's state; DecidePaths applies the rules as a pure function;
 * PathsForProgram chains the two. Every folder it returns is normalised and ends in a separator.
 */
#include "common/GamePaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/Folders.h"
#include "common/PathResolver.h"

namespace vm {

namespace {

namespace fs = std::filesystem;

std::string Normal(const std::string& folder) {
  if (folder.empty()) return folder;
  // Empty stays empty, so a missing folder still shows. Otherwise dot segments are resolved:
  // "/opt/vm/bin/../share/vespermoor" becomes "/opt/vm/share/vespermoor/".
  return IncluirBarra(fs::path(folder).lexically_normal().string());
}

// An XDG variable counts only when it holds an absolute path.
std::string XdgOr(const std::string& value, const std::string& home, const char* fallback) {
  if (!value.empty() && value.front() == '/') return Normal(value);
  // With no usable variable and no home the result is empty, which DecidePaths reads as nowhere to
  // write.
  if (home.empty()) return {};
  return Normal(IncluirBarra(home) + fallback);
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::vector<std::string> GamePaths::StageRoots() const {
  // In portable mode both folders are the same, so it is listed once rather than searched twice.
  if (User == Data) return {Data};
  return {User, Data};
}

GamePaths PortablePaths(const std::string& folder) {
  const std::string f = IncluirBarra(folder);
  return {.Mode = FolderMode::Portable, .Data = f, .Config = f, .User = f};
}

GamePaths DecidePaths(const PathFacts& facts) {
  const std::string program = Normal(facts.ProgramFolder);
  if (facts.ProgramFolderHasData && facts.ProgramFolderWritable) return PortablePaths(program);
  const std::string config = XdgOr(facts.XdgConfigHome, facts.Home, ".config");
  const std::string data = XdgOr(facts.XdgDataHome, facts.Home, ".local/share");
  if (config.empty() || data.empty()) return PortablePaths(program);
  // The data stays in the program folder only when the marker was found there; otherwise the
  // installed folder is resolved relative to the programs.
  return {.Mode = FolderMode::Installed,
          .Data = facts.ProgramFolderHasData ? program : Normal(facts.InstalledData),
          .Config = config + "vespermoor/",
          .User = data + "vespermoor/"};
}

std::string InstalledDataFromPrograms() {
#ifdef VESPERMOOR_DATA_FROM_PROGRAMS
  return VESPERMOOR_DATA_FROM_PROGRAMS;
#else
  return "../share/vespermoor";
#endif
}

GamePaths PathsForProgram(const std::string& programFolder) {
  return DecidePaths(ReadPathFacts(programFolder));
}

PathFacts ReadPathFacts(const std::string& programFolder,
                        const std::string& installedDataFromPrograms) {
  PathFacts facts;
  facts.ProgramFolder = programFolder;
  // The folder counts as holding the data when FindPath locates the marker file under it. access
  // checks write permission with the process's real user and group.
  facts.ProgramFolderHasData = FindPath(programFolder, kDataMarker).has_value();
  facts.ProgramFolderWritable = ::access(programFolder.c_str(), W_OK) == 0;
  facts.InstalledData = IncluirBarra(programFolder) + installedDataFromPrograms;
  facts.Home = Env("HOME");
  if (facts.Home.empty()) {
    // A session without HOME (a service, a bare su) still has a home in the password database.
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // Any lookup failure, including an entry too large for the buffer, leaves Home empty.
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found &&
        found->pw_dir)
      facts.Home = found->pw_dir;
  }
  facts.XdgConfigHome = Env("XDG_CONFIG_HOME");
  facts.XdgDataHome = Env("XDG_DATA_HOME");
  return facts;
}

}  // namespace vm
