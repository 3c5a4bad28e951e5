#include "actors/TExplosion.h"

#include "world/World.h"

namespace vm {

TExplosion::TExplosion(SpriteEngine& motor, World& world, ActorHost& host, int tipo)
    : ImageSpriteEx(motor), Tipo(tipo), world_(world), host_(host) {
  MarkDead();
}
TExplosion::~TExplosion() = default;
void TExplosion::Mover(int) {}
void TExplosion::Dibujar() {}
void TExplosion::Centrar(double, double) {}

}  // namespace vm
