/*
 * Serves HTTP/1.1 over asio. Each acceptor hands every accepted socket, on its own strand, to a
 * Connection. The Connection reads into a buffer, lets RequestParser cut requests out of the
 * accumulated bytes, passes each one to the lobby and writes the reply it gets back, then waits
 * for the next request or closes. One steady timer per connection bounds the idle wait, the time a
 * request takes to arrive whole and the time its answer takes to go out. A connection count shared
 * with the connections lets accepting refuse sockets beyond MaxConnections. TcpProber answers
 * reachability checks with a TCP connect that has a deadline and a cap on concurrent attempts.
 */
#include "lobby/HttpServer.h"

#include <array>
#include <asio.hpp>
#include <atomic>
#include <iostream>
#include <mutex>
#include <stdexcept>

#include "lobby/Lobby.h"
#include "lobby/QueryText.h"

namespace vm::lobby {

// The in-flight counter is heap-held under a shared_ptr because each attempt's completion holds
// its own copy and decrements it there.
TcpProber::TcpProber(asio::io_context& io, std::chrono::milliseconds timeout, int maxInFlight)
    : io_(io),
      timeout_(timeout),
      maxInFlight_(maxInFlight),
      inFlight_(std::make_shared<std::atomic<int>>(0)) {}

// Every path reports through `done` once and never from inside this call: bad input and a full
// quota are posted to the io context, and a started attempt ends by its connect or its timer.
// Example: with maxInFlight 256 and 256 attempts running, fetch_add returns 256, the count is put
// back and the caller hears false.
void TcpProber::Probe(const std::string& address, int port, std::function<void(bool)> done) {
  asio::error_code error;
  const asio::ip::address ip = asio::ip::make_address(address, error);
  if (error || port < 1 || port > 65535) {
    asio::post(io_, [done = std::move(done)] { done(false); });
    return;
  }
  // fetch_add returns the count before this attempt, so the comparison counts the attempts already
  // running.
  if (inFlight_->fetch_add(1) >= maxInFlight_) {
    --*inFlight_;
    asio::post(io_, [done = std::move(done)] { done(false); });
    return;
  }
  // Everything one attempt needs, kept alive by the shared_ptr copies in its handlers; socket and
  // timer run on one strand, so their handlers never overlap, which is why `finished` can be a
  // plain bool.
  struct Attempt {
    explicit Attempt(asio::io_context& io)
        : strand(asio::make_strand(io)), socket(strand), timer(strand) {}
    asio::strand<asio::io_context::executor_type> strand;
    asio::ip::tcp::socket socket;
    asio::steady_timer timer;
    std::function<void(bool)> done;
    bool finished = false;
  };
  auto intento = std::make_shared<Attempt>(io_);
  intento->done = std::move(done);
  auto contador = inFlight_;
  // Whichever of connect or timer completes first reports; the later one finds `finished` set and
  // returns. Cancelling the timer and closing the socket make the other pending operation complete
  // with an error, after which the Attempt is released.
  auto terminar = [intento, contador](bool abierto) {
    if (intento->finished) return;
    intento->finished = true;
    asio::error_code ignorado;
    intento->timer.cancel();
    // Closed at once: the check only asks whether the host accepts connections.
    intento->socket.close(ignorado);
    // Decremented before `done`, so a probe started from inside the callback already sees the
    // freed slot.
    --*contador;
    intento->done(abierto);
  };
  // Set up on the strand, so the timer and the connect start under the same serialisation as their
  // handlers.
  asio::post(intento->strand, [intento, terminar, ip, port, timeout = timeout_] {
    intento->timer.expires_after(timeout);
    // Only a wait that ran out (no error) counts as failure; a cancelled wait means the connect
    // has already reported.
    intento->timer.async_wait([terminar](const asio::error_code& e) {
      if (!e) terminar(false);
    });
    // A successful connect reports true; any error, including the abort caused by the timer's
    // close, reports false.
    intento->socket.async_connect(asio::ip::tcp::endpoint(ip, static_cast<unsigned short>(port)),
                                  [terminar](const asio::error_code& e) { terminar(!e); });
  });
}

// State shared by the acceptors and every Connection; connections keep a reference to it, and hold
// the count through their own shared_ptr.
class HttpServer::Impl {
 public:
  Impl(Lobby& owner, asio::io_context& context, ServerOptions settings)
      : lobby(owner), io(context), options(std::move(settings)) {}

