// The tables both storages keep, as the steps that build them from an empty database. A step is
// never changed once shipped: a later version adds a step, and a storage opened on an older
// database runs the steps it lacks at start.
#pragma once

#include <string>
#include <vector>

namespace vm::lobby {

// Step i brings the database from version i to i + 1. Plain SQL both storages understand.
const std::vector<std::vector<std::string>>& SchemaSteps();

}  // namespace vm::lobby
