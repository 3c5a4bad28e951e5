#include "actors/TCapsula.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

constexpr std::array<const char*, TCapsula::kMaxType + 1> kPictures = {
    "",
    "Corazon",
    "Corazon",
    "CorazonGrande",
    "MarcadorLlave",
    "MarcadorPluma",
    "MarcadorBotas",
    "ComidaGrande",
    "ComidaPeque",
    "MarcadorArma1",
    "MarcadorArma2",
    "MarcadorArma3",
    "MarcadorSubArma1",
    "MarcadorSubArma2",
    "MarcadorSubArma3",
    "MarcadorSubArma4",
};

// The cosine of n 256ths of a turn.
double CosTabla(int n) { return std::cos((n & 255) * 2 * std::numbers::pi / 256); }

// A counter raised by `amount` whole units up to `cap`, keeping its own fraction (the part a
// hit wears down) so that a gift at the cap never leaves it just above a whole number; `sign`
// is the gift's own tiny fraction.
double AddCapped(double counter, int amount, int cap, double sign) {
  const double whole = std::trunc(counter);
  double fraction = counter - whole + sign;
  if (fraction >= 1 || fraction < 0) fraction = counter - whole;
  return std::min<double>(cap, whole + amount) + fraction;
}

// A level counter is replaced unless its whole part is already `nivel`.
bool SetLevel(double& counter, int nivel, double valor) {
  if (static_cast<int>(counter) == nivel) return false;
  counter = valor;
  return true;
}

}  // namespace

TCapsula::TCapsula(SpriteEngine& motor, World& world, ActorHost& host, int type)
    : ImageSpriteEx(motor),
      TipoCapsula(static_cast<std::int16_t>(type)),
      world_(world),
      host_(host) {
  if (type >= kMinType && type <= kMaxType)
    SetImage(host_.Images().Find(kPictures[static_cast<std::size_t>(type)]));
  Z = 13;
  AnimLooped = true;
  AnimSpeed = 0.006103515625;
  Brillo = type >= 8 && type <= 10;
}

TCapsula::~TCapsula() = default;

bool TCapsula::GiveTo(TJugador& j) const {
  switch (TipoCapsula) {
    case 2: j.Corazones = AddCapped(j.Corazones, 1, kMaxHearts, 0.00002); return true;
    case 3: j.Corazones = AddCapped(j.Corazones, 5, kMaxHearts, 0.000001); return true;
    case 4: return !std::exchange(j.Llave, true);
    case 5: return !std::exchange(j.Pluma, true);
    case 6: return !std::exchange(j.Botas, true);
    case 7: j.Vidas = AddCapped(j.Vidas, 20, host_.Options().NumVidas, 0.0000004); return true;
    case 8: j.Vidas = AddCapped(j.Vidas, 10, host_.Options().NumVidas, 0.00003); return true;
    case 9: return SetLevel(j.NivelArma, 1, 1.5);
    case 10: return SetLevel(j.NivelArma, 2, 2.7);
    case 11: return SetLevel(j.NivelArma, 3, 3.9);
    case 12: return SetLevel(j.SubArma, 1, 1.8);
    case 13: return SetLevel(j.SubArma, 2, 2.5);
    case 14: return SetLevel(j.SubArma, 3, 3.4);
    case 15: return SetLevel(j.SubArma, 4, 4.7);
    default: return false;
  }
}

void TCapsula::Fall(int ms) {
  switch (TipoCapsula) {
    case 2:  // a small heart drifts down swaying
      Y += ms / 64.0;
      X += CosTabla(TiempoVida / 4) * ms / 16;
      break;
    case 9:
    case 10:
    case 11:  // weapon markers bob in the air
      Y += CosTabla(TiempoVida / 4) * ms / 16;
      break;
    default: Y += ms / 8.0;
  }
  const TMapa& mapa = *world_.MapaActual();
  if (mapa.SolidoEn(static_cast<double>(Round(X + Width / 2.0)),
                    static_cast<double>(Round(Y + Height)), true, true))
    EnCaida = false;
}

void TCapsula::Mover(int ms) {
  Animar(ms);
  if (world_.MapaActual() == nullptr) {
    MarkDead();
    return;
  }
  if (EnCaida) Fall(ms);

  for (WorldPlayer* p : world_.ListaJugadores()) {
    TJugador& jugador = AsPlayer(*p);
    if (static_cast<int>(jugador.Vidas) < 1 || !jugador.TocaSprite(*this)) continue;
    // Only the first player touching it may take it this tick, even when it refuses it.
    const bool taken = GiveTo(jugador);
    jugador.SendState();
    if (taken) {
      if (jugador.Local) world_.Sound().ReproducirSonido("CogerCorazon");
      MarkDead();
      return;
    }
    break;
  }

  TiempoVida = static_cast<std::int16_t>(TiempoVida - std::min(ms, 32767));
  if (TiempoVida < 0) {
    MarkDead();
    return;
  }
  Blend = TiempoVida < 2000 ? BlendMode::Alpha : BlendMode::Normal;
  Alpha = std::min(255, TiempoVida / 8);
}

void TCapsula::Dibujar() {
  if (!host_.Options().CanalAlpha || !Brillo) {
    ImageSpriteEx::Dibujar();
    return;
  }
  const BlendMode mode = Blend;
  Blend = BlendMode::Add;
  ImageSpriteEx::Dibujar();
  Blend = mode;
}

}  // namespace vm
