/*
 * Names are checked and folded to lower case, the game's password digest is the hex of an MD5, and
 * stored hashes are libsodium argon2id strings. LoginLimiter counts failures per name and per
 * address within a time window, under its own mutex. AccountBook::Login consults the limiter
 * first, then a one-second cache of recent logins, then a cache of verified hash and digest pairs
 * keyed with a per-process secret, and only then runs the slow verify. ChangePassword passes
 * through Login and then clears both caches for the account.
 */
#include "lobby/Accounts.h"

#include <sodium.h>

#include "common/Latin1.h"
#include "common/Md5.h"

namespace vm::lobby {

bool IsValidAccountName(std::string_view name) {
  // A name fails when it is empty or longer than nine bytes; only ASCII letters, digits,
  // underscore and hyphen pass, so any byte of 0x80 or above is refused.
  if (name.empty() || name.size() > 9) return false;
  for (char c : name) {
    const bool valida = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!valida) return false;
  }
  return true;
}

std::string AccountKey(std::string_view name) { return LowerLatin1(name); }

std::string GameDigestOf(std::string_view password) { return MD5Hex(MD5Texto(password)); }

bool StartPasswordHashing() { return sodium_init() >= 0; }

std::string HashGameDigest(std::string_view digest, const HashCost& cost) {
  // The library writes a terminated string that holds the algorithm, its cost and the salt;
  // VerifyGameDigest reads these back, so no salt is stored anywhere else.
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, digest.data(), digest.size(), cost.Operations, cost.MemoryBytes,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw StorageError("out of memory for the password hash");
  }
  return hash;
}

bool VerifyGameDigest(std::string_view hash, std::string_view digest) {
  const std::string copia(hash);  // the library wants it terminated
  return crypto_pwhash_str_verify(copia.c_str(), digest.data(), digest.size()) == 0;
}

bool LoginLimiter::Over(std::map<std::string, Failures>& table, const std::string& key,
                        Clock::time_point now) {
  const auto it = table.find(key);
  if (it == table.end()) return false;
  // An entry whose window has ended is erased here. With the defaults, five failures within 300 s
  // of the first one limit the key until 300 s after that first failure.
  if (now - it->second.Start >= window_) {
    table.erase(it);
    return false;
  }
  return it->second.Count >= maxFailures_;
}

void LoginLimiter::Count(std::map<std::string, Failures>& table, const std::string& key,
                         Clock::time_point now) {
  Failures& f = table[key];
  // A new entry, or one whose window has ended, restarts at now, so the window is counted from the
  // first failure and not the last.
  if (f.Count == 0 || now - f.Start >= window_) f = {0, now};
  ++f.Count;
  // Forgotten failures must not pile up forever when many addresses fail once.
  if (table.size() > 100000) {
    for (auto it = table.begin(); it != table.end();) {
      it = now - it->second.Start >= window_ ? table.erase(it) : std::next(it);
    }
  }
}

bool LoginLimiter::Limited(const std::string& name, const std::string& address,
                           Clock::time_point now) {
  std::lock_guard lock(mutex_);
  // Both are looked at, so an expired entry of either is dropped.
  const bool porNombre = Over(byName_, name, now);
  const bool porDireccion = Over(byAddress_, address, now);
  return porNombre || porDireccion;
}

void LoginLimiter::Failed(const std::string& name, const std::string& address,
                          Clock::time_point now) {
  std::lock_guard lock(mutex_);
  Count(byName_, name, now);
  Count(byAddress_, address, now);
}

// Only the name's count is cleared; the failures counted against the address stay.
void LoginLimiter::Succeeded(const std::string& name) {
  std::lock_guard lock(mutex_);
  byName_.erase(name);
}

AccountBook::AccountBook(Repository& repository, HashCost cost)
    : repository_(repository), cost_(cost), secret_(crypto_generichash_KEYBYTES, '\0') {
  // The key is drawn at random when the book is built, so cache keys differ between processes and
  // none of them outlive a restart.
  randombytes_buf(secret_.data(), secret_.size());
}

