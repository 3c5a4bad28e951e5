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
constexpr int kFieldWidth = 7;
constexpr double kFieldLimit = 999999;
// Turning: degrees per ms towards the target, and the counter-turn that breaks a long circle.
constexpr double kTurnRate = 0.08;
constexpr double kUnwindRate = 0.2;
constexpr std::int32_t kLongTurnTicks = 400;
// Segments never die of hits.
constexpr std::int16_t kSegmentEnergy = 32000;

double Radianes(double grados) { return grados * std::numbers::pi / 180.0; }

// The sheet's head faces left at angle 0; a full turn of heading is 259 of the engine's 256
// steps, as the head was drawn for.
int AnguloCabeza(double rumbo) {
  const std::int64_t angulo = Round(rumbo * 0.72);
  return static_cast<int>(((angulo % 256) + 256) % 256);
}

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

std::string SerpentSample(double x, double y, double angulo) {
  return Field(x) + Field(y) + Field(angulo);
}

void ReadSerpentField(const std::string& texto, std::size_t desde, double& valor) {
  if (desde < 1 || desde - 1 + kFieldWidth > texto.size()) return;
  const char* inicio = texto.data() + desde - 1;
  const char* fin = inicio + kFieldWidth;
  long n = 0;
  const auto [resto, error] = std::from_chars(inicio, fin, n);
  if (error == std::errc() && resto == fin) valor = static_cast<double>(n);
}

TMonstruo2Aux::TMonstruo2Aux(SpriteEngine& motor, World& world, ActorHost& host,
                             const TMonstruo2& cabeza, bool cola)
    : TEnemigo(motor, world, host, nullptr, 0, "A", 2, "M"),
      cabeza_(&cabeza),
      idCabeza_(cabeza.Id) {
  Energia = kSegmentEnergy;
  Golpeable = false;
  PuntosGolpe = 0;
  PuntosMuerte = 0;
  ExplosionGolpe = 5;
  ExplosionMuerte = 3;
  const std::string nombre = cola ? "Bos3_02" : "Bos2_02";
  const TMapa* mapa = world_.MapaActual();
  const Image* imagen = nullptr;
  if (mapa != nullptr) {
    imagen = mapa->ImagenesEnemigos.Find(nombre + cabeza.Variante);
    if (imagen == nullptr) imagen = mapa->ImagenesEnemigos.Find(nombre + "A");
  }
  SetImage(imagen);
  AnimSpeed = cabeza.Info.Partes[cola ? 1 : 0].Picture.FramesPerMs();
  AnimLooped = AnimCount > 1;
  Z = cola ? cabeza.Z : cabeza.Z - 1;
  X = cabeza.X;
  Y = cabeza.Y;
}

void TMonstruo2Aux::Mover(int ms) {
  if (IsDead()) return;
  // A head gone some other way than its death takes its body with it.
  if (world_.EnemyById(idCabeza_) != cabeza_) {
    Quitar(false);
    return;
  }
  TEnemigo::Mover(ms);
}

void TMonstruo2Aux::Quitar(bool conExplosion) {
  if (IsDead()) return;
  if (conExplosion && ExplosionMuerte >= 0)
    world_.Create<TExplosion>(Host(), ExplosionMuerte).Centrar(CentroX(), CentroY());
  WorldEnemy::Morir();
}

TMonstruo2::TMonstruo2(SpriteEngine& motor, World& world, ActorHost& host,
                       const SpawnRequest& pedido, std::int16_t capsula)
    : TMonstruo(motor, world, host, pedido, capsula, 2) {
  PuntosGolpe = 100;
  PuntosMuerte = 5000;
  ExplosionGolpe = 1;
  ExplosionMuerte = 4;
  ExplosionNucleo = 0;
  IntervaloDisparo = 2000;
  Escupe = Info.NormalShoot;
  AnimLooped = AnimCount > 1;
  const int cuantos = std::clamp(Param2, 0, 63) + 1;
  const int muestras = std::clamp(Param1, 0, 255) + 1;
  for (int i = 0; i < cuantos; ++i) {
    auto& segmento = world_.Create<TMonstruo2Aux>(host, *this, i == cuantos - 1);
    segmento.RutaSegmento.assign(static_cast<std::size_t>(muestras), SerpentSample(X, Y, 0));
    segmentos_.push_back(&segmento);
  }
  Angle = AnguloCabeza(Rumbo);
}

