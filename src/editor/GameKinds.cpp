/*
 * Holds the fixed table of game kinds and the lookups over it: a kind by its exact name, its
 * program file in a game folder matched without regard to letter case, and the hint text for its
 * object kinds. The table is a function-local static built on first use, so the references and
 * pointers handed out stay valid for the rest of the run.
 */
#include "editor/GameKinds.h"

#include <filesystem>

#include "common/Latin1.h"
#include "stage/TMapa.h"

namespace vm {

const std::vector<GameKind>& GameKinds() {
  // Orvanta offers four object kinds and Vespermoor seven; ObjectKindHint pairs kinds with its
  // hint lines by position, so each list must keep the order of those lines.
  static const std::vector<GameKind> kKinds = {
      {"Orvanta Online",
       kOrvantaKind,
       "orvanta",
       1.0,
       true,
       false,
       {"Collision", "Background", "Wall", "Regenerate"}},
      {"Vespermoor Online",
       kVespermoorKind,
       "vespermoor",
       0.5,
       false,
       true,
       {"Collision", "Background", "Wall", "Regenerate", "Stairs", "Plataform", "Death"}},
  };
  return kKinds;
}

const GameKind* FindGameKind(const std::string& kind) {
  for (const GameKind& k : GameKinds()) {
    // The comparison is case-sensitive, so a name that differs only in letter case gives null.
    if (k.Kind == kind) return &k;
  }
  return nullptr;
}

std::optional<std::string> FindGameProgram(const std::string& folder, const GameKind& kind) {
  std::error_code error;
  // With the error_code overload, a missing or unreadable folder makes the loop run zero times and
  // the result is nullopt instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Both the bare program name and the name plus ".exe" are accepted, each compared ignoring
    // case; for example "ORVANTA.EXE" matches the program "orvanta".
    if (!EqualIgnoringCase(name, kind.Program) && !EqualIgnoringCase(name, kind.Program + ".exe"))
      continue;
    // A directory with a matching name is passed over, and the first regular file that matches
    // wins.
    if (entry.is_regular_file(error)) return entry.path().string();
  }
  return std::nullopt;
}

std::string ObjectKindHint(const GameKind& kind) {
  static const char* const kLines[] = {
      "Collision: for map collision.",
      "Background: for background.",
      "Wall: map collision, but we can kill with weapons.",
      "Regenerate: like wall, but after seconds it regenerate.",
      "Stairs: you can up/down stairs with up/down controls.",
      "Plataform: floor which we can lower with the control down + jump.",
      "Death: we die when we touch it."};
  std::string hint = "Type of object";
  // The loop stops at whichever list is shorter; for example, Orvanta's four kinds give the title
  // and the Collision through Regenerate lines.
  for (std::size_t i = 0; i < kind.ObjectKinds.size() && i < std::size(kLines); ++i) {
    hint += "\n";
    hint += kLines[i];
  }
  return hint;
}

}  // namespace vm
