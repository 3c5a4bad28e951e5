#include "actors/TMonstruo3.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "actors/HuntingEnemies.h"
#include "actors/TJugador.h"
#include "world/World.h"

namespace vm {

namespace {

// Frames of its sheet: the hover loop, the dart's release, the dive.
constexpr int kHoverFrames = 6;
constexpr int kShotFrames = 10;
constexpr int kReleaseFrame = 7;
constexpr int kDiveFrame = 8;
// Until this many ms into a plan it hovers about; then it flies the plan.
constexpr std::int32_t kHoverMs = 1000;
// A charge's larger speed component, in units of its speed squared.
constexpr double kChargeSpeed = 32;

}  // namespace

TMonstruo3::TMonstruo3(SpriteEngine& motor, World& world, ActorHost& host,
                       const SpawnRequest& pedido, std::int16_t capsula)
    : TMonstruo(motor, world, host, pedido, capsula, 3) {
  PuntosGolpe = 100;
  PuntosMuerte = 5000;
  ExplosionGolpe = 1;
  ExplosionMuerte = 4;
  ExplosionNucleo = 4;
  IntervaloDisparo = 2000;
  AnimCount = std::min(kHoverFrames, FramesTotales());
  AnimLooped = AnimCount > 1;
}

void TMonstruo3::Decidir(const TJugador& objetivo) {
  Random& azar = world_.Chance;
  Embestida = false;
  TiempoAux = 0;
  LimiteDecision = azar.Entero(1000) + 1000;
  const double pY = objetivo.Y;
  if (Y < pY - 300) {
    VelocidadY = 2;
  } else if (Y <= pY + 100) {
    if (CentroY() > pY) {
      VelocidadY = -1;
      TiempoAux = 1000;
    } else {
      VelocidadY = (azar.Entero(30) - 16) / 16.0;
    }
  } else {
    VelocidadY = -2;
    TiempoAux = 1000;
  }
  const double pX = objetivo.X;
  if (X < pX - 200) {
    VelocidadX = 2;
    TiempoAux = 1000;
  } else if (X > pX + 400) {
    VelocidadX = -2;
    TiempoAux = 1000;
  } else if (pX <= X) {
    VelocidadX = (azar.Entero(30) - 16) / 16.0;
  } else {
    VelocidadX = 1;
    TiempoAux = 1500;
  }
  if (X > objetivo.CentroX() + 200 && Y < objetivo.Y - 100) {
    Embestida = true;
    const double dx = objetivo.X + objetivo.Width - X;
    const double dy = objetivo.Y - CentroY();
    const double mayor = std::max(std::abs(dx), std::abs(dy));
    if (mayor > 0) {
      VelocidadX = dx / mayor * kChargeSpeed * Velocidad;
      VelocidadY = dy / mayor * kChargeSpeed * Velocidad;
    }
  }
}

void TMonstruo3::MoverClase(int ms) {
  TJugador* objetivo = NearestTarget();
  bool dispara = false;
  const bool decide = Decide();
  if (decide) {
    dispara = DecideDisparar(objetivo, IntervaloDisparo, false);
    if (objetivo != nullptr) {
      const bool fueraDeBanda =
          X < objetivo->X || X > objetivo->X + 400 || Y < objetivo->Y - 300 || Y > objetivo->Y;
      if (TiempoAux > LimiteDecision || (TiempoAux > 1500 && fueraDeBanda)) Decidir(*objetivo);
    }
    Random& azar = world_.Chance;
    if (TiempoAux <= kHoverMs) {
      X += ms * (azar.Entero(7) - 3) / 2.0 * Velocidad;
      Y += ms * (azar.Entero(7) - 3) / 2.0 * Velocidad;
    } else {
      Y += VelocidadY * Velocidad * ms;
      X += VelocidadX * Velocidad * ms;
    }
    if (dispara) DisparoPendiente = true;
  } else {
    Embestida = Frame() == kDiveFrame + 1;
    dispara = std::exchange(DisparoRemoto, false);
  }
  if (dispara) {
    TiempoSinDisparo = 0;
    if (decide) AnimCount = std::min(kShotFrames, FramesTotales());
    Armado = true;
  }
  if (Frame() == kReleaseFrame && Armado) {
    auto& dardo = world_.Create<TEnemigo13>(Host(), nullptr, 0, Variante, 0);
    dardo.X = X + XInicial;
    dardo.Y = Y + YInicial;
    dardo.Z = Z;
    dardo.Velocidad = Velocidad;
    dardo.Colocar(nullptr);
    dardo.AnimStart = 0;
    Armado = false;
  }
  if (decide) {
    if (Frame() > kDiveFrame) {
      AnimPos = 1;
      AnimCount = std::min(kHoverFrames, FramesTotales());
      Armado = true;
    }
    if (Embestida && TiempoAux > 2000) {
      AnimCount = std::min(kShotFrames, FramesTotales());
      AnimPos = std::min(kDiveFrame, AnimCount - 1);
    }
  }
}

}  // namespace vm
