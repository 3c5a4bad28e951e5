// The platforms players stand on: the one that patrols its box carrying them (`TBase2`), the one
// that crumbles under them and grows whole again (`TBase4`) and the one that sinks away under
// them and leaves the stage (`TBase8`).
#pragma once

#include <cstdint>
#include <string>

#include "actors/TBase.h"

namespace vm {

class TBase2 : public TBase {
 public:
  TBase2(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
         const std::string& variante, std::int16_t capsule);
  // The patrol box: from the creation point, 10 x Param1 to the right and 10 x Param2 down.
  void Place() override;

  struct PatrolBox {
    std::int32_t Left = 0, Right = 0, Superior = 0, Inferior = 0;
  };
  std::int16_t DireccionX = 0;
  std::int16_t DireccionY = 0;
  PatrolBox LimitesPatrulla;
  // Where it stood after the last tick: players on it there are still on it.
  double PreviousX = 0, PreviousY = 0;

 protected:
  void MoveClass(int ms) override;
};

class TBase4 : public TBase {
 public:
  TBase4(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
         const std::string& variante, std::int16_t capsule);

  int ShownState() const override { return crumbling_ ? 1 : 0; }

  // ms the players on it have stood there together, counted once per player.
  std::int32_t TiempoSobre = 0;

 protected:
  void MoveClass(int ms) override;

 private:
  void MakeWhole();
  bool crumbling_ = false;
};

class TBase8 : public TBase {
 public:
  TBase8(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
         const std::string& variante, std::int16_t capsule);

  int ShownState() const override { return Hundiendo ? 1 : 0; }

  std::int32_t TiempoSobre = 0;
  bool Hundiendo = false;

 protected:
  void MoveClass(int ms) override;
};

}  // namespace vm
