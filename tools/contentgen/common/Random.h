// The generator's only source of chance: a fixed-seed sequence, the same on every machine, so
// that two runs write byte-identical files.
#pragma once

#include <cstdint>

#include "common/Azar.h"

namespace vm::contenido {

// The game's own generator: the same fixed arithmetic.
using Azar = vm::Azar;

}  // namespace vm::contenido
