// The keys and values of a page's query or form, as the game and the site's forms send them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vm::lobby {

// `%XX` becomes that byte (the game's texts are 8-bit), `+` stays a plus sign (the game escapes
// only blanks), and a bare `*` becomes `#` again, since the game writes every `#` as `*`. A `%`
// not followed by two hexadecimal digits is kept as it is.
std::string DecodeQueryValue(std::string_view raw);

// The same for the site's forms, where the browser writes a blank as `+` and a `*` is a star.
std::string DecodeFormValue(std::string_view raw);

// A query or form body cut at `&` into keys and values, in order. More than `maxKeys` pairs is
// refused whole (nullopt): no page takes more than a few dozen.
class Query {
 public:
  static constexpr std::size_t kMaxKeys = 64;

  enum class Kind { GameQuery, Form };
  static std::optional<Query> Parse(std::string_view text, Kind kind = Kind::GameQuery,
                                    std::size_t maxKeys = kMaxKeys);

  // The first value of `key` (keys compare exactly), or nullopt when the key is missing.
  std::optional<std::string> Get(std::string_view key) const;
  // The first value of `key`, or of `other` when `key` is missing.
  std::optional<std::string> GetEither(std::string_view key, std::string_view other) const;
  bool Has(std::string_view key) const { return Get(key).has_value(); }
  const std::vector<std::pair<std::string, std::string>>& Pairs() const { return pares_; }

 private:
  std::vector<std::pair<std::string, std::string>> pares_;
};

// A whole decimal number of at most nine digits with an optional sign and nothing else, or
// nullopt: the pages refuse numbers they cannot read rather than guess.
std::optional<long> ParseWholeNumber(std::string_view text);

// The query without the values of the keys that carry password digests, for the log.
std::string QueryForLog(std::string_view rawQuery);

}  // namespace vm::lobby
