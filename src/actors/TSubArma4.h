// The bottle: flies in a falling line, breaks on a wall or a platform and burns there, laying a
// row of five flames before it is gone.
#pragma once

#include <cstdint>

#include "actors/TSubArma.h"

namespace vm {

class TSubArma4 : public TSubArma {
 public:
  static constexpr int kFlames = 5;
  // ms between two flames.
  static constexpr int kFlameStepMs = 70;

  TSubArma4(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner);

  // Breaking: it starts burning where it is (the owner's bottle sound the first time).
  void Impacto() override;

  bool Ardiendo = false;
  std::int32_t TiempoLlama = 0;
  std::int16_t Llamas = -1;

 protected:
  bool MoveType(int ms) override;
};

}  // namespace vm
