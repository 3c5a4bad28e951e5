// The reachability check of a hosted game: a TCP connection to its address and port, closed
// as soon as it opens. The check never waits on a page's thread.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vm::lobby {

class Prober {
 public:
  virtual ~Prober() = default;
  // Calls `done` once, later or at once, with whether the connection opened in time.
  virtual void Probe(const std::string& address, int port, std::function<void(bool)> done) = 0;
};

}  // namespace vm::lobby
