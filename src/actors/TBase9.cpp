#include "actors/TBase9.h"

#include <algorithm>
#include <cmath>

#include "actors/ShotEnemies.h"
#include "actors/TCapsula.h"
#include "actors/TExplosion.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "world/World.h"

namespace vm {

namespace {

constexpr double kBonesSpeed = 0.00390625;  // frames per ms
constexpr int kTranslucentAlpha = 150;
// It wakes when its target's centre comes this close to its own, and throws at a target whose
// top-left corner is this close to the throw origin.
constexpr double kWakeDistance = 400;
constexpr double kThrowDistance = 600;
// One frame more (or less, falling apart) every half second.
constexpr std::int32_t kStepMs = 500;
constexpr int kFrameHarmful = 2;
constexpr int kStandingFrame = 4;
constexpr int kThrowingFrame = 5;
// The throwing pose lasts a second per decision; a bone leaves while more than 300 ms of it
// remain.
constexpr std::int32_t kThrowPose = 1000;
constexpr std::int32_t kThrowMargin = 300;
constexpr double kMinBoneSpeed = 0.015625;

}  // namespace

TBase9::TBase9(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
               const std::string& variante, std::int16_t capsule)
    : TBase(motor, world, host, event, id, variante, 9, capsule) {
  PuntosMuerte = 500;
  ExplosionMuerte = 3;
  PuedeDisparar = info_.NormalShoot;
  if (Host().Options().Transparencias) {
    Alpha = kTranslucentAlpha;
    Blend = BlendMode::Alpha;
  }
  ShowFrame(0);
  world_.Motor.Crear<BasePart>(SpriteHuesos);
  SpriteHuesos->SetImage(ImagenEnemigo("Bas2_09"));
  SpriteHuesos->AnimSpeed = kBonesSpeed;
  SpriteHuesos->AnimLooped = SpriteHuesos->AnimCount > 1;
  SpriteHuesos->Visible = false;
}

TBase9::~TBase9() {
  if (SpriteHuesos != nullptr) SpriteHuesos->Drop();
}

void TBase9::Place() {
  if (SpriteHuesos != nullptr) SpriteHuesos->Z = Z + 1;
}

void TBase9::Morir() {
  if (!Muerto) {
    Muerto = true;
    if (Sincronizado && Host().Online()) SendState(Estado + 1, 0);
  }
  if (ExplosionMuerte >= 0)
    world_.Create<TExplosion>(Host(), ExplosionMuerte).Centrar(CentroX(), CentroY());
  if (Capsula > 0) {
    auto& capsule = world_.Create<TCapsula>(Host(), Capsula);
    capsule.X = CentroX() - capsule.Width / 2.0;
    capsule.Y = CentroY() - capsule.Height / 2.0;
    Capsula = 0;
  }
}

void TBase9::EnterState(std::int16_t state, int frame) {
  Estado = state;
  TiempoEstado = 0;
  TiempoAux = 0;
  if (Decide()) ShowFrame(frame);
}

void TBase9::MoveClass(int ms) {
  const double originX = X + XInicial, originY = Y + YInicial;
  const int numero = world_.JugadorMasCercano(originX, originY);
  WorldPlayer* nearest = numero >= 0 ? world_.Jugador(numero) : nullptr;
  const TJugador* target = nearest != nullptr ? &AsPlayer(*nearest) : nullptr;
  if (target != nullptr) Objetivo = numero;

  // Broken while assembling or standing, it falls apart from its standing frame at most, so the
  // fall takes two seconds.
  if (Muerto && Estado != kCrumbling) EnterState(kCrumbling, std::min(Frame(), kStandingFrame));

  const bool decide = Decide();
  switch (Estado) {
    case kLying:
      if (decide && TiempoEstado > std::int64_t{Param1} * 100 && target != nullptr &&
          Distancia(target->CentroX(), target->CentroY(), CentroX(), CentroY()) < kWakeDistance) {
        EnterState(kAssembling, 1);
      }
      break;
    case kAssembling:
      if (decide && TiempoAux >= kStepMs) {
        TiempoAux -= kStepMs;
        ShowFrame(Frame() + 1);
        if (Frame() >= kStandingFrame) EnterState(kStanding, kStandingFrame);
      }
      break;
    case kStanding: {
      if (!decide) break;
      const int r = world_.Chance.Entero(DivisorDisparo);
      if (r == 1) TiempoLanzar += kThrowPose;
      if (TiempoLanzar <= 0) {
        ShowFrame(kStandingFrame);
        break;
      }
      ShowFrame(kThrowingFrame);
      TiempoLanzar -= ms;
      if (TiempoLanzar > kThrowMargin && r == 1) {
        DisparoPendiente = true;
        Launch(target);
      }
      break;
    }
    default:
      if (decide && TiempoAux >= kStepMs) {
        TiempoAux -= kStepMs;
        ShowFrame(std::max(0, Frame() - 1));
        if (Frame() == 0) {
          EnterState(kLying, 0);
          Muerto = false;
          Danyo = 0;
          TiempoLanzar = 0;
        }
      }
      break;
  }
  if (DisparoRemoto && target != nullptr) {
    DisparoRemoto = false;
    Launch(target);
  }

  // What the state it ended the tick in shows: the whirl of bones while it rises or falls apart;
  // weapons count while it stands; it hurts once it has half risen.
  Golpeable = Estado == kStanding;
  Danino = Estado == kStanding || (Estado == kAssembling && Frame() >= kFrameHarmful);
  if (SpriteHuesos != nullptr) {
    SpriteHuesos->Visible = Estado == kAssembling || Estado == kCrumbling;
    SpriteHuesos->X = X;
    const bool atFoot = Variante == "A" || Variante == "B";
    SpriteHuesos->Y = atFoot ? Y + Height - SpriteHuesos->Height : Y;
  }
  if (Frame() != frameAnterior_) world_.Sound().ReproducirSonido("Esqueleto");
  frameAnterior_ = Frame();
  if (decide) DatoMensaje = Estado + 1;
}

void TBase9::Launch(const TJugador* target) {
  const double originX = X + XInicial, originY = Y + YInicial;
  if (target == nullptr || Distancia(target->X, target->Y, originX, originY) >= kThrowDistance)
    return;
  world_.Sound().ReproducirSonido("Hueso");
  auto& bone = world_.Create<TEnemigo18>(Host(), nullptr, 0, Variante, Capsula);
  bone.X = originX - bone.Width / 2.0;
  bone.Y = originY - bone.Height / 2.0;
  bone.Z = Z;
  bone.Velocidad = std::max(Velocidad, kMinBoneSpeed);
  bone.DivisorDisparo = 0;
  bone.Place(nullptr);
  // Aimed at the target's centre along the longer axis; a component of 0 counts as 1, so a
  // target straight above or level is still aimed at.
  double dx = target->CentroX() - bone.X;
  double dy = target->CentroY() - bone.Y;
  if (dx == 0) dx = 1;
  if (dy == 0) dy = 1;
  const double v = bone.Velocidad;
  if (std::abs(dx) > std::abs(dy)) {
    bone.VelocidadX = dx > 0 ? v : -v;
    bone.VelocidadY = dy * v / std::abs(dx);
  } else {
    bone.VelocidadY = dy > 0 ? v : -v;
    bone.VelocidadX = dx * v / std::abs(dy);
  }
}

void TBase9::TakeReportedValue(std::int32_t valor, std::int32_t hits) {
  (void)hits;
  Estado = static_cast<std::int16_t>(valor - 1);
}

}  // namespace vm
