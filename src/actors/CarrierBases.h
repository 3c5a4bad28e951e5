// What carries players that stand in it: the conveyor (`TBase5`) sideways, the lift zone
// (`TBase6`) up or down, and the turning wheel (`TBase7`) up its rim and along.
#pragma once

#include <cstdint>
#include <string>

#include "actors/TBase.h"

namespace vm {

class TBase5 : public TBase {
 public:
  TBase5(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
         const std::string& variante, std::int16_t capsule);

 protected:
  void MoveClass(int ms) override;
};

class TBase6 : public TBase {
 public:
  TBase6(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
         const std::string& variante, std::int16_t capsule);

 protected:
  void MoveClass(int ms) override;
};

class TBase7 : public TBase {
 public:
  // Degrees the wheel turns per ms for each px/ms of its speed: 32 x speed degrees in a tick of
  // 15 ms, whatever the tick.
  static constexpr double kDegreesPerMs = 32.0 / (15.0 * 15.0);

  TBase7(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
         const std::string& variante, std::int16_t capsule);

  double AnguloRueda = 0;  // degrees, 0..360
  double RadioRueda = 0;

 protected:
  void MoveClass(int ms) override;
};

}  // namespace vm
