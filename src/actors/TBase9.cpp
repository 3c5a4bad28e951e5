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

constexpr double kVelocidadHuesos = 0.00390625;  // frames per ms
constexpr int kAlphaTransparente = 150;
// It wakes when its target's centre comes this close to its own, and throws at a target whose
// top-left corner is this close to the throw origin.
constexpr double kDistanciaDespertar = 400;
constexpr double kDistanciaLanzar = 600;
// One frame more (or less, falling apart) every half second.
constexpr std::int32_t kPasoMs = 500;
constexpr int kFrameHarmful = 2;
constexpr int kFrameDePie = 4;
constexpr int kFrameLanzando = 5;
// The throwing pose lasts a second per decision; a bone leaves while more than 300 ms of it
// remain.
constexpr std::int32_t kPoseLanzar = 1000;
constexpr std::int32_t kMargenLanzar = 300;
constexpr double kVelocidadMinimaHueso = 0.015625;

}  // namespace

TBase9::TBase9(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento, std::int32_t id,
               const std::string& variante, std::int16_t capsula)
    : TBase(motor, world, host, evento, id, variante, 9, capsula) {
  PuntosMuerte = 500;
  ExplosionMuerte = 3;
  PuedeDisparar = info_.NormalShoot;
  if (Host().Options().Transparencias) {
    Alpha = kAlphaTransparente;
    Blend = BlendMode::Alpha;
  }
  ShowFrame(0);
  world_.Motor.Crear<BasePart>(SpriteHuesos);
  SpriteHuesos->SetImage(ImagenEnemigo("Bas2_09"));
  SpriteHuesos->AnimSpeed = kVelocidadHuesos;
  SpriteHuesos->AnimLooped = SpriteHuesos->AnimCount > 1;
  SpriteHuesos->Visible = false;
}

TBase9::~TBase9() {
  if (SpriteHuesos != nullptr) SpriteHuesos->Soltar();
}

void TBase9::Colocar() {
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
    auto& capsula = world_.Create<TCapsula>(Host(), Capsula);
    capsula.X = CentroX() - capsula.Width / 2.0;
    capsula.Y = CentroY() - capsula.Height / 2.0;
    Capsula = 0;
  }
}

void TBase9::EnterState(std::int16_t estado, int frame) {
  Estado = estado;
  TiempoEstado = 0;
  TiempoAux = 0;
  if (Decide()) ShowFrame(frame);
}

void TBase9::MoverClase(int ms) {
  const double origenX = X + XInicial, origenY = Y + YInicial;
  const int numero = world_.JugadorMasCercano(origenX, origenY);
  WorldPlayer* cercano = numero >= 0 ? world_.Jugador(numero) : nullptr;
  const TJugador* objetivo = cercano != nullptr ? &AsJugador(*cercano) : nullptr;
  if (objetivo != nullptr) Objetivo = numero;

  // Broken while assembling or standing, it falls apart from its standing frame at most, so the
  // fall takes two seconds.
  if (Muerto && Estado != kDesmoronandose)
    EnterState(kDesmoronandose, std::min(Frame(), kFrameDePie));

  const bool decide = Decide();
  switch (Estado) {
    case kTendido:
      if (decide && TiempoEstado > std::int64_t{Param1} * 100 && objetivo != nullptr &&
          Distancia(objetivo->CentroX(), objetivo->CentroY(), CentroX(), CentroY()) <
              kDistanciaDespertar) {
        EnterState(kMontandose, 1);
      }
      break;
    case kMontandose:
      if (decide && TiempoAux >= kPasoMs) {
        TiempoAux -= kPasoMs;
        ShowFrame(Frame() + 1);
        if (Frame() >= kFrameDePie) EnterState(kDePie, kFrameDePie);
      }
      break;
    case kDePie: {
      if (!decide) break;
      const int r = world_.Chance.Entero(DivisorDisparo);
      if (r == 1) TiempoLanzar += kPoseLanzar;
      if (TiempoLanzar <= 0) {
        ShowFrame(kFrameDePie);
        break;
      }
      ShowFrame(kFrameLanzando);
      TiempoLanzar -= ms;
      if (TiempoLanzar > kMargenLanzar && r == 1) {
        DisparoPendiente = true;
        Lanzar(objetivo);
      }
      break;
    }
    default:
      if (decide && TiempoAux >= kPasoMs) {
        TiempoAux -= kPasoMs;
        ShowFrame(std::max(0, Frame() - 1));
        if (Frame() == 0) {
          EnterState(kTendido, 0);
          Muerto = false;
          Danyo = 0;
          TiempoLanzar = 0;
        }
      }
      break;
  }
  if (DisparoRemoto && objetivo != nullptr) {
    DisparoRemoto = false;
    Lanzar(objetivo);
  }

  // What the state it ended the tick in shows: the whirl of bones while it rises or falls apart;
  // weapons count while it stands; it hurts once it has half risen.
  Golpeable = Estado == kDePie;
  Danino = Estado == kDePie || (Estado == kMontandose && Frame() >= kFrameHarmful);
  if (SpriteHuesos != nullptr) {
    SpriteHuesos->Visible = Estado == kMontandose || Estado == kDesmoronandose;
    SpriteHuesos->X = X;
    const bool alPie = Variante == "A" || Variante == "B";
    SpriteHuesos->Y = alPie ? Y + Height - SpriteHuesos->Height : Y;
  }
  if (Frame() != frameAnterior_) world_.Sound().ReproducirSonido("Esqueleto");
  frameAnterior_ = Frame();
  if (decide) DatoMensaje = Estado + 1;
}

void TBase9::Lanzar(const TJugador* objetivo) {
  const double origenX = X + XInicial, origenY = Y + YInicial;
  if (objetivo == nullptr ||
      Distancia(objetivo->X, objetivo->Y, origenX, origenY) >= kDistanciaLanzar)
    return;
  world_.Sound().ReproducirSonido("Hueso");
  auto& hueso = world_.Create<TEnemigo18>(Host(), nullptr, 0, Variante, Capsula);
  hueso.X = origenX - hueso.Width / 2.0;
  hueso.Y = origenY - hueso.Height / 2.0;
  hueso.Z = Z;
  hueso.Velocidad = std::max(Velocidad, kVelocidadMinimaHueso);
  hueso.DivisorDisparo = 0;
  hueso.Colocar(nullptr);
  // Aimed at the target's centre along the longer axis; a component of 0 counts as 1, so a
  // target straight above or level is still aimed at.
  double dx = objetivo->CentroX() - hueso.X;
  double dy = objetivo->CentroY() - hueso.Y;
  if (dx == 0) dx = 1;
  if (dy == 0) dy = 1;
  const double v = hueso.Velocidad;
  if (std::abs(dx) > std::abs(dy)) {
    hueso.VelocidadX = dx > 0 ? v : -v;
    hueso.VelocidadY = dy * v / std::abs(dx);
  } else {
    hueso.VelocidadY = dy > 0 ? v : -v;
    hueso.VelocidadX = dx * v / std::abs(dy);
  }
}

void TBase9::TakeReportedValue(std::int32_t valor, std::int32_t golpes) {
  (void)golpes;
  Estado = static_cast<std::int16_t>(valor - 1);
}

}  // namespace vm
