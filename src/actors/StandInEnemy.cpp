/*
 * Builds a generic enemy from a spawn request, using the map's definition for its class, number
 * and variant: its picture, its animation and, for bosses and bases, its hit box. It does no harm.
 * Once marked dead, it calls Morir instead of moving.
 */
#include "actors/StandInEnemy.h"

#include <string>

#include "stage/EnemyTables.h"
#include "stage/TEvento.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

const PictureCut* CutFor(const TMapa& mapa, const std::string& clase, int numero,
                         const std::string& variante) {
  const int v = VariantIndex(variante);
  // Returns null for an unknown variant, a number below 1, a number past the class's table, or a
  // class other than N, M and B. The constructor then skips the animation settings.
  if (v < 0 || numero < 1) return nullptr;
  const auto n = static_cast<std::size_t>(numero);
  if (clase == "N" && n < mapa.InfoEnemigos.size()) return &mapa.InfoEnemigos[n][v].Picture;
  if (clase == "M" && n < mapa.Bosses.size()) return &mapa.Bosses[n][v].Picture;
  if (clase == "B" && n < mapa.Bases.size()) return &mapa.Bases[n][v].Picture;
  return nullptr;
}

}  // namespace

StandInEnemy::StandInEnemy(SpriteEngine& motor, World& world, ActorHost& host,
                           const SpawnRequest& request, std::int16_t capsule)
    : TEnemigo(motor, world, host, request.Tracker, request.Id, request.Entry->Variante,
               request.Entry->Numero, request.Entry->Clase) {
  TMapa* mapa = world_.MapaActual();
  if (mapa != nullptr) mapa->PrepararGraficosEnemigo(Clase, Numero, Variante);
  SetImage(ImagenEnemigo(ClassPictureName(Clase, Numero)));
  if (mapa != nullptr) {
    if (const PictureCut* cut = CutFor(*mapa, Clase, Numero, Variante)) {
      AnimSpeed = cut->FramesPerMs();
      // A cut that is not animated, or an image with one frame, gets speed 0, which holds the
      // first frame.
      AnimLooped = cut->Animado && AnimCount > 1;
      if (!AnimLooped) AnimSpeed = 0;
    }
  }
  // Bosses and bases are hit only inside the box their definition gives.
  if (mapa != nullptr && VariantIndex(Variante) >= 0 && Numero >= 1) {
    const auto n = static_cast<std::size_t>(Numero);
    const int v = VariantIndex(Variante);
    const auto box = [this](const auto& info) {
      ColisionX1 = info.ColisionX1;
      ColisionX2 = info.ColisionX2;
      ColisionY1 = info.ColisionY1;
      ColisionY2 = info.ColisionY2;
    };
    if (Clase == "M" && n < mapa->Bosses.size()) box(mapa->Bosses[n][v]);
    if (Clase == "B" && n < mapa->Bases.size()) box(mapa->Bases[n][v]);
  }
  // The fixed values below come after TakeEntrySettings, so they replace whatever the entry set
  // for those fields.
  TakeEntrySettings(request);
  Capsula = capsule;
  // Only a boss can end the level, and only when its entry says so.
  FinNivel = Clase == "M" && request.Entry->FinNivel;
  Danino = false;
  PuntosGolpe = 10;
  PuntosMuerte = 100;
  ExplosionGolpe = 0;
  ExplosionMuerte = 1;
}

void StandInEnemy::Mover(int ms) {
  if (Muerto) {
    // Once Muerto is set, TEnemigo::Mover no longer runs, and Morir is called on each tick while
    // IsDead is still false.
    if (!IsDead()) Morir();
    return;
  }
  TEnemigo::Mover(ms);
}

}  // namespace vm
