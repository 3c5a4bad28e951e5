#include "actors/TMonstruo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actors/TExplosion.h"
#include "actors/TJugador.h"
#include "common/Geometry.h"
#include "stage/TEvento.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// Core 1's frames: four of opening, then its damage.
constexpr int kOpeningFrames = 4;
// A hit is on a core vertically within this margin above and below it.
constexpr double kCoreMarginY = 5;
// Clocks stop counting here, far past any time they are compared with.
constexpr std::int32_t kClockCap = 1 << 30;

std::int16_t Saturate16(std::int64_t valor) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(valor, -32768, 32767));
}

int Clamp(std::int64_t frame, int frames) {
  return static_cast<int>(std::clamp<std::int64_t>(frame, 0, std::max(frames - 1, 0)));
}

// The share of the energy taken, within 0..1; an empty core is wholly taken.
double Share(std::int32_t danyo, std::int32_t energia) {
  if (energia <= 0) return 1;
  return std::clamp(static_cast<double>(danyo) / energia, 0.0, 1.0);
}

std::string TwoDigits(int n) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d", n);
  return texto;
}

}  // namespace

int OuterCoreFrame(std::int32_t danyo, std::int32_t energia, int frames) {
  if (energia <= 0 || danyo >= energia) return Clamp(frames - 1, frames);
  const auto frame = static_cast<std::int64_t>(Share(danyo, energia) * (frames - 1));
  return Clamp(std::min<std::int64_t>(frame, frames - 2), frames);
}

int InnerCoreFrame(double tiempoApertura, std::int32_t danyo, std::int32_t energia, int frames) {
  if (tiempoApertura < kOpeningFrames)
    return Clamp(static_cast<std::int64_t>(std::max(tiempoApertura, 0.0)), frames);
  const auto frame =
      static_cast<std::int64_t>(Share(danyo, energia) * (frames - 1 - kOpeningFrames));
  return Clamp(std::min<std::int64_t>(frame + kOpeningFrames, frames - 1), frames);
}

std::int16_t CoreEnergy(std::int32_t framesH, std::int32_t framesV, std::int32_t nhits) {
  return Saturate16(static_cast<std::int64_t>(framesH) * framesV * nhits);
}

TMonstruo::TMonstruo(SpriteEngine& motor, World& world, ActorHost& host, const SpawnRequest& pedido,
                     std::int16_t capsula, std::int32_t numeroClase)
    : TEnemigo(motor, world, host, pedido.Tracker, pedido.Id, pedido.Entry->Variante, numeroClase,
               "M") {
  TakeEntrySettings(pedido);
  Capsula = capsula;
  FinNivel = pedido.Entry->FinNivel;
  Sincronizado = true;
  PuedeDisparar = false;
  IntervaloDisparo = 3000;

  TMapa* mapa = world_.MapaActual();
  if (mapa != nullptr) mapa->PrepararGraficosEnemigo(Clase, Numero, Variante);
  SetImage(ImagenEnemigo(ClassPictureName(Clase, Numero)));
  if (const TInfoBoss* info = Definicion()) {
    Info = *info;
    Lasers = info->Lasers;
    XInicial = info->NormalShootX;
    YInicial = info->NormalShootY;
    ColisionX1 = info->ColisionX1;
    ColisionX2 = info->ColisionX2;
    ColisionY1 = info->ColisionY1;
    ColisionY2 = info->ColisionY2;
    AnimSpeed = info->Picture.FramesPerMs();
  }
  framesTotales_ = std::max(AnimCount, 1);
  framesPorFila_ = std::max(1, framesTotales_ / std::max(Info.Picture.FramesV, 1));

  const std::string nn = TwoDigits(Numero);
  for (int i = 1; i <= kCores; ++i) {
    BossCore& nucleo = Nucleos[static_cast<std::size_t>(i)];
    const TInfoCore& definido = Info.Cores[static_cast<std::size_t>(i - 1)];
    nucleo.Activo = definido.Activo && (i == 1 || !definido.Picture.Grafico.empty());
    nucleo.X = definido.X;
    nucleo.Y = definido.Y;
    nucleo.Grafico = definido.Picture.Grafico;
    nucleo.FramesH = Saturate16(definido.Picture.FramesH);
    nucleo.FramesV = Saturate16(definido.Picture.FramesV);
    nucleo.EnergiaNucleo =
        CoreEnergy(definido.Picture.FramesH, definido.Picture.FramesV, Info.NHits);
    nucleo.DanyoNucleo = 0;
    if (!nucleo.Activo) continue;
    const Image* imagen = nullptr;
    if (mapa != nullptr) {
      imagen = mapa->ImagenesEnemigos.Find("BosCo" + nn + Variante + std::to_string(i));
      if (imagen == nullptr) imagen = mapa->ImagenesEnemigos.Find("BosCo" + nn + "A1");
    }
    // A core that cannot be drawn could never be hit: the boss does without it.
    if (imagen == nullptr || imagen->Empty()) {
      nucleo.Activo = false;
      continue;
    }
    nucleo.SpriteNucleo = std::make_unique<ImageSprite>(motor);
    nucleo.SpriteNucleo->SetImage(imagen);
    nucleo.SpriteNucleo->Z = Z + 1;
    nucleo.SpriteNucleo->AnimLooped = false;
    nucleo.SpriteNucleo->AnimSpeed = 0;
  }
  for (int i = 2; i <= kCores; ++i) {
    if (Nucleos[static_cast<std::size_t>(i)].Activo) NucleoExpuesto = false;
  }
  PlaceCores(0);
}

