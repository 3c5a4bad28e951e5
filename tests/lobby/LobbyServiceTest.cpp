// The built service over loopback: each page's round trip as the game sends it, bad requests
// that must not hurt the next good one, a kill in the middle of uploads, and two services
// sharing one PostgreSQL database.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <regex>
#include <thread>

#include "../support/TempFolder.h"
#include "LobbyTestSupport.h"
#include "lobby/Repository.h"

namespace vm::lobby {
namespace {

using namespace test;
using namespace std::string_literals;

// Quick hashes, short request deadline; written where LobbyProcess reads its config.
constexpr const char* kConfig =
    "[Service]\r\nRequestTimeoutMs=2000\r\n"
    "[Accounts]\r\nHashOperations=1\r\nHashMemoryKiB=8\r\n";

// A listening socket standing for a hosted game.
class Listener {
 public:
  // Binding loopback with port 0 lets the system pick a free port, which getsockname reads back.
  // The socket listens so that a probe of that port finds a game.
  Listener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 4);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
  }
  ~Listener() { close(fd_); }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class LobbyService : public ::testing::Test {
 protected:
  // Torre's file is named config.ini in lower case and has no Nivel, while Cripta's has one.
  LobbyService() {
    carpeta_.Write("lobby.ini", kConfig);
    carpeta_.Write("Mapas/Cripta/Config.ini", "[Datos]\r\nVersion=2\r\nNivel=3\r\n");
    carpeta_.Write("Mapas/Cripta/mapa.pmg", "objetos");
    carpeta_.Write("Extra/Torre/config.ini", "[Datos]\r\nVersion=1\r\n");
  }

  std::vector<std::string> Common() const {
    // The config and a database file inside the temporary folder, appended after each command's
    // own arguments.
    return {"--config", carpeta_ / "lobby.ini", "--db", carpeta_ / "lobby.db"};
  }

  // `input` is handed to RunLobbyCommand, here a password followed by a newline.
  CommandResult Command(std::vector<std::string> args, const std::string& input = "") const {
    for (const auto& a : Common()) args.push_back(a);
    return RunLobbyCommand(args, input);
  }

  static std::string Page(const std::string& page,
                          const std::vector<std::pair<std::string, std::string>>& keys) {
    return "/vespermoor/online/" + page + "?" + GameQuery(keys);
  }

  vm::test::TempFolder carpeta_;
};

TEST_F(LobbyService, EveryPageAsTheGameSendsIt) {
  ASSERT_EQ(Command({"account", "add", "Ana"}, "clave\n").Code, 0);
  EXPECT_NE(Command({"account", "add", "ana"}, "otra\n").Code, 0);  // taken
  EXPECT_NE(Command({"account", "add", "a b"}, "x\n").Code, 0);
  // A stage, then a folder of stages; then a folder that is neither.
  const CommandResult etapas =
      Command({"stages", "add", carpeta_ / "Extra/Torre", carpeta_ / "Extra"});
  EXPECT_EQ(etapas.Code, 0) << etapas.Output;
  EXPECT_NE(etapas.Output.find("stage Torre version 1"), std::string::npos) << etapas.Output;
  // A folder that does not exist is refused with a nonzero code.
  EXPECT_NE(Command({"stages", "add", carpeta_ / "Nada"}).Code, 0);

  LobbyProcess lobby({"--db", carpeta_ / "lobby.db", "--stages", carpeta_ / "Mapas"},
                     carpeta_.Path());
  const int port = lobby.Port();
  // A real listening socket, so that the reachability page finds the game's port open.
  Listener juego;
  const std::string pas = Md5("clave");

  HttpResult r = Get(port, Page("crearpartida.php", {{"Ser", "ana"},
                                                     {"Pas", pas},
                                                     {"Ver", "14"},
                                                     {"SVe", "A"},
                                                     {"Com", "PARTIDA VESPERMOOR ONLINE"},
                                                     {"Lng", "es"},
                                                     {"Por", std::to_string(juego.Port())},
                                                     {"Ham", "N"}}));
  ASSERT_EQ(r.Status, 200);
  EXPECT_NE(r.Headers.find("Content-Type: text/plain; charset=windows-1252"), std::string::npos);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(r.Body, m, std::regex("&&([A-Za-z0-9]{16})#FFIINN"))) << r.Body;
  const std::string id = m[1];

