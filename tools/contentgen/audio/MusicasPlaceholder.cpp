// Placeholder until this part of the content is written.
#include "common/Generators.h"

namespace vm::contenido {

void GenerarMusicas(const Contexto&) {}

}  // namespace vm::contenido
