// The lobby's request reading: the input is what a client sends on one connection, read as
// requests one after the other and answered by the lobby on an in-memory database. Every reply
// of a game page must end with the one end mark and hold no other, whatever the client sent.
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "lobby/HttpRequest.h"
#include "lobby/Lobby.h"
#include "lobby/Replies.h"
#include "lobby/SqliteRepository.h"

namespace {

using namespace vm::lobby;

class ClosedProber final : public Prober {
 public:
  void Probe(const std::string&, int, std::function<void(bool)> done) override { done(false); }
};

struct Service {
  Service() : repository(":memory:") {
    StartPasswordHashing();
    LobbySettings settings;
    settings.PasswordCost = {1, 8192};
    settings.ListRefreshMs = 0;
    lobby =
        std::make_unique<Lobby>(repository, settings, prober, [] { return std::int64_t{1000}; });
    lobby->Accounts().Add("ana", "clave", "es", 1);
    repository.AddStage("Cripta", 2, 1, "0123456789abcdef0123456789abcdef");
  }
  SqliteRepository repository;
  ClosedProber prober;
  std::unique_ptr<Lobby> lobby;
};

void CheckReply(const HttpRequest& request, const PageReply& reply) {
  if (!request.Path.starts_with(kGamePagesPath) || reply.Status != 200) return;
  // One end mark, at the very end: nothing a player sent can end a reply early.
  const std::string texto = reply.Text();
  if (texto.find(kEnd) != texto.size() - kEnd.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Service service;
  // Games pile up from input to input; a fresh table now and then keeps each run quick.
  static int vueltas = 0;
  if (++vueltas % 500 == 0) {
    for (const Game& g : service.repository.ListGames()) service.repository.DeleteGame(g.Id);
  }
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  RequestParser parser;
  for (int vuelta = 0; vuelta < 8 && !bytes.empty(); ++vuelta) {
    if (parser.Parse(bytes) != RequestParser::Result::Done) break;
    if (parser.Consumed() == 0 || parser.Consumed() > bytes.size()) std::abort();
    const HttpRequest request = parser.Request();
    if (request.Path.empty() || request.Path.front() != '/') std::abort();
    if (auto q = Query::Parse(request.Query)) {
      for (const auto& [clave, valor] : q->Pairs()) {
        const std::string limpio = SafeField(valor, 64);
        if (limpio.find_first_of("#$[]@*&\xBF") != std::string::npos || limpio.size() > 64)
          std::abort();
        (void)clave;
      }
    }
    (void)QueryForLog(request.Query);
    bool contestado = false;
    service.lobby->Handle(request, "10.0.0.5", [&](PageReply reply) {
      contestado = true;
      CheckReply(request, reply);
    });
    if (!contestado) std::abort();
    bytes.remove_prefix(parser.Consumed());
  }
  return 0;
}
