/*
 * Runs the serpent boss: a head that steers towards the nearest player and spits, followed by a
 * chain of TMonstruo2Aux segments that retrace its path. Every 30 ms the head's position and angle
 * are packed into a 21-character sample. That sample passes through each segment's RutaSegmento
 * queue in turn, so each segment trails the one before by its queue's length. Segments cannot be
 * hit and leave with the head, exploding only when it is killed.
 */
#include "actors/TMonstruo2.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "actors/ShotEnemies.h"
#include "actors/TExplosion.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/TEvento.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// The body follows the head's path sampled every this many ms.
constexpr std::int32_t kSampleMs = 30;
// Each field is exactly seven characters, so a sample's fields start at 1, 8 and 15; the limit
// keeps a negative value within a sign and six digits.
constexpr int kFieldWidth = 7;
constexpr double kFieldLimit = 999999;
// Turning: degrees per ms towards the target, and the counter-turn that breaks a long circle.
constexpr double kTurnRate = 0.08;
constexpr double kUnwindRate = 0.2;
constexpr std::int32_t kLongTurnTicks = 400;
// Segments never die of hits.
constexpr std::int16_t kSegmentEnergy = 32000;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The sheet's head faces left at angle 0; a full turn of heading is 259 of the engine's 256
// steps, as the head was drawn for.
int HeadAngle(double heading) {
  const std::int64_t angle = Round(heading * 0.72);
  return static_cast<int>(((angle % 256) + 256) % 256);
}

// Truncates towards zero, e.g. 12.7 gives "0000012" and -3 gives "-000003".
std::string Field(double valor) {
  const auto n = static_cast<long>(std::trunc(std::clamp(valor, -kFieldLimit, kFieldLimit)));
  char texto[32];
  if (n < 0) {
    std::snprintf(texto, sizeof texto, "-%06ld", -n);
  } else {
    std::snprintf(texto, sizeof texto, "%07ld", n);
  }
  return texto;
}

}  // namespace

// E.g. (12.7, -3, 64) gives "0000012-0000030000064".
std::string SerpentSample(double x, double y, double angle) {
  return Field(x) + Field(y) + Field(angle);
}

void ReadSerpentField(const std::string& texto, std::size_t desde, double& valor) {
  // desde is 1-based; a field that runs past the text or is not wholly a number leaves valor as it
  // was.
  if (desde < 1 || desde - 1 + kFieldWidth > texto.size()) return;
  const char* start = texto.data() + desde - 1;
  const char* end = start + kFieldWidth;
  long n = 0;
  const auto [resto, error] = std::from_chars(start, end, n);
  if (error == std::errc() && resto == end) valor = static_cast<double>(n);
}

TMonstruo2Aux::TMonstruo2Aux(SpriteEngine& motor, World& world, ActorHost& host,
                             const TMonstruo2& head, bool tail)
    : TEnemigo(motor, world, host, nullptr, 0, "A", 2, "M"), head_(&head), headId_(head.Id) {
  Energia = kSegmentEnergy;
  Golpeable = false;
  PuntosGolpe = 0;
  PuntosMuerte = 0;
  ExplosionGolpe = 5;
  ExplosionMuerte = 3;
  const std::string nombre = tail ? "Bos3_02" : "Bos2_02";
  const TMapa* mapa = world_.MapaActual();
  const Image* image = nullptr;
  if (mapa != nullptr) {
    image = mapa->ImagenesEnemigos.Find(nombre + head.Variante);
    if (image == nullptr) image = mapa->ImagenesEnemigos.Find(nombre + "A");
  }
  SetImage(image);
  AnimSpeed = head.Info.Partes[tail ? 1 : 0].Picture.FramesPerMs();
  AnimLooped = AnimCount > 1;
  // The body is drawn one layer behind the head, the tail at the head's depth.
  Z = tail ? head.Z : head.Z - 1;
  X = head.X;
  Y = head.Y;
}

void TMonstruo2Aux::Mover(int ms) {
  if (IsDead()) return;
  // A head gone some other way than its death takes its body with it.
  if (world_.EnemyById(headId_) != head_) {
    Quitar(false);
    return;
  }
  TEnemigo::Mover(ms);
}

void TMonstruo2Aux::Quitar(bool withExplosion) {
  if (IsDead()) return;
  if (withExplosion && ExplosionMuerte >= 0)
    world_.Create<TExplosion>(Host(), ExplosionMuerte).Centrar(CentroX(), CentroY());
  WorldEnemy::Morir();
}

TMonstruo2::TMonstruo2(SpriteEngine& motor, World& world, ActorHost& host,
                       const SpawnRequest& request, std::int16_t capsule)
    : TMonstruo(motor, world, host, request, capsule, 2) {
  PuntosGolpe = 100;
  PuntosMuerte = 5000;
  ExplosionGolpe = 1;
  ExplosionMuerte = 4;
  ExplosionNucleo = 0;
  IntervaloDisparo = 2000;
  Spits = Info.NormalShoot;
  AnimLooped = AnimCount > 1;
  // Param2 0..63 gives 1..64 segments, the last being the tail; Param1 0..255 gives 1..256 samples
  // per segment, e.g. 10 samples hold each segment 300 ms behind the one before.
  const int count = std::clamp(Param2, 0, 63) + 1;
  const int samples = std::clamp(Param1, 0, 255) + 1;
  for (int i = 0; i < count; ++i) {
    auto& segment = world_.Create<TMonstruo2Aux>(host, *this, i == count - 1);
    // Filled with the start position, so the segments wait on the head until real samples reach
    // them.
    segment.RutaSegmento.assign(static_cast<std::size_t>(samples), SerpentSample(X, Y, 0));
    segments_.push_back(&segment);
  }
  Angle = HeadAngle(Rumbo);
}

