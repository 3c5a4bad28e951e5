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
  return jugador == nullptr ? nullptr : &AsJugador(*jugador);
}

TSubArma::TSubArma(SpriteEngine& motor, World& world, ActorHost& host, TJugador& duenyo, int tipo)
    : ImageSpriteEx(motor),
      NumeroDuenyo(duenyo.Numero),
      TipoSubArma(static_cast<std::int16_t>(duenyo.SubArma)),
      Direccion(duenyo.MiraDerecha ? 1 : -1),
      world_(world),
      host_(host) {
  SetImage(host_.Images().Find("SubArma" + std::to_string(tipo)));
  Z = 11;
  const TDatosJugadorSubArmas& ranura =
      duenyo.Datos().SubArmas[static_cast<std::size_t>(tipo >= 1 && tipo <= 4 ? tipo : 1)];
  X = duenyo.X + (duenyo.MiraDerecha ? ranura.XDer : ranura.XIzq);
  Y = duenyo.Y + (duenyo.Agachado ? ranura.YArr : ranura.YPie);
}

TSubArma::~TSubArma() = default;

void TSubArma::FramesPerDirection() {
  const int mitad = imagen_ != nullptr ? imagen_->PatternCount() / 2 : 0;
  AnimCount = mitad;
  AnimStart = Direccion > 0 ? 0 : mitad;
  AnimPos = 0;
}

TJugador* TSubArma::Duenyo() const { return PlayerInSlot(world_, NumeroDuenyo); }

void TSubArma::Impacto() {
  const ActorOptions opciones = host_.Options();
  if (opciones.CanalAlpha && opciones.Transparencias) {
    auto& chispa = world_.Create<TExplosion>(host_, TExplosion::kChispa);
    const int dx = world_.Chance.Entero(8) - 4;
    const int dy = world_.Chance.Entero(8) - 4;
    chispa.Centrar(X + Width / 2.0 + dx, Y + Height / 2.0 + dy);
  }
  MarkDead();
}

bool TSubArma::HitWhatItTouches() {
  TMapa& mapa = *world_.MapaActual();
  int px = 0, py = 0;
  // A dying enemy may leave others behind: walk a copy of the list.
  const std::vector<WorldEnemy*> enemigos = world_.ListaEnemigos();
  for (WorldEnemy* e : enemigos) {
    TEnemigo& enemigo = AsEnemigo(*e);
    if (enemigo.IgnoraGolpes) continue;
    if (!ChoqueSprites(*this, 0, 0, 0, 0, enemigo, 0, 0, 0, 0, px, py, mapa.TipoColision)) continue;
    if (enemigo.RecibirGolpe(Duenyo(), px, Potencia, py) <= 0 && SeRompe) {
      Impacto();
      return true;
    }
  }

  const std::vector<TObjetoMapa*> muros = mapa.ObjetosMuro;
  for (TObjetoMapa* muro : muros) {
    if (!ChoqueSprites(*this, 0, 0, 0, 0, *muro, 0, 0, 0, 0, px, py, mapa.TipoColision)) continue;
    if (!muro->Golpear()) continue;
    // A broken wall is gone at once, so nothing else hits it in this tick.
    if (muro->Tipo != kObjetoRegenerable) {
      std::erase(mapa.ObjetosMuro, muro);
      mapa.ObjetosCambiados();
    }
    if (SeRompe) {
      Impacto();
      return true;
    }
  }

  const auto choca = [&](const std::vector<TObjetoMapa*>& lista) {
    for (const TObjetoMapa* objeto : lista) {
      if (ChoqueSprites(*this, 0, 0, 0, 0, *objeto, 0, 0, 0, 0, px, py, mapa.TipoColision))
        return true;
    }
    return false;
  };
  if ((ParaEnMuros && choca(mapa.ObjetosColision)) ||
      (ParaEnPlataformas && choca(mapa.ObjetosPlataforma))) {
    Impacto();
    return true;
  }
  return false;
}

void TSubArma::Mover(int ms) {
  if (!MoverTipo(ms)) return;
  if (const TMapa* mapa = world_.MapaActual()) {
    if (X < -kOutsideMargin || Y < -kOutsideMargin || X > mapa->AnchoMapa + kOutsideMargin ||
        Y > mapa->AltoMapa + kOutsideMargin)
      MarkDead();
    HitWhatItTouches();
  }
  Animar(ms);
}

}  // namespace vm
