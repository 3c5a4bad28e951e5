// The two game kinds the editor serves, in the order of the panel's game list, with what each
// offers (object kinds, events, gifts, the lasers page) and the program file that marks its game
// folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vm {

struct GameKind {
  std::string ItemText;  // "Vespermoor Online"
  std::string Kind;      // "Vespermoor"
  std::string Program;   // the game's program file, found whatever its letter case
  double InitialEscala;  // 1.0 is 100 %
  bool LasersPage;
  bool PlayerStarts;  // the player position fields are enabled
  std::vector<std::string> ObjectKinds;
};

const std::vector<GameKind>& GameKinds();
// The kind by its name (exact, as the INI stores it); null for a name the list does not offer.
const GameKind* FindGameKind(const std::string& kind);
// The program file of that kind in `folder`, whatever its letter case.
std::optional<std::string> FindGameProgram(const std::string& folder, const GameKind& kind);
// The hint of the object-kind list: a title line, then one line per kind offered.
std::string ObjectKindHint(const GameKind& kind);

}  // namespace vm
