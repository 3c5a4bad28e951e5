/*
 * Builds a contraption from its stage definition and does the work all contraptions share. The
 * constructor reads the map's definition for its number and variant, copies the hit box, shot
 * origin and animation speed, and joins the world's base list. Each tick runs the class's own move
 * before the common one. The frame helpers let subclasses play or freeze parts of the sheet.
 */
#include "actors/TBase.h"

#include <cmath>

#include "actors/TJugador.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// A player's feet catch a base's top line this close, above or below it.
constexpr double kFeetMargin = 8;

}  // namespace

TBase::TBase(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
             const std::string& variante, std::int32_t numero, std::int16_t capsule)
    : TEnemigo(motor, world, host, event, id, variante, numero, "B") {
  Capsula = capsule;
  ExplosionGolpe = 1;
  ExplosionMuerte = 1;
  Sincronizado = true;
  TMapa* mapa = world_.MapaActual();
  const int v = VariantIndex(Variante);
  if (mapa != nullptr) {
    mapa->PrepararGraficosEnemigo(Clase, Numero, Variante);
    // Number 0, a number past the table or a negative variant index leaves the default definition.
    if (v >= 0 && Numero >= 1 && static_cast<std::size_t>(Numero) < mapa->Bases.size())
      info_ = mapa->Bases[static_cast<std::size_t>(Numero)][static_cast<std::size_t>(v)];
  }
  SetImage(ImagenEnemigo(ClassPictureName(Clase, Numero)));
  totalFrames_ = AnimCount;
  XInicial = info_.XDisparo;
  YInicial = info_.YDisparo;
  ColisionX1 = info_.ColisionX1;
  ColisionX2 = info_.ColisionX2;
  ColisionY1 = info_.ColisionY1;
  ColisionY2 = info_.ColisionY2;
  animSpeed_ = info_.Picture.FramesPerMs();
  AnimSpeed = animSpeed_;
  AnimLooped = info_.Picture.Animado && AnimCount > 1;
  // A still picture stops; the defined speed stays in animSpeed_ so ShowFrames can restart it.
  if (!AnimLooped) AnimSpeed = 0;
  world_.AddBase(*this);
}

void TBase::Mover(int ms) {
  if (world_.MapaActual() == nullptr) {
    Remove();
    return;
  }
  MoveClass(ms);
  if (IsDead()) return;
  TEnemigo::Mover(ms);
}

bool TBase::StandsOnAt(const TJugador& jugador, double x, double y) const {
  if (!jugador.EnFase) return false;
  if (jugador.Saltando && !jugador.Descendiendo) return false;
  const double centre = jugador.CentroX();
  if (!(centre > x + ColisionX1 && centre < x + ColisionX2)) return false;
  // With ColisionY1 10 at y 100 the top line is 110: feet at 104 or 117 count, feet at 118 do not.
  return std::abs(jugador.Y + jugador.Height - (y + ColisionY1)) < kFeetMargin;
}

void TBase::Hold(TJugador& jugador) const {
  jugador.Y = TopLine() - jugador.Height;
  // A remote player only has its position set; its flags stay as they are.
  if (!jugador.Local) return;
  jugador.SobreBase = true;
  jugador.Cayendo = false;
  jugador.Saltando = false;
}

bool TBase::Decide() const { return !Sincronizado || !Host().Online() || Host().Hosting(); }

void TBase::ShowFrames(int start, int count, double desde, bool loop) {
  AnimStart = start;
  AnimCount = count;
  AnimPos = desde;
  AnimLooped = loop && count > 1;
  AnimSpeed = animSpeed_;
}

void TBase::ShowFrame(int frame) {
  AnimStart = 0;
  AnimCount = totalFrames_;
  AnimPos = frame;
  AnimLooped = false;
  AnimSpeed = 0;
}

void TBase::Remove() { WorldEnemy::Morir(); }

}  // namespace vm