TMonstruo::~TMonstruo() = default;

void TMonstruo::Fila(int fila) {
  AnimStart = static_cast<double>(fila) * framesPorFila_;
  AnimCount = framesPorFila_;
  AnimPos = 0;
}

const TInfoBoss* TMonstruo::Definicion() const {
  const TMapa* mapa = world_.MapaActual();
  const int v = VariantIndex(Variante);
  if (mapa == nullptr || v < 0 || Numero < 1 ||
      static_cast<std::size_t>(Numero) >= mapa->Bosses.size())
    return nullptr;
  return &mapa->Bosses[static_cast<std::size_t>(Numero)][static_cast<std::size_t>(v)];
}

std::int32_t TMonstruo::VidaRestante() const {
  if (!TieneNucleos()) return std::max(Energia - Danyo, 0);
  std::int32_t resto = 0;
  for (int i = 1; i <= kCores; ++i) {
    const BossCore& nucleo = Nucleos[static_cast<std::size_t>(i)];
    if (nucleo.Activo) resto += nucleo.Restante();
  }
  return resto;
}

std::int16_t TMonstruo::RecibirGolpe(TJugador* jugador, double x, std::int16_t danyo, double y) {
  if (Muerto) return danyo;
  if (!TieneNucleos()) return TEnemigo::RecibirGolpe(jugador, x, danyo, y);
  const bool local = jugador != nullptr && jugador->Local;
  // Online, each machine counts its own players' hits on a kept-in-step boss and reports them.
  const bool cuenta = !Sincronizado || !Host().Online() || local;
  bool enNucleo = false;
  for (int i = 1; i <= kCores; ++i) {
    BossCore& nucleo = Nucleos[static_cast<std::size_t>(i)];
    if (!nucleo.Activo) continue;
    const ImageSprite& sprite = *nucleo.SpriteNucleo;
    const double u = x - X;
    const double v = y - Y;
    const bool fuera = u < nucleo.X || u > nucleo.X + sprite.Width || v < nucleo.Y - kCoreMarginY ||
                       v > nucleo.Y + sprite.Height + kCoreMarginY;
    if ((i == 1 && !NucleoExpuesto) || fuera) continue;
    enNucleo = true;
    // The same swing or projectile still touching it.
    if (nucleo.TiempoSinGolpe < kCoreProtectionMs) continue;
    if (!nucleo.Roto()) {
      nucleo.TiempoSinGolpe = 0;
      TiempoSinGolpe = 0;  // the body flashes
      if (local) jugador->SumarPuntos(PuntosGolpe);
      Explosion(ExplosionGolpe, x + world_.Chance.Entero(16),
                y + world_.Chance.Entero(sprite.Height / 2) - sprite.Height / 4.0);
      if (cuenta) {
        nucleo.DanyoNucleo = Saturate16(static_cast<std::int64_t>(nucleo.DanyoNucleo) + danyo);
        if (nucleo.Roto() && ExplosionNucleo >= 0) {
          auto& estallido = world_.Create<TExplosion>(Host(), ExplosionNucleo);
          estallido.Centrar(X + nucleo.X + sprite.Width - estallido.Width / 2.0,
                            Y + nucleo.Y + sprite.Height / 2.0);
        }
      }
    }
    if (i == 1) {
      if (!nucleo.Roto()) {
        if (cuenta) Danyo = nucleo.DanyoNucleo;
      } else if (!Muerto) {
        Danyo = nucleo.DanyoNucleo;
        if (local) jugador->SumarPuntos(PuntosMuerte);
        Muerto = true;
      }
    }
    if (cuenta && Host().Online()) SendState(i, 0);
  }
  // Armour rings: nothing there to take the hit.
  if (!enNucleo) Clink();
  return danyo;
}

std::int32_t TMonstruo::ReportedDamage(std::int32_t valor) const {
  if (TieneNucleos() && valor >= 1 && valor <= kCores)
    return Nucleos[static_cast<std::size_t>(valor)].DanyoNucleo;
  return Danyo;
}