void TMonstruo2::MoverClase(int ms) {
  TJugador* objetivo = NearestTarget();
  bool escupe = false;
  if (Decide()) {
    escupe = Escupe && DecideDisparar(objetivo, IntervaloDisparo, true);
    if (objetivo != nullptr) {
      const double a = static_cast<double>(
          Round(Angulo(CentroX(), CentroY(), objetivo->CentroX(), objetivo->CentroY())));
      const auto d = static_cast<std::int16_t>(DiferenciaAngulo(Rumbo, a));
      const int lado = d > 1 ? 1 : d < -1 ? -1 : 0;
      if (lado != 0) {
        Rumbo -= lado * kTurnRate * ms;
        if (GiroPrevio == lado) {
          GiroSeguido = std::min(GiroSeguido + 1, kLongTurnTicks + 1);
          if (GiroSeguido > kLongTurnTicks) Rumbo += lado * kUnwindRate * ms;
        } else {
          GiroSeguido = 0;
        }
        GiroPrevio = lado;
      }
    }
    while (Rumbo < 0) Rumbo += 360;
    while (Rumbo >= 360) Rumbo -= 360;
    X += ms * std::cos(Radianes(Rumbo + 180)) * Velocidad;
    Y += ms * std::sin(Radianes(Rumbo + 180)) * Velocidad;
    DatoMensaje = static_cast<std::int32_t>(Round(Rumbo / 3 + 8));
    if (escupe) DisparoPendiente = true;
  } else {
    Rumbo = 3.0 * DatoMensaje - 24;
    escupe = std::exchange(DisparoRemoto, false);
  }
  Angle = AnguloCabeza(Rumbo);

  TiempoRuta += ms;
  while (TiempoRuta >= kSampleMs) {
    TiempoRuta -= kSampleMs;
    Muestra();
  }
  if (escupe) {
    TiempoSinDisparo = 0;
    Escupir();
  }
}

void TMonstruo2::Muestra() {
  if (segmentos_.empty()) return;
  const TMonstruo2Aux& primero = *segmentos_.front();
  std::string texto = SerpentSample(CentroX() - primero.Width / 2.0,
                                    CentroY() - primero.Height / 2.0, static_cast<double>(Angle));
  for (TMonstruo2Aux* segmento : segmentos_) {
    if (segmento->IsDead()) continue;
    auto& ruta = segmento->RutaSegmento;
    ruta.push_back(std::move(texto));
    texto = std::move(ruta.front());
    ruta.pop_front();
    double x = segmento->X, y = segmento->Y, angulo = segmento->Angle;
    ReadSerpentField(texto, 1, x);
    ReadSerpentField(texto, 8, y);
    ReadSerpentField(texto, 15, angulo);
    segmento->X = x;
    segmento->Y = y;
    segmento->Angle = static_cast<int>(angulo) & 255;
  }
}

void TMonstruo2::Escupir() {
  auto& bola = world_.Create<TEnemigo14>(Host(), nullptr, 0, Variante, 0);
  bola.X = X + XInicial;
  bola.Y = Y + YInicial;
  bola.Z = Z;
  bola.Velocidad = Velocidad;
  const int numero = world_.JugadorMasCercano(bola.X, bola.Y);
  WorldPlayer* cercano = numero >= 0 ? world_.Jugador(numero) : nullptr;
  bola.Objetivo = numero;
  bola.Colocar(cercano != nullptr ? &AsJugador(*cercano) : nullptr);
}

void TMonstruo2::Morir() {
  for (TMonstruo2Aux* segmento : segmentos_) segmento->Quitar(Muerto);
  segmentos_.clear();
  TEnemigo::Morir();
}

void TMonstruo2::TakeReportedValue(std::int32_t valor, std::int32_t golpes) {
  if (valor >= 8 && valor <= 128) {
    Rumbo = 3.0 * valor - 24;
    return;
  }
  TMonstruo::TakeReportedValue(valor, golpes);
}

}  // namespace vm