  Lobby& lobby;
  asio::io_context& io;
  ServerOptions options;
  std::vector<std::unique_ptr<asio::ip::tcp::acceptor>> acceptors;
  // Shared with the connections, which the io context may free after the server is gone.
  std::shared_ptr<std::atomic<std::size_t>> connections =
      std::make_shared<std::atomic<std::size_t>>(0);
  // Keeps the request and failure lines written from different threads from interleaving.
  std::mutex logMutex;

  void Accept(asio::ip::tcp::acceptor& acceptor);
};

// One client socket. Its pending read, write and timer handlers each hold a shared_from_this copy;
// once Close has made them all finish, the object is destroyed.
class HttpServer::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Impl& server, asio::ip::tcp::socket socket)
      : server_(server),
        socket_(std::move(socket)),
        timer_(socket_.get_executor()),
        parser_(server.options.Limits),
        connections_(server.connections) {
    asio::error_code error;
    // The peer text is read once; when the endpoint cannot be read it stays empty.
    const auto remoto = socket_.remote_endpoint(error);
    if (!error) peer_ = remoto.address().to_string();
    // Counted here and uncounted in the destructor, so the count follows live Connection objects
    // rather than open sockets.
    ++*connections_;
  }
  ~Connection() { --*connections_; }

  void Start() {
    asio::error_code ignorado;
    // Turns off Nagle's delay so small answers leave at once; a failure to set it is ignored.
    socket_.set_option(asio::ip::tcp::no_delay(true), ignorado);
    WaitForRequest(server_.options.IdleTimeout);
  }

 private:
  // Bytes left from a pipelined earlier request are parsed before reading more, since the next
  // request may already be there whole.
  void WaitForRequest(std::chrono::milliseconds limite) {
    Arm(limite);
    if (!in_.empty()) {
      Process();
    } else {
      Read();
    }
  }

  // expires_after cancels the previous wait, whose handler then sees an error and returns, so only
  // the latest deadline can fire.
  void Arm(std::chrono::milliseconds limite) {
    timer_.expires_after(limite);
    timer_.async_wait([self = shared_from_this()](const asio::error_code& e) {
      if (e) return;
      self->TimedOut();
    });
  }

  void TimedOut() {
    // A client that does not read its answer loses the connection like one that does not send.
    if (writing_) {
      Close();
      return;
    }
    if (busy_) return;  // the answer is being made (a reachability check takes seconds)
    // No bytes yet means an idle connection, which is closed silently; a partial request gets 408
    // before closing.
    if (in_.empty()) {
      Close();
    } else {
      Fail(408);
    }
  }

  // Each read takes at most the 16 KiB buffer and appends it to `in_`; any read error, including
  // the one caused by Close, ends the connection.
  void Read() {
    socket_.async_read_some(asio::buffer(buffer_),
                            [self = shared_from_this()](const asio::error_code& e, std::size_t n) {
                              if (e) {
                                self->Close();
                                return;
                              }
                              const bool primero = self->in_.empty();
                              self->in_.append(self->buffer_.data(), n);
                              // The time for a whole request starts with its first byte.
                              if (primero) self->Arm(self->server_.options.RequestTimeout);
                              self->Process();
                            });
  }

  // The parser runs over all of `in_` each time, and only on Done are the consumed bytes removed,
  // which leaves any following request in place. The timer is cancelled while the lobby works, and
  // `busy_` tells a timer that still fires to leave the connection alone.
  void Process() {
    switch (parser_.Parse(in_)) {
      case RequestParser::Result::NeedMore: Read(); return;
      case RequestParser::Result::Bad: Fail(parser_.ErrorStatus()); return;
      case RequestParser::Result::Done: break;
    }
    // Kept in the connection because Write later reads its Method and KeepAlive.
    request_ = parser_.Request();
    in_.erase(0, parser_.Consumed());
    busy_ = true;
    timer_.cancel();
    if (server_.options.LogRequests) {
      std::lock_guard lock(server_.logMutex);
      std::clog << peer_ << " " << request_.Method << " " << request_.Path << "?"
                << QueryForLog(request_.Query) << "\n";
    }
    auto self = shared_from_this();
    try {
      // The lobby may call `done` from another thread, as a probe does; posting to the socket's
      // executor puts the write back on this connection's strand.
      server_.lobby.Handle(request_, peer_, [self](PageReply reply) {
        asio::post(self->socket_.get_executor(),
                   [self, reply = std::move(reply)]() mutable { self->Write(std::move(reply)); });
      });
    } catch (const std::exception& error) {
      // Whatever one request hits, the service goes on; this client gets an error.
      {
        std::lock_guard lock(server_.logMutex);
        std::clog << "request failed: " << error.what() << "\n";
      }
      busy_ = false;
      Fail(500);
    }
  }

  // The connection stays open only when the client asked for it and the status is below 400.
  // Example: a 404 for a keep-alive request is sent with Connection: close, and the socket closes
  // after writing.
  void Write(PageReply reply) {
    const bool seguir = request_.KeepAlive && reply.Status < 400;
    reply_ = std::move(reply);
    std::string& out = out_;
    out.clear();
    out += "HTTP/1.1 " + std::to_string(reply_.Status) + " " +
           std::string(StatusText(reply_.Status)) + "\r\nContent-Type: " + reply_.ContentType +
           "\r\nContent-Length: " + std::to_string(reply_.Size()) +
           "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n";
    for (const auto& [nombre, valor] : reply_.Headers) out += nombre + ": " + valor + "\r\n";
    out += seguir ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    // The body goes out from where it lies: the shared list is not copied per reader.
    std::array<asio::const_buffer, 4> partes = {asio::buffer(out_)};
    // The header block always goes out; for HEAD the body parts are left out, while Content-Length
    // still gives reply_.Size().
    std::size_t n = 1;
    if (request_.Method != "HEAD") {
      partes[n++] = asio::buffer(reply_.Body);
      // A shared part goes between Body and After, in that order.
      if (reply_.Shared) partes[n++] = asio::buffer(*reply_.Shared);
      partes[n++] = asio::buffer(reply_.After);
    }
    // The same timer bounds the write; because `writing_` is set, TimedOut closes a client that
    // stops reading.
    Arm(server_.options.RequestTimeout);
    writing_ = true;
    // The buffers point into `out_` and `reply_`, which stay untouched until the handler runs;
    // only then is `reply_` reset and its shared part dropped.
    asio::async_write(socket_, std::vector<asio::const_buffer>(partes.begin(), partes.begin() + n),
                      [self = shared_from_this(), seguir](const asio::error_code& e, std::size_t) {
                        self->busy_ = false;
                        self->writing_ = false;
                        self->reply_ = PageReply{};
                        if (e || !seguir) {
                          self->Close();
                          return;
                        }
                        // A kept connection goes back to the idle timeout, and any bytes already
                        // buffered are parsed first.
                        self->WaitForRequest(self->server_.options.IdleTimeout);
                      });
  }

  // Answers a request that cannot be read with its status and ends the connection.
  void Fail(int status) {
    busy_ = true;
    // Buffered bytes are dropped and a blank request with KeepAlive off is used, so Write sends
    // Connection: close and the socket closes after the answer; the empty Method means the body is
    // sent.
    in_.clear();
    request_ = HttpRequest{};
    request_.KeepAlive = false;
    PageReply reply;
    reply.Status = status;
    reply.Body = std::string(StatusText(status)) + "\n";
    Write(std::move(reply));
  }

  // Closing makes the pending read and write complete with errors, and their handlers then drop
  // their hold on the connection.
  void Close() {
    asio::error_code ignorado;
    timer_.cancel();
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignorado);
    socket_.close(ignorado);
  }

  Impl& server_;
  asio::ip::tcp::socket socket_;
  asio::steady_timer timer_;
  RequestParser parser_;
  // The size of one read; `in_` accumulates across reads until a request is complete.
  std::array<char, 16384> buffer_{};
  std::string in_;
  std::string out_;
  PageReply reply_;
  HttpRequest request_;
  std::string peer_;
  std::shared_ptr<std::atomic<std::size_t>> connections_;
  // `busy_` marks a request being answered and `writing_` an answer going out; TimedOut uses both
  // to choose between closing, waiting and 408.
  bool busy_ = false;
  bool writing_ = false;
};

