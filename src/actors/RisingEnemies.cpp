/*
 * Runs the two rising enemies as a state machine on Estado. State 0 is hidden, waiting for a
 * player within Param1; 1 plays the rise row; 2 walks or stands; 3 plays the dying row, then
 * DropAndRemove. Hide, Show and SwitchOff each set visibility, harm and hit flags together, so
 * every change of state flips them as one.
 */
#include "actors/RisingEnemies.h"

#include "actors/FlyingEnemies.h"
#include "actors/TJugador.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

constexpr std::int32_t kStunMs = 200;

// Hidden in the ground: not seen, not felt, not reached.
void Hide(OrdinaryEnemy& enemy) {
  enemy.Visible = false;
  enemy.Danino = false;
  enemy.Golpeable = false;
  enemy.IgnoraGolpes = true;
}

void Show(OrdinaryEnemy& enemy) {
  enemy.Visible = true;
  enemy.Danino = true;
  // An enemy with Energia -1 is shown and harmful, but stays out of reach of weapons.
  enemy.Golpeable = enemy.Energia != -1;
  enemy.IgnoraGolpes = false;
}

// Dying: still seen, but harmless and out of reach.
void SwitchOff(OrdinaryEnemy& enemy) {
  enemy.Muerto = true;
  enemy.Danino = false;
  enemy.Golpeable = false;
}

}  // namespace

TEnemigo6::TEnemigo6(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                     std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 6, capsule) {
  PuntosMuerte = 200;
  Hide(*this);
}

void TEnemigo6::Place(const TJugador* target) {
  OrdinaryEnemy::Place(target);
  FaceTowards(*this, target, 3);
  // The row is set after FaceTowards, so the held rise frame matches the facing just chosen.
  Row(SideRow(0), true);
}

void TEnemigo6::MoveClass(int ms) {
  switch (Estado) {
    case 0:
      Row(SideRow(0), true);  // held on the first frame of its rise
      if (!PlayerWithin(Param1)) return;
      Estado = 1;
      Show(*this);
      return;
    case 1:
      if (!AnimationDone()) return;
      Estado = 2;
      TiempoEstado = 0;
      Row(SideRow(1), true);
      return;
    case 2: {
      // While TiempoSinGolpe is under 200 ms it stays in place after a hit, but the turning probes
      // below still run.
      if (TiempoSinGolpe >= kStunMs) X += Sentido * Velocidad * ms;
      // The probe lies 10 px ahead of the centre. With Sentido 1 and centre 100 it tests x 110:
      // for a wall 10 px above its feet, and for floor 5 px below them.
      const double ahead = CentroX() + 10 * Sentido;
      // After each turn, 500 ms must pass in state before a wall or ledge can turn it again, so it
      // does not flip back at the edge it just left. The stage's sides turn it at any time.
      if (OutsideWidth() || (TiempoEstado > 500 &&
                             (WallAt(ahead, Y + Height - 10) || !FloorAt(ahead, Y + Height + 5)))) {
        Sentido = -Sentido;
        TiempoEstado = 0;
        Row(SideRow(1), false);
      }
      return;
    }
    default:
      if (AnimationDone()) DropAndRemove();
  }
}

void TEnemigo6::Morir() {
  // A second death is ignored, so the dying row is not restarted.
  if (Estado == 3) return;
  SwitchOff(*this);
  Estado = 3;
  Row(SideRow(2), true);
}

TEnemigo7::TEnemigo7(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                     std::int32_t id, const std::string& variante, std::int16_t capsule)
    : OrdinaryEnemy(motor, world, host, event, id, variante, 7, capsule) {
  PuntosMuerte = 200;
  Hide(*this);
  Row(0, true);
}

void TEnemigo7::MoveClass(int ms) {
  (void)ms;
  switch (Estado) {
    case 0:
      Row(0, true);
      if (!PlayerWithin(Param1)) return;
      Estado = 1;
      Show(*this);
      return;
    case 1:
      if (!AnimationDone()) return;
      Estado = 2;
      Row(1, true);
      return;
    case 2: return;
    default:
      if (AnimationDone()) DropAndRemove();
  }
}

void TEnemigo7::Morir() {
  if (Estado == 3) return;
  SwitchOff(*this);
  Estado = 3;
  Row(2, true);
}

}  // namespace vm
