// vespermoor-lobby: the web service the game lists games, logs in and uploads records with.
//   serve [--port N] [--bind ADDRESS] [--db PATH|postgresql://...] [--stages DIR] [--threads N]
//   account add NAME         (the password is read from standard input)
//   stages add FOLDER...
// Every command also takes --config FILE and --db.
#include <unistd.h>

#include <asio.hpp>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "lobby/HttpServer.h"
#include "lobby/KnownStages.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyConfig.h"
#include "lobby/Repository.h"

namespace {

using namespace vm::lobby;

constexpr const char* kUsage =
    "usage: vespermoor-lobby serve [--port N] [--bind ADDRESS] [--db PATH|postgresql://...]\n"
    "                              [--stages DIR] [--threads N] [--config FILE]\n"
    "       vespermoor-lobby account add NAME [--db ...]   (password on standard input)\n"
    "       vespermoor-lobby stages add FOLDER... [--db ...]\n";

// Seconds since the epoch from std::time. It serves as the lobby's clock and stamps accounts made
// from the command line.
std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::string ProgramFolder(const char* argv0) {
  std::error_code error;
  // /proc/self/exe names the running executable even when it was started through a link or the
  // PATH. If it cannot be read, argv[0] made absolute is used instead.
  auto ruta = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) ruta = std::filesystem::absolute(argv0, error);
  return ruta.parent_path().string();
}

std::string StorageName(const std::string& location) {
  // An address may carry a password: only its kind is shown.
  return IsPostgresLocation(location) ? "PostgreSQL" : "SQLite " + location;
}

// Runs in a fixed order: stages are stored before the server listens, and a failed Listen returns
// 1 before anything is printed as listening. After that, the io_context runs on every thread until
// a signal stops it.
int Serve(LobbyConfig& config) {
  std::unique_ptr<Repository> repository = OpenRepository(config.Database);
  for (const std::string& carpeta : config.Stages) {
    const auto nombres = AddStagesIn(*repository, carpeta);
    std::cout << "stages: " << nombres.size() << " from " << carpeta << "\n";
  }
  asio::io_context io;
  TcpProber prober(io, std::chrono::milliseconds(config.Lobby.ProbeTimeoutMs));
  Lobby lobby(*repository, config.Lobby, prober, Now);
  HttpServer server(lobby, io, config.Server);
  try {
    server.Listen();
  } catch (const std::runtime_error& error) {
    std::cerr << "vespermoor-lobby: " << error.what() << "\n";
    // The hint about privileges is printed only for ports 1 to 1023, where a bind failure is
    // likely to be a matter of rights.
    if (config.Server.Port > 0 && config.Server.Port < 1024) {
      std::cerr << "a port below 1024 needs root or CAP_NET_BIND_SERVICE (the system service has "
                   "it); otherwise use --port 8080 and set the game's [Conexiones] URL to "
                   "http://localhost:8080/vespermoor/online/\n";
    }
    return 1;
  }
  std::cout << "storage: " << StorageName(config.Database) << "\n";
  for (const std::string& punto : server.Endpoints()) {
    std::cout << "listening on http://" << punto << "/vespermoor/online/\n";
  }
  std::cout.flush();

  // SIGINT and SIGTERM stop the io_context, so every io.run below returns, the extra threads are
  // joined and the process exits with 0.
  asio::signal_set senales(io, SIGINT, SIGTERM);
  senales.async_wait([&](const asio::error_code&, int) { io.stop(); });
  asio::steady_timer reloj(io);
  // Rearms itself after each run, so maintenance repeats every MaintainEverySeconds. A
  // StorageError is only logged and the next run still gets scheduled. If the timer completes with
  // an error, the chain ends.
  std::function<void()> mantener = [&] {
    reloj.expires_after(std::chrono::seconds(config.MaintainEverySeconds));
    reloj.async_wait([&](const asio::error_code& e) {
      if (e) return;
      try {
        lobby.Maintain();
      } catch (const StorageError& error) {
        std::cerr << "maintenance: " << error.what() << "\n";
      }
      mantener();
    });
  };
  mantener();

  std::vector<std::thread> hilos;
  // The main thread also runs io, so only Threads minus one extra threads start. A Threads value
  // of 0 or 1 leaves just the main thread.
  for (int i = 1; i < config.Server.Threads; ++i) hilos.emplace_back([&] { io.run(); });
  io.run();
  for (auto& h : hilos) h.join();
  return 0;
}

