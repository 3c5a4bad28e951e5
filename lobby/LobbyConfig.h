// The service's settings: the config file, then the command line over it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/HttpServer.h"
#include "lobby/LobbySettings.h"

namespace vm::lobby {

struct LobbyConfig {
  ServerOptions Server;
  LobbySettings Lobby;
  std::string Database;             // a file or a postgresql:// address
  std::vector<std::string> Stages;  // folders of stage folders read at start
  int MaintainEverySeconds = 10;
};

// The user's data and config folders of the service (XDG rules).
std::string DefaultDatabasePath();
std::string DefaultConfigPath();

// Reads `path` over the defaults; a missing file leaves them. `programFolder` gives the
// default stages (the game folder's Mapas beside the program).
LobbyConfig ReadConfig(const std::string& path, const std::string& programFolder);

// Takes the options it knows from `args` (--port, --bind, --db, --stages, --threads, --config
// is read before). An error text for an unknown option or a bad value.
std::optional<std::string> ApplyArguments(LobbyConfig& config, std::vector<std::string>& args);

}  // namespace vm::lobby
