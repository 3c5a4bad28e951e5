#include "actors/TEnemigo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "actors/TCapsula.h"
#include "actors/TExplosion.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// Hits within this many ms of an accepted one are refused, and the hit flash lasts as long.
constexpr std::int32_t kHitProtectionMs = 300;
// Where an enemy may decide to shoot: the screen of the widest view.
constexpr double kShotViewWidth = 720;
constexpr double kShotViewHeight = 480;
// A copy nearer than this to where the host has it glides there; further, it jumps. When the
// host's last two messages came in one tick, a larger gap is smoothed over a longer time.
constexpr double kGlideLimit = 100;
constexpr double kGlideLimitAfterSilence = 200;
constexpr double kGlideIntervals = 1.2;
constexpr double kGlideIntervalsAfterSilence = 2;
// The hit flash raises red and blue to full.
constexpr Pixel kHitFlash = Rgb(255, 0, 255);

// NHits of the class letter, number and variant in the stage's tables; 1 when there is none.
std::int32_t TableEnergy(const TMapa* mapa, const std::string& clase, std::int32_t numero,
                         const std::string& variante) {
  const int v = VariantIndex(variante);
  if (mapa == nullptr || v < 0 || numero < 0) return 1;
  const auto n = static_cast<std::size_t>(numero);
  if (clase == "N" && n < mapa->InfoEnemigos.size()) return mapa->InfoEnemigos[n][v].NHits;
  if (clase == "M" && n < mapa->Bosses.size()) return mapa->Bosses[n][v].NHits;
  if (clase == "B" && n < mapa->Bases.size()) return mapa->Bases[n][v].NHits;
  return 1;
}

// A position in whole pixels, held to the int range (the message holds it to far less).
std::int32_t WholePixels(double valor) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(Round(valor), std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

std::int16_t Saturate(std::int32_t valor) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(valor, -32768, 32767));
}

}  // namespace

TEnemigo::TEnemigo(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                   std::int32_t id, std::string variante, std::int32_t numero, std::string clase)
    : WorldEnemy(motor, world, event, id),
      Variante(std::move(variante)),
      Clase(std::move(clase)),
      Numero(numero),
      host_(host) {
  Energia = Saturate(TableEnergy(world_.MapaActual(), Clase, Numero, Variante));
  Golpeable = Energia != -1;
}

std::int16_t TEnemigo::RecibirGolpe(TJugador* jugador, double x, std::int16_t damage, double y) {
  if (TiempoSinGolpe < kHitProtectionMs) return 0;
  if (!Golpeable) return damage;
  if (Muerto) return 0;
  const std::int16_t result = std::min(damage, Energia);
  if (HurtOnlyInHitBox()) {
    const std::int64_t u = Round(x - X);
    const std::int64_t v = Round(y - Y);
    if (u < ColisionX1 || u > ColisionX2 || v < ColisionY1 || v > ColisionY2) return result;
  }
  TiempoSinGolpe = 0;
  Danyo = Saturate(Danyo + damage);
  const bool scores = jugador != nullptr && jugador->Local;
  if (Danyo < Energia) {
    if (scores) jugador->SumarPuntos(PuntosGolpe);
    if (ExplosionGolpe >= 0) {
      auto& explosion = world_.Create<TExplosion>(host_, ExplosionGolpe);
      const double dx = world_.Chance.Entero(Width / 2) - Width / 4;
      const double dy = world_.Chance.Entero(Height / 2) - Height / 4;
      explosion.Centrar(CentroX() + dx, CentroY() + dy);
    }
    if (Sincronizado) SendState();
    return result;
  }
  if (scores) jugador->SumarPuntos(PuntosMuerte);
  if (!PlaysOwnDeath()) {
    Morir();
  } else {
    Muerto = true;
    if (Sincronizado) SendState();
  }
  return result;
}

void TEnemigo::Morir() {
  if (!Muerto) {
    Muerto = true;
    if (Sincronizado) SendState();
  }
  if (ExplosionMuerte >= 0) {
    world_.Create<TExplosion>(host_, ExplosionMuerte).Centrar(CentroX(), CentroY());
  }
  if (Capsula > 0) {
    auto& capsule = world_.Create<TCapsula>(host_, Capsula);
    capsule.X = CentroX() - capsule.Width / 2.0;
    capsule.Y = CentroY() - capsule.Height / 2.0;
    Capsula = 0;
  }
  WorldEnemy::Morir();
}

