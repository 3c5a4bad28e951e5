// The swaying arm: an idol on a wall whose jointed arm of segments reaches out and sways up and
// down, each segment trailing the one before; its tip fires steering darts, and breaking the tip
// breaks the arm.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actors/TBase.h"

namespace vm {

class TBase10;

// One segment of an arm. Touching it hurts; only the tip (the last) can be broken, with the
// definition's hits. It belongs to its arm while both live: whichever goes first cuts the link.
class TBase10aux : public TEnemigo {
 public:
  TBase10aux(SpriteEngine& motor, World& world, ActorHost& host, TBase10& owner, bool tip,
             const std::string& image);
  // A segment that goes before its arm leaves the arm and marks it dead.
  ~TBase10aux() override;

  // Touches nothing once its arm is gone.
  void Mover(int ms) override;
  bool HurtOnlyInHitBox() const override { return true; }

  TBase10* Duenyo;
};

class TBase10 : public TBase {
 public:
  // `segments`: the entry's Param1. The arm always has its tip, so fewer than one segment
  // still makes the tip alone.
  TBase10(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
          const std::string& variante, std::int16_t capsule, std::int32_t segments);
  // Its segments go with it.
  ~TBase10() override;
  // The arm dies with its segments, each in its death explosion, and leaves its capsule.
  void Morir() override;
  // Every segment at the arm's position, one depth below it, the tip at its depth; the sway
  // starts level with it.
  void Place() override;

  int ShownState() const override { return static_cast<int>(Brazo.size()); }

  // The segments from the idol to the tip.
  std::vector<TBase10aux*> Brazo;
  double BalanceoY = 0;
  std::int16_t SentidoBalanceo = 1;
  bool Espejo = false;  // reaches to the right (variants B and D)

 protected:
  void MoveClass(int ms) override;
  // A copy takes the host's sway, sent as half its distance from the top of its reach.
  void TakeReportedValue(std::int32_t valor, std::int32_t hits) override;

 private:
  friend class TBase10aux;
  void Shoot(const TJugador* target);
};

}  // namespace vm
