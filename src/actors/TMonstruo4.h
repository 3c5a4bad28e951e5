// The fourth boss, the leaper: waddles towards or away from the nearest player, now and then
// leaps straight up from the floor, and at the end of every walk cycle (and when it decides to)
// sprays a fan of one to twenty lobbed shots (`TEnemigo11`) that carry its capsule. Frames:
// 0-3 waddle, 4 the spray, 5 the leap.
#pragma once

#include "actors/TMonstruo.h"

namespace vm {

class TMonstruo4 : public TMonstruo {
 public:
  TMonstruo4(SpriteEngine& motor, World& world, ActorHost& host, const SpawnRequest& request,
             std::int16_t capsule);

  double Sentido = -1;  // a speed factor: -2 .. 3
  bool EnSalto = false;
  bool Armado = false;
  std::int32_t LineaSuelo = 0;  // the Y it stands at on the floor
  float VelocidadSalto = 0;     // px per ms upwards
  std::int32_t LandingTime = 0;

  // Shots in one spray for a shot divisor: 1 up to this many.
  static int MaxSpray(std::int16_t divisor);

 protected:
  void MoveClass(int ms) override;

 private:
  // A new direction from where the target is and which sides are free.
  void ChooseMove(const TJugador* target, bool leftFree, bool rightFree);
  void Spray();
};

}  // namespace vm
