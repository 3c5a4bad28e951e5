// The third boss, the flyer: hovers near the nearest player, drifts or closes in on a new plan
// every one to two seconds, charges from above and behind, and shrieks steering darts
// (`TEnemigo13`) from its raised wings. Frames: 0-5 hover, 6 wings raised, 7 the dart, 8-9 dive.
#pragma once

#include "actors/TMonstruo.h"

namespace vm {

class TMonstruo3 : public TMonstruo {
 public:
  TMonstruo3(SpriteEngine& motor, World& world, ActorHost& host, const SpawnRequest& request,
             std::int16_t capsule);

  double VelocidadX = -1;  // in units of its speed
  double VelocidadY = 0;
  bool Embestida = false;
  bool Armado = true;

 protected:
  void MoveClass(int ms) override;

 private:
  // A new plan towards `target`: the speeds, how long it hovers first, and maybe a charge.
  void ChooseMove(const TJugador& target);
};

}  // namespace vm
