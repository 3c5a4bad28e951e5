// The locked door: it stops every player without the key with the player's centre on its near
// edge, and opens once, towards the side away from the first player who brings the key.
#pragma once

#include <cstdint>
#include <string>

#include "actors/TBase.h"

namespace vm {

class TBase1 : public TBase {
 public:
  static constexpr std::int16_t kClosed = 0;
  static constexpr std::int16_t kOpensRight = 1;
  static constexpr std::int16_t kOpensLeft = 2;

  TBase1(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
         const std::string& variante, std::int16_t capsule);

  int ShownState() const override { return Estado; }

  std::int16_t Estado = kClosed;

 protected:
  void MoveClass(int ms) override;
  // The host opened it: the copy opens the same way.
  void TakeReportedValue(std::int32_t valor, std::int32_t hits) override;

 private:
  void Open(const TJugador& jugador);
  // Opens towards `direction`, its half of the frames played once from the start.
  void ShowOpening(std::int16_t direction);
};

}  // namespace vm
