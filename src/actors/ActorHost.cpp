#include "actors/ActorHost.h"

namespace vm {

// Defined here so that the host's type information lives in one place.
ActorHost::~ActorHost() = default;

}  // namespace vm
