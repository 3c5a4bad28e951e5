// The game's pages and the site's pages answered by the lobby itself, on a real SQLite file,
// with a probe that answers from a table and a clock the test moves.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "../support/TempFolder.h"
#include "LobbyTestSupport.h"
#include "lobby/KnownStages.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyConfig.h"
#include "lobby/SqliteRepository.h"

namespace vm::lobby {
namespace {

using test::Md5;

// Answers each probe at once from `open` and logs "address:port" in `probes`. A pair missing from
// `open` reads as closed, since operator[] inserts false. The answer comes before Probe returns,
// so the lobby sees it synchronously.
class TableProber final : public Prober {
 public:
  void Probe(const std::string& address, int port, std::function<void(bool)> done) override {
    probes.push_back(address + ":" + std::to_string(port));
    done(open[address + ":" + std::to_string(port)]);
  }
  std::map<std::string, bool> open;
  std::vector<std::string> probes;
};

LobbySettings CheapSettings() {
  LobbySettings s;
  // PasswordCost holds the hash cost parameters.
  s.PasswordCost = {1, 8192};  // the hash's smallest cost keeps the tests quick
  // A refresh interval of 0 lets a List made right after a Create or Update show that change in
  // these tests.
  s.ListRefreshMs = 0;
  return s;
}

class LobbyPages : public ::testing::Test {
 protected:
  // repo_ can use carpeta_ here only because carpeta_ is declared before it, and members are built
  // in declaration order.
  LobbyPages() : repo_(carpeta_ / "lobby.db") { Start(CheapSettings()); }

  // Password hashing is started before the Lobby is built. The two accounts and the stage live in
  // repo_, so they stay when a test later replaces lobby_ with other settings. digest_ is the
  // Cripta version-2 digest that Record sends by default.
  void Start(LobbySettings settings) {
    StartPasswordHashing();
    lobby_ = std::make_unique<Lobby>(repo_, std::move(settings), prober_, [this] { return now_; });
    lobby_->Accounts().Add("ana", "clave", "es", now_);
    lobby_->Accounts().Add("Bea_2", "otra", "es", now_);
    carpeta_.Write("Mapas/Cripta/Config.ini", "[Datos]\r\nVersion=2\r\nNivel=3\r\n");
    carpeta_.Write("Mapas/Cripta/mapa.pmg", "objetos");
    AddStageFolder(repo_, carpeta_ / "Mapas/Cripta");
    digest_ = ReadStageFolder(carpeta_ / "Mapas/Cripta")->Digest;
  }

  // A page as the game asks for it, from `address`.
  std::string Ask(const std::string& page,
                  const std::vector<std::pair<std::string, std::string>>& keys,
                  const std::string& address = "10.0.0.5") {
    HttpRequest r;
    r.Method = "GET";
    r.Path = "/vespermoor/online/" + page;
    r.Query = test::GameQuery(keys);
    std::string body;
    // The reply is read as soon as Handle returns, so this helper relies on the callback having
    // run by then, as it does with TableProber answering synchronously.
    lobby_->Handle(r, address, [&](PageReply reply) { body = reply.Text(); });
    return body;
  }

  std::string Create(const std::string& address = "10.0.0.5", const std::string& port = "6500",
                     const std::string& name = "ana", const std::string& password = "clave") {
    // Passwords go out as the Md5 hex digest of the plain text, the way the game sends them, never
    // in plain text.
    return Ask("crearpartida.php",
               {{"Ser", name},
                {"Pas", Md5(password)},
                {"Ver", "14"},
                {"SVe", "A"},
                {"Com", "PARTIDA VESPERMOOR ONLINE"},
                {"Lng", "es"},
                {"Por", port},
                {"Ham", "N"}},
               address);
  }

  // The whole reply must be "&&", sixteen letters or digits and "#FFIINN". Any other reply, such
  // as an error, gives "", which the tests assert against.
  static std::string IdOf(const std::string& reply) {
    std::smatch m;
    const bool ok = std::regex_match(reply, m, std::regex("&&([A-Za-z0-9]{16})#FFIINN"));
    return ok ? m[1].str() : "";
  }

