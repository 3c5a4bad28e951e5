/*
 * Builds the shared boss from its stage definition and runs its cores each tick. The constructor
 * copies the definition and gives each drawable core its own sprite. Mover runs the subclass's
 * MoveClass and then MoveBoss, which feeds the life bar and calls PlaceCores; PlaceCores lays the
 * core sprites over the body and picks their frames from damage. RecibirGolpe spends hits on the
 * exposed cores and kills the boss when core 1 breaks, while TakeReportedValue merges core damage
 * reported from another machine.
 */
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

// Narrows to 16 bits by clamping rather than wrapping, e.g. 40000 becomes 32767.
std::int16_t Saturate16(std::int64_t valor) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(valor, -32768, 32767));
}

// Keeps a frame within 0..frames-1; with zero or fewer frames only 0 remains.
int Clamp(std::int64_t frame, int frames) {
  return static_cast<int>(std::clamp<std::int64_t>(frame, 0, std::max(frames - 1, 0)));
}

// The share of the energy taken, within 0..1; an empty core is wholly taken.
double Share(std::int32_t damage, std::int32_t energy) {
  if (energy <= 0) return 1;
  return std::clamp(static_cast<double>(damage) / energy, 0.0, 1.0);
}

// Zero-pads to two digits, e.g. 3 gives "03", for the core image names.
std::string TwoDigits(int n) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d", n);
  return texto;
}

}  // namespace

// Example with 5 frames and 10 energy: damage 4 gives 0.4*4 = 1.6, frame 1; damage 9 gives 3.6,
// frame 3, held below 4 by the min; only damage 10 or more reaches frame 4.
int OuterCoreFrame(std::int32_t damage, std::int32_t energy, int frames) {
  if (energy <= 0 || damage >= energy) return Clamp(frames - 1, frames);
  const auto frame = static_cast<std::int64_t>(Share(damage, energy) * (frames - 1));
  return Clamp(std::min<std::int64_t>(frame, frames - 2), frames);
}

// Example with 10 frames: opening time 2.5 gives frame 2; once open, half the energy taken gives
// 0.5*5 = 2.5, so 2+4 = frame 6, and all of it gives 5+4 = 9.
int InnerCoreFrame(double openingTime, std::int32_t damage, std::int32_t energy, int frames) {
  if (openingTime < kOpeningFrames)
    return Clamp(static_cast<std::int64_t>(std::max(openingTime, 0.0)), frames);
  const auto frame =
      static_cast<std::int64_t>(Share(damage, energy) * (frames - 1 - kOpeningFrames));
  return Clamp(std::min<std::int64_t>(frame + kOpeningFrames, frames - 1), frames);
}

// The product is taken in 64 bits so it cannot overflow before clamping, e.g. a 4 by 2 sheet and 3
// hits give 24.
std::int16_t CoreEnergy(std::int32_t framesH, std::int32_t framesV, std::int32_t nhits) {
  return Saturate16(static_cast<std::int64_t>(framesH) * framesV * nhits);
}

