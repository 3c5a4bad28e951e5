#include "actors/TBase10.h"

#include <algorithm>
#include <cmath>

#include "actors/HuntingEnemies.h"
#include "actors/TExplosion.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "world/World.h"

namespace vm {

namespace {

// The sway reaches this far above and below the arm, and the arm reaches out 400 less the
// sway's distance from its middle.
constexpr double kAmplitude = 200;
constexpr double kReach = 400;
// Each segment keeps within this share of its height of the one before it.
constexpr double kJunta = 0.8;
constexpr std::int32_t kSegmentEnergy = 32000;
constexpr std::int32_t kShotPause = 500;
constexpr double kAimDistance = 400;
constexpr double kShotDistance = 600;
// An entry may ask for any count: longer arms would reach far past the screen and fill the
// engine with segments no one sees.
constexpr std::int32_t kMaxSegments = 64;

// Moves (x, y) towards (hx, hy) by `step` along the longer axis, the other in proportion, never
// past it.
void StepTowards(double& x, double& y, double hx, double hy, double step) {
  const double dx = hx - x, dy = hy - y;
  const double largest = std::max(std::abs(dx), std::abs(dy));
  if (largest <= 0 || step <= 0) return;
  const double f = std::min(step, largest) / largest;
  x += dx * f;
  y += dy * f;
}

}  // namespace

TBase10aux::TBase10aux(SpriteEngine& motor, World& world, ActorHost& host, TBase10& owner, bool tip,
                       const std::string& image)
    : TEnemigo(motor, world, host, nullptr, 0, "A", 10, "B"), Duenyo(&owner) {
  SetImage(owner.ImagenEnemigo(image));
  PuntosGolpe = 100;
  PuntosMuerte = 500;
  ExplosionGolpe = 1;
  ExplosionMuerte = 3;
  ColisionX2 = Width;
  ColisionY2 = Height;
  if (!tip) {
    Energia = kSegmentEnergy;
    Golpeable = false;
  }
}

TBase10aux::~TBase10aux() {
  if (Duenyo == nullptr) return;
  Duenyo->Muerto = true;
  auto& arm = Duenyo->Brazo;
  arm.erase(std::remove(arm.begin(), arm.end(), this), arm.end());
}

void TBase10aux::Mover(int ms) {
  if (Duenyo == nullptr) {
    WorldEnemy::Morir();
    return;
  }
  TEnemigo::Mover(ms);
}

TBase10::TBase10(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event,
                 std::int32_t id, const std::string& variante, std::int16_t capsule,
                 std::int32_t segments)
    : TBase(motor, world, host, event, id, variante, 10, capsule) {
  Golpeable = false;
  PuntosGolpe = 100;
  PuntosMuerte = 500;
  ExplosionMuerte = 3;
  IntervaloDisparo = kShotPause;
  Espejo = Variante == "B" || Variante == "D";
  const int n = std::clamp(segments, 1, kMaxSegments);
  // Made after the arm, so the engine frees them after the arm too.
  for (int k = 0; k < n; ++k) {
    const bool tip = k == n - 1;
    const std::string image = tip ? "Bas4_10" : k % 2 == 0 ? "Bas2_10" : "Bas3_10";
    Brazo.push_back(&world_.Create<TBase10aux>(Host(), *this, tip, image));
  }
}

TBase10::~TBase10() {
  for (TBase10aux* segment : Brazo) {
    segment->Duenyo = nullptr;
    segment->MarkDead();
  }
}

void TBase10::Morir() {
  for (TBase10aux* segment : Brazo) {
    segment->Duenyo = nullptr;
    if (segment->ExplosionMuerte >= 0) {
      world_.Create<TExplosion>(Host(), segment->ExplosionMuerte)
          .Centrar(segment->CentroX(), segment->CentroY());
    }
    segment->MarkDead();
  }
  Brazo.clear();
  TEnemigo::Morir();
}

void TBase10::Place() {
  for (TBase10aux* segment : Brazo) {
    segment->X = X;
    segment->Y = Y;
    segment->Z = segment == Brazo.back() ? Z : Z - 1;
  }
  BalanceoY = Y;
}

void TBase10::MoveClass(int ms) {
  if (Muerto) {
    Morir();
    return;
  }
  const double t = ms;
  const bool decide = Decide();
  if (decide) {
    BalanceoY += SentidoBalanceo * Velocidad * t;
    if (BalanceoY > Y + kAmplitude) SentidoBalanceo = -1;
    if (BalanceoY < Y - kAmplitude) SentidoBalanceo = 1;
    const std::int64_t value = Round((BalanceoY - (Y - kAmplitude)) / 2);
    DatoMensaje = value == 0 ? 1 : static_cast<std::int32_t>(value);
  }
  if (Brazo.empty()) return;

  // The segments move by their centres: the first at the idol's side, each further one towards
  // the reach of the sway, faster the nearer the tip, then kept close to the one before.
  TBase10aux& primero = *Brazo.front();
  const double side = Espejo ? X + Width : X;
  primero.X = side - primero.Width / 2.0;
  primero.Y = CentroY() - primero.Height / 2.0;
  const double reach = kReach - std::abs(BalanceoY - Y);
  const double hx = Espejo ? X + reach : X - reach;
  const auto n = static_cast<double>(Brazo.size());
  for (std::size_t k = 1; k < Brazo.size(); ++k) {
    TBase10aux& s = *Brazo[k];
    const TBase10aux& antes = *Brazo[k - 1];
    double cx = s.CentroX(), cy = s.CentroY();
    StepTowards(cx, cy, hx, BalanceoY, Velocidad * t * static_cast<double>(k) / n);
    const double junta = kJunta * s.Height;
    const double d = Distancia(cx, cy, antes.CentroX(), antes.CentroY());
    if (d > junta) {
      // Drawn back along the line to the one before, to the joint's length.
      const double f = (d - junta) / d;
      cx += (antes.CentroX() - cx) * f;
      cy += (antes.CentroY() - cy) * f;
    }
    s.X = cx - s.Width / 2.0;
    s.Y = cy - s.Height / 2.0;
  }

  const TBase10aux& tip = *Brazo.back();
  const double originX = tip.X + XInicial, originY = tip.Y + YInicial;
  const int numero = world_.JugadorMasCercano(originX, originY);
  WorldPlayer* nearest = numero >= 0 ? world_.Jugador(numero) : nullptr;
  const TJugador* target = nearest != nullptr ? &AsPlayer(*nearest) : nullptr;
  if (decide && target != nullptr && TiempoSinDisparo > kShotPause && DivisorDisparo > 0 &&
      world_.Chance.Entero(DivisorDisparo) == 1 &&
      Distancia(target->CentroX(), target->CentroY(), originX, originY) < kAimDistance) {
    TiempoSinDisparo = 0;
    DisparoPendiente = true;
    Shoot(target);
  } else if (DisparoRemoto) {
    DisparoRemoto = false;
    Shoot(target);
  }
}

void TBase10::Shoot(const TJugador* target) {
  if (target == nullptr || Brazo.empty()) return;
  const TBase10aux& tip = *Brazo.back();
  const double originX = tip.X + XInicial, originY = tip.Y + YInicial;
  if (Distancia(target->X, target->Y, originX, originY) >= kShotDistance) return;
  auto& dart = world_.Create<TEnemigo13>(Host(), nullptr, 0, Variante, 0);
  dart.X = originX - dart.Width / 2.0;
  dart.Y = originY - dart.Height / 2.0;
  dart.Z = Z;
  // The dart flies away from the wall: right (the second row) when the arm reaches right.
  dart.Velocidad = Espejo ? -Velocidad : Velocidad;
  dart.Place(nullptr);
}

void TBase10::TakeReportedValue(std::int32_t valor, std::int32_t hits) {
  (void)hits;
  BalanceoY = Y - kAmplitude + 2.0 * valor;
}

}  // namespace vm
