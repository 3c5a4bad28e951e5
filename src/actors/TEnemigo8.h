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
  static constexpr std::int16_t kAndando = 0;
  static constexpr std::int16_t kAtacando = 1;
  static constexpr std::int16_t kMuriendo = 2;
  static constexpr std::int16_t kMuerto = 3;

  TEnemigo8(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento, std::int32_t id,
            const std::string& variante, std::int16_t capsula);
  void Colocar(const TJugador* objetivo) override;
  void Morir() override;

 protected:
  void MoverClase(int ms) override;
  // A copy takes the host's phase, sent as `Estado` + 1.
  void TakeReportedValue(std::int32_t valor, std::int32_t golpes) override;

 private:
  void Walk(int ms);
  void Attack();
  // What `Param2` says it throws (1 a dagger, 2 a lobbed stone); `propio`: its own decision.
  void Throw(bool propio);
  // Its capsule, the soul when `Param1` is 1, the host's last word, and gone.
  void Finish();
  // The copy of an online game that follows the host.
  void FollowHost(int ms);
  int FilaLado(int fila) const { return Sentido > 0 ? fila + 3 : fila; }
};

}  // namespace vm