  std::string List(const std::string& name = "ana", const std::string& password = "clave") {
    return Ask("leerpartidas.php", {{"Ver", "14"},
                                    {"SVer", "A"},
                                    {"Lng", "es"},
                                    {"Jug", name},
                                    {"Pas", Md5(password)},
                                    {"Idm", "English"},
                                    {"idp", "1"}});
  }

  // Updates the game `id` as the machine at `address`; the names are sent joined by " , ".
  std::string Update(const std::string& id, const std::string& address, const std::string& stage,
                     const std::string& level = "3", const std::string& names = "ana , bea") {
    return Ask(
        "actualizarpartida.php",
        {{"NJu", "2"}, {"Jug", names}, {"IP", id}, {"Lng", "es"}, {"Niv", level}, {"Fas", stage}},
        address);
  }

  // Defaults make one valid upload for ana on Cripta version 2; each test changes only the field
  // it checks.
  struct Upload {
    std::string stage = "Cripta";
    std::string player = "ana";
    std::string password = "clave";
    std::string rec = "1500";
    std::string ref = "700";
    std::string crc;     // computed when empty
    std::string digest;  // the stage's when empty
    std::string version = "2";
    std::string cheat = "N";
  };

  std::string Record(Upload u) {
    // The checksum is the Md5 of rec, stage, player and ref joined without separators, e.g.
    // Md5("1500Criptaana700") for the defaults.
    if (u.crc.empty()) u.crc = Md5(u.rec + u.stage + u.player + u.ref);
    if (u.digest.empty()) u.digest = digest_;
    return Ask("actualizarrecord.php", {{"Fas", u.stage},
                                        {"Jug", u.player},
                                        {"Pas", Md5(u.password)},
                                        {"Rec", u.rec},
                                        {"ReF", u.ref},
                                        {"CRC", u.crc},
                                        {"CRF", u.digest},
                                        {"Lng", "es"},
                                        {"Ver", "14"},
                                        {"SVer", "A"},
                                        {"VFas", u.version},
                                        {"Vic", "S"},
                                        {"Onl", "N"},
                                        {"VOn", "N"},
                                        {"Idm", "English"},
                                        {"idp", "3"},
                                        {"trk", u.cheat}});
  }

