// The game list as the list page sends it, built from the storage at most once per refresh
// interval (and at once after a change made through this process), so reading the list costs
// no storage work at all between rebuilds.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "lobby/Replies.h"
#include "lobby/Repository.h"

namespace vm::lobby {

// A stored game as the list shows it.
ListEntry EntryOf(const Game& game);

class GameList {
 public:
  using Clock = std::chrono::steady_clock;
  GameList(Repository& repository, std::chrono::milliseconds refresh)
      : repository_(repository), refresh_(refresh) {}

  // The $$entries$$ text; throws StorageError only when no list was ever built.
  std::shared_ptr<const std::string> Entries(Clock::time_point now);
  // A game was added, changed or removed through this process.
  void Changed();

 private:
  Repository& repository_;
  std::chrono::milliseconds refresh_;
  std::mutex mutex_;
  std::shared_ptr<const std::string> entries_;
  Clock::time_point built_;
  bool changed_ = true;
};

}  // namespace vm::lobby
