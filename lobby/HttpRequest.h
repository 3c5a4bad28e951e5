// One HTTP/1.1 request read from a connection's bytes, with every part bounded, so a client can
// make the service hold no more than these sizes for it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vm::lobby {

struct RequestLimits {
  std::size_t MaxTarget = 8 * 1024;        // the request line's address
  std::size_t MaxHeaderBytes = 16 * 1024;  // every header line together
  std::size_t MaxHeaders = 64;
  std::size_t MaxBody = 64 * 1024;
};

struct HttpRequest {
  std::string Method;
  std::string Path;   // the address up to `?`, still escaped
  std::string Query;  // after `?`, still escaped
  std::string ContentType;
  std::string ForwardedFor;  // believed only from a trusted proxy
  std::string Body;
  bool KeepAlive = true;
};

// Reads requests one after the other from what a connection has received so far.
class RequestParser {
 public:
  enum class Result { NeedMore, Done, Bad };

  explicit RequestParser(RequestLimits limits = {}) : limits_(limits) {}

  // Looks at the start of `bytes`. Done: `Request()` holds the request and `Consumed()` how many
  // bytes it took. Bad: `ErrorStatus()` is the status to answer with before closing.
  Result Parse(std::string_view bytes);

  const HttpRequest& Request() const { return request_; }
  std::size_t Consumed() const { return consumed_; }
  int ErrorStatus() const { return status_; }

 private:
  Result Fail(int status);

  RequestLimits limits_;
  HttpRequest request_;
  std::size_t consumed_ = 0;
  int status_ = 0;
};

// The reason phrase of the statuses the service answers with.
std::string_view StatusText(int status);

}  // namespace vm::lobby
