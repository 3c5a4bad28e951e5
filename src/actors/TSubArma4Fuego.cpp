/*
 * One flame: standing on yInferior at x, each tick it hurts, on behalf of its owner's slot and
 * with power 1, every enemy it touches that takes hits, then animates. It is removed once its
 * looping animation wraps or reaches its end. With an alpha channel it is drawn added onto the
 * scene.
 */
#include "actors/TSubArma4Fuego.h"

#include <vector>

#include "actors/TEnemigo.h"
#include "actors/TSubArma.h"
#include "common/Geometry.h"
#include "stage/Collision.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

TSubArma4Fuego::TSubArma4Fuego(SpriteEngine& motor, World& world, ActorHost& host, int ownerNumber,
                               double yInferior, double x)
    : ImageSpriteEx(motor),
      OwnerNumber(static_cast<std::int16_t>(ownerNumber)),
      world_(world),
      host_(host) {
  SetImage(host_.Images().Find("SubArma4Fuego"));
  Z = 11;
  AnimLooped = true;
  AnimSpeed = 0.009765625;
  X = x;
  Y = yInferior - Height;
}

TSubArma4Fuego::~TSubArma4Fuego() = default;

TJugador* TSubArma4Fuego::Duenyo() const { return PlayerInSlot(world_, OwnerNumber); }

void TSubArma4Fuego::Mover(int ms) {
  // The animation loops, so a position that fell below the last one means the pass is over.
  if (Round(AnimPos) >= AnimCount || AnimPos < PosicionAnterior) {
    MarkDead();
    return;
  }
  PosicionAnterior = AnimPos;
  const TMapa* mapa = world_.MapaActual();
  // With no map the collision type is 0.
  const int collisionType = mapa != nullptr ? mapa->TipoColision : 0;
  int px = 0, py = 0;
  const std::vector<WorldEnemy*> enemigos = world_.ListaEnemigos();
  for (WorldEnemy* e : enemigos) {
    TEnemigo& enemy = AsEnemy(*e);
    if (enemy.IgnoraGolpes) continue;
    if (ChoqueSprites(*this, 0, 0, 0, 0, enemy, 0, 0, 0, 0, px, py, collisionType))
      enemy.RecibirGolpe(Duenyo(), px, 1, py);
  }
  Animar(ms);
}

void TSubArma4Fuego::Dibujar() {
  // Additive blending at full alpha needs the alpha channel; without it the flame draws normally.
  if (host_.Options().CanalAlpha) {
    Blend = BlendMode::Add;
    Alpha = 255;
  } else {
    Blend = BlendMode::Normal;
  }
  ImageSpriteEx::Dibujar();
}

}  // namespace vm
