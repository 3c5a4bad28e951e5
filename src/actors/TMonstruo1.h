// The first boss, the brood mother: walks the floor, turning at walls, ledges and the stage's
// sides and now and then on a whim, always facing the nearest player, and releases walkers
// (`TEnemigo3`) of her own variant from her belly.
#pragma once

#include "actors/TMonstruo.h"

namespace vm {

class TMonstruo1 : public TMonstruo {
 public:
  TMonstruo1(SpriteEngine& motor, World& world, ActorHost& host, const SpawnRequest& request,
             std::int16_t capsule);

  double Sentido = 0;  // -1 left, 0 still, +1 right

 protected:
  void MoveClass(int ms) override;

 private:
  // A walker released towards `target` (null: none).
  void Drop(const TJugador* target);
};

}  // namespace vm