void TMonstruo2::MoveClass(int ms) {
  TJugador* target = NearestTarget();
  bool spits = false;
  if (Decide()) {
    spits = Spits && DecidesToShoot(target, IntervaloDisparo, true);
    if (target != nullptr) {
      const double a = static_cast<double>(
          Round(Angulo(CentroX(), CentroY(), target->CentroX(), target->CentroY())));
      const auto d = static_cast<std::int16_t>(DiferenciaAngulo(Rumbo, a));
      // A one-degree dead band keeps the head from wobbling when it is on target.
      const int side = d > 1 ? 1 : d < -1 ? -1 : 0;
      if (side != 0) {
        Rumbo -= side * kTurnRate * ms;
        if (GiroPrevio == side) {
          GiroSeguido = std::min(GiroSeguido + 1, kLongTurnTicks + 1);
          // After 400 ticks turning the same way, the counter-turn outweighs the turn, netting
          // 0.12 degrees per ms the other way.
          if (GiroSeguido > kLongTurnTicks) Rumbo += side * kUnwindRate * ms;
        } else {
          GiroSeguido = 0;
        }
        GiroPrevio = side;
      }
    }
    while (Rumbo < 0) Rumbo += 360;
    while (Rumbo >= 360) Rumbo -= 360;
    // Heading 0 moves left, matching the head's sheet.
    X += ms * std::cos(Radians(Rumbo + 180)) * Velocidad;
    Y += ms * std::sin(Radians(Rumbo + 180)) * Velocidad;
    // Sends the heading in 3-degree steps as 8..128, e.g. 90 gives 38; TakeReportedValue turns it
    // back.
    DatoMensaje = static_cast<std::int32_t>(Round(Rumbo / 3 + 8));
    if (spits) DisparoPendiente = true;
  } else {
    Rumbo = 3.0 * DatoMensaje - 24;
    spits = std::exchange(DisparoRemoto, false);
  }
  Angle = HeadAngle(Rumbo);

  TiempoRuta += ms;
  // E.g. a 70 ms tick takes two samples and carries 10 ms over.
  while (TiempoRuta >= kSampleMs) {
    TiempoRuta -= kSampleMs;
    Sample();
  }
  if (spits) {
    TiempoSinDisparo = 0;
    Spit();
  }
}

void TMonstruo2::Sample() {
  if (segments_.empty()) return;
  const TMonstruo2Aux& primero = *segments_.front();
  // Offset by the first segment's half size, so segment centres land on the head's centre.
  std::string texto = SerpentSample(CentroX() - primero.Width / 2.0,
                                    CentroY() - primero.Height / 2.0, static_cast<double>(Angle));
  for (TMonstruo2Aux* segment : segments_) {
    if (segment->IsDead()) continue;
    auto& path = segment->RutaSegmento;
    // Each segment takes the newer sample and hands its oldest to the next, so the delays add up
    // along the chain; a dead segment passes the sample on untouched.
    path.push_back(std::move(texto));
    texto = std::move(path.front());
    path.pop_front();
    double x = segment->X, y = segment->Y, angle = segment->Angle;
    ReadSerpentField(texto, 1, x);
    ReadSerpentField(texto, 8, y);
    ReadSerpentField(texto, 15, angle);
    segment->X = x;
    segment->Y = y;
    segment->Angle = static_cast<int>(angle) & 255;
  }
}

void TMonstruo2::Spit() {
  auto& bola = world_.Create<TEnemigo14>(Host(), nullptr, 0, Variante, 0);
  bola.X = X + XInicial;
  bola.Y = Y + YInicial;
  bola.Z = Z;
  bola.Velocidad = Velocidad;
  // Aimed at the player nearest the ball's starting point, which may differ from the head's
  // target.
  const int numero = world_.JugadorMasCercano(bola.X, bola.Y);
  WorldPlayer* nearest = numero >= 0 ? world_.Jugador(numero) : nullptr;
  bola.Objetivo = numero;
  bola.Place(nearest != nullptr ? &AsPlayer(*nearest) : nullptr);
}

void TMonstruo2::Morir() {
  // Segments explode only when the head was killed; the list is emptied before the base death.
  for (TMonstruo2Aux* segment : segments_) segment->Quitar(Muerto);
  segments_.clear();
  TEnemigo::Morir();
}

void TMonstruo2::TakeReportedValue(std::int32_t valor, std::int32_t hits) {
  // This is the range MoveClass encodes into DatoMensaje; any other value is treated as a core
  // report.
  if (valor >= 8 && valor <= 128) {
    Rumbo = 3.0 * valor - 24;
    return;
  }
  TMonstruo::TakeReportedValue(valor, hits);
}

}  // namespace vm
