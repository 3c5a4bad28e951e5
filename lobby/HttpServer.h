// The lobby's HTTP/1.1 server: keep-alive connections served by a few threads, every request
// bounded in size and time, the answer produced by the lobby. A client that sends too much, too
// slowly or nonsense gets its error status and loses only its own connection.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lobby/HttpRequest.h"
#include "lobby/Prober.h"

namespace asio {
class io_context;
}

namespace vm::lobby {

class Lobby;

struct ServerOptions {
  std::string Bind = "localhost";  // a host name binds every address it has
  int Port = 80;
  int Threads = 4;
  RequestLimits Limits;
  // A request must arrive whole within this time of its first byte; an idle kept-alive
  // connection is closed after the second.
  std::chrono::milliseconds RequestTimeout{10000};
  std::chrono::milliseconds IdleTimeout{30000};
  std::size_t MaxConnections = 4096;
  bool LogRequests = false;
};

// Reachability probes on the server's own threads: a connection attempt with a deadline,
// never more than `maxInFlight` at once (more fail at once rather than wait).
class TcpProber final : public Prober {
 public:
  TcpProber(asio::io_context& io, std::chrono::milliseconds timeout, int maxInFlight = 256);
  void Probe(const std::string& address, int port, std::function<void(bool)> done) override;

 private:
  asio::io_context& io_;
  std::chrono::milliseconds timeout_;
  int maxInFlight_;
  std::shared_ptr<std::atomic<int>> inFlight_;
};

class HttpServer {
 public:
  HttpServer(Lobby& lobby, asio::io_context& io, ServerOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Opens the listening sockets; throws std::runtime_error naming what failed.
  void Listen();
  // The addresses listened on, as "address:port".
  std::vector<std::string> Endpoints() const;
  int Port() const;

 private:
  class Connection;
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vm::lobby