void TEnemigo::Mover(int ms) {
  TiempoEstado += ms;
  TiempoSinGolpe += ms;
  TiempoSinDisparo += ms;
  TiempoAux += ms;
  MessageAge += ms;

  if (PuedeDisparar && !Muerto &&
      (DisparoRemoto || (DivisorDisparo > 0 && TiempoSinDisparo > IntervaloDisparo &&
                         world_.Chance.Entero(DivisorDisparo) == 1))) {
    DisparoRemoto = false;
    TiempoSinDisparo = 0;
    const double x = ScreenX(), y = ScreenY();
    if (x >= 0 && x <= kShotViewWidth && y >= 0 && y <= kShotViewHeight) DisparoPendiente = true;
  }

  if (Danino) {
    for (WorldPlayer* p : world_.ListaJugadores()) {
      TJugador& jugador = AsPlayer(*p);
      if (jugador.Local && jugador.TiempoGolpe == 0 && jugador.TocaSprite(*this))
        jugador.TiempoGolpe = 1;
    }
  }

  if (Sincronizado && host_.Online()) {
    if (host_.Hosting()) {
      if (host_.SendDue()) SendState();
    } else if (MessageAge < 1.2 * host_.SendInterval()) {
      X += ms * VelocidadRemotaX;
      Y += ms * VelocidadRemotaY;
    }
  }

  Animar(ms);
}

void TEnemigo::Dibujar() {
  if (TiempoSinGolpe >= kHitProtectionMs || (Angle & 255) != 0) {
    ImageSpriteEx::Dibujar();
    return;
  }
  const BlendMode mode = std::exchange(Blend, BlendMode::ColorEffect);
  const Pixel color = std::exchange(EffectColor, kHitFlash);
  ImageSpriteEx::Dibujar();
  Blend = mode;
  EffectColor = color;
}

void TEnemigo::TakeEntrySettings(const SpawnRequest& request) {
  const TEvento& entrada = *request.Entry;
  // Parts drawn just above or below their owner take depths a step from its own, so an entry's
  // depth is held where those steps stay within an int.
  constexpr std::int32_t kMaxDepth = 1 << 30;
  X = request.X;
  Y = request.Y;
  Z = std::clamp(entrada.Z, -kMaxDepth, kMaxDepth);
  Velocidad = entrada.Velocidad / 256.0;
  Extra = entrada.Extra;
  Param1 = entrada.Param1;
  Param2 = entrada.Param2;
}

const Image* TEnemigo::ImagenEnemigo(const std::string& nombre) const {
  const TMapa* mapa = world_.MapaActual();
  if (mapa == nullptr) return nullptr;
  if (const Image* image = mapa->ImagenesEnemigos.Find(nombre + Variante)) return image;
  return mapa->ImagenesEnemigos.Find(nombre + "A");
}

EnemyState TEnemigo::MensajeEnemigo(std::int32_t valor, std::int32_t valor2) const {
  return {.X = WholePixels(X),
          .Y = WholePixels(Y),
          .Frame = static_cast<int>(AnimStart + AnimPos),
          .Shot = DisparoPendiente,
          .Dead = Muerto,
          .Hits = ReportedDamage(valor),
          .Id = Id,
          .Value = valor,
          .Value2 = valor2};
}

void TEnemigo::RecibirEnemigo(const EnemyState& state, std::int32_t serverInterval) {
  Danyo = Saturate(std::max<std::int32_t>(Danyo, state.Hits));
  if (state.Shot) DisparoRemoto = true;
  if (state.Dead) Muerto = true;
  if (state.Value > 0) TakeReportedValue(state.Value, state.Hits);
  if (host_.Hosting()) return;
  // Near: glide there in about one send interval; far: go there at once.
  const bool intervalKnown = serverInterval != 0;
  const double limit = intervalKnown ? kGlideLimit : kGlideLimitAfterSilence;
  const double base =
      host_.SendInterval() * (intervalKnown ? kGlideIntervals : kGlideIntervalsAfterSilence);
  if (Distancia(X, Y, state.X, state.Y) < limit) {
    VelocidadRemotaX = (state.X - X) / base;
    VelocidadRemotaY = (state.Y - Y) / base;
  } else {
    X = state.X;
    Y = state.Y;
    VelocidadRemotaX = VelocidadRemotaY = 0;
  }
  AnimPos = state.Frame - AnimStart;
  MessageAge = 0;
}

void TEnemigo::SendState(std::int32_t valor, std::int32_t valor2) {
  host_.AppendMessage(Encode(MensajeEnemigo(valor, valor2)));
  // The shot is told once.
  DisparoPendiente = false;
}

}  // namespace vm
