// Player accounts: the name rule, the stored password hash and the check of a login. The game
// sends the digest of the password, never the password; the service keeps only an argon2id hash
// of that digest with a salt of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "lobby/Repository.h"

namespace vm::lobby {

// One to nine letters, digits, `_` or `-`: the names a profile may have.
bool IsValidAccountName(std::string_view name);
// Accounts are found without regard to case: the game sends names in either.
std::string AccountKey(std::string_view name);

// The digest the game sends for a password typed by the player.
std::string GameDigestOf(std::string_view password);

// The cost of one argon2id hash: the service's setting, small in tests.
struct HashCost {
  unsigned long long Operations = 2;
  std::size_t MemoryBytes = 19 * 1024 * 1024;
};

// Starts the hash library once; false when it cannot be used.
bool StartPasswordHashing();
std::string HashGameDigest(std::string_view digest, const HashCost& cost);
bool VerifyGameDigest(std::string_view hash, std::string_view digest);

// Logins that failed too often, per name and per address: while either is limited, a login is
// refused without looking at its password.
class LoginLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  LoginLimiter(int maxFailures = 5, std::chrono::seconds window = std::chrono::seconds(300))
      : maxFailures_(maxFailures), window_(window) {}

  bool Limited(const std::string& name, const std::string& address, Clock::time_point now);
  void Failed(const std::string& name, const std::string& address, Clock::time_point now);
  void Succeeded(const std::string& name);

 private:
  struct Failures {
    int Count = 0;
    Clock::time_point Start;
  };
  bool Over(std::map<std::string, Failures>& table, const std::string& key, Clock::time_point now);
  void Count(std::map<std::string, Failures>& table, const std::string& key, Clock::time_point now);

  int maxFailures_;
  std::chrono::seconds window_;
  std::mutex mutex_;
  std::map<std::string, Failures> byName_;
  std::map<std::string, Failures> byAddress_;
};

enum class LoginResult { Ok, NoSuchUser, WrongPassword, Limited };

// Checks logins against the accounts. A digest once verified against a stored hash is
// remembered (keyed by a secret of this process, never the digest itself) until the stored hash
// changes, so a player uploading records pays the slow hash once, not on every upload.
class AccountBook {
 public:
  AccountBook(Repository& repository, HashCost cost);

  LoginResult Login(const std::string& name, const std::string& digest, const std::string& address);
  // Adds an account for a player's password typed on the site or the command line.
  enum class AddResult { Added, BadName, Taken };
  AddResult Add(const std::string& name, const std::string& password, const std::string& country,
                std::int64_t now);
  // Checks the old digest, then stores the new one.
  LoginResult ChangePassword(const std::string& name, const std::string& oldDigest,
                             const std::string& newDigest, const std::string& address);

  LoginLimiter& Limiter() { return limiter_; }

 private:
  std::string CacheKey(const std::string& key, const std::string& hash,
                       const std::string& digest) const;

  Repository& repository_;
  HashCost cost_;
  LoginLimiter limiter_;
  std::string secret_;
  std::mutex mutex_;
  std::map<std::string, std::string> verified_;  // account -> keyed digest of hash and digest
  struct Recent {
    std::string Key;  // keyed digest of the name and the game's digest
    LoginLimiter::Clock::time_point When;
  };
  std::map<std::string, Recent> recent_;
};

}  // namespace vm::lobby