// Each accepted socket gets its own strand, so one connection's handlers never run at the same
// time while different connections use different threads. A socket beyond MaxConnections is closed
// without an answer. Only operation_aborted, which comes from closing the acceptor, ends the loop;
// other accept errors are skipped and accepting goes on.
void HttpServer::Impl::Accept(asio::ip::tcp::acceptor& acceptor) {
  acceptor.async_accept(asio::make_strand(io),
                        [this, &acceptor](const asio::error_code& e, asio::ip::tcp::socket socket) {
                          if (e == asio::error::operation_aborted) return;
                          if (!e) {
                            if (connections->load() >= options.MaxConnections) {
                              asio::error_code ignorado;
                              socket.close(ignorado);
                            } else {
                              std::make_shared<Connection>(*this, std::move(socket))->Start();
                            }
                          }
                          Accept(acceptor);
                        });
}

HttpServer::HttpServer(Lobby& lobby, asio::io_context& io, ServerOptions options)
    : impl_(std::make_unique<Impl>(lobby, io, std::move(options))) {}

// Closing the acceptors makes their pending accepts complete with operation_aborted, which ends
// each accept loop.
HttpServer::~HttpServer() {
  for (auto& a : impl_->acceptors) {
    asio::error_code ignorado;
    a->close(ignorado);
  }
}