TMonstruo::TMonstruo(SpriteEngine& motor, World& world, ActorHost& host,
                     const SpawnRequest& request, std::int16_t capsule, std::int32_t classNumber)
    : TEnemigo(motor, world, host, request.Tracker, request.Id, request.Entry->Variante,
               classNumber, "M") {
  TakeEntrySettings(request);
  Capsula = capsule;
  FinNivel = request.Entry->FinNivel;
  Sincronizado = true;
  PuedeDisparar = false;
  IntervaloDisparo = 3000;

  // Without a current map no definition is found and no core finds an image, so every core is
  // switched off and the boss keeps only its body.
  TMapa* mapa = world_.MapaActual();
  if (mapa != nullptr) mapa->PrepararGraficosEnemigo(Clase, Numero, Variante);
  SetImage(ImagenEnemigo(ClassPictureName(Clase, Numero)));
  // Without a definition Info keeps its defaults and the shot point, collision box and animation
  // speed stay unchanged.
  if (const TInfoBoss* info = Definition()) {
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
  // Rows come from the definition's FramesV, e.g. 12 frames in 2 rows give 6 per row; both values
  // are at least 1.
  frameTotal_ = std::max(AnimCount, 1);
  framesPerRow_ = std::max(1, frameTotal_ / std::max(Info.Picture.FramesV, 1));

  const std::string nn = TwoDigits(Numero);
  for (int i = 1; i <= kCores; ++i) {
    BossCore& core = Nucleos[static_cast<std::size_t>(i)];
    const TInfoCore& defined = Info.Cores[static_cast<std::size_t>(i - 1)];
    // Core 1 needs only its definition's flag; the outer cores also need a graphic name.
    core.Activo = defined.Activo && (i == 1 || !defined.Picture.Grafico.empty());
    core.X = defined.X;
    core.Y = defined.Y;
    core.Grafico = defined.Picture.Grafico;
    core.FramesH = Saturate16(defined.Picture.FramesH);
    core.FramesV = Saturate16(defined.Picture.FramesV);
    core.EnergiaNucleo = CoreEnergy(defined.Picture.FramesH, defined.Picture.FramesV, Info.NHits);
    core.DanyoNucleo = 0;
    if (!core.Activo) continue;
    const Image* image = nullptr;
    if (mapa != nullptr) {
      // Looks up the image by two-digit boss number, variant and core index, then falls back to
      // core 1 of variant A.
      image = mapa->ImagenesEnemigos.Find("BosCo" + nn + Variante + std::to_string(i));
      if (image == nullptr) image = mapa->ImagenesEnemigos.Find("BosCo" + nn + "A1");
    }
    // A core that cannot be drawn could never be hit: the boss does without it.
    if (image == nullptr || image->Empty()) {
      core.Activo = false;
      continue;
    }
    core.SpriteNucleo = std::make_unique<ImageSprite>(motor);
    core.SpriteNucleo->SetImage(image);
    // One layer above the body; speed 0 keeps the frame still, because PlaceCores picks it from
    // damage.
    core.SpriteNucleo->Z = Z + 1;
    core.SpriteNucleo->AnimLooped = false;
    core.SpriteNucleo->AnimSpeed = 0;
  }
  // Core 1 starts closed while any outer core exists; PlaceCores opens it once they are all
  // broken.
  for (int i = 2; i <= kCores; ++i) {
    if (Nucleos[static_cast<std::size_t>(i)].Activo) NucleoExpuesto = false;
  }
  // Lays the sprites over the body before the first tick, with no time passed.
  PlaceCores(0);
}

TMonstruo::~TMonstruo() = default;

void TMonstruo::Row(int row) {
  AnimStart = static_cast<double>(row) * framesPerRow_;
  AnimCount = framesPerRow_;
  AnimPos = 0;
}

const TInfoBoss* TMonstruo::Definition() const {
  const TMapa* mapa = world_.MapaActual();
  const int v = VariantIndex(Variante);
  // Bosses is indexed by boss number, so index 0 is never used, and then by variant; an unknown
  // variant gives a negative index and no definition.
  if (mapa == nullptr || v < 0 || Numero < 1 ||
      static_cast<std::size_t>(Numero) >= mapa->Bosses.size())
    return nullptr;
  return &mapa->Bosses[static_cast<std::size_t>(Numero)][static_cast<std::size_t>(v)];
}

std::int32_t TMonstruo::LifeLeft() const {
  if (!HasCores()) return std::max(Energia - Danyo, 0);
  std::int32_t resto = 0;
  // Broken cores count 0, so the sum falls as cores break; inactive cores are left out.
  for (int i = 1; i <= kCores; ++i) {
    const BossCore& core = Nucleos[static_cast<std::size_t>(i)];
    if (core.Activo) resto += core.Remaining();
  }
  return resto;
}

std::int16_t TMonstruo::RecibirGolpe(TJugador* jugador, double x, std::int16_t damage, double y) {
  if (Muerto) return damage;
  // While core 1 exists, the full damage is always handed back and the body's own energy is never
  // touched directly.
  if (!HasCores()) return TEnemigo::RecibirGolpe(jugador, x, damage, y);
  // Hits from a remote player still flash and explode here, but their damage arrives through
  // TakeReportedValue.
  const bool local = jugador != nullptr && jugador->Local;
  // Online, each machine counts its own players' hits on a kept-in-step boss and reports them.
  const bool counts = !Sincronizado || !Host().Online() || local;
  bool inCore = false;
  for (int i = 1; i <= kCores; ++i) {
    BossCore& core = Nucleos[static_cast<std::size_t>(i)];
    if (!core.Activo) continue;
    const ImageSprite& sprite = *core.SpriteNucleo;
    // The hit point is taken relative to the boss's corner and tested against the core's sprite,
    // with kCoreMarginY extra above and below; e.g. a 20-high core at Y 30 takes hits from 25 to
    // 55.
    const double u = x - X;
    const double v = y - Y;
    const bool fuera = u < core.X || u > core.X + sprite.Width || v < core.Y - kCoreMarginY ||
                       v > core.Y + sprite.Height + kCoreMarginY;
    if ((i == 1 && !NucleoExpuesto) || fuera) continue;
    // Set before the protection check, so a hit held back by protection still does not clink.
    inCore = true;
    // The same swing or projectile still touching it.
    if (core.TiempoSinGolpe < kCoreProtectionMs) continue;
    if (!core.Broken()) {
      core.TiempoSinGolpe = 0;
      TiempoSinGolpe = 0;  // the body flashes
      if (local) jugador->SumarPuntos(PuntosGolpe);
      Explosion(ExplosionGolpe, x + world_.Chance.Entero(16),
                y + world_.Chance.Entero(sprite.Height / 2) - sprite.Height / 4.0);
      if (counts) {
        // Damage only adds up; the burst plays on the hit that breaks the core.
        core.DanyoNucleo = Saturate16(static_cast<std::int64_t>(core.DanyoNucleo) + damage);
        if (core.Broken() && ExplosionNucleo >= 0) {
          auto& burst = world_.Create<TExplosion>(Host(), ExplosionNucleo);
          burst.Centrar(X + core.X + sprite.Width - burst.Width / 2.0,
                        Y + core.Y + sprite.Height / 2.0);
        }
      }
    }
    // Core 1's damage doubles as the body's Danyo. Once it is broken, whether by this hit or by a
    // value reported earlier, the next contact past protection marks the boss Muerto, and MoveBoss
    // then makes it die.
    if (i == 1) {
      if (!core.Broken()) {
        if (counts) Danyo = core.DanyoNucleo;
      } else if (!Muerto) {
        Danyo = core.DanyoNucleo;
        if (local) jugador->SumarPuntos(PuntosMuerte);
        Muerto = true;
      }
    }
    // The value i names the core; ReportedDamage maps 1..5 back to that core's damage.
    if (counts && Host().Online()) SendState(i, 0);
  }
  // Armour rings: nothing there to take the hit.
  if (!inCore) Clink();
  return damage;
}

std::int32_t TMonstruo::ReportedDamage(std::int32_t valor) const {
  if (HasCores() && valor >= 1 && valor <= kCores)
    return Nucleos[static_cast<std::size_t>(valor)].DanyoNucleo;
  return Danyo;
}

void TMonstruo::TakeReportedValue(std::int32_t valor, std::int32_t hits) {
  // Index 0 is the unused slot, never active, so it ends up ignored.
  if (valor > kCores) return;
  BossCore& core = Nucleos[static_cast<std::size_t>(valor)];
  if (!core.Activo) return;
  const bool brokenBefore = core.Broken();
  const std::int16_t antes = core.DanyoNucleo;
  // Keeps the larger damage, so a late or repeated report never heals a core; nothing else happens
  // when the damage has not grown.
  core.DanyoNucleo = Saturate16(std::max<std::int64_t>(core.DanyoNucleo, hits));
  if (core.DanyoNucleo <= antes) return;
  const ImageSprite& sprite = *core.SpriteNucleo;
  // A damaged but unbroken core gets a spark at a random point along its width; the core burst
  // plays only on the report that breaks it.
  if (!core.Broken()) {
    Explosion(ExplosionGolpe, X + core.X + world_.Chance.Entero(std::max(sprite.Width, 1)),
              Y + core.Y + sprite.Height / 2.0);
  } else if (!brokenBefore && ExplosionNucleo >= 0) {
    auto& burst = world_.Create<TExplosion>(Host(), ExplosionNucleo);
    burst.Centrar(X + core.X + sprite.Width - burst.Width / 2.0, Y + core.Y + sprite.Height / 2.0);
  }
}

void TMonstruo::Mover(int ms) {
  if (IsDead()) return;
  // Without a map the boss is removed at once through WorldEnemy::Morir, skipping its own Morir.
  if (world_.MapaActual() == nullptr) {
    WorldEnemy::Morir();
    return;
  }
  // Cleared each tick so that MoveClass fills them afresh.
  DatoMensaje = 0;
  DatoMensaje2 = 0;
  // A boss marked Muerto skips its class move; MoveBoss then carries out the death.
  if (!Muerto) MoveClass(ms);
  if (IsDead()) return;
  MoveBoss(ms);
}

void TMonstruo::MoveBoss(int ms) {
  if (Muerto) {
    Morir();
    return;
  }
  // Only ever raises VidaJefe here, so with several bosses the larger life shows.
  world_.VidaJefe = std::max(world_.VidaJefe, LifeLeft());
  // Capped so the clock cannot overflow during long spells without a clink.
  timeWithoutBlink_ = std::min(timeWithoutBlink_ + ms, kClockCap);
  PlaceCores(ms);
  TEnemigo::Mover(ms);
}

void TMonstruo::PlaceCores(int ms) {
  // True when no outer core is both active and unbroken, which includes a boss with no outer
  // cores.
  bool outerBroken = true;
  for (int i = 2; i <= kCores; ++i) {
    const BossCore& core = Nucleos[static_cast<std::size_t>(i)];
    if (core.Activo && !core.Broken()) outerBroken = false;
  }
  for (int i = kCores; i >= 1; --i) {
    BossCore& core = Nucleos[static_cast<std::size_t>(i)];
    if (!core.Activo) continue;
    // Same cap as the blink clock; this clock gates each core's hit protection.
    core.TiempoSinGolpe = std::min(core.TiempoSinGolpe + ms, kClockCap);
    ImageSprite& sprite = *core.SpriteNucleo;
    sprite.X = X + core.X;
    sprite.Y = Y + core.Y;
    sprite.Z = Z + 1;
    const int frames = sprite.AnimCount;
    if (i > 1) {
      sprite.AnimPos = OuterCoreFrame(core.DanyoNucleo, core.EnergiaNucleo, frames);
    } else if (!outerBroken) {
      // Core 1 stays shut on frame 0, and its opening restarts, while any outer core holds.
      TiempoApertura = 0;
      sprite.AnimPos = 0;
    } else {
      NucleoExpuesto = true;
      // E.g. a 16 ms tick adds 16/512 = 0.03125, so the four frames take 2048 ms; the counter
      // stops growing once it reaches 4.
      if (TiempoApertura < kOpeningFrames) TiempoApertura += ms / kCoreOpeningMsPerFrame;
      sprite.AnimPos = InnerCoreFrame(TiempoApertura, core.DanyoNucleo, core.EnergiaNucleo, frames);
    }
  }
}

void TMonstruo::Dibujar() {
  TEnemigo::Dibujar();
  for (int i = 1; i <= kCores; ++i) {
    const BossCore& core = Nucleos[static_cast<std::size_t>(i)];
    if (core.Activo) core.SpriteNucleo->Dibujar();
  }
}

void TMonstruo::Clink() {
  if (timeWithoutBlink_ < kCoreProtectionMs) return;
  timeWithoutBlink_ = 0;
  world_.Sound().ReproducirSonido("FinCuchillo");
}

void TMonstruo::Explosion(int type, double centreX, double centreY) {
  // A negative type means no explosion.
  if (type < 0) return;
  world_.Create<TExplosion>(Host(), type).Centrar(centreX, centreY);
}

TJugador* TMonstruo::NearestTarget() {
  const int numero = world_.JugadorMasCercano(CentroX(), CentroY());
  WorldPlayer* jugador = numero >= 0 ? world_.Jugador(numero) : nullptr;
  if (jugador == nullptr) return nullptr;
  // Objetivo keeps its last value when no player is found.
  Objetivo = numero;
  return &AsPlayer(*jugador);
}

bool TMonstruo::Decide() const { return !Sincronizado || !Host().Online() || Host().Hosting(); }

bool TMonstruo::DecidesToShoot(const TJugador* target, std::int32_t interval, bool withChance) {
  constexpr double kShotReach = 750;
  // The interval must be strictly exceeded; a divisor of 0 or less turns shooting off.
  if (target == nullptr || TiempoSinDisparo <= interval || DivisorDisparo <= 0) return false;
  // With chance, it shoots only when the draw Entero(DivisorDisparo) comes out 1.
  if (withChance && world_.Chance.Entero(DivisorDisparo) != 1) return false;
  return Distancia(CentroX(), CentroY(), target->CentroX(), target->CentroY()) < kShotReach;
}

bool TMonstruo::WallAt(double x, double y) const {
  const TMapa* mapa = world_.MapaActual();
  return mapa != nullptr &&
         mapa->SolidoEn(static_cast<double>(Round(x)), static_cast<double>(Round(y)), true, false);
}

bool TMonstruo::FloorAt(double x, double y) const {
  const TMapa* mapa = world_.MapaActual();
  return mapa != nullptr &&
         mapa->SolidoEn(static_cast<double>(Round(x)), static_cast<double>(Round(y)), true, true);
}

}  // namespace vm
