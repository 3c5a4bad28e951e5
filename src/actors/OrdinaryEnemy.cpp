/*
 * Shared machinery of the "N" enemies. The constructor has the stage prepare the class's graphics,
 * takes the sheet and splits its frame count into rows using the stage's picture cut. Mover wraps
 * each class's MoveClass between housekeeping and the common enemy move. The protected helpers
 * give classes row switching, end-of-animation checks, stage tests and player lookups.
 */
#include "actors/OrdinaryEnemy.h"

#include <array>
#include <cmath>
#include <numbers>

#include "actors/TCapsula.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/EnemyTables.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

const std::array<double, 256>& CosineTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::cos(2 * std::numbers::pi * i / 256.0);
    return t;
  }();
  return table;
}

}  // namespace

double CosTabla(std::int64_t n) {
  // Example: n = -1 gives -1 % 256 = -1, then 255, the last entry.
  return CosineTable()[static_cast<std::size_t>(((n % 256) + 256) % 256)];
}

int OrdinaryEnemy::SpriteAngle(double degrees) {
  // Example: 90 degrees gives 64; -90 gives -64 and so 192; 360 gives 256 and so 0.
  const std::int64_t a = Round(degrees * 256.0 / 360.0);
  return static_cast<int>(((a % 256) + 256) % 256);
}

OrdinaryEnemy::OrdinaryEnemy(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                             std::int32_t id, const std::string& variante, std::int32_t numero,
                             std::int16_t capsule)
    : TEnemigo(motor, world, host, event, id, variante, numero, "N") {
  Capsula = capsule;
  PuntosGolpe = 0;
  ExplosionGolpe = 1;
  ExplosionMuerte = 1;
  TMapa* mapa = world_.MapaActual();
  if (mapa != nullptr) mapa->PrepararGraficosEnemigo(Clase, Numero, Variante);
  SetImage(ImagenEnemigo(ClassPictureName(Clase, Numero)));
  const int v = VariantIndex(Variante);
  const PictureCut* cut = nullptr;
  // The cut is read only when the stage exists, the variant resolves and Numero lies inside
  // InfoEnemigos. Otherwise the whole sheet is one row and the speed stays 0.
  if (mapa != nullptr && v >= 0 && Numero >= 1 &&
      static_cast<std::size_t>(Numero) < mapa->InfoEnemigos.size()) {
    cut = &mapa->InfoEnemigos[static_cast<std::size_t>(Numero)][v].Picture;
  }
  const int total = AnimCount;
  frames_ = total;
  // Example: 12 frames with FramesV 2 give 6 frames per row, so the right-hand row starts at frame
  // 6.
  if (cut != nullptr && cut->FramesV > 0 && total > 0) frames_ = std::max(1, total / cut->FramesV);
  if (cut != nullptr) animSpeed_ = cut->FramesPerMs();
  // AnimCount now covers one row, so the animation runs within the row that AnimStart selects.
  AnimCount = frames_;
  AnimSpeed = animSpeed_;
  AnimLooped = cut != nullptr && cut->Animado && frames_ > 1;
}

void OrdinaryEnemy::Place(const TJugador* target) {
  (void)target;
  XInicial = static_cast<std::int32_t>(X);
  YInicial = static_cast<std::int32_t>(Y);
}

void OrdinaryEnemy::Mover(int ms) {
  if (world_.MapaActual() == nullptr) {
    Quitar();
    return;
  }
  // These are cleared before the class's work, so message values from an earlier tick never carry
  // over.
  DatoMensaje = 0;
  DatoMensaje2 = 0;
  MoveClass(ms);
  if (IsDead()) return;
  TEnemigo::Mover(ms);
}

void OrdinaryEnemy::Row(int row, bool fromStart) {
  AnimStart = static_cast<double>(row) * frames_;
  if (fromStart) {
    AnimPos = 0;
    // Both positions are zeroed together so AnimationDone does not take the restart for a wrap.
    PosicionAnterior = 0;
    AnimSpeed = animSpeed_;
  }
}

