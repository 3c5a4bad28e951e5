// A pickup: hearts, food, the key, the feather, the boots and the weapon and sub-weapon markers.
// Enemies leave them at death and players drop their equipment at death; a capsule falls until it
// rests on something, is taken by the first living player that touches it, and fades out after
// six seconds.
#pragma once

#include <cstdint>

#include "actors/ActorHost.h"
#include "platform/Sprite.h"

namespace vm {

class TJugador;
class World;

class TCapsula : public ImageSpriteEx {
 public:
  static constexpr int kMinType = 1;
  static constexpr int kMaxType = 15;
  // The most hearts a player holds: the session's status message carries them in one byte.
  static constexpr int kMaxHearts = 249;

  // A kind outside 1..15 has no picture and gives nothing, like kind 1. The creator places it.
  TCapsula(SpriteEngine& motor, World& world, ActorHost& host, int type);
  ~TCapsula() override;

  void Mover(int ms) override;
  void Dibujar() override;

  // The gift of this capsule to `jugador`; false when the player already holds it (the capsule
  // stays). Changes only the player's counters.
  bool GiveTo(TJugador& jugador) const;

  std::int16_t TipoCapsula;
  std::int16_t TiempoVida = 6000;
  bool EnCaida = true;
  bool Brillo = false;

 private:
  void Fall(int ms);
  World& world_;
  ActorHost& host_;
};

}  // namespace vm
