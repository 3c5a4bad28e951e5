// What the four bosses (class letter "M") share: up to five cores, weak points drawn over the
// body that break in order (the outer cores 2..5, then core 1, which opens once they are all
// broken and kills the boss when it breaks), the boss life bar, and the death that may clear the
// stage. A boss without core 1 is hurt like any enemy.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "actors/TEnemigo.h"
#include "stage/EnemyTables.h"

namespace vm {

class TJugador;

// A core takes at most one hit in this long, so one swing or one projectile counts once
// whatever the tick's length.
inline constexpr std::int32_t kCoreProtectionMs = 300;
// Core 1 opens over four frames of this many ms.
inline constexpr double kCoreOpeningMsPerFrame = 512;

struct BossCore {
  bool Activo = false;
  std::int32_t X = 0;  // offset from the boss's top-left corner
  std::int32_t Y = 0;
  std::string Grafico;
  std::int16_t FramesH = 1;
  std::int16_t FramesV = 1;
  std::int16_t DanyoNucleo = 0;
  std::int16_t EnergiaNucleo = 0;
  std::int32_t TiempoSinGolpe = kCoreProtectionMs;
  std::unique_ptr<ImageSprite> SpriteNucleo;

  // A core with no energy left, or none to begin with, is broken.
  bool Broken() const { return EnergiaNucleo <= 0 || DanyoNucleo >= EnergiaNucleo; }
  std::int32_t Remaining() const { return Broken() ? 0 : EnergiaNucleo - DanyoNucleo; }
};

// The frame an outer core shows: its damage spread over all but its last frame, which only a
// broken core shows. Always within 0 .. frames - 1.
int OuterCoreFrame(std::int32_t damage, std::int32_t energy, int frames);
// The frame core 1 shows once the outer cores are broken: the opening (frames 0..3 over 2048 ms),
// then its damage spread over frames 4 .. frames - 1. Always within 0 .. frames - 1.
int InnerCoreFrame(double openingTime, std::int32_t damage, std::int32_t energy, int frames);
// A core's energy: its frames times the definition's hits, kept within 16 bits.
std::int16_t CoreEnergy(std::int32_t framesH, std::int32_t framesV, std::int32_t nhits);

class TMonstruo : public TEnemigo {
 public:
  static constexpr int kCores = 5;

  // The boss the request asks for (class "M" `classNumber`), at its place and its entry's depth,
  // with its cores from the stage's boss table.
  TMonstruo(SpriteEngine& motor, World& world, ActorHost& host, const SpawnRequest& request,
            std::int16_t capsule, std::int32_t classNumber);
  ~TMonstruo() override;

  std::int16_t RecibirGolpe(TJugador* jugador, double x, std::int16_t damage, double y) override;
  bool HurtOnlyInHitBox() const override { return true; }
  bool PlaysOwnDeath() const override { return true; }
  // The class's move while alive, then the boss's own: death, the life bar, the cores.
  void Mover(int ms) final;
  // The body, then its cores over it.
  void Dibujar() override;

  // What is left to break: every active core together, or the body's energy without cores.
  std::int32_t LifeLeft() const;
  bool HasCores() const { return Nucleos[1].Activo; }

  std::array<BossCore, kCores + 1> Nucleos;  // 1..5
  bool NucleoExpuesto = true;
  double TiempoApertura = 0;
  // ms a movement decision lasts.
  std::int32_t LimiteDecision = 3000;
  std::int16_t ExplosionNucleo = 4;
  // Carried for the other game kinds; no boss of this game fires lasers.
  std::array<TInfoLaser, 10> Lasers{};
  TInfoBoss Info;

 protected:
  virtual void MoveClass(int ms) = 0;

  // The player nearest to its centre becomes its target; null without players.
  TJugador* NearestTarget();
  // This machine decides the boss's moves and shots (offline or hosting).
  bool Decide() const;
  // The common shot decision of the bosses, with or without the random factor.
  bool DecidesToShoot(const TJugador* target, std::int32_t interval, bool withChance);
  // Stage tests at rounded points (walls: Collision objects; ground: also platforms, stairs).
  bool WallAt(double x, double y) const;
  bool FloorAt(double x, double y) const;
  // Its definition in the stage's boss table; null when the stage has none.
  const TInfoBoss* Definition() const;
  // Frames in one row of its sheet (its definition's rows), and the whole sheet's.
  int FramesPerRow() const { return framesPerRow_; }
  int FrameTotal() const { return frameTotal_; }
  // Shows row `row` of its sheet from the row's first frame.
  void Row(int row);

  std::int32_t ReportedDamage(std::int32_t valor) const override;
  // A value 1..5 names a core and its hits.
  void TakeReportedValue(std::int32_t valor, std::int32_t hits) override;

 private:
  void MoveBoss(int ms);
  void PlaceCores(int ms);
  // The clink of a refused hit, at most once per protection time.
  void Clink();
  void Explosion(int type, double centreX, double centreY);

  std::int32_t timeWithoutBlink_ = kCoreProtectionMs;
  int framesPerRow_ = 1;
  int frameTotal_ = 1;
};

}  // namespace vm
