/*
 * Ties an enemy to its world's enemy list and to its entry's Vivo flag, which is set on creation
 * and cleared both by Morir and on destruction.
 */
#include "world/WorldEnemy.h"

#include "stage/TEvento.h"
#include "world/World.h"

namespace vm {

WorldEnemy::WorldEnemy(SpriteEngine& motor, World& world, TEvento* evento, std::int32_t id)
    : ImageSpriteEx(motor), Id(id), Evento(evento), world_(world) {
  // Evento may be null; then only the world is told.
  if (Evento != nullptr) Evento->Vivo = true;
  world_.Enlist(*this);
}

WorldEnemy::~WorldEnemy() {
  world_.Forget(*this);
  if (Evento != nullptr) Evento->Vivo = false;
}

void WorldEnemy::Morir() {
  Visible = false;
  MarkDead();
  if (Evento != nullptr) Evento->Vivo = false;
}

}  // namespace vm