  EXPECT_EQ(
      Get(port, Page("partidaexistente.php", {{"ip", id}, {"port", std::to_string(juego.Port())}}))
          .Body,
      "OKFFIINN");
  EXPECT_EQ(Get(port, Page("actualizarpartida.php", {{"NJu", "2"},
                                                     {"Jug", "ana , bea"},
                                                     {"IP", id},
                                                     {"Lng", "es"},
                                                     {"Niv", "3"},
                                                     {"Fas", "Cripta"}}))
                .Body,
            "OKFFIINN");
  const std::string lista = Page("leerpartidas.php", {{"Ver", "14"},
                                                      {"SVer", "A"},
                                                      {"Lng", "es"},
                                                      {"Jug", "ana"},
                                                      {"Pas", pas},
                                                      {"Idm", "English"},
                                                      {"idp", "1"}});
  EXPECT_EQ(Get(port, lista).Body,
            "$$Cripta#jugando#127.0.0.1#ana#2#3#PARTIDA VESPERMOOR ONLINE#ana , bea#14#es#N#" +
                std::to_string(juego.Port()) + "#$@#$$FFIINN");

  const auto Subir = [&](const std::string& fase, const std::string& ref) {
    // The digest file is read at each call, so Subir may run only after it is written below.
    const std::string digest = carpeta_.Read(carpeta_ / "digest");
    return Page("actualizarrecord.php", {{"Fas", fase},
                                         {"Jug", "ana"},
                                         {"Pas", pas},
                                         {"Rec", "900"},
                                         {"ReF", ref},
                                         {"CRC", Md5("900" + fase + "ana" + ref)},
                                         {"CRF", digest},
                                         {"Lng", "es"},
                                         {"Ver", "14"},
                                         {"SVer", "A"},
                                         {"VFas", "2"},
                                         {"Vic", "S"},
                                         {"Onl", "S"},
                                         {"VOn", "N"},
                                         {"Idm", "English"},
                                         {"idp", "2"},
                                         {"trk", "N"}});
  };
  // The digest the game computes for the stage, as the command prints it.
  const CommandResult cripta = Command({"stages", "add", carpeta_ / "Mapas/Cripta"});
  // Adding Cripta again prints its version and 32-hex-digit digest, which the upload must send.
  ASSERT_TRUE(std::regex_search(cripta.Output, m, std::regex("version 2 ([0-9a-f]{32})")));
  carpeta_.Write("digest", m[1]);
  EXPECT_EQ(Get(port, Subir("Cripta", "700")).Body, "*JUG*ana*J*FFIINN");
  EXPECT_EQ(Get(port, Subir("Torre", "700")).Body,
            "*JUG*ana*J**ERR6*FFIINN");  // Torre's digest differs

  EXPECT_EQ(Get(port, Page("cambiarcontrasenya.php",
                           {{"Jug", "ana"}, {"Pas", pas}, {"NPa", Md5("nueva")}}))
                .Body,
            "OKFFIINN");
  // After the change the old digest no longer logs in.
  EXPECT_EQ(Get(port, lista).Body, "*ERR4*FFIINN");
  EXPECT_EQ(Get(port, Page("borrarpartida.php", {{"IP", id}})).Body, "OKFFIINN");

