// Finds files and folders whatever the letter case of their names, so that stage packs and data
// made on a case-insensitive file system load unchanged. Names are UTF-8 (the file system's
// encoding); both `/` and `\` separate the components of a relative path.
#pragma once

#include <optional>
#include <string>

namespace vm {

// The existing entry that `relativa` names below `base`, each component matched exactly when
// such an entry exists and otherwise without regard to case. Nothing when a component is missing.
std::optional<std::string> FindPath(const std::string& base, const std::string& relativa);

// As FindPath, but a missing component and everything after it are kept as written, so the
// result also serves to create a new file inside a folder whose case differs.
std::string ResolvePath(const std::string& base, const std::string& relativa);

// `ResolvePath` of a path relative to the current folder or absolute.
std::string ResolvePath(const std::string& ruta);

}  // namespace vm