void TMonstruo::TakeReportedValue(std::int32_t valor, std::int32_t golpes) {
  if (valor > kCores) return;
  BossCore& nucleo = Nucleos[static_cast<std::size_t>(valor)];
  if (!nucleo.Activo) return;
  const bool rotoAntes = nucleo.Roto();
  const std::int16_t antes = nucleo.DanyoNucleo;
  nucleo.DanyoNucleo = Saturate16(std::max<std::int64_t>(nucleo.DanyoNucleo, golpes));
  if (nucleo.DanyoNucleo <= antes) return;
  const ImageSprite& sprite = *nucleo.SpriteNucleo;
  if (!nucleo.Roto()) {
    Explosion(ExplosionGolpe, X + nucleo.X + world_.Chance.Entero(std::max(sprite.Width, 1)),
              Y + nucleo.Y + sprite.Height / 2.0);
  } else if (!rotoAntes && ExplosionNucleo >= 0) {
    auto& estallido = world_.Create<TExplosion>(Host(), ExplosionNucleo);
    estallido.Centrar(X + nucleo.X + sprite.Width - estallido.Width / 2.0,
                      Y + nucleo.Y + sprite.Height / 2.0);
  }
}

void TMonstruo::Mover(int ms) {
  if (IsDead()) return;
  if (world_.MapaActual() == nullptr) {
    WorldEnemy::Morir();
    return;
  }
  DatoMensaje = 0;
  DatoMensaje2 = 0;
  if (!Muerto) MoverClase(ms);
  if (IsDead()) return;
  MoverJefe(ms);
}

void TMonstruo::MoverJefe(int ms) {
  if (Muerto) {
    Morir();
    return;
  }
  world_.VidaJefe = std::max(world_.VidaJefe, VidaRestante());
  tiempoSinTintineo_ = std::min(tiempoSinTintineo_ + ms, kClockCap);
  PlaceCores(ms);
  TEnemigo::Mover(ms);
}

void TMonstruo::PlaceCores(int ms) {
  bool exterioresRotos = true;
  for (int i = 2; i <= kCores; ++i) {
    const BossCore& nucleo = Nucleos[static_cast<std::size_t>(i)];
    if (nucleo.Activo && !nucleo.Roto()) exterioresRotos = false;
  }
  for (int i = kCores; i >= 1; --i) {
    BossCore& nucleo = Nucleos[static_cast<std::size_t>(i)];
    if (!nucleo.Activo) continue;
    nucleo.TiempoSinGolpe = std::min(nucleo.TiempoSinGolpe + ms, kClockCap);
    ImageSprite& sprite = *nucleo.SpriteNucleo;
    sprite.X = X + nucleo.X;
    sprite.Y = Y + nucleo.Y;
    sprite.Z = Z + 1;
    const int frames = sprite.AnimCount;
    if (i > 1) {
      sprite.AnimPos = OuterCoreFrame(nucleo.DanyoNucleo, nucleo.EnergiaNucleo, frames);
    } else if (!exterioresRotos) {
      TiempoApertura = 0;
      sprite.AnimPos = 0;
    } else {
      NucleoExpuesto = true;
      if (TiempoApertura < kOpeningFrames) TiempoApertura += ms / kCoreOpeningMsPerFrame;
      sprite.AnimPos =
          InnerCoreFrame(TiempoApertura, nucleo.DanyoNucleo, nucleo.EnergiaNucleo, frames);
    }
  }
}

void TMonstruo::Dibujar() {
  TEnemigo::Dibujar();
  for (int i = 1; i <= kCores; ++i) {
    const BossCore& nucleo = Nucleos[static_cast<std::size_t>(i)];
    if (nucleo.Activo) nucleo.SpriteNucleo->Dibujar();
  }
}

void TMonstruo::Clink() {
  if (tiempoSinTintineo_ < kCoreProtectionMs) return;
  tiempoSinTintineo_ = 0;
  world_.Sound().ReproducirSonido("FinCuchillo");
}

void TMonstruo::Explosion(int tipo, double centroX, double centroY) {
  if (tipo < 0) return;
  world_.Create<TExplosion>(Host(), tipo).Centrar(centroX, centroY);
}

TJugador* TMonstruo::NearestTarget() {
  const int numero = world_.JugadorMasCercano(CentroX(), CentroY());
  WorldPlayer* jugador = numero >= 0 ? world_.Jugador(numero) : nullptr;
  if (jugador == nullptr) return nullptr;
  Objetivo = numero;
  return &AsJugador(*jugador);
}

bool TMonstruo::Decide() const { return !Sincronizado || !Host().Online() || Host().Hosting(); }

bool TMonstruo::DecideDisparar(const TJugador* objetivo, std::int32_t intervalo, bool conAzar) {
  constexpr double kShotReach = 750;
  if (objetivo == nullptr || TiempoSinDisparo <= intervalo || DivisorDisparo <= 0) return false;
  if (conAzar && world_.Chance.Entero(DivisorDisparo) != 1) return false;
  return Distancia(CentroX(), CentroY(), objetivo->CentroX(), objetivo->CentroY()) < kShotReach;
}

bool TMonstruo::MuroEn(double x, double y) const {
  const TMapa* mapa = world_.MapaActual();
  return mapa != nullptr &&
         mapa->SolidoEn(static_cast<double>(Round(x)), static_cast<double>(Round(y)), true, false);
}

bool TMonstruo::SueloEn(double x, double y) const {
  const TMapa* mapa = world_.MapaActual();
  return mapa != nullptr &&
         mapa->SolidoEn(static_cast<double>(Round(x)), static_cast<double>(Round(y)), true, true);
}

}  // namespace vm
