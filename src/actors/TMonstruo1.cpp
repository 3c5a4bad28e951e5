/*
 * Moves the brood mother on the machine that decides and releases her walkers. MoveClass steers
 * and reverses her and sets DisparoPendiente when she shoots, and on the other machines it
 * releases a walker on DisparoRemoto. Drop places each walker below her.
 */
#include "actors/TMonstruo1.h"

#include "actors/TJugador.h"
#include "actors/WalkingEnemies.h"
#include "common/Geometry.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

TMonstruo1::TMonstruo1(SpriteEngine& motor, World& world, ActorHost& host,
                       const SpawnRequest& request, std::int16_t capsule)
    : TMonstruo(motor, world, host, request, capsule, 1) {
  PuntosGolpe = 0;
  PuntosMuerte = 10000;
  ExplosionGolpe = 1;
  ExplosionMuerte = 4;
  ExplosionNucleo = 4;
  IntervaloDisparo = 1000;
  AnimLooped = FramesPerRow() > 1;
  Row(0);
}

void TMonstruo1::MoveClass(int ms) {
  TJugador* target = NearestTarget();
  bool release = false;
  if (Decide()) {
    release = DecidesToShoot(target, IntervaloDisparo, true);
    const double ahead = CentroX() + 10 * Sentido;
    const bool wall = WallAt(ahead, Y + Height - 10);
    const bool floor = FloorAt(ahead, Y + Height + 5);
    const double width = world_.MapaActual()->AnchoMapa;
    Random& chance = world_.Chance;
    // At walls and ledges she turns only after 200 ms in her state, so she does not flip back
    // every tick; past the map's sides she turns at once.
    if (Sentido != 0 && (X < 0 || X > width || (TiempoEstado > 200 && (wall || !floor)))) {
      Sentido = -Sentido;
      TiempoEstado = 0;
    } else if (chance.Entero(300) == 1) {
      Sentido = -Sentido;
    } else if (chance.Entero(200) == 1) {
      Sentido = 0;
    } else if (chance.Entero(100) == 1) {
      Sentido = 1;
    } else if (chance.Entero(100) == 1) {
      Sentido = -1;
    }
    X += Sentido * Velocidad * ms;
    if (release) DisparoPendiente = true;
  } else if (DisparoRemoto) {
    DisparoRemoto = false;
    release = true;
  }
  // Left row while the target is to her left, right row otherwise.
  const int row = target != nullptr && CentroX() > target->CentroX() ? 0 : 1;
  // Only the row start changes, so the walk keeps its frame across a turn.
  AnimStart = static_cast<double>(row) * FramesPerRow();
  if (release) {
    TiempoSinDisparo = 0;
    Drop(target);
  }
}

void TMonstruo1::Drop(const TJugador* target) {
  auto& walker = world_.Create<TEnemigo3>(Host(), nullptr, 0, Variante, 0);
  walker.X = X + XInicial - walker.Width / 2.0;
  walker.Y = Y + YInicial;
  walker.Z = Z;
  // Param1 counts in 256ths, e.g. 512 gives speed 2.
  walker.Velocidad = Param1 / 256.0;
  walker.Objetivo = Objetivo;
  walker.Place(target);
  const std::int64_t direction = Round(Sentido);
  // A standing mother leaves the walker's own heading as it is.
  if (direction != 0) {
    walker.Sentido = static_cast<double>(direction);
    walker.AnimStart = direction > 0 ? walker.FramesPerRow() : 0;
  }
}

}  // namespace vm