  vm::test::TempFolder carpeta_;
  SqliteRepository repo_;
  TableProber prober_;
  // Seconds on the lobby's clock; the lambdas read it through `this`, so a test moves time just by
  // changing now_.
  std::int64_t now_ = 1'700'000'000;
  std::unique_ptr<Lobby> lobby_;
  std::string digest_;
};

TEST_F(LobbyPages, AGameFromCreationToRemoval) {
  const std::string id = IdOf(Create());
  ASSERT_FALSE(id.empty());
  // Before any update the stage field is empty, the state is esperando, and there is one player at
  // level 1. The address is the creator's and the port is the one it sent.
  EXPECT_EQ(List(),
            "$$#esperando#10.0.0.5#ana#1#1#PARTIDA VESPERMOOR ONLINE#ana#14#es#N#6500#$@#$$FFIINN");

  // Only the machine that created the game speaks for it.
  EXPECT_EQ(Update(id, "10.0.0.6", "Otra"), "ERRORFFIINN");
  EXPECT_EQ(Ask("borrarpartida.php", {{"IP", id}}, "10.0.0.6"), "ERRORFFIINN");
  // After the creator's update the list shows stage, state jugando, two players, level 3 and the
  // names as sent.
  EXPECT_EQ(Update(id, "10.0.0.5", "Cripta"), "OKFFIINN");
  EXPECT_EQ(List(),
            "$$Cripta#jugando#10.0.0.5#ana#2#3#PARTIDA VESPERMOOR ONLINE#ana , "
            "bea#14#es#N#6500#$@#$$FFIINN");
  EXPECT_EQ(Update(id, "10.0.0.5", "Cripta", "x"), "ERRORFFIINN");  // a level that is no number

  EXPECT_EQ(Ask("borrarpartida.php", {{"IP", id}}), "OKFFIINN");
  EXPECT_EQ(List(), "$$$$FFIINN");
  EXPECT_EQ(Ask("borrarpartida.php", {{"IP", id}}), "OKFFIINN");  // already gone is gone
  // Once the game is removed, updating it fails.
  EXPECT_EQ(Update(id, "10.0.0.5", "Cripta"), "ERRORFFIINN");
}

TEST_F(LobbyPages, IdentifiersDifferAndANewGameOnTheSamePortReplacesTheOld) {
  // A second game from the same address and port replaces the first, so `a` is gone while `b` and
  // `c`, on another port, remain.
  const std::string a = IdOf(Create("10.0.0.5", "6500"));
  const std::string b = IdOf(Create("10.0.0.5", "6500"));
  const std::string c = IdOf(Create("10.0.0.5", "6501", "bea_2", "otra"));
  EXPECT_NE(a, b);
  EXPECT_FALSE(repo_.FindGame(a));
  EXPECT_TRUE(repo_.FindGame(b));
  // The host is recorded with the name as the request spelled it, bea_2, not as the account was
  // added, Bea_2.
  EXPECT_EQ(repo_.FindGame(c)->Host, "bea_2");
  // Ports must be digits within 1..65535, so 0, 65536 and "65a" are each refused.
  EXPECT_EQ(Create("10.0.0.5", "0"), "ERRORFFIINN");
  EXPECT_EQ(Create("10.0.0.5", "65536"), "ERRORFFIINN");
  EXPECT_EQ(Create("10.0.0.5", "65a"), "ERRORFFIINN");
}

TEST_F(LobbyPages, RefusalsEveryGamePageShares) {
  struct Caso {
    std::string nombre, clave, version;
    std::string error;
  };
  // An unknown or empty name gives ERR3, a wrong password ERR4, and a version of 13 or none gives
  // ERR2.
  const Caso casos[] = {
      {"nadie", "clave", "14", "*ERR3*"}, {"", "clave", "14", "*ERR3*"},
      {"ana", "mala", "14", "*ERR4*"},    {"ANA", "clave", "13", "*ERR2*"},
      {"ana", "clave", "", "*ERR2*"},
  };
  int maquina = 0;
  for (const Caso& c : casos) {
    // Each case from its own machine, so the failed logins of one do not limit the next.
    const std::string desde = "10.1.1." + std::to_string(++maquina);
    const auto pas = Md5(c.clave);
    EXPECT_EQ(Ask("leerpartidas.php",
                  {{"Ver", c.version}, {"SVer", "A"}, {"Jug", c.nombre}, {"Pas", pas}}, desde),
              c.error + "FFIINN")
        << c.nombre << c.version;
    EXPECT_EQ(Ask("crearpartida.php",
                  {{"Ser", c.nombre}, {"Pas", pas}, {"Ver", c.version}, {"Por", "6500"}}, desde),
              c.error + "FFIINN");
    const std::string r =
        Ask("actualizarrecord.php",
            {{"Fas", "Cripta"}, {"Jug", c.nombre}, {"Pas", pas}, {"Ver", c.version}}, desde);
    // The record page still opens with *JUG*name*J*, using the name as sent, even when the login
    // is refused.
    EXPECT_EQ(r, "*JUG*" + c.nombre + "*J*" + c.error + "FFIINN");
  }
  // Names compare without case; a login with upper case works.
  EXPECT_EQ(List("ANA"), "$$$$FFIINN");
}

TEST_F(LobbyPages, OldGamesGetTheDownloadLinkAndSwitchedOffPagesSaySo) {
  LobbySettings s = CheapSettings();
  s.GameDownloadLink = "https://example.invalid/get";
  s.GamePagesOn = true;
  // The old Lobby is destroyed on reassignment; accounts and stages stay in repo_.
  lobby_ = std::make_unique<Lobby>(repo_, s, prober_, [this] { return now_; });
  // Version 13 is below the accepted 14, so the reply carries ERR2 followed by the download link
  // in brackets.
  EXPECT_EQ(Ask("leerpartidas.php", {{"Ver", "13"}, {"Jug", "ana"}, {"Pas", Md5("clave")}}),
            "*ERR2*[https://example.invalid/get]FFIINN");
  s.GamePagesOn = false;
  lobby_ = std::make_unique<Lobby>(repo_, s, prober_, [this] { return now_; });
  // With the game pages switched off, every game page answers ERR1.
  EXPECT_EQ(List(), "*ERR1*FFIINN");
}

TEST_F(LobbyPages, TheOwnersNoticeGoesWithTheListAndTheRecords) {
  LobbySettings s = CheapSettings();
  s.NoticeId = "n1";
  s.NoticeText = "Server moves|on Friday";
  s.NewsHours = 48;
  s.NewsText = "news";
  lobby_ = std::make_unique<Lobby>(repo_, s, prober_, [this] { return now_; });
  // The notice block, between "@@" markers, keeps the '|' in the text; the same block comes before
  // both the list and the record reply.
  const std::string bloque = "@@0#0#0#48#news#n1#Server moves|on Friday#0############@@";
  EXPECT_EQ(List(), bloque + "$$$$FFIINN");
  EXPECT_EQ(Record(Upload{}), bloque + "*JUG*ana*J*FFIINN");
}

TEST_F(LobbyPages, RepeatedWrongPasswordsLimitTheNameAndTheAddress) {
  // Five wrong passwords in a row for ana from the default address.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(List("ana", "mala"), "*ERR4*FFIINN");
  // Now refused without a look at the password, even the right one.
  EXPECT_EQ(List("ana", "clave"), "*ERR4*FFIINN");
  // Another name from the same address is limited too; from elsewhere it is not.
  EXPECT_EQ(List("bea_2", "otra"), "*ERR4*FFIINN");
  // The same name and address pair from another machine is not limited.
  EXPECT_EQ(
      Ask("leerpartidas.php", {{"Ver", "14"}, {"Jug", "bea_2"}, {"Pas", Md5("otra")}}, "10.9.9.9"),
      "$$$$FFIINN");
}

TEST_F(LobbyPages, RecordChecks) {
  struct Caso {
    const char* que;
    Upload subida;
    std::string respuesta;
  };
  Upload bien;
  Upload crc = bien;
  // Checksum over ref 701 while 700 is sent, so only the checksum is wrong.
  crc.crc =
      Md5("1500Cripta"
          "ana"
          "701");
  Upload fase = bien;
  fase.stage = "Nada";
  Upload digesto = bien;
  digesto.digest = Md5("otra cosa");
  Upload vieja = bien;
  vieja.version = "1";
  Upload grande = bien;
  grande.ref = "100000000";
  // "15OO" ends in two letter O's, not zeros; Record computes the checksum from that text, so the
  // checksum matches and only the number check fails.
  Upload letras = bien;
  letras.rec = "15OO";
  Upload mayusculas = bien;
  mayusculas.stage = "CRIPTA";
  const std::string ana = "*JUG*ana*J*";
  // Record rebuilds the checksum from each changed field, so every case fails on its own rule
  // rather than on the checksum. The bounds case shares ERR5 with the checksum case.
  const Caso casos[] = {
      {"accepted", bien, ana + "FFIINN"},
      {"stage name in another case", mayusculas, ana + "FFIINN"},
      {"checksum", crc, ana + "*ERR5*FFIINN"},
      {"unknown stage", fase, ana + "*ERR7*FFIINN"},
      {"other digest", digesto, ana + "*ERR6*FFIINN"},
      {"old stage version", vieja, ana + "*ERR9*FFIINN"},
      {"score beyond bounds", grande, ana + "*ERR5*FFIINN"},
      {"not a number", letras, ana + "*ERR8*FFIINN"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Record(c.subida), c.respuesta) << c.que;
  // Only the accepted upload and the one with the other-case stage name are stored.
  EXPECT_EQ(repo_.CountRecords(), 2);
}

TEST_F(LobbyPages, AnOlderVersionOfAStageIsToldToUpdate) {
  // The stage's version 3 is added; the digest of version 2 is still known.
  carpeta_.Write("Mapas/Cripta/Config.ini", "[Datos]\r\nVersion=3\r\nNivel=3\r\n");
  // Read before the re-add, from the folder already rewritten as version 3.
  const std::string nuevo = ReadStageFolder(carpeta_ / "Mapas/Cripta")->Digest;
  AddStageFolder(repo_, carpeta_ / "Mapas/Cripta");
  LobbySettings s = CheapSettings();
  s.StageDownloadLink = "https://example.invalid/stages";
  lobby_ = std::make_unique<Lobby>(repo_, s, prober_, [this] { return now_; });
  Upload viejo;  // version 2, old digest
  // Version 2 with its own digest now gets ERR9 followed by the stage download link.
  EXPECT_EQ(Record(viejo), "*JUG*ana*J**ERR9*[https://example.invalid/stages]FFIINN");
  Upload mentira;  // old digest that claims the new version
  mentira.version = "3";
  // Claiming version 3 with the old digest gets the same answer, so the claimed VFas alone does
  // not pass.
  EXPECT_EQ(Record(mentira), "*JUG*ana*J**ERR9*[https://example.invalid/stages]FFIINN");
  Upload actual;
  actual.version = "3";
  actual.digest = nuevo;
  EXPECT_EQ(Record(actual), "*JUG*ana*J*FFIINN");
}

TEST_F(LobbyPages, CheatedRecordsAreKeptButNeverRanked) {
  Upload a;
  a.ref = "700";
  Upload b = a;
  b.ref = "900";
  b.player = "bea_2";
  b.password = "otra";
  Upload trampa = a;
  trampa.ref = "5000";
  trampa.cheat = "S";
  Upload peor = a;
  peor.ref = "100";
  // All four uploads are accepted, including the cheated one.
  for (const Upload& u : {a, b, trampa, peor}) ASSERT_EQ(Record(u).find("*ERR"), std::string::npos);
  EXPECT_EQ(repo_.CountRecords(), 4);
  // The stage name is given in lower case here; ana's 100 and the cheated 5000 do not appear,
  // leaving one best score per player, highest first.
  const auto lista = repo_.BestRecords("cripta", 10);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].Name, "bea_2");
  EXPECT_EQ(lista[0].Score, 900);
  EXPECT_EQ(lista[1].Name, "ana");
  EXPECT_EQ(lista[1].Score, 700);

