// What the enemy factory is asked to make, and the message that asks a client's game for the
// same enemy.
#pragma once

#include <cstdint>

#include "stage/TEvento.h"
#include "world/SessionCodec.h"

namespace vm {

// What the enemy factory is asked to make: the enemy an entry describes, placed and named by the
// request, never by changing the entry. A stage's entry fires one; a message that creates an
// enemy rebuilds an entry and asks the same way.
struct SpawnRequest {
  // What to make: class, variant, speed, shot chance, depth, values, end of stage.
  const TEvento* Entry = nullptr;
  // The stage's entry that knows whether its enemy lives; null for a copy from a message.
  TEvento* Tracker = nullptr;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Id = 0;
  std::int32_t Objetivo = 0;  // the number of the player it aims at
  // The capsule it leaves: the entry's own, where 1 asks for a random one, drawn when it is made
  // (an entry of no known class draws nothing).
  std::int16_t Capsula = 0;
};

// The request of a stage's entry as it stands: its place, Id, target and gift.
SpawnRequest EntryAsPlaced(TEvento& entrada);

// The create message of a request (what the host tells clients it made).
EnemyCreate MensajeCrear(const SpawnRequest& pedido);
// The entry a create message describes: every field the message does not carry is 0.
TEvento EntryFromMessage(const EnemyCreate& mensaje);
// The request of a create message, for the entry rebuilt from it (which must outlive the
// request); no stage entry follows the enemy it makes.
SpawnRequest RequestFromMessage(const EnemyCreate& mensaje, const TEvento& reconstruida);

}  // namespace vm
