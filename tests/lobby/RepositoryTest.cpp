// One table of storage behaviour, run against a SQLite file and a real PostgreSQL server that
// the test starts itself: what one stores, the other must give back the same way.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <pqxx/pqxx>

#include "../support/TempFolder.h"
#include "LobbyTestSupport.h"
#include "lobby/Repository.h"

namespace vm::lobby {
namespace {

enum class Kind { Sqlite, Postgres };

class RepositoryTest : public ::testing::TestWithParam<Kind> {
 protected:
  std::string Location() {
    if (GetParam() == Kind::Sqlite) return carpeta_ / "datos/lobby.db";
    if (postgres_.empty()) postgres_ = test::SharedPostgres().NewDatabase();
    return postgres_;
  }
  vm::test::TempFolder carpeta_;
  std::string postgres_;
};

Game AGame(const std::string& id, const std::string& address, int port, std::int64_t when) {
  Game g;
  g.Id = id;
  g.Address = address;
  g.Port = port;
  g.Host = "ana";
  g.Version = 14;
  g.SubVersion = "A";
  g.Comment = "PARTIDA \x80 VESPERMOOR";
  g.Country = "es";
  g.Names = "ana";
  g.Created = g.Updated = when;
  return g;
}

TEST_P(RepositoryTest, AccountsGamesRecordsAndStages) {
  auto repo = OpenRepository(Location());
  EXPECT_EQ(repo->SchemaVersion(), kSchemaVersion);

  // Accounts: a name once; the hash replaced in place.
  EXPECT_TRUE(repo->AddAccount({"ana", "$argon2id$h1", "es", 10}));
  EXPECT_FALSE(repo->AddAccount({"ana", "$argon2id$h2", "fr", 11}));
  EXPECT_EQ(repo->FindAccount("ana")->PasswordHash, "$argon2id$h1");
  EXPECT_TRUE(repo->SetPasswordHash("ana", "$argon2id$h3"));
  EXPECT_FALSE(repo->SetPasswordHash("nadie", "x"));
  EXPECT_EQ(repo->FindAccount("ana")->PasswordHash, "$argon2id$h3");
  EXPECT_FALSE(repo->FindAccount("ANA"));  // the caller lower-cases names
  // Values that would end an unparameterised statement are only values.
  EXPECT_FALSE(repo->FindAccount("x' OR '1'='1"));
  EXPECT_TRUE(repo->AddAccount({"o'neil;--", "h", "es", 1}));
  EXPECT_EQ(repo->FindAccount("o'neil;--")->Name, "o'neil;--");

  // Games: every field back as stored, the 8-bit bytes too.
  Game g = AGame("Id1", "10.0.0.5", 6500, 100);
  repo->AddGame(g);
  repo->AddGame(AGame("Id2", "10.0.0.6", 6501, 101));
  std::optional<Game> leido = repo->FindGame("Id1");
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->Comment, "PARTIDA \x80 VESPERMOOR");
  EXPECT_EQ(leido->Port, 6500);
  g.Stage =
      "Espa\xF1"
      "a";
  g.Players = 3;
  g.Updated = 150;
  EXPECT_TRUE(repo->UpdateGame(g));
  EXPECT_EQ(repo->FindGame("Id1")->Stage,
            "Espa\xF1"
            "a");
  EXPECT_EQ(repo->ListGames().size(), 2u);
  EXPECT_EQ(repo->ListGames()[0].Id, "Id1");  // oldest first

  repo->RecordProbe("Id2", false, 200, 2);
  EXPECT_EQ(repo->FindGame("Id2")->FailedProbes, 1);
  EXPECT_EQ(repo->FindGame("Id2")->Probed, 200);
  repo->RecordProbe("Id2", true, 210, 2);
  EXPECT_EQ(repo->FindGame("Id2")->FailedProbes, 0);
  repo->RecordProbe("Id2", false, 220, 2);
  repo->RecordProbe("Id2", false, 230, 2);
  EXPECT_FALSE(repo->FindGame("Id2"));
  repo->RecordProbe("gone", false, 230, 2);  // nothing to note
  EXPECT_EQ(repo->DropGamesNotUpdatedSince(150), 0);
  EXPECT_EQ(repo->DropGamesNotUpdatedSince(151), 1);
  EXPECT_FALSE(repo->DeleteGame("Id1"));
  EXPECT_TRUE(repo->ListGames().empty());

  // Records: best honest score per player, best first, stage without case.
  const Record registros[] = {
      {"ana", "Cripta", 700, 900, true, false, false, false, "es", 1},
      {"ana", "Cripta", 300, 300, true, false, false, false, "es", 2},
      {"bea", "CRIPTA", 800, 800, true, true, true, false, "fr", 3},
      {"cid", "Cripta", 9999, 9999, true, false, false, true, "es", 4},
      {"dan", "Otra", 5, 5, true, false, false, false, "es", 5},
  };
  for (const Record& r : registros) repo->AddRecord(r);
  EXPECT_EQ(repo->CountRecords(), 5);
  const auto mejores = repo->BestRecords("cripta", 10);
  ASSERT_EQ(mejores.size(), 2u);
  EXPECT_EQ(mejores[0].Name, "bea");
  EXPECT_EQ(mejores[1].Name, "ana");
  EXPECT_EQ(mejores[1].Score, 700);
  EXPECT_EQ(repo->BestRecords("Cripta", 1).size(), 1u);

  // Stages: every version's digest kept, the newest version current, an older one added later
  // leaves it current.
  repo->AddStage("Cripta", 1, 2, "d1");
  repo->AddStage("Cripta", 2, 3, "d2");
  repo->AddStage("cripta", 1, 2, "d1");
  repo->AddStage(
      "Espa\xF1"
      "a",
      1, 1, "e1");
  const auto fase = repo->FindStage("CRIPTA");
  ASSERT_TRUE(fase);
  EXPECT_EQ(fase->Version, 2);
  EXPECT_EQ(fase->Level, 3);
  ASSERT_EQ(fase->Digests.size(), 2u);
  EXPECT_EQ(fase->Digests[0].Digest, "d1");
  EXPECT_EQ(fase->Digests[0].Version, 1);
  EXPECT_EQ(fase->Digests[1].Version, 2);
  EXPECT_EQ(repo->FindStage("espa\xF1"
                            "a")
                ->Name,
            "Espa\xF1"
            "a");
  EXPECT_FALSE(repo->FindStage("Nada"));
  EXPECT_EQ(repo->ListStages().size(), 2u);

  // Opened again: the schema is not built twice and everything is there.
  repo.reset();
  repo = OpenRepository(Location());
  EXPECT_EQ(repo->SchemaVersion(), kSchemaVersion);
  EXPECT_EQ(repo->CountRecords(), 5);
}

TEST_P(RepositoryTest, ADatabaseOfANewerLobbyIsRefused) {
  OpenRepository(Location()).reset();
  // What a later lobby would have left: a schema version this one does not know.
  const std::string subir = "UPDATE lobby_schema SET version = 99";
  if (GetParam() == Kind::Sqlite) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Location().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, subir.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  } else {
    pqxx::connection c(Location());
    pqxx::work w(c);
    w.exec(subir);
    w.commit();
  }
  EXPECT_THROW(OpenRepository(Location()), StorageError);
}

INSTANTIATE_TEST_SUITE_P(Storages, RepositoryTest, ::testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const ::testing::TestParamInfo<Kind>& p) {
                           return p.param == Kind::Sqlite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vm::lobby