int AddAccount(LobbyConfig& config, const std::string& name) {
  if (!IsValidAccountName(name)) {
    std::cerr << "a name has one to nine letters, digits, _ or -\n";
    return 2;
  }
  std::string clave;
  std::getline(std::cin, clave);
  // Only the first line is read, and a trailing carriage return from CR LF input is dropped before
  // the checks.
  if (!clave.empty() && clave.back() == '\r') clave.pop_back();
  if (clave.empty() || clave.find(' ') != std::string::npos) {
    std::cerr << "the password (first line of standard input) must be one word\n";
    return 2;
  }
  auto repository = OpenRepository(config.Database);
  AccountBook book(*repository, config.Lobby.PasswordCost);
  switch (book.Add(name, clave, "xx", Now())) {
    case AccountBook::AddResult::Added:
      std::cout << "account " << AccountKey(name) << " added\n";
      return 0;
    case AccountBook::AddResult::Taken:
      std::cerr << "the name " << AccountKey(name) << " is taken\n";
      return 1;
    // BadName falls through to exit code 2, the same as an invalid name caught above.
    case AccountBook::AddResult::BadName: break;
  }
  return 2;
}

int AddStages(LobbyConfig& config, const std::vector<std::string>& folders) {
  auto repository = OpenRepository(config.Database);
  int fallos = 0;
  for (const std::string& carpeta : folders) {
    // A folder that is itself a stage adds just that stage and skips the folder-of-stages scan.
    if (const auto info = ReadStageFolder(carpeta)) {
      repository->AddStage(info->Name, info->Version, info->Level, info->Digest);
      std::cout << "stage " << info->Name << " version " << info->Version << " " << info->Digest
                << "\n";
      continue;
    }
    // A folder of stage folders, like the game's Mapas, adds every stage in it.
    const std::vector<std::string> nombres = AddStagesIn(*repository, carpeta);
    for (const std::string& nombre : nombres) std::cout << "stage " << nombre << "\n";
    if (nombres.empty()) {
      std::cerr << carpeta << ": neither a stage folder nor a folder of stages\n";
      ++fallos;
    }
  }
  // Exits 1 if any folder added nothing, even when the others succeeded.
  return fallos == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string configPath = DefaultConfigPath();
  // --config is picked out before anything else, so the file is read first and ApplyArguments can
  // then override its values. When the flag repeats, the last one wins.
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--config") configPath = args[i + 1];
  }
  // Started before any command runs, because both serving and adding an account hash passwords.
  if (!StartPasswordHashing()) {
    std::cerr << "vespermoor-lobby: the password hash library cannot start\n";
    return 1;
  }
  try {
    LobbyConfig config = ReadConfig(configPath, ProgramFolder(argv[0]));
    if (auto error = ApplyArguments(config, args)) {
      std::cerr << "vespermoor-lobby: " << *error << "\n" << kUsage;
      return 2;
    }
    // A command is matched only with its exact count of arguments. No arguments means serve, and
    // anything else prints the usage and exits 2.
    const std::string orden = args.empty() ? "serve" : args[0];
    if (orden == "serve" && args.size() <= 1) return Serve(config);
    if (orden == "account" && args.size() == 3 && args[1] == "add")
      return AddAccount(config, args[2]);
    if (orden == "stages" && args.size() >= 3 && args[1] == "add") {
      return AddStages(config, {args.begin() + 2, args.end()});
    }
    std::cerr << kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "vespermoor-lobby: " << error.what() << "\n";
    return 1;
  }
}
