/*
 * Keeps the lobby's data in one SQLite file behind the Repository calls. The constructor opens or
 * creates the file, sets write-ahead logging and brings the schema up to date through Migrate
 * before any other call can run. Each public call then takes mutex_ and runs prepared statements
 * through the nested Statement class, which binds values in order and turns any SQLite failure
 * into StorageError. Games are read back by ReadGame, whose column numbers follow kGameColumns.
 * Stage names are matched through a key made by LowerLatin1, so stage lookups ignore case.
 */
#include "lobby/SqliteRepository.h"

#include <sqlite3.h>

#include <filesystem>

#include "common/Latin1.h"
#include "lobby/Schema.h"

namespace vm::lobby {

// One prepared statement with its values bound by position; finalised on every path.
class SqliteRepository::Statement {
 public:
  // Prepares the text up to its terminating zero (-1). Bad SQL throws StorageError before any
  // value is bound.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail();
  }
  // Runs on every path after a successful prepare, including a throw from a later Bind or Step.
  // Copying is refused so that each statement is finalised once.
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Each Bind fills the next placeholder: indice_ starts at 0 and is raised before use, because
  // SQLite numbers parameters from 1, so calls must follow the order of the ? marks. The length is
  // passed explicitly, so zero bytes inside the text are kept. SQLITE_TRANSIENT makes SQLite take
  // its own copy, so the string may go away right after the call.
  Statement& Bind(const std::string& texto) {
    Check(sqlite3_bind_text(stmt_, ++indice_, texto.data(), static_cast<int>(texto.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(std::int64_t n) {
    Check(sqlite3_bind_int64(stmt_, ++indice_, n));
    return *this;
  }
  Statement& Bind(int n) { return Bind(static_cast<std::int64_t>(n)); }
  // A bool is stored as 1 or 0, which the queries test with cheat = 0 and CASE WHEN ?.
  Statement& Bind(bool b) { return Bind(static_cast<std::int64_t>(b ? 1 : 0)); }

  // True while there is a row to read.
  bool Step() {
    // Any result other than a row or the end throws, such as a constraint failure or a database
    // still busy after the timeout.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail();
    return false;
  }
  // A NULL column reads as an empty string. The length comes from sqlite3_column_bytes, so bytes
  // after a zero byte are kept.
  std::string Text(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))) : "";
  }
  std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) Fail();
  }
  [[noreturn]] void Fail() { throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db_)); }

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int indice_ = 0;
};

namespace {

// This order fixes the column numbers ReadGame reads; changing one means changing the other.
constexpr const char* kGameColumns =
    "id, address, port, host, version, subversion, comment, country, flag, players, names, "
    "level, stage, created, updated, probed, failed";

// Reads the current row of a query that selected kGameColumns; column i is the i-th name in that
// list.
template <typename S>
Game ReadGame(const S& s) {
  Game g;
  g.Id = s.Text(0);
  g.Address = s.Text(1);
  g.Port = static_cast<int>(s.Int(2));
  g.Host = s.Text(3);
  g.Version = static_cast<int>(s.Int(4));
  g.SubVersion = s.Text(5);
  g.Comment = s.Text(6);
  g.Country = s.Text(7);
  g.Flag = s.Int(8) != 0;
  g.Players = static_cast<int>(s.Int(9));
  g.Names = s.Text(10);
  g.Level = static_cast<int>(s.Int(11));
  g.Stage = s.Text(12);
  g.Created = s.Int(13);
  g.Updated = s.Int(14);
  g.Probed = s.Int(15);
  g.FailedProbes = static_cast<int>(s.Int(16));
  return g;
}

}  // namespace

