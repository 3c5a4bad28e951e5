// The storage of one machine: a SQLite file in write-ahead mode. One connection, one call at a
// time; a call returns only after its transaction is in the file, so what a page confirmed
// survives the process being killed.
#pragma once

#include <mutex>
#include <string>

#include "lobby/Repository.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vm::lobby {

class SqliteRepository final : public Repository {
 public:
  // Creates the file and its folder when missing; migrates the schema.
  explicit SqliteRepository(const std::string& path);
  ~SqliteRepository() override;
  SqliteRepository(const SqliteRepository&) = delete;
  SqliteRepository& operator=(const SqliteRepository&) = delete;

  std::optional<Account> FindAccount(const std::string& name) override;
  bool AddAccount(const Account& account) override;
  bool SetPasswordHash(const std::string& name, const std::string& hash) override;
  void AddGame(const Game& game) override;
  std::optional<Game> FindGame(const std::string& id) override;
  bool UpdateGame(const Game& game) override;
  bool DeleteGame(const std::string& id) override;
  std::vector<Game> ListGames() override;
  void RecordProbe(const std::string& id, bool reachable, std::int64_t now, int dropAfter) override;
  int DropGamesNotUpdatedSince(std::int64_t before) override;
  void AddRecord(const Record& record) override;
  std::vector<RankedRecord> BestRecords(const std::string& stage, int limit) override;
  std::int64_t CountRecords() override;
  void AddStage(const std::string& name, int version, int level,
                const std::string& digest) override;
  std::optional<StageInfo> FindStage(const std::string& name) override;
  std::vector<StageInfo> ListStages() override;
  int SchemaVersion() override;

 private:
  class Statement;
  void Exec(const std::string& sql);
  void Migrate();

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace vm::lobby