  // The site: a form, the records of the stage, the news.
  r = Get(port, "/vespermoor/registro.php?publi=n");
  EXPECT_EQ(r.Status, 200);
  EXPECT_NE(r.Headers.find("text/html; charset=windows-1252"), std::string::npos);
  EXPECT_NE(r.Body.find("<form method=\"post\""), std::string::npos);
  // %E9 is one Windows-1252 byte, and the login below digests that raw byte.
  const std::string cuerpo = "nombre=bea&clave=b%E9a&clave2=b%E9a&pais=fr";
  r = RawRequest(port,
                 "POST /vespermoor/registro.php HTTP/1.1\r\nHost: x\r\nContent-Type: "
                 "application/x-www-form-urlencoded\r\nContent-Length: " +
                     std::to_string(cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + cuerpo);
  EXPECT_EQ(r.Status, 200) << r.Body;
  EXPECT_EQ(Get(port, Page("leerpartidas.php", {{"Ver", "14"},
                                                {"Jug", "bea"},
                                                {"Pas", Md5("b\xE9"
                                                            "a")}}))
                .Body,
            "$$$$FFIINN");
  r = Get(port, "/vespermoor/jugadores.php?publi=n");
  EXPECT_NE(r.Body.find("fase=Cripta"), std::string::npos);
  r = Get(port, "/vespermoor/jugadores.php?publi=n&fase=Cripta");
  EXPECT_NE(r.Body.find("<td>ana</td><td class=\"n\">700</td>"), std::string::npos) << r.Body;
  r = RawRequest(
      port,
      "POST /vespermoor/index.php HTTP/1.1\r\nContent-Length: 5\r\nConnection: close\r\n\r\nPG=si");
  EXPECT_EQ(r.Status, 200);
  // An unknown game page gets 404.
  EXPECT_EQ(Get(port, "/vespermoor/online/nada.php").Status, 404);
}

TEST_F(LobbyService, BadRequestsGetTheirAnswerAndTheNextGoodOneWorks) {
  ASSERT_EQ(Command({"account", "add", "ana"}, "clave\n").Code, 0);
  LobbyProcess lobby({"--db", carpeta_ / "lobby.db"}, carpeta_.Path());
  const int port = lobby.Port();
  const std::string bien =
      Page("leerpartidas.php", {{"Ver", "14"}, {"Jug", "ana"}, {"Pas", Md5("clave")}});

  std::string diezMil;
  for (int i = 0; i < 10000; ++i) diezMil += "k" + std::to_string(i) + "=1&";
  std::string cabeceras;
  for (int i = 0; i < 200; ++i) cabeceras += "X-" + std::to_string(i) + ": 1\r\n";
  std::string diezMilCortas;
  for (int i = 0; i < 10000; ++i) diezMilCortas += "k&";
  struct Caso {
    const char* que;
    std::string bytes;
    int estado;
    std::string cuerpo;  // empty: not checked
  };
  const auto G = [](const std::string& destino) {
    return "GET " + destino + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  };
  // Status cases are answered by the server itself: 414 for a long target or too many keys in it,
  // 400 for too many form keys, 431 for headers, 413 for a declared body too large (never sent),
  // and 400 for bytes that are not HTTP. The rest reach the pages and get their own refusal.
  const Caso casos[] = {
      {"oversized address", G("/vespermoor/online/leerpartidas.php?" + std::string(9000, 'a')), 414,
       ""},
      {"10,000 keys in the address", G("/vespermoor/online/leerpartidas.php?" + diezMil), 414, ""},
      {"10,000 keys in a form",
       "POST /vespermoor/registro.php HTTP/1.1\r\nContent-Length: " +
           std::to_string(diezMilCortas.size()) + "\r\n\r\n" + diezMilCortas,
       400, ""},
      {"too many headers", "GET / HTTP/1.1\r\n" + cabeceras + "\r\n", 431, ""},
      {"oversized body", "POST /vespermoor/registro.php HTTP/1.1\r\nContent-Length: 100000\r\n\r\n",
       413, ""},
      {"not HTTP", "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n"s, 400, ""},
      {"missing keys", G("/vespermoor/online/crearpartida.php"), 200, "*ERR2*FFIINN"},
      {"missing password", G(Page("crearpartida.php", {{"Ser", "ana"}, {"Ver", "14"}})), 200,
       "*ERR4*FFIINN"},
      {"port not a number",
       G(Page("crearpartida.php",
              {{"Ser", "ana"}, {"Pas", Md5("clave")}, {"Ver", "14"}, {"Por", "65x"}})),
       200, "ERRORFFIINN"},
      {"quote in a name",
       G(Page("leerpartidas.php", {{"Ver", "14"}, {"Jug", "a'--"}, {"Pas", "x"}})), 200,
       "*ERR3*FFIINN"},
      {"semicolon in a stage",
       G(Page("actualizarrecord.php", {{"Ver", "14"},
                                       {"Jug", "ana"},
                                       {"Pas", Md5("clave")},
                                       {"Fas", "x;DROP TABLE records"},
                                       {"Rec", "1"},
                                       {"ReF", "1"},
                                       {"CRC", Md5("1x;DROP TABLE recordsana1")}})),
       200, "*JUG*ana*J**ERR7*FFIINN"},
      {"zero byte", G("/vespermoor/online/leerpartidas.php?Ver=14&Jug=ana%00&Pas=%00"), 200,
       "*ERR3*FFIINN"},
      {"version not a number", G(Page("leerpartidas.php", {{"Ver", "1e3"}})), 200, "*ERR2*FFIINN"},
  };
  // After each bad request the good one must still get the empty list.
  for (const Caso& c : casos) {
    const HttpResult r = RawRequest(port, c.bytes);
    EXPECT_EQ(r.Status, c.estado) << c.que;
    if (!c.cuerpo.empty()) {
      EXPECT_EQ(r.Body, c.cuerpo) << c.que;
    }
    EXPECT_EQ(Get(port, bien).Body, "$$$$FFIINN") << "after " << c.que;
  }

  // A client that sends half a request and waits: the others are served meanwhile, and it is
  // answered and let go when its time is up.
  std::atomic<bool> lentoContestado{false};
  // Sends a request line with no end and waits up to 10 s; with RequestTimeoutMs at 2000 it is
  // expected to get 408 well before that.
  std::thread lento([&] {
    const HttpResult r = RawRequest(port, "GET /vespermoor/online/leer", std::chrono::seconds(10));
    EXPECT_EQ(r.Status, 408);
    lentoContestado = true;
  });
  // Gives the slow client time to connect before the good request is made.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(Get(port, bien).Body, "$$$$FFIINN");
  EXPECT_FALSE(lentoContestado);  // served while the slow one still held its connection
  lento.join();
  EXPECT_EQ(Get(port, bien).Body, "$$$$FFIINN");
  // The records table survived the statement above.
  EXPECT_EQ(OpenRepository(carpeta_ / "lobby.db")->CountRecords(), 0);
}

// An upload loop runs against a process that is killed once at least 300 uploads have been
// answered; the database is then opened again.
TEST_F(LobbyService, UploadsAnsweredBeforeAKillAreKept) {
  ASSERT_EQ(Command({"account", "add", "ana"}, "clave\n").Code, 0);
  const CommandResult cripta = Command({"stages", "add", carpeta_ / "Mapas/Cripta"});
  std::smatch m;
  ASSERT_TRUE(std::regex_search(cripta.Output, m, std::regex("version 2 ([0-9a-f]{32})")));
  const std::string digest = m[1];
  auto lobby = std::make_unique<LobbyProcess>(
      std::vector<std::string>{"--db", carpeta_ / "lobby.db"}, carpeta_.Path());
  const int port = lobby->Port();

  std::atomic<int> contestadas{0};
  std::thread cliente([&] {
    // Rec and ReF both equal i, so the last answered upload's score is the count of answers.
    for (int i = 1; i <= 1000; ++i) {
      const std::string ref = std::to_string(i);
      const HttpResult r = Get(port, Page("actualizarrecord.php", {{"Fas", "Cripta"},
                                                                   {"Jug", "ana"},
                                                                   {"Pas", Md5("clave")},
                                                                   {"Rec", ref},
                                                                   {"ReF", ref},
                                                                   {"CRC", Md5(ref +
                                                                               "Cripta"
                                                                               "ana" +
                                                                               ref)},
                                                                   {"CRF", digest},
                                                                   {"Ver", "14"},
                                                                   {"SVer", "A"},
                                                                   {"VFas", "2"},
                                                                   {"trk", "N"}}));
      // The loop ends at the first answer that is not a success, such as a failed connection after
      // the kill.
      if (r.Body != "*JUG*ana*J*FFIINN") return;
      ++contestadas;
    }
  });
  // Waits up to 20 s for 300 answers; the assertion below fails if they never come.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (contestadas < 300 && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  lobby->Kill();
  cliente.join();
  const int antes = contestadas;
  ASSERT_GE(antes, 300);
  // Fewer than 1000 means the kill came while uploads were still being sent.
  ASSERT_LT(antes, 1000);
  // The killed process's object is destroyed before a new one opens the same file.
  lobby.reset();
  // Started again on the same file: every answered upload is there (one more may have been
  // written and not yet answered).
  LobbyProcess otra({"--db", carpeta_ / "lobby.db"}, carpeta_.Path());
  const std::int64_t guardadas = OpenRepository(carpeta_ / "lobby.db")->CountRecords();
  EXPECT_GE(guardadas, antes);
  EXPECT_LE(guardadas, antes + 1);
  const HttpResult r = Get(otra.Port(), "/vespermoor/jugadores.php?fase=Cripta");
  // The page for Cripta shows the last answered score as a cell value.
  EXPECT_NE(r.Body.find(">" + std::to_string(antes) + "<"), std::string::npos);
}

TEST_F(LobbyService, AGameMadeThroughOneLobbyIsListedByAnotherWithinASecond) {
  // A fresh database on the shared PostgreSQL server, so this test sees no other test's rows.
  const std::string base = SharedPostgres().NewDatabase();
  const std::vector<std::string> db = {"--config", carpeta_ / "lobby.ini", "--db", base};
  std::vector<std::string> alta = {"account", "add", "ana"};
  alta.insert(alta.end(), db.begin(), db.end());
  ASSERT_EQ(RunLobbyCommand(alta, "clave\n").Code, 0);
  // Two processes on the same database; a game is created through `a` and listed through `b`.
  LobbyProcess a({"--db", base}, carpeta_.Path());
  LobbyProcess b({"--db", base}, carpeta_.Path());
  const std::string lista =
      Page("leerpartidas.php", {{"Ver", "14"}, {"Jug", "ana"}, {"Pas", Md5("clave")}});
  EXPECT_EQ(Get(b.Port(), lista).Body, "$$$$FFIINN");  // b has its list now

  const HttpResult creada =
      Get(a.Port(), Page("crearpartida.php",
                         {{"Ser", "ana"}, {"Pas", Md5("clave")}, {"Ver", "14"}, {"Por", "6500"}}));
  ASSERT_TRUE(creada.Body.starts_with("&&")) << creada.Body;
  const auto inicio = std::chrono::steady_clock::now();
  std::string visto;
  // Polls `b` every 20 ms for up to 3 s, stopping as soon as ana's game appears.
  while (std::chrono::steady_clock::now() - inicio < std::chrono::seconds(3)) {
    visto = Get(b.Port(), lista).Body;
    if (visto.find("#ana#") != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_NE(visto.find("#127.0.0.1#ana#"), std::string::npos) << visto;
  // One refresh interval, plus the requests' own time on a busy machine.
  EXPECT_LE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(1500));
}

}  // namespace
}  // namespace vm::lobby
