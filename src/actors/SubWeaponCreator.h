// The throwing of a sub-weapon: the projectile of the owner's sub-weapon kind.
#pragma once

namespace vm {

class ActorHost;
class TJugador;
class TSubArma;
class World;

// Makes the projectile of kind 1..4 for the owner; null for any other kind.
TSubArma* ThrowSubWeapon(World& world, ActorHost& host, TJugador& owner, int type);

}  // namespace vm
