// The sub-weapons a player throws for a heart: the knife, the axe, the cross (which flies back
// to be caught) and the bottle (which bursts into flames). They refer to their owner by player
// number, so an owner that left gives no points and catches nothing.
#pragma once

#include <cstdint>

#include "actors/ActorHost.h"
#include "platform/Sprite.h"

namespace vm {

class TJugador;
class World;

class TSubArma : public ImageSpriteEx {
 public:
  ~TSubArma() override;

  // The kind's move, then the common step (hits, walls, leaving the stage, animation).
  void Mover(int ms) override;
  // The end of a projectile: the bottle starts burning, the others spark and go.
  virtual void Impacto();

  // The owner, while it is still in the world; null once it left.
  TJugador* Duenyo() const;

  std::int16_t OwnerNumber;
  std::int16_t TipoSubArma;
  double Direccion;
  std::int16_t Potencia = 1;
  bool ParaEnMuros = false;
  bool ParaEnPlataformas = false;
  bool SeRompe = false;

 protected:
  // Placed at the owner's hand for its facing and crouch (the character's slot of sub-weapon
  // `type`, 1..4), with the picture "SubArma<tipo>".
  TSubArma(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner, int type);
  // The picture's frames split in two runs, the first thrown right, the second thrown left.
  void FramesPerDirection();
  // The kind's own move; false when it ended the projectile's tick (a caught cross).
  virtual bool MoveType(int ms) = 0;
  World& world_;
  ActorHost& host_;

 private:
  // Hits on enemies, then on breakable walls, then the solid objects that stop it; true when the
  // projectile ended on one of them.
  bool HitWhatItTouches();
};

// The player holding slot `numero` of the world, as the game's player; null when none does.
TJugador* PlayerInSlot(const World& world, int numero);

}  // namespace vm
