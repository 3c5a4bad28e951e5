// A one-shot animation with an optional sound: hit sparks, blasts and the landing dust. It lives
// one pass of its animation.
#pragma once

#include "actors/ActorHost.h"
#include "platform/Sprite.h"

namespace vm {

class World;

class TExplosion : public ImageSpriteEx {
 public:
  static constexpr int kSpark = 0;
  static constexpr int kDust = 5;

  // A negative or unknown kind makes nothing visible (the sprite ends at once); so does the
  // landing dust unless both light options are on. The creator places it (`Centrar`, or X and Y).
  TExplosion(SpriteEngine& motor, World& world, ActorHost& host, int type);
  ~TExplosion() override;

  void Mover(int ms) override;
  void Dibujar() override;
  // Centres it on a point, and plays its sound when that is on screen.
  void Centrar(double x, double y);

  int Tipo;
  double PosicionAnterior = -1;
  bool Brillo = true;

 private:
  World& world_;
  ActorHost& host_;
};

}  // namespace vm
