// What the lobby's tests share: a real PostgreSQL server in a temporary folder, the service run
// as a process, and a plain HTTP client on loopback. Every wait is bounded.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../support/TempFolder.h"

namespace vm::lobby::test {

// initdb and pg_ctl as the `postgres` user on a free loopback port, stopped when destroyed.
// Throws with a clear message when the PostgreSQL programs are missing: a test that needs the
// server fails, it does not pass quietly.
class PostgresServer {
 public:
  PostgresServer();
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  // A new empty database on the server, as a postgresql:// address.
  std::string NewDatabase();

 private:
  std::string RunAsPostgres(const std::vector<std::string>& args) const;

  std::string bin_;
  std::string folder_;
  int port_ = 0;
  int databases_ = 0;
};

// The server the whole test program shares, started on first use.
PostgresServer& SharedPostgres();

// A loopback port nobody listens on at the moment of asking.
int FreePort();

// The built service, started with `args` after `serve`, until destroyed (SIGTERM) or killed.
class LobbyProcess {
 public:
  LobbyProcess(const std::vector<std::string>& args, const std::string& workFolder);
  ~LobbyProcess();
  LobbyProcess(const LobbyProcess&) = delete;
  LobbyProcess& operator=(const LobbyProcess&) = delete;

  int Port() const { return port_; }
  void Kill();  // SIGKILL, as a crash would
  std::string Output() const;

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string outFile_;
};

// The built service with `args`, to its end; its exit code and output.
struct CommandResult {
  int Code = -1;
  std::string Output;
};
CommandResult RunLobbyCommand(const std::vector<std::string>& args, const std::string& input);

struct HttpResult {
  int Status = 0;  // 0: no answer
  std::string Headers;
  std::string Body;
};

// Sends `raw` bytes on a new loopback connection and reads one answer (bounded by `timeout`).
HttpResult RawRequest(int port, const std::string& raw,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10));
// One GET of `target` (already escaped).
HttpResult Get(int port, const std::string& target);

// The game's query value escaping: blanks as %20 and # as *, nothing else.
std::string GameValue(const std::string& text);
// A query of the game's keys in order, each value escaped as the game does.
std::string GameQuery(const std::vector<std::pair<std::string, std::string>>& pairs);

// The digest the game sends for a password.
std::string Md5(const std::string& text);

}  // namespace vm::lobby::test
