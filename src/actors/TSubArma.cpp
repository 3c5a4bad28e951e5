/*
 * Holds what all sub-weapons share. The constructor places one at its owner's hand using the
 * character's slot. Mover runs the kind's MoveType, then removes the weapon past the stage margin,
 * checks what it touches and animates it. HitWhatItTouches walks enemies, breakable walls and
 * stopping objects, and ends the projectile through the virtual Impacto, which by default sparks
 * and marks it dead. The owner is looked up by number on each use.
 */
#include "actors/TSubArma.h"

#include <string>
#include <vector>

#include "actors/TEnemigo.h"
#include "actors/TExplosion.h"
#include "actors/TJugador.h"
#include "stage/Collision.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// How far outside the stage a projectile may fly before it is gone.
constexpr double kOutsideMargin = 200;

}  // namespace

TJugador* PlayerInSlot(const World& world, int numero) {
  WorldPlayer* jugador = world.Jugador(numero);
  return jugador == nullptr ? nullptr : &AsPlayer(*jugador);
}

TSubArma::TSubArma(SpriteEngine& motor, World& world, ActorHost& host, TJugador& owner, int type)
    : ImageSpriteEx(motor),
      OwnerNumber(owner.Numero),
      TipoSubArma(static_cast<std::int16_t>(owner.SubArma)),
      Direccion(owner.MiraDerecha ? 1 : -1),
      world_(world),
      host_(host) {
  SetImage(host_.Images().Find("SubArma" + std::to_string(type)));
  Z = 11;
  const TDatosJugadorSubArmas& slot =
      owner.Datos().SubArmas[static_cast<std::size_t>(type >= 1 && type <= 4 ? type : 1)];
  X = owner.X + (owner.MiraDerecha ? slot.XDer : slot.XIzq);
  Y = owner.Y + (owner.Agachado ? slot.YArr : slot.YPie);
}

TSubArma::~TSubArma() = default;

void TSubArma::FramesPerDirection() {
  // With 8 patterns the right-hand run is 0-3 and the left-hand run is 4-7; no picture gives no
  // frames.
  const int half = imagen_ != nullptr ? imagen_->PatternCount() / 2 : 0;
  AnimCount = half;
  AnimStart = Direccion > 0 ? 0 : half;
  AnimPos = 0;
}

TJugador* TSubArma::Duenyo() const { return PlayerInSlot(world_, OwnerNumber); }

void TSubArma::Impacto() {
  const ActorOptions opciones = host_.Options();
  // The spark shows only with both the alpha channel and transparencies on; the projectile ends
  // either way.
  if (opciones.CanalAlpha && opciones.Transparencias) {
    auto& spark = world_.Create<TExplosion>(host_, TExplosion::kSpark);
    const int dx = world_.Chance.Entero(8) - 4;
    const int dy = world_.Chance.Entero(8) - 4;
    spark.Centrar(X + Width / 2.0 + dx, Y + Height / 2.0 + dy);
  }
  MarkDead();
}

bool TSubArma::HitWhatItTouches() {
  TMapa& mapa = *world_.MapaActual();
  int px = 0, py = 0;
  // A dying enemy may leave others behind: walk a copy of the list.
  const std::vector<WorldEnemy*> enemigos = world_.ListaEnemigos();
  for (WorldEnemy* e : enemigos) {
    TEnemigo& enemy = AsEnemy(*e);
    if (enemy.IgnoraGolpes) continue;
    if (!ChoqueSprites(*this, 0, 0, 0, 0, enemy, 0, 0, 0, 0, px, py, mapa.TipoColision)) continue;
    // A breaking weapon ends at the first enemy whose RecibirGolpe returns 0 or less. Any other
    // weapon keeps going and may hit several enemies in one tick.
    if (enemy.RecibirGolpe(Duenyo(), px, Potencia, py) <= 0 && SeRompe) {
      Impacto();
      return true;
    }
  }

  // This is a copy, since a broken wall is erased from the map's list inside the loop.
  const std::vector<TObjetoMapa*> walls = mapa.ObjetosMuro;
  for (TObjetoMapa* wall : walls) {
    if (!ChoqueSprites(*this, 0, 0, 0, 0, *wall, 0, 0, 0, 0, px, py, mapa.TipoColision)) continue;
    if (!wall->Golpear()) continue;
    // A broken wall is gone at once, so nothing else hits it in this tick.
    if (wall->Tipo != kObjetoRegenerable) {
      std::erase(mapa.ObjetosMuro, wall);
      mapa.ObjetosCambiados();
    }
    if (SeRompe) {
      Impacto();
      return true;
    }
  }

  const auto hits = [&](const std::vector<TObjetoMapa*>& list) {
    for (const TObjetoMapa* object : list) {
      if (ChoqueSprites(*this, 0, 0, 0, 0, *object, 0, 0, 0, 0, px, py, mapa.TipoColision))
        return true;
    }
    return false;
  };
  if ((ParaEnMuros && hits(mapa.ObjetosColision)) ||
      (ParaEnPlataformas && hits(mapa.ObjetosPlataforma))) {
    Impacto();
    return true;
  }
  return false;
}

void TSubArma::Mover(int ms) {
  if (!MoveType(ms)) return;
  if (const TMapa* mapa = world_.MapaActual()) {
    // Leaving by more than 200 px marks it dead, but this tick still checks hits.
    if (X < -kOutsideMargin || Y < -kOutsideMargin || X > mapa->AnchoMapa + kOutsideMargin ||
        Y > mapa->AltoMapa + kOutsideMargin)
      MarkDead();
    HitWhatItTouches();
  }
  Animar(ms);
}

}  // namespace vm
