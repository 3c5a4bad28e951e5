// The breakable light: a lantern that weapons break, leaving its capsule, with a glow drawn
// additively behind it.
#pragma once

#include <cstdint>
#include <string>

#include "actors/TBase.h"

namespace vm {

class TBase3 : public TBase {
 public:
  TBase3(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
         const std::string& variante, std::int16_t capsule);
  // The glow goes with it.
  ~TBase3() override;
  // The glow one depth below it.
  void Place() override;
  // Broken, it leaves its capsule and its glow goes out at once.
  void Morir() override;

  BasePart* SpriteBrillo = nullptr;

 protected:
  void MoveClass(int ms) override;
};

}  // namespace vm
