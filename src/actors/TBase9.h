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
  static constexpr std::int16_t kTendido = 0;
  static constexpr std::int16_t kMontandose = 1;
  static constexpr std::int16_t kDePie = 2;
  static constexpr std::int16_t kDesmoronandose = 3;

  TBase9(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento, std::int32_t id,
         const std::string& variante, std::int16_t capsula);
  // The whirl of bones goes with it.
  ~TBase9() override;
  // The whirl one depth above it.
  void Colocar() override;
  // Broken: its death explosion and (the first time) its capsule, and it starts to fall apart.
  void Morir() override;

  int ShownState() const override { return Estado; }

  std::int16_t Estado = kTendido;
  BasePart* SpriteHuesos = nullptr;
  std::int32_t TiempoLanzar = 0;

 protected:
  void MoverClase(int ms) override;
  // A copy takes the host's state, sent as `Estado` + 1.
  void TakeReportedValue(std::int32_t valor, std::int32_t golpes) override;

 private:
  void Lanzar(const TJugador* objetivo);
  void EnterState(std::int16_t estado, int frame);
  int frameAnterior_ = 0;
};

}  // namespace vm
