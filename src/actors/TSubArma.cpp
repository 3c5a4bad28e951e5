#include "actors/TSubArma.h"

namespace vm {

TSubArma* LanzarSubArma(World&, ActorHost&, TJugador&, int) { return nullptr; }

}  // namespace vm