std::string AccountBook::CacheKey(const std::string& key, const std::string& hash,
                                  const std::string& digest) const {
  // The parts are joined with newlines and hashed with the secret as the key (crypto_generichash,
  // keyed BLAKE2b), giving raw bytes, not text.
  const std::string juntos = key + '\n' + hash + '\n' + digest;
  unsigned char salida[crypto_generichash_BYTES];
  crypto_generichash(salida, sizeof salida, reinterpret_cast<const unsigned char*>(juntos.data()),
                     juntos.size(), reinterpret_cast<const unsigned char*>(secret_.data()),
                     secret_.size());
  return std::string(reinterpret_cast<const char*>(salida), sizeof salida);
}

LoginResult AccountBook::Login(const std::string& name, const std::string& sentDigest,
                               const std::string& address) {
  const std::string clave = AccountKey(name);
  // The game writes digests in lower case; an upper-case one is the same digest.
  const std::string digest = LowerLatin1(sentDigest);
  const auto ahora = LoginLimiter::Clock::now();
  if (limiter_.Limited(clave, address, ahora)) return LoginResult::Limited;
  // The same login again within a second is not looked up: the list players read many times
  // a minute costs no storage work. A password changed through another lobby sharing the
  // database takes effect here within that second, as a game it lists does.
  const std::string reciente = CacheKey(clave, "", digest);
  {
    std::lock_guard lock(mutex_);
    const auto it = recent_.find(clave);
    // sodium_memcmp compares in constant time.
    if (it != recent_.end() && ahora - it->second.When < std::chrono::seconds(1) &&
        sodium_memcmp(it->second.Key.data(), reciente.data(), reciente.size()) == 0) {
      return LoginResult::Ok;
    }
  }
  const std::optional<Account> cuenta =
      IsValidAccountName(clave) ? repository_.FindAccount(clave) : std::nullopt;
  if (!cuenta) {
    limiter_.Failed(clave, address, ahora);
    return LoginResult::NoSuchUser;
  }
  const std::string marca = CacheKey(clave, cuenta->PasswordHash, digest);
  {
    std::lock_guard lock(mutex_);
    const auto it = verified_.find(clave);
    // This matches only while the stored hash is the one that was last verified, so a changed hash
    // misses here and goes on to the slow check.
    if (it != verified_.end() &&
        sodium_memcmp(it->second.data(), marca.data(), marca.size()) == 0) {
      recent_[clave] = {reciente, ahora};
      return LoginResult::Ok;
    }
  }
  if (!VerifyGameDigest(cuenta->PasswordHash, digest)) {
    limiter_.Failed(clave, address, ahora);
    return LoginResult::WrongPassword;
  }
  limiter_.Succeeded(clave);
  std::lock_guard lock(mutex_);
  // Once more than 100000 accounts are remembered, both caches are dropped whole.
  if (verified_.size() > 100000) {
    verified_.clear();
    recent_.clear();
  }
  verified_[clave] = marca;
  recent_[clave] = {reciente, ahora};
  return LoginResult::Ok;
}

AccountBook::AddResult AccountBook::Add(const std::string& name, const std::string& password,
                                        const std::string& country, std::int64_t now) {
  if (!IsValidAccountName(name)) return AddResult::BadName;
  Account cuenta{AccountKey(name), HashGameDigest(GameDigestOf(password), cost_), country, now};
  return repository_.AddAccount(cuenta) ? AddResult::Added : AddResult::Taken;
}

LoginResult AccountBook::ChangePassword(const std::string& name, const std::string& oldDigest,
                                        const std::string& newDigest, const std::string& address) {
  // The old digest is checked through Login, so the limiter and the failure counts apply to
  // password changes too.
  const LoginResult r = Login(name, oldDigest, address);
  if (r != LoginResult::Ok) return r;
  const std::string clave = AccountKey(name);
  // A false from the storage is reported as NoSuchUser.
  if (!repository_.SetPasswordHash(clave, HashGameDigest(newDigest, cost_))) {
    return LoginResult::NoSuchUser;
  }
  std::lock_guard lock(mutex_);
  // Both cache entries are removed, so the next login verifies against the new hash.
  verified_.erase(clave);
  recent_.erase(clave);
  return LoginResult::Ok;
}

}  // namespace vm::lobby
