/*
 * Holds the SQL that builds the lobby's tables, as a list of steps, each a list of statements run
 * in order. A storage's migration runs only the steps past the version it has stored. One step
 * exists so far; it makes the accounts, games, records with its index, stages and stage digests
 * tables.
 */
#include "lobby/Schema.h"

namespace vm::lobby {

const std::vector<std::vector<std::string>>& SchemaSteps() {
  // Built once, thread-safely, on the first call and returned by reference. name_key and stage_key
  // hold lowered names, so lookups ignore case. records_by_stage covers BestRecords' filter on
  // stage_key and cheat and its ordering by score.
  static const std::vector<std::vector<std::string>> pasos = {
      {
          "CREATE TABLE accounts (name TEXT PRIMARY KEY, hash TEXT NOT NULL, "
          "country TEXT NOT NULL, created BIGINT NOT NULL)",
          "CREATE TABLE games (id TEXT PRIMARY KEY, address TEXT NOT NULL, port INTEGER NOT NULL, "
          "host TEXT NOT NULL, version INTEGER NOT NULL, subversion TEXT NOT NULL, "
          "comment TEXT NOT NULL, country TEXT NOT NULL, flag INTEGER NOT NULL, "
          "players INTEGER NOT NULL, names TEXT NOT NULL, level INTEGER NOT NULL, "
          "stage TEXT NOT NULL, created BIGINT NOT NULL, updated BIGINT NOT NULL, "
          "probed BIGINT NOT NULL, failed INTEGER NOT NULL)",
          "CREATE TABLE records (name TEXT NOT NULL, stage TEXT NOT NULL, "
          "stage_key TEXT NOT NULL, score BIGINT NOT NULL, total BIGINT NOT NULL, "
          "victory INTEGER NOT NULL, online INTEGER NOT NULL, online_win INTEGER NOT NULL, "
          "cheat INTEGER NOT NULL, country TEXT NOT NULL, time BIGINT NOT NULL)",
          "CREATE INDEX records_by_stage ON records (stage_key, cheat, score)",
          "CREATE TABLE stages (name_key TEXT PRIMARY KEY, name TEXT NOT NULL, "
          "version INTEGER NOT NULL, level INTEGER NOT NULL)",
          "CREATE TABLE stage_digests (name_key TEXT NOT NULL, digest TEXT NOT NULL, "
          "version INTEGER NOT NULL, PRIMARY KEY (name_key, digest))",
      },
  };
  return pasos;
}

}  // namespace vm::lobby
