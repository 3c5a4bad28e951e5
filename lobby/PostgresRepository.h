// The storage that several lobby processes on several machines share: a PostgreSQL database
// reached through a small pool of connections, one call on one connection at a time.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "lobby/Repository.h"

namespace vm::lobby {

class PostgresRepository final : public Repository {
 public:
  // `address`: a postgresql:// address. Connects once and migrates the schema.
  explicit PostgresRepository(std::string address, int poolSize = 8);
  ~PostgresRepository() override;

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
  class Lease;
  struct Connection;
  std::unique_ptr<Connection> Connect();
  template <typename F>
  auto Run(F&& trabajo);

  std::string address_;
  int poolSize_;
  std::mutex mutex_;
  std::condition_variable libre_;
  std::vector<std::unique_ptr<Connection>> idle_;
  int open_ = 0;
};

}  // namespace vm::lobby