int OrdinaryEnemy::CurrentRow() const {
  return frames_ > 0 ? static_cast<int>(AnimStart) / frames_ : 0;
}

bool OrdinaryEnemy::AnimationDone() {
  // PosicionAnterior is updated on every call, so a second call in the same tick compares against
  // the new position and misses a wrap.
  const bool finished = Round(AnimPos) >= AnimCount || AnimPos < PosicionAnterior ||
                        (!AnimLooped && AnimSpeed == 0 && AnimPos >= AnimCount - 1);
  PosicionAnterior = AnimPos;
  return finished;
}

bool OrdinaryEnemy::WallAt(double x, double y) const {
  const TMapa* mapa = world_.MapaActual();
  return mapa != nullptr &&
         mapa->SolidoEn(static_cast<double>(Round(x)), static_cast<double>(Round(y)), true, false);
}

bool OrdinaryEnemy::FloorAt(double x, double y) const {
  const TMapa* mapa = world_.MapaActual();
  return mapa != nullptr &&
         mapa->SolidoEn(static_cast<double>(Round(x)), static_cast<double>(Round(y)), true, true);
}

bool OrdinaryEnemy::CentreInWall(bool conPlataformas) const {
  return conPlataformas ? FloorAt(CentroX(), CentroY()) : WallAt(CentroX(), CentroY());
}

bool OrdinaryEnemy::OutsideWidth() const {
  const TMapa* mapa = world_.MapaActual();
  return mapa == nullptr || X < 0 || X > mapa->AnchoMapa;
}

bool OrdinaryEnemy::OutsideStage(bool height) const {
  const TMapa* mapa = world_.MapaActual();
  // On the left the whole sprite width may pass the edge; on the right X, its left edge, only has
  // to pass the width.
  if (mapa == nullptr || X < -Width || X > mapa->AnchoMapa) return true;
  return height && (Y < 0 || Y > mapa->AltoMapa);
}

TJugador* OrdinaryEnemy::TargetPlayer() const {
  // Unlike NearestPlayer, this fallback leaves Objetivo unchanged.
  if (WorldPlayer* jugador = world_.Jugador(Objetivo)) return &AsPlayer(*jugador);
  const int numero = world_.JugadorMasCercano(X, Y);
  WorldPlayer* nearest = numero >= 0 ? world_.Jugador(numero) : nullptr;
  return nearest != nullptr ? &AsPlayer(*nearest) : nullptr;
}

TJugador* OrdinaryEnemy::NearestPlayer() {
  const int numero = world_.JugadorMasCercano(X, Y);
  WorldPlayer* jugador = numero >= 0 ? world_.Jugador(numero) : nullptr;
  if (jugador == nullptr) return nullptr;
  Objetivo = numero;
  return &AsPlayer(*jugador);
}

bool OrdinaryEnemy::PlayerWithin(double distance) const {
  for (const WorldPlayer* jugador : world_.ListaJugadores()) {
    if (Distancia(X, Y, jugador->X, jugador->Y) < distance) return true;
  }
  return false;
}

bool OrdinaryEnemy::Decide() const { return !Sincronizado || !Host().Online() || Host().Hosting(); }

void OrdinaryEnemy::Quitar() { WorldEnemy::Morir(); }

void OrdinaryEnemy::DropAndRemove() {
  // Capsula is zeroed, so a later call cannot leave a second capsule.
  if (Capsula > 0) {
    auto& capsule = world_.Create<TCapsula>(Host(), Capsula);
    capsule.X = CentroX() - capsule.Width / 2.0;
    capsule.Y = CentroY() - capsule.Height / 2.0;
    Capsula = 0;
  }
  Quitar();
}

void OrdinaryEnemy::SetUpSpawn(const SpawnRequest& request) {
  // Entry settings come before Place, which relies on X, Y, speed and target. An Objetivo with no
  // player passes a null target.
  TakeEntrySettings(request);
  WorldPlayer* target = world_.Jugador(request.Objetivo);
  Place(target != nullptr ? &AsPlayer(*target) : nullptr);
}

}  // namespace vm