// Creates the file's folder first when the path has one. An error there is not thrown here;
// sqlite3_open_v2 then fails and its message names the path. SQLITE_OPEN_FULLMUTEX also serialises
// use of the connection inside SQLite.
SqliteRepository::SqliteRepository(const std::string& path) {
  std::error_code error;
  const std::filesystem::path carpeta = std::filesystem::path(path).parent_path();
  if (!carpeta.empty()) std::filesystem::create_directories(carpeta, error);
  if (sqlite3_open_v2(path.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // The open can return a connection handle even when it fails, and that handle must still be
    // closed. A null handle means no memory could be had.
    const std::string mensaje = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StorageError("sqlite: cannot open " + path + ": " + mensaje);
  }
  try {
    // Waits up to 5000 ms for another process's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // Write-ahead: a committed transaction is in the file once the call returns, and readers in
    // other processes (the command line) never wait for the service.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    Migrate();
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteRepository::~SqliteRepository() { sqlite3_close(db_); }

void SqliteRepository::Exec(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string mensaje = error ? error : "unknown error";
    sqlite3_free(error);
    throw StorageError("sqlite: " + mensaje);
  }
}

void SqliteRepository::Migrate() {
  // BEGIN IMMEDIATE takes the write lock first, so two processes starting together cannot both run
  // the same steps. The one row of lobby_schema counts the steps already run, and a fresh file
  // gets that row with 0. Example: with one step shipped, version 0 runs step 0's six statements
  // and stores 1; version 1 runs nothing; version 2 is refused.
  Exec("BEGIN IMMEDIATE");
  try {
    Exec("CREATE TABLE IF NOT EXISTS lobby_schema (version INTEGER NOT NULL)");
    int version = 0;
    {
      Statement s(db_, "SELECT version FROM lobby_schema");
      if (s.Step()) {
        version = static_cast<int>(s.Int(0));
      } else {
        Exec("INSERT INTO lobby_schema (version) VALUES (0)");
      }
    }
    const auto& pasos = SchemaSteps();
    if (version > static_cast<int>(pasos.size())) {
      throw StorageError("the database was made by a newer lobby (schema " +
                         std::to_string(version) + ")");
    }
    for (auto i = static_cast<std::size_t>(version); i < pasos.size(); ++i) {
      for (const std::string& sql : pasos[i]) Exec(sql);
    }
    Exec("UPDATE lobby_schema SET version = " + std::to_string(pasos.size()));
    Exec("COMMIT");
  } catch (...) {
    // Undoes every statement of this run on any failure, so the file keeps its old version. The
    // rollback's own result is ignored, and the first error goes on.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

int SqliteRepository::SchemaVersion() {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT version FROM lobby_schema");
  // The stored count of steps, or 0 when the row is missing.
  return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

std::optional<Account> SqliteRepository::FindAccount(const std::string& name) {
  std::lock_guard lock(mutex_);
  // Compares the name byte for byte; lowering it is left to the caller.
  Statement s(db_, "SELECT name, hash, country, created FROM accounts WHERE name = ?");
  s.Bind(name);
  if (!s.Step()) return std::nullopt;
  return Account{s.Text(0), s.Text(1), s.Text(2), s.Int(3)};
}

bool SqliteRepository::AddAccount(const Account& a) {
  std::lock_guard lock(mutex_);
  // A taken name makes the insert do nothing instead of failing, so the changed-row count tells
  // added (1) from taken (0). That count is read while mutex_ is still held, so no other call on
  // this object can run a statement in between.
  Statement s(db_,
              "INSERT INTO accounts (name, hash, country, created) VALUES (?, ?, ?, ?) "
              "ON CONFLICT (name) DO NOTHING");
  s.Bind(a.Name).Bind(a.PasswordHash).Bind(a.Country).Bind(a.Created);
  s.Step();
  return sqlite3_changes(db_) == 1;
}

bool SqliteRepository::SetPasswordHash(const std::string& name, const std::string& hash) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "UPDATE accounts SET hash = ? WHERE name = ?");
  s.Bind(hash).Bind(name);
  s.Step();
  // 0 changed rows means no account has that name.
  return sqlite3_changes(db_) == 1;
}

void SqliteRepository::AddGame(const Game& g) {
  std::lock_guard lock(mutex_);
  // A duplicate identifier breaks the primary key, and Step throws StorageError.
  Statement s(db_,
              "INSERT INTO games (id, address, port, host, version, subversion, comment, country, "
              "flag, players, names, level, stage, created, updated, probed, failed) VALUES "
              "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(g.Id).Bind(g.Address).Bind(g.Port).Bind(g.Host).Bind(g.Version).Bind(g.SubVersion);
  s.Bind(g.Comment).Bind(g.Country).Bind(g.Flag).Bind(g.Players).Bind(g.Names).Bind(g.Level);
  s.Bind(g.Stage).Bind(g.Created).Bind(g.Updated).Bind(g.Probed).Bind(g.FailedProbes);
  s.Step();
}

std::optional<Game> SqliteRepository::FindGame(const std::string& id) {
  std::lock_guard lock(mutex_);
  // The SQL string is a temporary that lives until the constructor has returned, which is all the
  // prepare needs.
  Statement s(db_, (std::string("SELECT ") + kGameColumns + " FROM games WHERE id = ?").c_str());
  s.Bind(id);
  if (!s.Step()) return std::nullopt;
  return ReadGame(s);
}

bool SqliteRepository::UpdateGame(const Game& g) {
  std::lock_guard lock(mutex_);
  // probed is left out of the SET list, so the probe time that RecordProbe stored survives an
  // update from the host.
  Statement s(db_,
              "UPDATE games SET address = ?, port = ?, host = ?, version = ?, subversion = ?, "
              "comment = ?, country = ?, flag = ?, players = ?, names = ?, level = ?, stage = ?, "
              "created = ?, updated = ?, failed = ? WHERE id = ?");
  s.Bind(g.Address).Bind(g.Port).Bind(g.Host).Bind(g.Version).Bind(g.SubVersion);
  s.Bind(g.Comment).Bind(g.Country).Bind(g.Flag).Bind(g.Players).Bind(g.Names).Bind(g.Level);
  s.Bind(g.Stage).Bind(g.Created).Bind(g.Updated).Bind(g.FailedProbes).Bind(g.Id);
  s.Step();
  return sqlite3_changes(db_) == 1;
}

bool SqliteRepository::DeleteGame(const std::string& id) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "DELETE FROM games WHERE id = ?");
  s.Bind(id);
  s.Step();
  return sqlite3_changes(db_) == 1;
}

std::vector<Game> SqliteRepository::ListGames() {
  std::lock_guard lock(mutex_);
  // Oldest first with the identifier breaking ties, so the order is stable between calls.
  Statement s(db_,
              (std::string("SELECT ") + kGameColumns + " FROM games ORDER BY created, id").c_str());
  std::vector<Game> juegos;
  while (s.Step()) juegos.push_back(ReadGame(s));
  return juegos;
}

// A reachable probe sets failed back to 0 and an unreachable one adds 1. The delete then removes
// the game once failed reaches dropAfter. Example with dropAfter 3: fail, fail, reach, fail leaves
// failed at 1, while three failures in a row bring it to 3 and the game goes. An unknown id
// changes nothing.
void SqliteRepository::RecordProbe(const std::string& id, bool reachable, std::int64_t now,
                                   int dropAfter) {
  std::lock_guard lock(mutex_);
  {
    Statement s(db_,
                "UPDATE games SET probed = ?, failed = CASE WHEN ? THEN 0 ELSE failed + 1 END "
                "WHERE id = ?");
    s.Bind(now).Bind(reachable).Bind(id);
    s.Step();
  }
  Statement s(db_, "DELETE FROM games WHERE id = ? AND failed >= ?");
  s.Bind(id).Bind(dropAfter);
  s.Step();
}

int SqliteRepository::DropGamesNotUpdatedSince(std::int64_t before) {
  std::lock_guard lock(mutex_);
  // Strictly older than before: a game updated exactly at before stays. Returns how many rows were
  // deleted.
  Statement s(db_, "DELETE FROM games WHERE updated < ?");
  s.Bind(before);
  s.Step();
  return sqlite3_changes(db_);
}

void SqliteRepository::AddRecord(const Record& r) {
  std::lock_guard lock(mutex_);
  Statement s(db_,
              "INSERT INTO records (name, stage, stage_key, score, total, victory, online, "
              "online_win, cheat, country, time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // stage_key stores the lowered stage next to the name as given, so BestRecords finds the record
  // whatever its case.
  s.Bind(r.Name).Bind(r.Stage).Bind(LowerLatin1(r.Stage)).Bind(r.Score).Bind(r.Total);
  s.Bind(r.Victory).Bind(r.Online).Bind(r.OnlineWin).Bind(r.Cheat).Bind(r.Country).Bind(r.Time);
  s.Step();
}

std::vector<RankedRecord> SqliteRepository::BestRecords(const std::string& stage, int limit) {
  std::lock_guard lock(mutex_);
  // One row per player: that player's highest score among the records with cheat 0. Equal scores
  // are ordered by name, and limit caps the rows, for example 100 from the records page.
  Statement s(db_,
              "SELECT name, MAX(score) AS best FROM records WHERE stage_key = ? AND cheat = 0 "
              "GROUP BY name ORDER BY best DESC, name LIMIT ?");
  s.Bind(LowerLatin1(stage)).Bind(limit);
  std::vector<RankedRecord> lista;
  while (s.Step()) lista.push_back({s.Text(0), s.Int(1)});
  return lista;
}

std::int64_t SqliteRepository::CountRecords() {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT COUNT(*) FROM records");
  return s.Step() ? s.Int(0) : 0;
}

void SqliteRepository::AddStage(const std::string& name, int version, int level,
                                const std::string& digest) {
  std::lock_guard lock(mutex_);
  const std::string clave = LowerLatin1(name);
  // Both writes share one transaction. The stages row is replaced only when the new version is at
  // least the stored one, so adding an older version's digest leaves the current version alone.
  // The digest row is inserted, or takes the new version when that digest is already known.
  // Example: with version 3 stored, adding version 2 with a new digest keeps 3 and lists the
  // digest as version 2.
  Exec("BEGIN IMMEDIATE");
  try {
    {
      Statement s(db_,
                  "INSERT INTO stages (name_key, name, version, level) VALUES (?, ?, ?, ?) "
                  "ON CONFLICT (name_key) DO UPDATE SET name = excluded.name, "
                  "version = excluded.version, level = excluded.level "
                  "WHERE excluded.version >= stages.version");
      s.Bind(clave).Bind(name).Bind(version).Bind(level);
      s.Step();
    }
    {
      Statement s(db_,
                  "INSERT INTO stage_digests (name_key, digest, version) VALUES (?, ?, ?) "
                  "ON CONFLICT (name_key, digest) DO UPDATE SET version = excluded.version");
      s.Bind(clave).Bind(digest).Bind(version);
      s.Step();
    }
    Exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Nullopt when no stages row has the lowered name. Otherwise returns the stored spelling with
// every digest, sorted by digest text.
std::optional<StageInfo> SqliteRepository::FindStage(const std::string& name) {
  std::lock_guard lock(mutex_);
  const std::string clave = LowerLatin1(name);
  StageInfo info;
  {
    Statement s(db_, "SELECT name, version, level FROM stages WHERE name_key = ?");
    s.Bind(clave);
    if (!s.Step()) return std::nullopt;
    info = {s.Text(0), static_cast<int>(s.Int(1)), static_cast<int>(s.Int(2)), {}};
  }
  Statement s(db_, "SELECT digest, version FROM stage_digests WHERE name_key = ? ORDER BY digest");
  s.Bind(clave);
  while (s.Step()) info.Digests.push_back({s.Text(0), static_cast<int>(s.Int(1))});
  return info;
}

// Digests stay empty here; only FindStage reads them. Stages are ordered by level, then by lowered
// name.
std::vector<StageInfo> SqliteRepository::ListStages() {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT name, version, level FROM stages ORDER BY level, name_key");
  std::vector<StageInfo> lista;
  while (s.Step())
    lista.push_back({s.Text(0), static_cast<int>(s.Int(1)), static_cast<int>(s.Int(2)), {}});
  return lista;
}

}  // namespace vm::lobby
