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
void GuardarMitad(OrdinaryEnemy& enemigo) {
  enemigo.XInicial = enemigo.Width / 2;
  enemigo.YInicial = enemigo.Height / 2;
}

}  // namespace

void Apuntar(OrdinaryEnemy& enemigo, const TJugador* objetivo) {
  enemigo.VelocidadX = 0;
  enemigo.VelocidadY = 0;
  if (objetivo == nullptr) return;
  const double dx = objetivo->CentroX() - enemigo.X;
  const double dy = objetivo->CentroY() - enemigo.Y;
  const double v = enemigo.Velocidad;
  if (std::abs(dx) > std::abs(dy)) {
    enemigo.VelocidadX = dx > 0 ? v : -v;
    enemigo.VelocidadY = dy * v / std::abs(dx);
  } else if (dy != 0) {
    enemigo.VelocidadY = dy > 0 ? v : -v;
    enemigo.VelocidadX = dx * v / std::abs(dy);
  }
}

TEnemigo10::TEnemigo10(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                       std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 10, capsula) {
  PuntosMuerte = 200;
}

void TEnemigo10::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  Sentido = objetivo != nullptr && objetivo->CentroX() > X ? 1 : -1;
}

void TEnemigo10::MoverClase(int ms) {
  X += Sentido * Velocidad * ms;
  if (FueraDeFase(false) || CentroEnMuro()) Quitar();
}

TEnemigo11::TEnemigo11(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                       std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 11, capsula) {
  PuntosMuerte = 200;
}

void TEnemigo11::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  const double lado = objetivo != nullptr && objetivo->CentroX() > X ? 1 : -1;
  Sentido = lado * Param1 / kArcParamUnit;
  VelocidadY = -static_cast<double>(Param2) / kArcParamUnit;
}

void TEnemigo11::MoverClase(int ms) {
  X += Sentido * Velocidad * ms;
  VelocidadY = std::min(VelocidadY + ms * kArcGravity, kArcMaxFall);
  Y += ms * VelocidadY / 4;
  if (FueraDeFase(true) || CentroEnMuro()) Quitar();
}

TEnemigo14::TEnemigo14(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                       std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 14, capsula) {
  PuntosMuerte = 100;
  PuedeDisparar = true;
  IntervaloDisparo = 2000;
}

void TEnemigo14::Colocar(const TJugador* objetivo) {
  GuardarMitad(*this);
  Apuntar(*this, objetivo);
}

void TEnemigo14::MoverClase(int ms) {
  X += ms * VelocidadX;
  Y += ms * VelocidadY;
  if (FueraDeFase(true) || CentroEnMuro()) Quitar();
}

TEnemigo18::TEnemigo18(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                       std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 18, capsula) {
  PuntosMuerte = 100;
  ExplosionGolpe = 5;
}

void TEnemigo18::Colocar(const TJugador* objetivo) {
  GuardarMitad(*this);
  Apuntar(*this, objetivo);
}

void TEnemigo18::MoverClase(int ms) {
  X += ms * VelocidadX;
  Y += ms * VelocidadY;
  if (FueraDeFase(true) || CentroEnMuro(true)) {
    Quitar();
    return;
  }
  if (TiempoEstado <= kBoneArmMs) return;
  const int tipoColision = world_.MapaActual()->TipoColision;
  for (const WorldEnemy* base : world_.ListaBases()) {
    int px = 0, py = 0;
    if (!ChoqueSprites(*this, 0, 0, 0, 0, *base, 0, 0, 0, 0, px, py, tipoColision)) continue;
    world_.Create<TExplosion>(Host(), ExplosionGolpe).Centrar(px, py);
    Quitar();
    return;
  }
}

}  // namespace vm
