// What the lobby's owner sets: versions and links the game is told about, the notice and news,
// the cost of password hashes and the rules that keep the game list fresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/Accounts.h"

namespace vm::lobby {

struct LobbySettings {
  // The game pages answer "switched off" while false (the game can still be played by address).
  bool GamePagesOn = true;
  // Games older than this version (the game's version times 100) are told to update.
  int MinGameVersion = 14;
  std::string GameDownloadLink;   // offered with "update the game"; none when empty
  std::string StageDownloadLink;  // offered with "update the stage"; none when empty
  // The notice the game shows once per installation (empty text: none) and its news window.
  std::string NoticeId;
  std::string NoticeText;
  int NewsHours = 0;
  std::string NewsText;
  // Paragraphs of the news page, one a line.
  std::vector<std::string> News;
  // Peers whose X-Forwarded-For is believed (the reverse proxy in front of the service).
  std::vector<std::string> TrustedProxies;
  // A stage's points beyond this are not a score the game can make.
  std::int64_t MaxScore = 99999999;
  HashCost PasswordCost;
  // Games the host stopped updating are probed this often and go after this many failures in a
  // row, or after this long without an update.
  int ProbeEverySeconds = 120;
  int ProbeFailuresToDrop = 2;
  int DropAfterSeconds = 12 * 3600;
  int ProbeTimeoutMs = 5000;
  // The game list is read from the storage again at most this often (other lobby processes
  // sharing the database add games too).
  int ListRefreshMs = 1000;
};

}  // namespace vm::lobby
