// What the eighteen ordinary enemies (class letter "N") share beyond the enemy root: the fields
// their moves use, the picture and frame rows of their class, the points they test the stage at,
// and the order of a move (removed without a stage, message values cleared, the class's own
// work, then the common move).
#pragma once

#include <cstdint>
#include <string>

#include "actors/TEnemigo.h"

namespace vm {

class TJugador;

// The cosine of n 256ths of a turn, n taken modulo 256 the mathematical way (negative indexes
// are read from the end of the table).
double CosTabla(std::int64_t n);

class OrdinaryEnemy : public TEnemigo {
 public:
  // Takes the picture of its class and variant with its frames per row and its animation speed
  // from the stage's definition.
  OrdinaryEnemy(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
                const std::string& variante, std::int32_t numero, std::int16_t capsule);

  // The set-up of its creation, once X, Y, speed and target are set: the creation position and
  // what the class turns towards the target. `target` is null without players.
  virtual void Place(const TJugador* target);
  // Takes the request's place and settings and is placed for its target.
  void SetUpSpawn(const SpawnRequest& request) override;

  void Mover(int ms) final;

  // Frames in one row of its sheet (the class's frame count).
  int FramesPerRow() const { return frames_; }
  // The animation speed of its definition, in frames per ms.
  double DefinedSpeed() const { return animSpeed_; }
  // The sprite angle in degrees turned into the engine's 256ths of a turn, within 0..255.
  static int SpriteAngle(double degrees);

  double Sentido = 1;  // -1 left, +1 right (a real factor for the thrown arc)
  std::int16_t Estado = 0;
  double PosicionAnterior = 0;
  std::int16_t Repeticiones = 0;
  bool AtaqueHecho = false;
  bool DisparoHecho = false;
  double VelocidadX = 0;
  double VelocidadY = 0;
  double Rumbo = 0;  // degrees
  std::int32_t TiempoSalto = 0;
  double VelocidadGuardada = 0;

 protected:
  // The class's own work of one tick. The enemy may remove itself; the common move then does
  // not run.
  virtual void MoveClass(int ms) = 0;

  // Shows row `row` of the sheet, from its first frame (and at the definition's speed) when
  // `fromStart`, otherwise at the frame it was showing.
  void Row(int row, bool fromStart);
  // The row the animation shows.
  int CurrentRow() const;
  // True once the row being shown has played to its end (its frame rounds past the last one, it
  // wrapped round, or a row played once came to rest on its last frame).
  bool AnimationDone();

  // Stage tests at rounded points: walls are Collision objects only, ground also Platform and
  // Stairs objects. False without a stage.
  bool WallAt(double x, double y) const;
  bool FloorAt(double x, double y) const;
  // The centre of the sprite lies in a Collision object (or, `conPlataformas`, on any ground).
  bool CentreInWall(bool conPlataformas = false) const;
  // Left or right of the stage's width: X < 0 or X > the width.
  bool OutsideWidth() const;
  // Wholly past the left edge, past the right one, or (with `height`) above or below the stage.
  bool OutsideStage(bool height) const;

  // The player of the number it aims at; the nearest one when that player is gone; null when
  // there are none.
  TJugador* TargetPlayer() const;
  // The player nearest to its top-left corner (and it becomes the target); null when none.
  TJugador* NearestPlayer();
  // Some player's top-left corner lies nearer than `distance` to its own.
  bool PlayerWithin(double distance) const;
  // Some local copy of this game decides about this enemy (offline, the host, or a copy that is
  // not kept in step with a host).
  bool Decide() const;

  // Gone without a death: no explosion, no capsule.
  void Quitar();
  // The end of a dying animation: the capsule is left centred on it and it is gone.
  void DropAndRemove();

 private:
  int frames_ = 1;
  double animSpeed_ = 0;
};

}  // namespace vm