  HttpRequest r;
  r.Method = "GET";
  r.Path = "/vespermoor/jugadores.php";
  r.Query = "publi=n&fase=Cripta";
  std::string pagina;
  lobby_->Handle(r, "10.0.0.5", [&](PageReply reply) { pagina = reply.Body; });
  // On the site's page bea_2's row comes before ana's; the cheated 5000 is never shown, and the
  // page carries no script tag.
  EXPECT_LT(pagina.find("bea_2"), pagina.find("ana</td>"));
  EXPECT_EQ(pagina.find("5000"), std::string::npos);
  EXPECT_EQ(pagina.find("<script"), std::string::npos);
}

TEST_F(LobbyPages, PasswordChange) {
  const auto Change = [&](const std::string& nombre, const std::string& vieja,
                          const std::string& nueva) {
    return Ask("cambiarcontrasenya.php", {{"Jug", nombre}, {"Pas", vieja}, {"NPa", nueva}});
  };
  // A wrong old password or an unknown name gives ERR2; an empty old digest, or a new value that
  // is empty or not a digest, gives ERR3.
  EXPECT_EQ(Change("ana", Md5("mala"), Md5("nueva")), "*ERR2*FFIINN");
  EXPECT_EQ(Change("nadie", Md5("clave"), Md5("nueva")), "*ERR2*FFIINN");
  EXPECT_EQ(Change("ana", Md5("clave"), ""), "*ERR3*FFIINN");
  EXPECT_EQ(Change("ana", "", Md5("nueva")), "*ERR3*FFIINN");
  EXPECT_EQ(Change("ana", Md5("clave"), "not a digest"), "*ERR3*FFIINN");
  EXPECT_EQ(List(), "$$$$FFIINN");  // logged in once: remembered
  EXPECT_EQ(Change("ana", Md5("clave"), Md5("nueva")), "OKFFIINN");
  EXPECT_EQ(List("ana", "clave"), "*ERR4*FFIINN");  // the remembered login went with the hash
  EXPECT_EQ(List("ana", "nueva"), "$$$$FFIINN");
  // The stored hash is of the digest with a salt, never the digest itself.
  const std::string hash = repo_.FindAccount("ana")->PasswordHash;
  EXPECT_TRUE(hash.starts_with("$argon2id$"));
  EXPECT_EQ(hash.find(Md5("nueva")), std::string::npos);
}

TEST_F(LobbyPages, ReachabilityProbesOnlyTheHostsOwnAddress) {
  const std::string id = IdOf(Create());
  // Only the creator's address and port answer as open.
  prober_.open["10.0.0.5:6500"] = true;
  EXPECT_EQ(Ask("partidaexistente.php", {{"ip", id}, {"port", "6500"}}), "OKFFIINN");
  EXPECT_EQ(Ask("partidaexistente.php", {{"ip", id}, {"port", "7000"}}), "ERRORFFIINN");
  // Asking from another machine fails, and the probe log below shows that no probe was made for
  // it.
  EXPECT_EQ(Ask("partidaexistente.php", {{"ip", id}, {"port", "6500"}}, "10.0.0.9"), "ERRORFFIINN");
  EXPECT_EQ(Ask("partidaexistente.php", {{"ip", "nope"}, {"port", "6500"}}), "ERRORFFIINN");
  // Exactly two probes: the unknown id and the foreign address never reached the prober.
  EXPECT_EQ(prober_.probes, (std::vector<std::string>{"10.0.0.5:6500", "10.0.0.5:7000"}));
}

TEST_F(LobbyPages, QuietGamesAreProbedAndDropped) {
  const std::string muerto = IdOf(Create("10.0.0.5", "6500"));
  const std::string vivo = IdOf(Create("10.0.0.6", "6500"));
  prober_.open["10.0.0.6:6500"] = true;
  // 119 seconds of quiet is not yet enough to be probed.
  now_ += 119;
  lobby_->Maintain();
  EXPECT_TRUE(prober_.probes.empty());
  // At 120 seconds both games are probed; the first fails and the second succeeds.
  now_ += 1;
  lobby_->Maintain();
  EXPECT_EQ(prober_.probes.size(), 2u);
  EXPECT_TRUE(repo_.FindGame(muerto));  // one failure is not enough
  lobby_->Maintain();                   // probed a moment ago: not again
  EXPECT_EQ(prober_.probes.size(), 2u);
  // A second failed probe, 120 seconds later, drops the dead game.
  now_ += 120;
  lobby_->Maintain();
  EXPECT_FALSE(repo_.FindGame(muerto));
  EXPECT_TRUE(repo_.FindGame(vivo));
  // A failure, then a success: the count starts again.
  prober_.open["10.0.0.6:6500"] = false;
  now_ += 120;
  lobby_->Maintain();
  prober_.open["10.0.0.6:6500"] = true;
  now_ += 120;
  lobby_->Maintain();
  prober_.open["10.0.0.6:6500"] = false;
  now_ += 120;
  lobby_->Maintain();
  EXPECT_TRUE(repo_.FindGame(vivo));
  // Twelve hours without a word from the host end it, reachable or not.
  prober_.open["10.0.0.6:6500"] = true;
  // Absolute time, twelve hours and one second after both games were made, whatever the earlier
  // steps added to now_.
  now_ = 1'700'000'000 + 12 * 3600 + 1;
  lobby_->Maintain();
  EXPECT_FALSE(repo_.FindGame(vivo));
}

TEST_F(LobbyPages, PlayersCannotPutMarkersIntoTheList) {
  const std::string id =
      IdOf(Ask("crearpartida.php", {{"Ser", "ana"},
                                    {"Pas", Md5("clave")},
                                    {"Ver", "14"},
                                    {"SVe", "A"},
                                    {"Com", "x FFIINN \xBF\xBFpop\xBF\xBF [http://x] <b>y</b>"},
                                    {"Lng", "es"},
                                    {"Por", "6500"},
                                    {"Ham", "S"}}));
  ASSERT_FALSE(id.empty());
  // The stage, the players' names and the comment are all written by players.
  ASSERT_EQ(Update(id, "10.0.0.5", "a$$b#c@@d", "2", "*ERR3* , z@@ , %00"), "OKFFIINN");
  const std::string lista = List();
  // In the list '$', '#', '@' and '*' are gone from stage and names, and "FFIINN", the brackets
  // and the \xBF bytes are gone from the comment. HTML tags pass unchanged, and Ham "S" shows as
  // S.
  EXPECT_EQ(lista,
            "$$abcd#jugando#10.0.0.5#ana#2#2#x  pop http://x <b>y</b>#ERR3 , z "
            ",#14#es#S#6500#$@#$$FFIINN");
}

TEST_F(LobbyPages, MakingAnAccountOnTheSite) {
  const auto Post = [&](const std::string& body) {
    HttpRequest r;
    r.Method = "POST";
    r.Path = "/vespermoor/registro.php";
    r.Body = body;
    PageReply respuesta;
    lobby_->Handle(r, "10.0.0.5", [&](PageReply reply) { respuesta = std::move(reply); });
    return respuesta;
  };
  // A Windows-1252 password as the browser sends it from the page's form.
  PageReply r = Post("nombre=Cid-3&clave=Espa%F1a%2B1&clave2=Espa%F1a%2B1&pais=ES");
  EXPECT_EQ(r.Status, 200);
  // The name comes back as cid-3, in lower case, and the country ES is stored as es.
  EXPECT_NE(r.Body.find("cid-3"), std::string::npos);
  EXPECT_EQ(List("cid-3",
                 "Espa\xF1"
                 "a+1"),
            "$$$$FFIINN");
  EXPECT_EQ(repo_.FindAccount("cid-3")->Country, "es");

  struct Caso {
    std::string cuerpo;
    std::string mensaje;
  };
  // "taken" compares without case against cid-3. Ten letters is too long, and %27 (an apostrophe)
  // is refused. In form encoding '+' is a space, so "a+b" holds a blank; missing passwords get the
  // same message.
  const Caso casos[] = {
      {"nombre=cid-3&clave=x&clave2=x", "taken"},
      {"nombre=diezletras&clave=x&clave2=x", "one to nine"},
      {"nombre=a%27b&clave=x&clave2=x", "one to nine"},
      {"nombre=dan&clave=x&clave2=y", "differ"},
      {"nombre=dan&clave=a+b&clave2=a+b", "no blanks"},
      {"nombre=dan", "no blanks"},
  };
  for (const Caso& c : casos) {
    const PageReply mal = Post(c.cuerpo);
    EXPECT_EQ(mal.Status, 400) << c.cuerpo;
    EXPECT_NE(mal.Body.find(c.mensaje), std::string::npos) << c.cuerpo;
  }
  // No failed form created the account.
  EXPECT_FALSE(repo_.FindAccount("dan"));
}

TEST_F(LobbyPages, AddressBehindATrustedProxy) {
  LobbySettings s = CheapSettings();
  s.TrustedProxies = {"127.0.0.1"};
  lobby_ = std::make_unique<Lobby>(repo_, s, prober_, [this] { return now_; });
  HttpRequest r;
  r.ForwardedFor = "6.6.6.6, 10.0.0.7";
  // From a trusted proxy the last address in the header is used, not the first. A peer in its
  // IPv4-mapped form counts as the same proxy.
  EXPECT_EQ(lobby_->ClientAddress(r, "127.0.0.1"), "10.0.0.7");
  EXPECT_EQ(lobby_->ClientAddress(r, "::ffff:127.0.0.1"), "10.0.0.7");
  EXPECT_EQ(lobby_->ClientAddress(r, "10.0.0.8"), "10.0.0.8");  // anyone else cannot claim one
  // Without a header, the IPv4-mapped prefix is stripped from the peer's own address.
  EXPECT_EQ(lobby_->ClientAddress(HttpRequest{}, "::ffff:10.0.0.8"), "10.0.0.8");
}

}  // namespace
}  // namespace vm::lobby

