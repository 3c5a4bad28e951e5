#include "lobby/Repository.h"

#include "lobby/PostgresRepository.h"
#include "lobby/SqliteRepository.h"

namespace vm::lobby {

bool IsPostgresLocation(const std::string& location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::unique_ptr<Repository> OpenRepository(const std::string& location) {
  if (IsPostgresLocation(location)) return std::make_unique<PostgresRepository>(location);
  return std::make_unique<SqliteRepository>(location);
}

}  // namespace vm::lobby
