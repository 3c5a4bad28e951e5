// The skeleton: a pile of bones that assembles itself once a player comes near, stands throwing
// bones at the nearest player, collapses when it is broken and, in time, rises again. It is
// never removed by its death.
#pragma once

#include <cstdint>
#include <string>

#include "actors/TBase.h"

namespace vm {

class TJugador;

class TBase9 : public TBase {
 public:
  static constexpr std::int16_t kLying = 0;
  static constexpr std::int16_t kAssembling = 1;
  static constexpr std::int16_t kStanding = 2;
  static constexpr std::int16_t kCrumbling = 3;

  TBase9(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
         const std::string& variante, std::int16_t capsule);
  // The whirl of bones goes with it.
  ~TBase9() override;
  // The whirl one depth above it.
  void Place() override;
  // Broken: its death explosion and (the first time) its capsule, and it starts to fall apart.
  void Morir() override;

  int ShownState() const override { return Estado; }

  std::int16_t Estado = kLying;
  BasePart* SpriteHuesos = nullptr;
  std::int32_t TiempoLanzar = 0;

 protected:
  void MoveClass(int ms) override;
  // A copy takes the host's state, sent as `Estado` + 1.
  void TakeReportedValue(std::int32_t valor, std::int32_t hits) override;

 private:
  void Launch(const TJugador* target);
  void EnterState(std::int16_t state, int frame);
  int frameAnterior_ = 0;
};

}  // namespace vm
