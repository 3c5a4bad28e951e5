/*
 * Implements Repository on PostgreSQL through libpqxx. Each public method hands a lambda to Run,
 * which leases a pooled connection, runs one transaction on it and turns any failure into
 * StorageError. The Lease keeps the number of open connections at or below poolSize_, reusing idle
 * ones and waking a waiter whenever a slot frees. The constructor migrates the schema under an
 * advisory lock before any other call can use the object.
 */
#include "lobby/PostgresRepository.h"

#include <pqxx/pqxx>

#include "common/Latin1.h"
#include "lobby/Schema.h"

namespace vm::lobby {

namespace {

// The column order must match the indices read in ReadGame.
constexpr const char* kGameColumns =
    "id, address, port, host, version, subversion, comment, country, flag, players, names, "
    "level, stage, created, updated, probed, failed";

Game ReadGame(const pqxx::row& r) {
  Game g;
  g.Id = r[0].as<std::string>();
  g.Address = r[1].as<std::string>();
  g.Port = r[2].as<int>();
  g.Host = r[3].as<std::string>();
  g.Version = r[4].as<int>();
  g.SubVersion = r[5].as<std::string>();
  g.Comment = r[6].as<std::string>();
  g.Country = r[7].as<std::string>();
  // Flag is stored as an integer, and any nonzero value reads as true.
  g.Flag = r[8].as<int>() != 0;
  g.Players = r[9].as<int>();
  g.Names = r[10].as<std::string>();
  g.Level = r[11].as<int>();
  g.Stage = r[12].as<std::string>();
  g.Created = r[13].as<std::int64_t>();
  g.Updated = r[14].as<std::int64_t>();
  g.Probed = r[15].as<std::int64_t>();
  g.FailedProbes = r[16].as<int>();
  return g;
}

// Any lock number of our own: every lobby process takes it while it migrates the schema, so
// two that start together do not both build the tables.
constexpr long kMigrationLock = 0x5645534c;

}  // namespace

PostgresRepository::~PostgresRepository() = default;

// The header declares this type only by name, so code that includes the header does not see pqxx.
struct PostgresRepository::Connection {
  explicit Connection(const std::string& address) : Link(address) {}
  pqxx::connection Link;
};

std::unique_ptr<PostgresRepository::Connection> PostgresRepository::Connect() {
  auto c = std::make_unique<Connection>(address_);
  // The game's texts are 8-bit bytes; Latin-1 maps every byte to one character and back, so
  // they come back exactly whatever the database's own encoding.
  c->Link.set_client_encoding("LATIN1");
  return c;
}

// A connection of the pool for one call, given back afterwards unless it broke.
class PostgresRepository::Lease {
 public:
  // Blocks until an idle connection exists or fewer than poolSize_ are open. Idle connections are
  // reused from the back of the list, so the one returned most recently goes out first.
  explicit Lease(PostgresRepository& pool) : pool_(pool) {
    std::unique_lock lock(pool.mutex_);
    pool.libre_.wait(lock, [&] { return !pool.idle_.empty() || pool.open_ < pool.poolSize_; });
    if (!pool.idle_.empty()) {
      conexion_ = std::move(pool.idle_.back());
      pool.idle_.pop_back();
      return;
    }
    // The slot is counted before the lock is released, so concurrent leases cannot open more than
    // poolSize_ while this connect is in progress. Connecting happens outside the lock so it does
    // not stall other callers.
    ++pool.open_;
    lock.unlock();
    try {
      conexion_ = pool.Connect();
    } catch (...) {
      // A failed connect gives its slot back and wakes one waiter, or the pool would shrink for
      // good.
      Forget();
      throw;
    }
  }
  // Only a connection that is still open goes back to the idle list. A dropped or closed one just
  // frees its slot. Either way, one waiter is woken.
  ~Lease() {
    std::lock_guard lock(pool_.mutex_);
    if (conexion_ && conexion_->Link.is_open()) {
      pool_.idle_.push_back(std::move(conexion_));
    } else {
      --pool_.open_;
    }
    pool_.libre_.notify_one();
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  pqxx::connection& Link() { return conexion_->Link; }
  // After Drop, the destructor finds no connection, so the broken link is discarded instead of
  // being pooled.
  void Drop() { conexion_.reset(); }

 private:
  void Forget() {
    std::lock_guard lock(pool_.mutex_);
    --pool_.open_;
    pool_.libre_.notify_one();
  }

  PostgresRepository& pool_;
  std::unique_ptr<Connection> conexion_;
};

template <typename F>
auto PostgresRepository::Run(F&& trabajo) {
  try {
    Lease lease(*this);
    try {
      return trabajo(lease.Link());
    } catch (const pqxx::broken_connection&) {
      lease.Drop();
      throw;
    }
  } catch (const StorageError&) {
    throw;
  } catch (const std::exception& e) {
    throw StorageError(std::string("postgresql: ") + e.what());
  }
}

// A pool size below 1 is raised to 1.
PostgresRepository::PostgresRepository(std::string address, int poolSize)
    : address_(std::move(address)), poolSize_(poolSize < 1 ? 1 : poolSize) {
  Run([](pqxx::connection& c) {
    pqxx::work w(c);
    // This transaction-scoped lock is held until commit or rollback, so the whole migration runs
    // under it.
    w.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    w.exec("CREATE TABLE IF NOT EXISTS lobby_schema (version INTEGER NOT NULL)");
    const pqxx::result filas = w.exec("SELECT version FROM lobby_schema");
    int version = 0;
    // On a fresh database the version row is created with 0, so every step runs.
    if (filas.empty()) {
      w.exec("INSERT INTO lobby_schema (version) VALUES (0)");
    } else {
      version = filas[0][0].as<int>();
    }
    const auto& pasos = SchemaSteps();
    // When this throws, the work is never committed, so the database is left as it was.
    if (version > static_cast<int>(pasos.size())) {
      throw StorageError("the database was made by a newer lobby (schema " +
                         std::to_string(version) + ")");
    }
    // Steps from the stored version onward are applied in order. For example, stored version 2
    // with 5 steps runs steps at indices 2, 3 and 4, then records version 5.
    for (auto i = static_cast<std::size_t>(version); i < pasos.size(); ++i) {
      for (const std::string& sql : pasos[i]) w.exec(sql);
    }
    w.exec_params("UPDATE lobby_schema SET version = $1", static_cast<int>(pasos.size()));
    w.commit();
    return 0;
  });
}

int PostgresRepository::SchemaVersion() {
  return Run([](pqxx::connection& c) {
    pqxx::read_transaction w(c);
    return w.exec1("SELECT version FROM lobby_schema")[0].as<int>();
  });
}

std::optional<Account> PostgresRepository::FindAccount(const std::string& name) {
  return Run([&](pqxx::connection& c) -> std::optional<Account> {
    pqxx::read_transaction w(c);
    const pqxx::result r =
        w.exec_params("SELECT name, hash, country, created FROM accounts WHERE name = $1", name);
    if (r.empty()) return std::nullopt;
    return Account{r[0][0].as<std::string>(), r[0][1].as<std::string>(), r[0][2].as<std::string>(),
                   r[0][3].as<std::int64_t>()};
  });
}

// Returns false when the name already exists: ON CONFLICT DO NOTHING then affects no rows, and the
// existing account is kept.
bool PostgresRepository::AddAccount(const Account& a) {
  return Run([&](pqxx::connection& c) {
    pqxx::work w(c);
    const pqxx::result r = w.exec_params(
        "INSERT INTO accounts (name, hash, country, created) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (name) DO NOTHING",
        a.Name, a.PasswordHash, a.Country, a.Created);
    w.commit();
    return r.affected_rows() == 1;
  });
}

bool PostgresRepository::SetPasswordHash(const std::string& name, const std::string& hash) {
  return Run([&](pqxx::connection& c) {
    pqxx::work w(c);
    const pqxx::result r =
        w.exec_params("UPDATE accounts SET hash = $1 WHERE name = $2", hash, name);
    w.commit();
    return r.affected_rows() == 1;
  });
}

void PostgresRepository::AddGame(const Game& g) {
  Run([&](pqxx::connection& c) {
    pqxx::work w(c);
    w.exec_params(
        "INSERT INTO games (id, address, port, host, version, subversion, comment, country, "
        "flag, players, names, level, stage, created, updated, probed, failed) VALUES "
        "($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17)",
        g.Id, g.Address, g.Port, g.Host, g.Version, g.SubVersion, g.Comment, g.Country,
        g.Flag ? 1 : 0, g.Players, g.Names, g.Level, g.Stage, g.Created, g.Updated, g.Probed,
        g.FailedProbes);
    w.commit();
    return 0;
  });
}

std::optional<Game> PostgresRepository::FindGame(const std::string& id) {
  return Run([&](pqxx::connection& c) -> std::optional<Game> {
    pqxx::read_transaction w(c);
    const pqxx::result r =
        w.exec_params(std::string("SELECT ") + kGameColumns + " FROM games WHERE id = $1", id);
    if (r.empty()) return std::nullopt;
    return ReadGame(r[0]);
  });
}

// The probed column is not written here, so only RecordProbe changes it. Returns false when no
// game has this id.
bool PostgresRepository::UpdateGame(const Game& g) {
  return Run([&](pqxx::connection& c) {
    pqxx::work w(c);
    const pqxx::result r = w.exec_params(
        "UPDATE games SET address = $1, port = $2, host = $3, version = $4, subversion = $5, "
        "comment = $6, country = $7, flag = $8, players = $9, names = $10, level = $11, "
        "stage = $12, created = $13, updated = $14, failed = $15 WHERE id = $16",
        g.Address, g.Port, g.Host, g.Version, g.SubVersion, g.Comment, g.Country, g.Flag ? 1 : 0,
        g.Players, g.Names, g.Level, g.Stage, g.Created, g.Updated, g.FailedProbes, g.Id);
    w.commit();
    return r.affected_rows() == 1;
  });
}

bool PostgresRepository::DeleteGame(const std::string& id) {
  return Run([&](pqxx::connection& c) {
    pqxx::work w(c);
    const pqxx::result r = w.exec_params("DELETE FROM games WHERE id = $1", id);
    w.commit();
    return r.affected_rows() == 1;
  });
}

std::vector<Game> PostgresRepository::ListGames() {
  return Run([&](pqxx::connection& c) {
    pqxx::read_transaction w(c);
    const pqxx::result r =
        w.exec(std::string("SELECT ") + kGameColumns + " FROM games ORDER BY created, id");
    std::vector<Game> juegos;
    for (const auto& fila : r) juegos.push_back(ReadGame(fila));
    return juegos;
  });
}

// Both statements run in one transaction. A success resets the failure count and a failure adds
// one, and the game is deleted once the count reaches dropAfter. For example, with dropAfter 2, a
// game at 1 failure that fails again reaches 2 and is removed. An unknown id changes nothing.
void PostgresRepository::RecordProbe(const std::string& id, bool reachable, std::int64_t now,
                                     int dropAfter) {
  Run([&](pqxx::connection& c) {
    pqxx::work w(c);
    w.exec_params(
        "UPDATE games SET probed = $1, failed = CASE WHEN $2 THEN 0 ELSE failed + 1 END "
        "WHERE id = $3",
        now, reachable, id);
    w.exec_params("DELETE FROM games WHERE id = $1 AND failed >= $2", id, dropAfter);
    w.commit();
    return 0;
  });
}

int PostgresRepository::DropGamesNotUpdatedSince(std::int64_t before) {
  return Run([&](pqxx::connection& c) {
    pqxx::work w(c);
    // Only games updated strictly before `before` are removed, and the count removed is returned.
    const pqxx::result r = w.exec_params("DELETE FROM games WHERE updated < $1", before);
    w.commit();
    return static_cast<int>(r.affected_rows());
  });
}

void PostgresRepository::AddRecord(const Record& r) {
  Run([&](pqxx::connection& c) {
    pqxx::work w(c);
    w.exec_params(
        "INSERT INTO records (name, stage, stage_key, score, total, victory, online, "
        "online_win, cheat, country, time) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)",
        r.Name, r.Stage, LowerLatin1(r.Stage), r.Score, r.Total, r.Victory ? 1 : 0,
        r.Online ? 1 : 0, r.OnlineWin ? 1 : 0, r.Cheat ? 1 : 0, r.Country, r.Time);
    w.commit();
    return 0;
  });
}

std::vector<RankedRecord> PostgresRepository::BestRecords(const std::string& stage, int limit) {
  return Run([&](pqxx::connection& c) {
    pqxx::read_transaction w(c);
    // Gives one row per player with that player's highest score, ignoring records marked as
    // cheats. Rows are ordered by score descending, then by name, and at most `limit` are
    // returned.
    const pqxx::result r = w.exec_params(
        "SELECT name, MAX(score) AS best FROM records WHERE stage_key = $1 AND cheat = 0 "
        "GROUP BY name ORDER BY best DESC, name LIMIT $2",
        LowerLatin1(stage), limit);
    std::vector<RankedRecord> lista;
    for (const auto& fila : r)
      lista.push_back({fila[0].as<std::string>(), fila[1].as<std::int64_t>()});
    return lista;
  });
}

std::int64_t PostgresRepository::CountRecords() {
  return Run([](pqxx::connection& c) {
    pqxx::read_transaction w(c);
    return w.exec1("SELECT COUNT(*) FROM records")[0].as<std::int64_t>();
  });
}

void PostgresRepository::AddStage(const std::string& name, int version, int level,
                                  const std::string& digest) {
  Run([&](pqxx::connection& c) {
    const std::string clave = LowerLatin1(name);
    pqxx::work w(c);
    // The stage row changes only when the new version is not older than the stored one. The digest
    // row is written whatever the version. For example, with version 3 stored, adding version 2
    // keeps the stage at 3 but still records the new digest with version 2.
    w.exec_params(
        "INSERT INTO stages (name_key, name, version, level) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (name_key) DO UPDATE SET name = excluded.name, "
        "version = excluded.version, level = excluded.level "
        "WHERE excluded.version >= stages.version",
        clave, name, version, level);
    w.exec_params(
        "INSERT INTO stage_digests (name_key, digest, version) VALUES ($1, $2, $3) "
        "ON CONFLICT (name_key, digest) DO UPDATE SET version = excluded.version",
        clave, digest, version);
    w.commit();
    return 0;
  });
}

std::optional<StageInfo> PostgresRepository::FindStage(const std::string& name) {
  return Run([&](pqxx::connection& c) -> std::optional<StageInfo> {
    const std::string clave = LowerLatin1(name);
    pqxx::read_transaction w(c);
    const pqxx::result r =
        w.exec_params("SELECT name, version, level FROM stages WHERE name_key = $1", clave);
    if (r.empty()) return std::nullopt;
    // Digests are filled in from the second query, sorted by digest.
    StageInfo info{r[0][0].as<std::string>(), r[0][1].as<int>(), r[0][2].as<int>(), {}};
    const pqxx::result d = w.exec_params(
        "SELECT digest, version FROM stage_digests WHERE name_key = $1 ORDER BY digest", clave);
    for (const auto& fila : d)
      info.Digests.push_back({fila[0].as<std::string>(), fila[1].as<int>()});
    return info;
  });
}

std::vector<StageInfo> PostgresRepository::ListStages() {
  return Run([](pqxx::connection& c) {
    pqxx::read_transaction w(c);
    const pqxx::result r =
        w.exec("SELECT name, version, level FROM stages ORDER BY level, name_key");
    std::vector<StageInfo> lista;
    for (const auto& fila : r) {
      // Stages in the list carry no digests; only FindStage loads them.
      lista.push_back({fila[0].as<std::string>(), fila[1].as<int>(), fila[2].as<int>(), {}});
    }
    return lista;
  });
}

}  // namespace vm::lobby
