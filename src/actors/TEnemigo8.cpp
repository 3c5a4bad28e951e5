#include "actors/TEnemigo8.h"

#include <cmath>

#include "actors/FlyingEnemies.h"
#include "actors/ShotEnemies.h"
#include "actors/TJugador.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// The attack's first frame is held this long, and so is its last one after the swing.
constexpr std::int32_t kHoldMs = 1000;
// The fighter faces a player at its level again after this long.
constexpr std::int32_t kFaceMs = 2000;
// A player's feet within this many pixels of its own are at its level.
constexpr double kLevel = 16;
constexpr double kTooClose = 60;
constexpr double kAttackReach = 120;
// What it throws flies at 50/256 px per ms.
constexpr double kThrowSpeed = 0.1953125;
// A copy of an online game shows a death for this long before it ends it.
constexpr std::int32_t kRemoteDeathMs = 2000;
// The message value of a fighter that has ended.
constexpr std::int32_t kEndedValue = 4;

}  // namespace

TEnemigo8::TEnemigo8(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                     std::int32_t id, const std::string& variante, std::int16_t capsula)
    : OrdinaryEnemy(motor, world, host, evento, id, variante, 8, capsula) {
  PuntosMuerte = 200;
  Sincronizado = true;
  IntervaloDisparo = 3500;
}

void TEnemigo8::Colocar(const TJugador* objetivo) {
  OrdinaryEnemy::Colocar(objetivo);
  MirarHacia(*this, objetivo, 3);
}

void TEnemigo8::MoverClase(int ms) {
  if (!Decide()) {
    FollowHost(ms);
  } else if (Estado == kAndando) {
    Walk(ms);
  } else if (Estado == kAtacando) {
    Attack();
  } else if (Estado == kMuriendo) {
    if (AnimacionTerminada()) Estado = kMuerto;
  }
  if (DisparoRemoto) Throw(false);
  if (Estado == kMuerto) {
    Finish();
    return;
  }
  DatoMensaje = Estado + 1;
}

void TEnemigo8::Walk(int ms) {
  X += Sentido * Velocidad * ms;
  const double delante = CentroX() + 10 * Sentido;
  if (FueraDeAncho() || (TiempoEstado > 500 &&
                         (MuroEn(delante, Y + Height - 10) || !SueloEn(delante, Y + Height + 5)))) {
    Sentido = -Sentido;
    TiempoEstado = 0;
    Fila(FilaLado(0), false);
  }
  const TJugador* jugador = JugadorCercano();
  if (jugador == nullptr) return;
  if (std::abs((jugador->Y + jugador->Height) - (Y + Height)) > kLevel) return;
  if (TiempoEstado > kFaceMs) {
    Sentido = CentroX() >= jugador->CentroX() ? -1 : 1;
    Fila(FilaLado(0), false);
    TiempoEstado = 0;
  }
  const double separacion = std::abs(jugador->X - X);
  if (separacion < kTooClose) X -= ms * Sentido * 3 * Velocidad;
  if (DivisorDisparo > 0 && TiempoSinDisparo > IntervaloDisparo &&
      world_.Chance.Entero(DivisorDisparo) == 1 && separacion < kAttackReach) {
    Estado = kAtacando;
    TiempoEstado = 0;
    AtaqueHecho = false;
    Fila(FilaLado(1), true);
  }
}

void TEnemigo8::Attack() {
  if (!AtaqueHecho) {
    if (TiempoEstado < kHoldMs) {
      AnimPos = 0;
      PosicionAnterior = 0;
      DisparoHecho = false;
      return;
    }
    if (!DisparoHecho && AnimPos >= FramesPorFila() / 2.0) {
      DisparoHecho = true;
      Throw(true);
    }
    if (AnimacionTerminada()) {
      AtaqueHecho = true;
      TiempoEstado = 0;
    }
    return;
  }
  // The swing is over: its last frame stays a moment.
  AnimPos = FramesPorFila() - 1;
  AnimSpeed = 0;
  if (TiempoEstado < kHoldMs) return;
  Estado = kAndando;
  TiempoEstado = 0;
  Fila(FilaLado(0), true);
}

void TEnemigo8::Throw(bool propio) {
  DisparoRemoto = false;
  const int numero = world_.JugadorMasCercano(X, Y);
  if (Param2 == 1) {
    auto& daga = world_.Create<TEnemigo10>(Host(), nullptr, 0, Variante, 0);
    daga.X = CentroX() - daga.Width / 2.0;
    daga.Y = Y + 1.1 * daga.Height;
    daga.Z = Z;
    daga.Velocidad = kThrowSpeed;
    daga.Sentido = Sentido;
    daga.Objetivo = numero;
    daga.OrdinaryEnemy::Colocar(nullptr);
  } else if (Param2 == 2) {
    auto& piedra = world_.Create<TEnemigo11>(Host(), nullptr, 0, Variante, 0);
    piedra.X = CentroX() - piedra.Width / 2.0;
    piedra.Y = Y + piedra.Height;
    piedra.Z = Z;
    piedra.Velocidad = kThrowSpeed;
    piedra.Sentido = Sentido;
    piedra.VelocidadY = -1;
    piedra.Objetivo = numero;
    piedra.OrdinaryEnemy::Colocar(nullptr);
  }
  if (propio) DisparoPendiente = true;
}

void TEnemigo8::Morir() {
  if (Estado >= kMuriendo) return;
  if (!Muerto) {
    Muerto = true;
    if (Sincronizado) SendState();
  }
  Danino = false;
  Golpeable = false;
  Estado = kMuriendo;
  Fila(FilaLado(2), true);
}

void TEnemigo8::Finish() {
  if (Param1 == 1) {
    auto& alma = world_.Create<TEnemigo9>(Host(), nullptr, 0, Variante, 0);
    alma.Y = Y + Height - alma.Height;
    alma.X = Sentido > 0 ? X + Width - alma.Width : X;
    alma.Z = Z;
    alma.Velocidad = 2 * Velocidad;
    alma.Objetivo = world_.JugadorMasCercano(X, Y);
    alma.Sentido = Sentido;
    alma.AnimStart = Sentido > 0 ? alma.FramesPorFila() : 0;
    alma.OrdinaryEnemy::Colocar(nullptr);
  }
  if (Host().Online() && Host().Hosting()) SendState(kEndedValue, 0);
  SoltarYQuitar();
}

void TEnemigo8::FollowHost(int ms) {
  (void)ms;
  if (Estado >= kMuriendo) {
    Golpeable = false;
    Danino = false;
    if (Estado == kMuriendo && TiempoEstado > kRemoteDeathMs) Estado = kMuerto;
  } else {
    TiempoEstado = 0;
  }
  Sentido = Frame() < AnimCount * 3 ? -1 : 1;
}

void TEnemigo8::TakeReportedValue(std::int32_t valor, std::int32_t golpes) {
  (void)golpes;
  if (!Host().Hosting()) Estado = static_cast<std::int16_t>(valor - 1);
}

}  // namespace vm
