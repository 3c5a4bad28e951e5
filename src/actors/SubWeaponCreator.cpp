#include "actors/SubWeaponCreator.h"

#include "actors/TSubArma1.h"
#include "actors/TSubArma2.h"
#include "actors/TSubArma3.h"
#include "actors/TSubArma4.h"
#include "world/World.h"

namespace vm {

TSubArma* ThrowSubWeapon(World& world, ActorHost& host, TJugador& duenyo, int tipo) {
  switch (tipo) {
    case 1: return &world.Create<TSubArma1>(host, duenyo);
    case 2: return &world.Create<TSubArma2>(host, duenyo);
    case 3: return &world.Create<TSubArma3>(host, duenyo);
    case 4: return &world.Create<TSubArma4>(host, duenyo);
    default: return nullptr;
  }
}

}  // namespace vm
