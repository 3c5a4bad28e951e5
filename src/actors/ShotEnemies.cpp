/*
 * Moves the shot enemies each tick and removes them at the stage's edges or inside walls. Place
 * fixes a shot's direction once, from the target given at creation: a side for the straight and
 * arced shots, a velocity from Aim for the aimed ones. Later movement never looks at players
 * again. Once armed, the bone also tests every base and bursts at the first one it touches.
 */
#include "actors/ShotEnemies.h"

#include <cmath>

#include "actors/TExplosion.h"
#include "actors/TJugador.h"
#include "stage/Collision.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// A thrown bone passes the base that threw it during its first moments.
constexpr std::int32_t kBoneArmMs = 150;
// The arc's fall speeds up by 1 every 1024 ms, up to 2; a quarter of it is px per ms.
constexpr double kArcGravity = 1.0 / 1024;
constexpr double kArcMaxFall = 2;
// The thrown arc's Param1 and Param2 are in 120ths of its speed.
constexpr double kArcParamUnit = 120;

// Half the size of a shot: where the turning shots keep their centre.
void KeepHalf(OrdinaryEnemy& enemy) {
  enemy.XInicial = enemy.Width / 2;
  enemy.YInicial = enemy.Height / 2;
}

}  // namespace

void Aim(OrdinaryEnemy& enemy, const TJugador* target) {
  enemy.VelocidadX = 0;
  enemy.VelocidadY = 0;
  if (target == nullptr) return;
  const double dx = target->CentroX() - enemy.X;
  const double dy = target->CentroY() - enemy.Y;
  const double v = enemy.Velocidad;
  // The longer axis gets the full speed and the other is scaled. From (0,0) to a centre at
  // (100,50) with Velocidad 0.2, this gives VelocidadX 0.2 and VelocidadY 0.1. Equal lengths take
  // the vertical branch, and a centre exactly on the corner leaves both speeds 0.
  if (std::abs(dx) > std::abs(dy)) {
    enemy.VelocidadX = dx > 0 ? v : -v;
    enemy.VelocidadY = dy * v / std::abs(dx);
  } else if (dy != 0) {
    enemy.VelocidadY = dy > 0 ? v : -v;
    enemy.VelocidadX = dx * v / std::abs(dy);
  }
}

TEnemigo10::TEnemigo10(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                       std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 10, capsule) {
  PuntosMuerte = 200;
}

void TEnemigo10::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  // With no target, or a target not to the right, Sentido is -1 and the shot flies left.
  Sentido = target != nullptr && target->CentroX() > X ? 1 : -1;
}

void TEnemigo10::MoveClass(int ms) {
  X += Sentido * Velocidad * ms;
  if (OutsideStage(false) || CentreInWall()) Quitar();
}

TEnemigo11::TEnemigo11(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                       std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 11, capsule) {
  PuntosMuerte = 200;
}

void TEnemigo11::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  const double side = target != nullptr && target->CentroX() > X ? 1 : -1;
  // Param1 120 gives Sentido ±1. Param2 240 gives VelocidadY -2: a rise of 0.5 px per ms that
  // slows to zero after 2048 ms, then turns to a fall capped at 0.5 px per ms.
  Sentido = side * Param1 / kArcParamUnit;
  VelocidadY = -static_cast<double>(Param2) / kArcParamUnit;
}

void TEnemigo11::MoveClass(int ms) {
  X += Sentido * Velocidad * ms;
  // The speed is raised before Y moves, so this tick's fall already includes this tick's gravity.
  VelocidadY = std::min(VelocidadY + ms * kArcGravity, kArcMaxFall);
  Y += ms * VelocidadY / 4;
  if (OutsideStage(true) || CentreInWall()) Quitar();
}

TEnemigo14::TEnemigo14(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                       std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 14, capsule) {
  PuntosMuerte = 100;
  PuedeDisparar = true;
  IntervaloDisparo = 2000;
}

void TEnemigo14::Place(const TJugador* target) {
  KeepHalf(*this);
  Aim(*this, target);
}

void TEnemigo14::MoveClass(int ms) {
  X += ms * VelocidadX;
  Y += ms * VelocidadY;
  if (OutsideStage(true) || CentreInWall()) Quitar();
}

TEnemigo18::TEnemigo18(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                       std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 18, capsule) {
  PuntosMuerte = 100;
  ExplosionGolpe = 5;
}

void TEnemigo18::Place(const TJugador* target) {
  KeepHalf(*this);
  Aim(*this, target);
}

void TEnemigo18::MoveClass(int ms) {
  X += ms * VelocidadX;
  Y += ms * VelocidadY;
  if (OutsideStage(true) || CentreInWall(true)) {
    Quitar();
    return;
  }
  // For its first 150 ms in its state the bone flies through bases, so it does not burst on the
  // base that threw it.
  if (TiempoEstado <= kBoneArmMs) return;
  const int collisionType = world_.MapaActual()->TipoColision;
  for (const WorldEnemy* base : world_.ListaBases()) {
    int px = 0, py = 0;
    if (!ChoqueSprites(*this, 0, 0, 0, 0, *base, 0, 0, 0, 0, px, py, collisionType)) continue;
    // The explosion is centred on the contact point ChoqueSprites reported, and the return ends
    // the loop after the first base hit.
    world_.Create<TExplosion>(Host(), ExplosionGolpe).Centrar(px, py);
    Quitar();
    return;
  }
}

}  // namespace vm
