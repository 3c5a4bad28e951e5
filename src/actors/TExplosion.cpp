#include "actors/TExplosion.h"

#include <array>

#include "common/Geometry.h"
#include "world/World.h"

namespace vm {

namespace {

struct ExplosionKind {
  const char* picture;
  const char* sound;  // empty: silent
  double speed;       // frames per ms
  int alpha;
  int z;
};

constexpr std::array<ExplosionKind, 6> kKinds = {{
    {"Explosion0", "FinCuchillo", 0.03125, 100, 10},
    {"Explosion1", "Explosion1", 0.01220703125, 255, 14},
    {"Explosion1", "Explosion2", 0.01220703125, 255, 14},
    {"Explosion1", "Explosion3", 0.0078125, 255, 14},
    {"Explosion1", "Explosion4", 0.0078125, 255, 14},
    {"FinSalto", "", 0.0078125, 220, 14},
}};

// The part of the view where a blast is heard: a little wider than the screen.
bool Audible(double x, double y) { return x > -50 && x < 650 && y > -50 && y < 500; }

}  // namespace

TExplosion::TExplosion(SpriteEngine& motor, World& world, ActorHost& host, int type)
    : ImageSpriteEx(motor), Tipo(type), world_(world), host_(host) {
  const ActorOptions opciones = host_.Options();
  const bool withLights = opciones.CanalAlpha && opciones.Transparencias;
  if (type < 0 || type >= static_cast<int>(kKinds.size()) || (type == kDust && !withLights)) {
    Visible = false;
    MarkDead();
    return;
  }
  const ExplosionKind& kind = kKinds[static_cast<std::size_t>(type)];
  SetImage(host_.Images().Find(kind.picture));
  AnimSpeed = kind.speed;
  AnimLooped = true;
  Alpha = kind.alpha;
  Z = kind.z;
}

TExplosion::~TExplosion() = default;

void TExplosion::Centrar(double x, double y) {
  X = x - Width / 2.0;
  Y = y - Height / 2.0;
  if (IsDead() || Tipo < 0 || Tipo >= static_cast<int>(kKinds.size())) return;
  const char* sonido = kKinds[static_cast<std::size_t>(Tipo)].sound;
  if (*sonido != '\0' && Audible(ScreenX(), ScreenY())) world_.Sound().ReproducirSonido(sonido);
}

void TExplosion::Mover(int ms) {
  // The animation loops, so a position that fell below the last one means the pass is over.
  if (Round(AnimPos) >= AnimCount || AnimPos < PosicionAnterior) {
    MarkDead();
    return;
  }
  PosicionAnterior = AnimPos;
  Animar(ms);
}

void TExplosion::Dibujar() {
  Blend = host_.Options().CanalAlpha && Brillo ? BlendMode::Add : BlendMode::Normal;
  ImageSpriteEx::Dibujar();
}

}  // namespace vm
