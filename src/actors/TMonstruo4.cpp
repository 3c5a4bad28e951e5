#include "actors/TMonstruo4.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "actors/ShotEnemies.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "world/World.h"

namespace vm {

namespace {

constexpr int kSprayFrame = 4;
constexpr int kLeapFrames = 2;
constexpr double kLeapFramesPerMs = 0.00787304711526633;
constexpr double kLeapGravity = 0.00015;  // px per ms, each ms
// It leaps only this long after its last landing.
constexpr std::int32_t kLeapRestMs = 3000;
// Clocks stop counting here, far past any time they are compared with.
constexpr std::int32_t kClockCap = 1 << 30;

}  // namespace

int TMonstruo4::MaximoRociada(std::int16_t divisor) {
  return static_cast<int>(std::max<std::int64_t>(Round((400 - divisor) / 20.0), 1));
}

TMonstruo4::TMonstruo4(SpriteEngine& motor, World& world, ActorHost& host,
                       const SpawnRequest& pedido, std::int16_t capsula)
    : TMonstruo(motor, world, host, pedido, capsula, 4) {
  PuntosGolpe = 100;
  PuntosMuerte = 5000;
  ExplosionGolpe = 1;
  ExplosionMuerte = 4;
  ExplosionNucleo = 4;
  IntervaloDisparo = 1500;
  LineaSuelo = static_cast<std::int32_t>(Y);
  TiempoAterrizaje = kLeapRestMs;
  AnimLooped = true;
  AnimSpeed = std::abs(Sentido) / 512;
}

void TMonstruo4::Decidir(const TJugador* objetivo, bool libreIzquierda, bool libreDerecha) {
  Random& azar = world_.Chance;
  TiempoAux = 0;
  LimiteDecision = azar.Entero(2000) + 500;
  const double pX = objetivo != nullptr ? objetivo->X : X;
  if (libreDerecha && pX - 300 > X + Width) {
    Sentido = 3;
  } else if (libreDerecha && X + Width < pX - 150) {
    Sentido = 2;
  } else if (pX <= X || !libreDerecha) {
    if (X > pX + 300 && libreIzquierda) {
      Sentido = -2;
    } else if (X > pX + 200 && libreIzquierda) {
      Sentido = -1;
    } else {
      Sentido = azar.Entero(3) - 1;
      if (Sentido > 0 && !libreDerecha) Sentido = -0.5;
      if (Sentido < 0 && !libreIzquierda) Sentido = 0.5;
    }
  } else {
    Sentido = 1;
  }
  if (EnSalto) return;
  if (Sentido < 0 && azar.Entero(4) == 1 && TiempoAterrizaje > kLeapRestMs) {
    EnSalto = true;
    AnimStart = kSprayFrame;
    AnimPos = 0;
    AnimCount = std::clamp(FramesTotales() - kSprayFrame, 1, kLeapFrames);
    AnimLooped = true;
    AnimSpeed = kLeapFramesPerMs;
    VelocidadSalto = static_cast<float>((azar.Entero(50) + 70) / 512.0);
  } else {
    AnimSpeed = std::abs(Sentido) / 512;
  }
}

void TMonstruo4::MoverClase(int ms) {
  TJugador* objetivo = NearestTarget();
  TiempoAterrizaje = std::min(TiempoAterrizaje + ms, kClockCap);
  bool dispara = false;
  const bool decide = Decide();
  if (decide) {
    // Without a pause of its own it would spray on every tick of its throw frame.
    const std::int32_t pausa =
        Param1 > 0 ? std::min(Param1, kClockCap / 100) * 100 : IntervaloDisparo;
    dispara = objetivo != nullptr && TiempoSinDisparo > pausa && DivisorDisparo >= 1 &&
              Distancia(CentroX(), CentroY(), objetivo->CentroX(), objetivo->CentroY()) < 750;
    const double pie = Y + Height;
    const bool muroIzquierda = MuroEn(X, pie - 10);
    const bool sueloIzquierda = SueloEn(X, pie + 5);
    const bool muroDerecha = MuroEn(X + Width, pie - 10);
    const bool sueloDerecha = SueloEn(X + Width, pie + 5);
    const bool libreIzquierda = !muroIzquierda && sueloIzquierda;
    const bool libreDerecha = !muroDerecha && sueloDerecha;
    // In the air the floor probes mean nothing: only its own clock changes its mind.
    const bool topa =
        !EnSalto && ((Sentido < 0 && !libreIzquierda) || (Sentido > 0 && !libreDerecha));
    if (TiempoAux > LimiteDecision || topa) Decidir(objetivo, libreIzquierda, libreDerecha);
    if (!EnSalto && Frame() != kSprayFrame) X += Sentido * Velocidad * ms;
    if (EnSalto) {
      VelocidadSalto -= static_cast<float>(kLeapGravity * ms);
      Y -= ms * VelocidadSalto;
      if (Y >= LineaSuelo) {
        Y = LineaSuelo;
        TiempoAterrizaje = 0;
        EnSalto = false;
        AnimStart = 0;
        AnimPos = 1;
        AnimCount = FramesTotales();
        AnimSpeed = std::abs(Sentido) / 512;
      }
    }
    if (dispara) DisparoPendiente = true;
  } else {
    EnSalto = Y < LineaSuelo;
    dispara = std::exchange(DisparoRemoto, false);
  }
  if (dispara) {
    TiempoSinDisparo = 0;
    Armado = true;
  }
  const bool enLanzamiento =
      EnSalto ? decide && static_cast<int>(AnimPos) == 0 : Frame() == kSprayFrame;
  if (Armado && enLanzamiento) {
    if (!EnSalto) AnimSpeed = 0;
    TiempoAux = 0;
    LimiteDecision = 500;
    Rociar();
    Armado = false;
  }
  if (!EnSalto && Frame() > kSprayFrame) {
    AnimPos = 0;
    if (decide) {
      AnimCount = FramesTotales();
      AnimSpeed = std::abs(Sentido) / 1024;
    }
    Armado = true;
  }
}

void TMonstruo4::Rociar() {
  Random& azar = world_.Chance;
  const int cuantos = azar.Entero(MaximoRociada(DivisorDisparo)) + 1;
  for (int i = 0; i < cuantos; ++i) {
    auto& piedra = world_.Create<TEnemigo11>(Host(), nullptr, 0, Variante, Capsula);
    piedra.X = X + XInicial;
    piedra.Y = Y + YInicial;
    piedra.Z = Z;
    piedra.Velocidad = azar.Entero(50) / 256.0;
    const int numero = world_.JugadorMasCercano(piedra.X, piedra.Y);
    WorldPlayer* cercano = numero >= 0 ? world_.Jugador(numero) : nullptr;
    piedra.Objetivo = numero;
    piedra.Colocar(cercano != nullptr ? &AsJugador(*cercano) : nullptr);
    const double dx = cercano != nullptr ? cercano->CentroX() - CentroX() : 0;
    piedra.Sentido = static_cast<double>(Round(std::clamp(dx, -200.0, 200.0) / 200));
    piedra.VelocidadY = (azar.Entero(30) - 30) / 20.0;
  }
}

}  // namespace vm