namespace vm::lobby {
namespace {

TEST(LobbyConfig, FileThenCommandLine) {
  vm::test::TempFolder carpeta;
  carpeta.Write(
      "lobby.ini",
      "[Service]\r\nPort=8081\r\nDatabase=/srv/a.db\r\nStages=/x, /y\r\n"
      "TrustedProxies=127.0.0.1\r\n[Game]\r\nMinVersion=15\r\n[News]\r\n1=uno\r\n2=dos\r\n");
  // The file creates game/Mapas, which then leads the stage list ahead of the file's "/x, /y",
  // split at the comma with the blank dropped.
  carpeta.Write("game/Mapas/Cripta/Config.ini", "");
  LobbyConfig c = ReadConfig(carpeta / "lobby.ini", carpeta / "game");
  EXPECT_EQ(c.Server.Port, 8081);
  EXPECT_EQ(c.Database, "/srv/a.db");
  EXPECT_EQ(c.Stages, (std::vector<std::string>{carpeta / "game/Mapas", "/x", "/y"}));
  EXPECT_EQ(c.Lobby.TrustedProxies, std::vector<std::string>{"127.0.0.1"});
  EXPECT_EQ(c.Lobby.MinGameVersion, 15);
  EXPECT_EQ(c.Lobby.News, (std::vector<std::string>{"uno", "dos"}));

  struct Caso {
    std::vector<std::string> args;
    bool bien;
  };
  const Caso casos[] = {
      {{"serve", "--port", "9000", "--db", "postgresql://h/d"}, true},
      {{"serve", "--port", "0"}, true},
      {{"serve", "--port", "65536"}, false},
      {{"serve", "--port", "80x"}, false},
      {{"serve", "--port"}, false},
      {{"serve", "--threads", "0"}, false},
      {{"serve", "--nada"}, false},
  };
  for (const Caso& k : casos) {
    LobbyConfig copia = c;
    std::vector<std::string> args = k.args;
    // ApplyArguments returns a value only on error. Port 0 passes here, while a port above 65535,
    // one that is not a number, a missing value, zero threads and an unknown option are refused.
    EXPECT_EQ(!ApplyArguments(copia, args).has_value(), k.bien) << k.args.size();
    if (k.bien) {
      // On success the options and their values are removed, leaving only the command.
      EXPECT_EQ(args, std::vector<std::string>{"serve"});
    }
  }
  LobbyConfig copia = c;
  std::vector<std::string> args = {"serve", "--port", "9000", "--db", "postgresql://h/d"};
  ASSERT_FALSE(ApplyArguments(copia, args));
  EXPECT_EQ(copia.Server.Port, 9000);
  EXPECT_EQ(copia.Database, "postgresql://h/d");
}

}  // namespace
}  // namespace vm::lobby