// Opens one acceptor per resolved address, keeps those that succeed and collects the errors of the
// rest; it throws only when none could be opened. IPv6 acceptors are v6-only, so an IPv4 address
// of the same name can be bound on the same port separately.
void HttpServer::Listen() {
  asio::ip::tcp::resolver resolver(impl_->io);
  asio::error_code error;
  const auto resultados = resolver.resolve(impl_->options.Bind, std::to_string(impl_->options.Port),
                                           asio::ip::tcp::resolver::passive, error);
  if (error)
    throw std::runtime_error("cannot resolve " + impl_->options.Bind + ": " + error.message());
  unsigned short puerto = static_cast<unsigned short>(impl_->options.Port);
  std::string fallos;
  for (const auto& r : resultados) {
    asio::ip::tcp::endpoint punto = r.endpoint();
    // With port 0 every address of the name shares the port the first one was given.
    punto.port(puerto);
    auto acceptor = std::make_unique<asio::ip::tcp::acceptor>(impl_->io);
    acceptor->open(punto.protocol(), error);
    if (!error && punto.address().is_v6()) acceptor->set_option(asio::ip::v6_only(true), error);
    if (!error) acceptor->set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor->bind(punto, error);
    if (!error) acceptor->listen(asio::socket_base::max_listen_connections, error);
    if (error) {
      fallos += " " + punto.address().to_string() + ": " + error.message() + ";";
      continue;
    }
    // Example: with Port 0 the first bind gets some port from the system, say 41000, and every
    // later address is bound to 41000 too.
    puerto = acceptor->local_endpoint().port();
    impl_->acceptors.push_back(std::move(acceptor));
  }
  if (impl_->acceptors.empty()) {
    throw std::runtime_error("cannot listen on " + impl_->options.Bind + " port " +
                             std::to_string(impl_->options.Port) + ":" + fallos);
  }
  // Accepting starts only after every address has been tried.
  for (auto& a : impl_->acceptors) impl_->Accept(*a);
}

// Each endpoint is given as address:port, with IPv6 addresses in brackets; an acceptor whose local
// endpoint cannot be read is left out.
std::vector<std::string> HttpServer::Endpoints() const {
  std::vector<std::string> lista;
  for (const auto& a : impl_->acceptors) {
    asio::error_code error;
    const auto punto = a->local_endpoint(error);
    if (error) continue;
    const std::string ip = punto.address().to_string();
    lista.push_back((punto.address().is_v6() ? "[" + ip + "]" : ip) + ":" +
                    std::to_string(punto.port()));
  }
  return lista;
}

// The first acceptor's port, which Listen gives to every acceptor; 0 before Listen.
int HttpServer::Port() const {
  if (impl_->acceptors.empty()) return 0;
  asio::error_code error;
  return impl_->acceptors.front()->local_endpoint(error).port();
}

}  // namespace vm::lobby
