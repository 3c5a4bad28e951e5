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
constexpr double kAmplitud = 200;
constexpr double kAlcance = 400;
// Each segment keeps within this share of its height of the one before it.
constexpr double kJunta = 0.8;
constexpr std::int32_t kEnergiaSegmento = 32000;
constexpr std::int32_t kPausaDisparo = 500;
constexpr double kDistanciaApuntar = 400;
constexpr double kDistanciaDisparo = 600;
// An entry may ask for any count: longer arms would reach far past the screen and fill the
// engine with segments no one sees.
constexpr std::int32_t kMaxSegmentos = 64;

// Moves (x, y) towards (hx, hy) by `paso` along the longer axis, the other in proportion, never
// past it.
void StepTowards(double& x, double& y, double hx, double hy, double paso) {
  const double dx = hx - x, dy = hy - y;
  const double mayor = std::max(std::abs(dx), std::abs(dy));
  if (mayor <= 0 || paso <= 0) return;
  const double f = std::min(paso, mayor) / mayor;
  x += dx * f;
  y += dy * f;
}

}  // namespace

TBase10aux::TBase10aux(SpriteEngine& motor, World& world, ActorHost& host, TBase10& duenyo,
                       bool punta, const std::string& imagen)
    : TEnemigo(motor, world, host, nullptr, 0, "A", 10, "B"), Duenyo(&duenyo) {
  SetImage(duenyo.ImagenEnemigo(imagen));
  PuntosGolpe = 100;
  PuntosMuerte = 500;
  ExplosionGolpe = 1;
  ExplosionMuerte = 3;
  ColisionX2 = Width;
  ColisionY2 = Height;
  if (!punta) {
    Energia = kEnergiaSegmento;
    Golpeable = false;
  }
}

TBase10aux::~TBase10aux() {
  if (Duenyo == nullptr) return;
  Duenyo->Muerto = true;
  auto& brazo = Duenyo->Brazo;
  brazo.erase(std::remove(brazo.begin(), brazo.end(), this), brazo.end());
}

void TBase10aux::Mover(int ms) {
  if (Duenyo == nullptr) {
    WorldEnemy::Morir();
    return;
  }
  TEnemigo::Mover(ms);
}

TBase10::TBase10(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento,
                 std::int32_t id, const std::string& variante, std::int16_t capsula,
                 std::int32_t segmentos)
    : TBase(motor, world, host, evento, id, variante, 10, capsula) {
  Golpeable = false;
  PuntosGolpe = 100;
  PuntosMuerte = 500;
  ExplosionMuerte = 3;
  IntervaloDisparo = kPausaDisparo;
  Espejo = Variante == "B" || Variante == "D";
  const int n = std::clamp(segmentos, 1, kMaxSegmentos);
  // Made after the arm, so the engine frees them after the arm too.
  for (int k = 0; k < n; ++k) {
    const bool punta = k == n - 1;
    const std::string imagen = punta ? "Bas4_10" : k % 2 == 0 ? "Bas2_10" : "Bas3_10";
    Brazo.push_back(&world_.Create<TBase10aux>(Host(), *this, punta, imagen));
  }
}

TBase10::~TBase10() {
  for (TBase10aux* segmento : Brazo) {
    segmento->Duenyo = nullptr;
    segmento->MarkDead();
  }
}

void TBase10::Morir() {
  for (TBase10aux* segmento : Brazo) {
    segmento->Duenyo = nullptr;
    if (segmento->ExplosionMuerte >= 0) {
      world_.Create<TExplosion>(Host(), segmento->ExplosionMuerte)
          .Centrar(segmento->CentroX(), segmento->CentroY());
    }
    segmento->MarkDead();
  }
  Brazo.clear();
  TEnemigo::Morir();
}

void TBase10::Colocar() {
  for (TBase10aux* segmento : Brazo) {
    segmento->X = X;
    segmento->Y = Y;
    segmento->Z = segmento == Brazo.back() ? Z : Z - 1;
  }
  BalanceoY = Y;
}

void TBase10::MoverClase(int ms) {
  if (Muerto) {
    Morir();
    return;
  }
  const double t = ms;
  const bool decide = Decide();
  if (decide) {
    BalanceoY += SentidoBalanceo * Velocidad * t;
    if (BalanceoY > Y + kAmplitud) SentidoBalanceo = -1;
    if (BalanceoY < Y - kAmplitud) SentidoBalanceo = 1;
    const std::int64_t dato = Round((BalanceoY - (Y - kAmplitud)) / 2);
    DatoMensaje = dato == 0 ? 1 : static_cast<std::int32_t>(dato);
  }
  if (Brazo.empty()) return;

  // The segments move by their centres: the first at the idol's side, each further one towards
  // the reach of the sway, faster the nearer the tip, then kept close to the one before.
  TBase10aux& primero = *Brazo.front();
  const double lado = Espejo ? X + Width : X;
  primero.X = lado - primero.Width / 2.0;
  primero.Y = CentroY() - primero.Height / 2.0;
  const double alcance = kAlcance - std::abs(BalanceoY - Y);
  const double hx = Espejo ? X + alcance : X - alcance;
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

  const TBase10aux& punta = *Brazo.back();
  const double origenX = punta.X + XInicial, origenY = punta.Y + YInicial;
  const int numero = world_.JugadorMasCercano(origenX, origenY);
  WorldPlayer* cercano = numero >= 0 ? world_.Jugador(numero) : nullptr;
  const TJugador* objetivo = cercano != nullptr ? &AsJugador(*cercano) : nullptr;
  if (decide && objetivo != nullptr && TiempoSinDisparo > kPausaDisparo && DivisorDisparo > 0 &&
      world_.Chance.Entero(DivisorDisparo) == 1 &&
      Distancia(objetivo->CentroX(), objetivo->CentroY(), origenX, origenY) < kDistanciaApuntar) {
    TiempoSinDisparo = 0;
    DisparoPendiente = true;
    Disparar(objetivo);
  } else if (DisparoRemoto) {
    DisparoRemoto = false;
    Disparar(objetivo);
  }
}

void TBase10::Disparar(const TJugador* objetivo) {
  if (objetivo == nullptr || Brazo.empty()) return;
  const TBase10aux& punta = *Brazo.back();
  const double origenX = punta.X + XInicial, origenY = punta.Y + YInicial;
  if (Distancia(objetivo->X, objetivo->Y, origenX, origenY) >= kDistanciaDisparo) return;
  auto& dardo = world_.Create<TEnemigo13>(Host(), nullptr, 0, Variante, 0);
  dardo.X = origenX - dardo.Width / 2.0;
  dardo.Y = origenY - dardo.Height / 2.0;
  dardo.Z = Z;
  // The dart flies away from the wall: right (the second row) when the arm reaches right.
  dardo.Velocidad = Espejo ? -Velocidad : Velocidad;
  dardo.Colocar(nullptr);
}

void TBase10::TakeReportedValue(std::int32_t valor, std::int32_t golpes) {
  (void)golpes;
  BalanceoY = Y - kAmplitud + 2.0 * valor;
}

}  // namespace vm
