// Root of the stage's contraptions (class letter "B"): the door, the platforms, the light, the
// conveyor, the lift, the wheel, the skeleton and the arm. A base keeps its definition, joins the
// world's base list, and knows when a player stands on it and how it holds one: feet on its top
// line, neither falling nor jumping, so the player's own step starts no fall that tick.
#pragma once

#include <cstdint>
#include <string>

#include "actors/TEnemigo.h"
#include "stage/EnemyTables.h"

namespace vm {

class TJugador;

// An extra sprite of a base (a glow, a whirl of bones). The engine may free it before or after
// its base, so each forgets the other: the part clears its base's pointer to it when it goes, and
// a base that goes first lets it go (`Drop`).
class BasePart : public ImageSpriteEx {
 public:
  BasePart(SpriteEngine& motor, BasePart*& link) : ImageSpriteEx(motor), link_(&link) {
    link = this;
  }
  ~BasePart() override {
    if (link_ != nullptr) *link_ = nullptr;
  }
  BasePart(const BasePart&) = delete;
  BasePart& operator=(const BasePart&) = delete;
  // Its base no longer holds it: it goes at the engine's next removal.
  void Drop() {
    link_ = nullptr;
    Visible = false;
    MarkDead();
  }

 private:
  BasePart** link_;
};

class TBase : public TEnemigo {
 public:
  // Takes the picture "Base_<NN>" of its variant, its definition (hit box, shot origin) and the
  // animation speed of the definition, looped when it says so.
  TBase(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
        const std::string& variante, std::int32_t numero, std::int16_t capsule);

  // The set-up of its creation, once X, Y, Z, speed and parameters are set (patrol box, the
  // depths of its extra sprites).
  virtual void Place() {}
  // Takes the request's place and settings, then its set-up.
  void SetUpSpawn(const SpawnRequest& request) override {
    TakeEntrySettings(request);
    Place();
  }

  void Mover(int ms) final;
  bool HurtOnlyInHitBox() const override { return true; }

  // A player stands on the base placed at (x, y): not rising in a jump, its centre strictly
  // inside the box's width and its feet strictly within 8 pixels of the box's top line.
  bool StandsOnAt(const TJugador& jugador, double x, double y) const;
  bool StandsOn(const TJugador& jugador) const { return StandsOnAt(jugador, X, Y); }
  // The player's feet go on the top line; a local player is carried this tick (`SobreBase`) and
  // neither falls nor jumps.
  void Hold(TJugador& jugador) const;
  // The line players stand on.
  double TopLine() const { return Y + ColisionY1; }

  // What it shows of its state, for traces: the door's and the skeleton's `Estado`, 1 while a
  // platform gives way or sinks, the segments an arm has left; 0 for the others.
  virtual int ShownState() const { return 0; }

  const TInfoBase& Info() const { return info_; }
  // The frames of the whole picture (both halves of the sheet, every row).
  int TotalFrames() const { return totalFrames_; }
  // The animation speed of the definition, in frames per ms.
  double DefinedSpeed() const { return animSpeed_; }

 protected:
  // The class's own work of one tick; the base may remove itself, and then the common move does
  // not run.
  virtual void MoveClass(int ms) = 0;

  // This copy decides about the base: offline, the host, or a base not kept in step.
  bool Decide() const;
  // Shows frames [start, start + count) from `desde`, at the definition's speed, looped or
  // played once.
  void ShowFrames(int start, int count, double desde, bool loop);
  // Shows one frame, still.
  void ShowFrame(int frame);
  // Gone without a death: no explosion, no capsule.
  void Remove();

  TInfoBase info_;

 private:
  int totalFrames_ = 0;
  double animSpeed_ = 0;
};

}  // namespace vm
