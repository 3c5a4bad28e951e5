#include "actors/TBase.h"

#include <cmath>

#include "actors/TJugador.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// A player's feet catch a base's top line this close, above or below it.
constexpr double kMargenPies = 8;

}  // namespace

TBase::TBase(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento, std::int32_t id,
             const std::string& variante, std::int32_t numero, std::int16_t capsula)
    : TEnemigo(motor, world, host, evento, id, variante, numero, "B") {
  Capsula = capsula;
  ExplosionGolpe = 1;
  ExplosionMuerte = 1;
  Sincronizado = true;
  TMapa* mapa = world_.MapaActual();
  const int v = VariantIndex(Variante);
  if (mapa != nullptr) {
    mapa->PrepararGraficosEnemigo(Clase, Numero, Variante);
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
  velocidadAnim_ = info_.Picture.FramesPerMs();
  AnimSpeed = velocidadAnim_;
  AnimLooped = info_.Picture.Animado && AnimCount > 1;
  if (!AnimLooped) AnimSpeed = 0;
  world_.AddBase(*this);
}

void TBase::Mover(int ms) {
  if (world_.MapaActual() == nullptr) {
    Remove();
    return;
  }
  MoverClase(ms);
  if (IsDead()) return;
  TEnemigo::Mover(ms);
}

bool TBase::StandsOnAt(const TJugador& jugador, double x, double y) const {
  if (!jugador.EnFase) return false;
  if (jugador.Saltando && !jugador.Descendiendo) return false;
  const double centro = jugador.CentroX();
  if (!(centro > x + ColisionX1 && centro < x + ColisionX2)) return false;
  return std::abs(jugador.Y + jugador.Height - (y + ColisionY1)) < kMargenPies;
}

void TBase::Hold(TJugador& jugador) const {
  jugador.Y = TopLine() - jugador.Height;
  if (!jugador.Local) return;
  jugador.SobreBase = true;
  jugador.Cayendo = false;
  jugador.Saltando = false;
}

bool TBase::Decide() const { return !Sincronizado || !Host().Online() || Host().Hosting(); }

void TBase::ShowFrames(int inicio, int cuantos, double desde, bool bucle) {
  AnimStart = inicio;
  AnimCount = cuantos;
  AnimPos = desde;
  AnimLooped = bucle && cuantos > 1;
  AnimSpeed = velocidadAnim_;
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
