// What the lobby keeps: accounts, hosted games, records and the known stages. One interface,
// two storages (SQLite for one machine, PostgreSQL for several lobby processes sharing one
// database). Every call is a whole transaction; texts are the game's 8-bit bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vm::lobby {

// A storage that cannot answer (lost connection, full disk): the page answers with its error
// and the service goes on.
struct StorageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Account {
  std::string Name;          // lower case
  std::string PasswordHash;  // argon2id of the digest the game sends, with its own salt
  std::string Country;
  std::int64_t Created = 0;
};

struct Game {
  std::string Id;
  std::string Address;  // the peer the game was created from
  int Port = 0;
  std::string Host;  // the hosting player's name
  int Version = 0;
  std::string SubVersion;
  std::string Comment;
  std::string Country;
  bool Flag = false;
  int Players = 1;
  std::string Names;
  int Level = 1;
  std::string Stage;
  std::int64_t Created = 0;
  std::int64_t Updated = 0;  // last time the host spoke for it
  std::int64_t Probed = 0;   // last probe, whatever its result
  int FailedProbes = 0;
};

struct Record {
  std::string Name;
  std::string Stage;
  std::int64_t Score = 0;  // the stage's points
  std::int64_t Total = 0;  // the player's points
  bool Victory = false;
  bool Online = false;
  bool OnlineWin = false;
  bool Cheat = false;  // kept, never ranked
  std::string Country;
  std::int64_t Time = 0;
};

struct StageDigest {
  std::string Digest;
  int Version = 1;
};

struct StageInfo {
  std::string Name;
  int Version = 1;  // the newest version added
  int Level = 1;
  std::vector<StageDigest> Digests;  // every version ever added
};

struct RankedRecord {
  std::string Name;
  std::int64_t Score = 0;
};

class Repository {
 public:
  virtual ~Repository() = default;

  virtual std::optional<Account> FindAccount(const std::string& name) = 0;
  // False when the name is taken.
  virtual bool AddAccount(const Account& account) = 0;
  // False when there is no such account.
  virtual bool SetPasswordHash(const std::string& name, const std::string& hash) = 0;

  virtual void AddGame(const Game& game) = 0;
  virtual std::optional<Game> FindGame(const std::string& id) = 0;
  // Replaces the stored game of the same identifier (all but the time of its last probe);
  // false when it is gone.
  virtual bool UpdateGame(const Game& game) = 0;
  virtual bool DeleteGame(const std::string& id) = 0;
  virtual std::vector<Game> ListGames() = 0;
  // Notes a probe of the game; after `dropAfter` failures in a row the game goes.
  virtual void RecordProbe(const std::string& id, bool reachable, std::int64_t now,
                           int dropAfter) = 0;
  // Removes the games whose host has not spoken since `before`; how many went.
  virtual int DropGamesNotUpdatedSince(std::int64_t before) = 0;

  virtual void AddRecord(const Record& record) = 0;
  // The best honest score of each player on the stage, best first.
  virtual std::vector<RankedRecord> BestRecords(const std::string& stage, int limit) = 0;
  virtual std::int64_t CountRecords() = 0;

  // Adds one version's digest of a stage (names compare without case); the newest version
  // becomes the stage's current one.
  virtual void AddStage(const std::string& name, int version, int level,
                        const std::string& digest) = 0;
  virtual std::optional<StageInfo> FindStage(const std::string& name) = 0;
  virtual std::vector<StageInfo> ListStages() = 0;

  virtual int SchemaVersion() = 0;
};

inline constexpr int kSchemaVersion = 1;

// `location`: a file path for SQLite, or a `postgresql://` / `postgres://` address. Throws
// StorageError when the storage cannot be opened or migrated.
std::unique_ptr<Repository> OpenRepository(const std::string& location);
bool IsPostgresLocation(const std::string& location);

}  // namespace vm::lobby
