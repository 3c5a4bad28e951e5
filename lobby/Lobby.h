// The service behind the HTTP server: the game's pages under /vespermoor/online/ and the site's
// pages under /vespermoor/, each answered from the request alone. Page rules are plain functions
// of the query, the peer's address, the storage and the time, so tests call them directly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lobby/Accounts.h"
#include "lobby/GameList.h"
#include "lobby/HttpRequest.h"
#include "lobby/LobbySettings.h"
#include "lobby/Prober.h"
#include "lobby/QueryText.h"
#include "lobby/Repository.h"

namespace vm::lobby {

// A page's answer. Its body is `Body`, then the shared text (the game list, sent to every
// reader from one copy), then `After`.
struct PageReply {
  int Status = 200;
  std::string ContentType = "text/plain; charset=windows-1252";
  std::string Body;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::shared_ptr<const std::string> Shared;
  std::string After;

  std::size_t Size() const { return Body.size() + (Shared ? Shared->size() : 0) + After.size(); }
  std::string Text() const { return Body + (Shared ? *Shared : std::string()) + After; }
};

inline constexpr std::string_view kGamePagesPath = "/vespermoor/online/";
inline constexpr std::string_view kSitePath = "/vespermoor/";

class Lobby {
 public:
  // Seconds since 1970; tests give a clock of their own.
  using WallClock = std::function<std::int64_t()>;

  Lobby(Repository& repository, LobbySettings settings, Prober& prober, WallClock clock);

  // Answers one request from `peer` (its address as the socket gives it). `done` is called once,
  // at once for every page but the reachability check.
  void Handle(const HttpRequest& request, const std::string& peer,
              std::function<void(PageReply)> done);

  // The address a request speaks for: the peer, or the forwarded address when the peer is a
  // trusted proxy.
  std::string ClientAddress(const HttpRequest& request, const std::string& peer) const;

  // The game's pages, one each.
  PageReply CrearPartida(const Query& q, const std::string& address);
  void PartidaExistente(const Query& q, const std::string& address,
                        std::function<void(PageReply)> done);
  PageReply ActualizarPartida(const Query& q, const std::string& address);
  PageReply BorrarPartida(const Query& q, const std::string& address);
  PageReply ActualizarRecord(const Query& q, const std::string& address);
  PageReply LeerPartidas(const Query& q, const std::string& address);
  PageReply CambiarContrasenya(const Query& q, const std::string& address);

  // The site's pages (HTML).
  PageReply Registro(const HttpRequest& request, const std::string& address);
  PageReply Jugadores(const Query& q);
  PageReply Index();

  // Probes the games whose host went quiet and drops the dead and the old ones. The owner
  // calls it now and then (every few seconds).
  void Maintain();

  AccountBook& Accounts() { return accounts_; }
  const LobbySettings& Settings() const { return settings_; }

 private:
  // The checks every game page starts with: switched off, game too old. Empty when they pass.
  std::string CommonRefusal(const Query& q) const;
  std::string LoginRefusal(LoginResult r) const;
  // The owner's notice block, or nothing when none is set.
  std::string Notice() const;
  std::string NewGameId() const;

  Repository& repository_;
  LobbySettings settings_;
  Prober& prober_;
  WallClock clock_;
  AccountBook accounts_;
  GameList list_;
  std::mutex probingMutex_;
  std::set<std::string> probing_;  // games whose maintenance probe has not answered yet
};

}  // namespace vm::lobby
