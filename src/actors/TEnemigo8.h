// The fighter: walks its ground, turns at walls, ledges and the stage's sides, closes in on a
// player whose feet are at its level, backs off from one too close, attacks (holds its first
// attack frame for a second, then swings and throws half way through) and, when killed, plays a
// dying row and may leave a soul (`TEnemigo9`) behind. Rows: walk, attack, die (left), then the
// same facing right. Its phase reaches online copies as the message value `Estado` + 1.
#pragma once

#include "actors/OrdinaryEnemy.h"

namespace vm {

class TEnemigo8 : public OrdinaryEnemy {
 public:
  static constexpr std::int16_t kWalking = 0;
  static constexpr std::int16_t kAttacking = 1;
  static constexpr std::int16_t kDying = 2;
  static constexpr std::int16_t kDead = 3;

  TEnemigo8(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
            const std::string& variante, std::int16_t capsule);
  void Place(const TJugador* target) override;
  void Morir() override;

 protected:
  void MoveClass(int ms) override;
  // A copy takes the host's phase, sent as `Estado` + 1.
  void TakeReportedValue(std::int32_t valor, std::int32_t hits) override;

 private:
  void Walk(int ms);
  void Attack();
  // What `Param2` says it throws (1 a dagger, 2 a lobbed stone); `own`: its own decision.
  void Throw(bool own);
  // Its capsule, the soul when `Param1` is 1, the host's last word, and gone.
  void Finish();
  // The copy of an online game that follows the host.
  void FollowHost(int ms);
  int SideRow(int row) const { return Sentido > 0 ? row + 3 : row; }
};

}  // namespace vm
