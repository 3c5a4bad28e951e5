/*
 * Picks the projectile class for a sub-weapon kind and has the world create it for the owner.
 */
#include "actors/SubWeaponCreator.h"

#include "actors/TSubArma1.h"
#include "actors/TSubArma2.h"
#include "actors/TSubArma3.h"
#include "actors/TSubArma4.h"
#include "world/World.h"

namespace vm {

TSubArma* ThrowSubWeapon(World& world, ActorHost& host, TJugador& owner, int type) {
  switch (type) {
    case 1: return &world.Create<TSubArma1>(host, owner);
    case 2: return &world.Create<TSubArma2>(host, owner);
    case 3: return &world.Create<TSubArma3>(host, owner);
    case 4: return &world.Create<TSubArma4>(host, owner);
    // Kind 0 or any unknown kind makes nothing, and the caller gets null.
    default: return nullptr;
  }
}

}  // namespace vm
