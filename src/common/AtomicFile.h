// The one way files are written whole or not at all: a save that fails half-way (disk full, a
// missing folder, a folder where the file should be) leaves the old file as it was and nothing
// half-written beside it.
#pragma once

#include <string>
#include <string_view>

namespace vm {

// Writes the bytes to a new file in the target's folder, flushes it to disk and renames it over
// the target; an existing file keeps its permissions. On any failure the new file is removed, the
// target is untouched and the result is false.
bool WriteFileAtomically(const std::string& ruta, std::string_view bytes);

}  // namespace vm
