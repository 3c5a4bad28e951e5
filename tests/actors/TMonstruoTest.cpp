// The cored boss: which hits its cores take and refuse, the frames they show, the opening of
// core 1, the life bar and the death; and what each of the four bosses makes at its creation.
// Their moves over time are the simulator scenarios' (tests/tools).
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyFixture.h"
#include "actors/ShotEnemies.h"
#include "actors/TCapsula.h"
#include "actors/TExplosion.h"
#include "actors/TMonstruo1.h"
#include "actors/TMonstruo2.h"
#include "actors/TMonstruo4.h"

namespace vm {
namespace {

// Boss 1 (body 100 x 80, two rows of four frames) with core 1 (16 x 16, eight frames) at
// (40, 40) and core 3 (10 x 10, a 2 x 2 grid) at (10, 10); five hits per frame.
class CoredBoss : public ::testing::Test, public test::EnemyFixture {
 public:
  // The boss stands at this spot, and the tests aim hits relative to it; Velocidad 0 in Spawn
  // keeps it there.
  static constexpr int kBossX = 1000;
  static constexpr int kBossY = 200;

  // Builds sheets and data for bosses 1 to 4. Each sheet is 400 x 160: four 100 x 80 frames across
  // and two rows down, though only boss 1 is given two rows. Every boss gets a collision box over
  // its whole body and five hits per core frame, so core energy is frames times five: 8 x 5 = 40
  // for core 1 and 2 x 2 x 5 = 20 for core 3.
  CoredBoss() {
    // Bosses is indexed by boss number, so slot 0 goes unused.
    Stage().Bosses.resize(5);
    for (int n = 1; n <= 4; ++n) {
      const std::string nombre = "Boss_0" + std::to_string(n) + "A";
      Image& hoja = test::SolidImage(Stage().ImagenesEnemigos, nombre, 100, 80, 4);
      hoja.SetPicture(400, 160, std::vector<Pixel>(400 * 160, Rgb(60, 60, 90)));
      TInfoBoss& info = Boss(n);
      info.Picture.FramesH = 4;
      info.Picture.FramesV = n == 1 ? 2 : 1;
      info.ColisionX1 = 0;
      info.ColisionY1 = 0;
      info.ColisionX2 = 100;
      info.ColisionY2 = 80;
      info.NHits = 5;
      info.Cargado = true;
    }
    // Core pictures, plus the two segment images that the serpent test expects on its segments.
    test::SolidImage(Stage().ImagenesEnemigos, "BosCo01A1", 16, 16, 8);
    test::SolidImage(Stage().ImagenesEnemigos, "BosCo01A3", 10, 10, 4);
    test::SolidImage(Stage().ImagenesEnemigos, "Bos2_02A", 20, 20, 2);
    test::SolidImage(Stage().ImagenesEnemigos, "Bos3_02A", 20, 20, 2);
    Core(1, 1, 40, 40, 8, 1);
    Core(1, 3, 10, 10, 2, 2);
  }

  TInfoBoss& Boss(int n) { return Stage().Bosses[static_cast<std::size_t>(n)][0]; }

  // Core numbers are 1-based here and stored at i - 1 in Cores, while the spawned boss's Nucleos
  // are read with the core number itself, as in Nucleos[3].
  void Core(int boss, int i, int x, int y, int framesH, int framesV) {
    TInfoCore& core = Boss(boss).Cores[static_cast<std::size_t>(i - 1)];
    core.Activo = true;
    core.X = x;
    core.Y = y;
    core.Picture.Grafico = "core.bmp";
    core.Picture.FramesH = framesH;
    core.Picture.FramesV = framesV;
  }

  // The boss of an entry of class "M" `numero`, standing still where it was put.
  TMonstruo& Spawn(int numero) {
    // The death test expects exactly one TCapsula after this boss dies.
    TEvento& entrada = Entry(numero, kBossX, kBossY);
    entrada.Clase = "M";
    entrada.Capsula = 2;
    entrada.FinNivel = true;
    WorldEnemy* jefe = creator.CrearEnemigo(world, entrada);
    EXPECT_NE(jefe, nullptr);
    auto& monstruo = static_cast<TMonstruo&>(*jefe);
    // Keeps the boss and its cores where the fixture put them, so hit positions stay valid across
    // moves.
    monstruo.Velocidad = 0;
    return monstruo;
  }

  // A hit of `danyo` at the centre of core `i` (as placed by the boss's last move).
  std::int16_t HitCore(TMonstruo& jefe, int i, int danyo, TJugador* jugador = nullptr) {
    // Aims at the middle of the core's sprite, so the spot follows the sprite. The return value is
    // what RecibirGolpe reports for the hit.
    const ImageSprite& sprite = *jefe.Nucleos[static_cast<std::size_t>(i)].SpriteNucleo;
    return jefe.RecibirGolpe(jugador, sprite.X + sprite.Width / 2.0,
                             static_cast<std::int16_t>(danyo), sprite.Y + sprite.Height / 2.0);
  }

  // FinCuchillo is the sound these tests count as a refused hit's clink.
  int Clinks() const {
    return static_cast<int>(
        std::count(sound.Calls.begin(), sound.Calls.end(), "sound FinCuchillo"));
  }
};

TEST_F(CoredBoss, CoresBreakInOrderCore1OpensLastAndItsBreakKills) {
  TMonstruo& jefe = Spawn(1);
  ASSERT_EQ(jefe.Nucleos[3].EnergiaNucleo, 20) << "a 2 x 2 grid with five hits per frame";
  ASSERT_EQ(jefe.Nucleos[1].EnergiaNucleo, 40);
  EXPECT_FALSE(jefe.NucleoExpuesto);
  EXPECT_FALSE(jefe.Nucleos[2].Activo);

  // Each step either moves the boss or hits a core. It then checks both cores' damage and frames,
  // the opening, death and the clinks so far.
  struct Paso {
    const char* que;
    int nucleo;  // 0: the boss moves `valor` ms; else a hit of `valor` on that core
    int valor;
    int danyo3, danyo1;
    int frame3, frame1;
    bool expuesto, muerto;
    int tintineos;  // clinks so far
  };
  // Core 3 takes 10 of its 20, then refuses hits until 300 ms of protection pass (299 ms, then 1
  // more), and breaks at 20. A frame changes only after a move. Core 1 opens on the next move and
  // takes hits at once. It reaches frame 3 after 1536 ms, 512 ms per frame, and frame 4 after 512
  // more, where 10 of 40 damage still shows frame 4.
  const Paso pasos[] = {
      {"core 1 is closed: the hit clinks", 1, 10, 0, 0, 0, 0, false, false, 1},
      {"core 3 takes a hit", 3, 10, 10, 0, 0, 0, false, false, 1},
      {"the same swing a tick later counts no more", 3, 10, 10, 0, 0, 0, false, false, 1},
      {"its frame shows the damage", 0, 299, 10, 0, 1, 0, false, false, 1},
      {"299 ms on it is still protected", 3, 10, 10, 0, 1, 0, false, false, 1},
      {"the protection ends", 0, 1, 10, 0, 1, 0, false, false, 1},
      {"a second hit breaks it", 3, 10, 20, 0, 1, 0, false, false, 1},
      {"core 1 is still closed until the boss moves", 1, 10, 20, 0, 1, 0, false, false, 2},
      {"a broken core shows its last frame; core 1 opens", 0, 1, 20, 0, 3, 0, true, false, 2},
      {"core 1 is hit at once, opening or not", 1, 10, 20, 10, 3, 0, true, false, 2},
      {"a broken core takes nothing more", 3, 10, 20, 10, 3, 0, true, false, 2},
      {"three frames of opening later", 0, 1536, 20, 10, 3, 3, true, false, 2},
      {"opened: frame 4 and on show its damage", 0, 512, 20, 10, 3, 4, true, false, 2},
      {"the last hit breaks it and kills", 1, 30, 20, 40, 3, 4, true, true, 2},
  };
  for (const Paso& p : pasos) {
    if (p.nucleo == 0) {
      jefe.Mover(p.valor);
    } else {
      EXPECT_EQ(HitCore(jefe, p.nucleo, p.valor), p.valor) << p.que << ": the hit goes through";
    }
    EXPECT_EQ(jefe.Nucleos[3].DanyoNucleo, p.danyo3) << p.que;
    EXPECT_EQ(jefe.Nucleos[1].DanyoNucleo, p.danyo1) << p.que;
    EXPECT_EQ(jefe.Nucleos[3].SpriteNucleo->Frame(), p.frame3) << p.que;
    EXPECT_EQ(jefe.Nucleos[1].SpriteNucleo->Frame(), p.frame1) << p.que;
    EXPECT_EQ(jefe.NucleoExpuesto, p.expuesto) << p.que;
    EXPECT_EQ(jefe.Muerto, p.muerto) << p.que;
    EXPECT_EQ(Clinks(), p.tintineos) << p.que;
  }
  // Muerto is set by the killing hit. The boss only turns dead, with a capsule and a kind 4
  // explosion left in the world, on its next move.
  EXPECT_FALSE(jefe.IsDead()) << "it dies in its next move";
  jefe.Mover(15);
  EXPECT_TRUE(jefe.IsDead());
  EXPECT_EQ(Live<TCapsula>().size(), 1u);
  const auto explosiones = Live<TExplosion>();
  EXPECT_TRUE(std::any_of(explosiones.begin(), explosiones.end(),
                          [](const TExplosion* e) { return e->Tipo == 4; }));
}

TEST_F(CoredBoss, ACoreCountsOnceEveryThreeHundredMsOfOverlapWhateverTheTick) {
  // The same 900 ms of overlap at 15, 20 and 50 ms ticks must count exactly three hits. Each round
  // kills and clears its boss so the next Spawn starts fresh.
  for (int ms : {15, 20, 50}) {
    TMonstruo& jefe = Spawn(1);
    // A weapon held on core 3 for 900 ms: hits at 0, 300 and 600 ms.
    for (int t = 0; t < 900; t += ms) {
      // The hit comes before the move, so the first one lands at time 0.
      HitCore(jefe, 3, 1);
      jefe.Mover(ms);
    }
    EXPECT_EQ(jefe.Nucleos[3].DanyoNucleo, 3) << ms << " ms ticks";
    jefe.Morir();
    world.RemoveDead();
  }
}

TEST_F(CoredBoss, HitsOutsideTheCoresClinkAndPassThrough) {
  TMonstruo& jefe = Spawn(1);
  struct Caso {
    double u, v;  // from the boss's corner
    bool toma;
  };
  // Core 3 spans 10..20 across and 10..20 down, taking 5 px more above and below.
  const Caso casos[] = {{15, 15, true},  {10, 5, true},  {20, 25, true},  {9, 15, false},
                        {21, 15, false}, {15, 4, false}, {15, 26, false}, {60, 60, false}};
  // Each case clears the damage and sets TiempoSinGolpe to kCoreProtectionMs, so an earlier case's
  // hit cannot make the core refuse this one. The hit returns 1 whether the core took it or not.
  for (const Caso& c : casos) {
    jefe.Nucleos[3].DanyoNucleo = 0;
    jefe.Nucleos[3].TiempoSinGolpe = kCoreProtectionMs;
    EXPECT_EQ(jefe.RecibirGolpe(nullptr, kBossX + c.u, 1, kBossY + c.v), 1) << c.u << "," << c.v;
    EXPECT_EQ(jefe.Nucleos[3].DanyoNucleo, c.toma ? 1 : 0) << c.u << "," << c.v;
  }
}

TEST_F(CoredBoss, TheBarShowsWhatIsLeftOfEveryCoreTogether) {
  TMonstruo& jefe = Spawn(1);
  // VidaJefe is set to -1 before each move so the check reads a value written by that move: 40 +
  // 20 left gives 60, and after 15 damage, 45.
  world.VidaJefe = -1;
  jefe.Mover(15);
  EXPECT_EQ(world.VidaJefe, 60);
  HitCore(jefe, 3, 15);
  world.VidaJefe = -1;
  jefe.Mover(15);
  EXPECT_EQ(world.VidaJefe, 45);
  // A boss without cores shows its energy left; with two bosses, the bar shows the larger.
  Boss(4).NHits = 12;
  TMonstruo& otro = Spawn(4);
  otro.Danyo = 5;
  world.VidaJefe = -1;
  otro.Mover(15);
  EXPECT_EQ(world.VidaJefe, 7);
  jefe.Mover(15);
  EXPECT_EQ(world.VidaJefe, 45);
}

TEST_F(CoredBoss, ABossWithoutEnergyPerCoreHasItsCoresBrokenFromTheStart) {
  // With no hits per frame each core's energy is 0. The cores start broken, core 1 opens on the
  // first move, and any hit on it kills.
  Boss(1).NHits = 0;
  TMonstruo& jefe = Spawn(1);
  EXPECT_TRUE(jefe.Nucleos[3].Broken());
  jefe.Mover(15);
  EXPECT_TRUE(jefe.NucleoExpuesto);
  HitCore(jefe, 1, 1);
  EXPECT_TRUE(jefe.Muerto);
}

TEST_F(CoredBoss, OnlyLocalPlayersDamageAndScoreAnOnlineBoss) {
  host.IsOnline = true;
  TMonstruo& jefe = Spawn(1);
  TJugador& local = Player(1, 0, 0, true);
  TJugador& remoto = Player(2, 0, 0, false);
  // A remote player's hit neither damages the core nor sends a message.
  HitCore(jefe, 3, 4, &remoto);
  EXPECT_EQ(jefe.Nucleos[3].DanyoNucleo, 0) << "the remote player's machine reports it";
  EXPECT_TRUE(host.Messages.empty());
  // Puts the core past its protection time so the local hit is judged afresh.
  jefe.Nucleos[3].TiempoSinGolpe = kCoreProtectionMs;
  HitCore(jefe, 3, 4, &local);
  EXPECT_EQ(jefe.Nucleos[3].DanyoNucleo, 4);
  EXPECT_NE(
      std::find(host.Messages.begin(), host.Messages.end(), Encode(jefe.MensajeEnemigo(3, 0))),
      host.Messages.end())
      << "the core's damage is reported";
}

TEST_F(CoredBoss, ABossWithoutCore1IsHurtLikeAnyEnemy) {
  // With core 1 inactive the boss has no cores, so hits fall on Danyo. The 300 ms protection
  // applies, and 2 + 2 reaches its 3 hits.
  Boss(1).Cores[0].Activo = false;
  Boss(1).NHits = 3;
  TMonstruo& jefe = Spawn(1);
  EXPECT_FALSE(jefe.HasCores());
  jefe.RecibirGolpe(nullptr, kBossX + 50, 2, kBossY + 40);
  EXPECT_EQ(jefe.Danyo, 2);
  EXPECT_EQ(jefe.RecibirGolpe(nullptr, kBossX + 50, 2, kBossY + 40), 0) << "protected";
  jefe.Mover(300);
  jefe.RecibirGolpe(nullptr, kBossX + 50, 2, kBossY + 40);
  EXPECT_TRUE(jefe.Muerto);
}

TEST(CoreFrames, StayWithinThePictureWhateverTheCounts) {
  struct Caso {
    int danyo, energia, frames, exterior;
  };
  // Outer frames spread damage over frames minus one and round down: 10/20 of 4 frames gives 1.5,
  // so 1, and 19/20 gives 2. Full damage and zero or negative energy give the last frame, negative
  // damage gives 0, and one or zero frames always give 0.
  const Caso exteriores[] = {
      {0, 20, 4, 0},  {10, 20, 4, 1}, {19, 20, 4, 2},       {20, 20, 4, 3}, {25, 20, 4, 3},
      {0, 0, 4, 3},   {0, -5, 4, 3},  {-7, 20, 4, 0},       {5, 20, 1, 0},  {5, 20, 2, 0},
      {20, 20, 1, 0}, {5, 20, 0, 0},  {32767, 32767, 8, 7},
  };
  for (const Caso& c : exteriores)
    EXPECT_EQ(OuterCoreFrame(c.danyo, c.energia, c.frames), c.exterior)
        << c.danyo << "/" << c.energia << " of " << c.frames;

  struct Interior {
    double apertura;
    int danyo, energia, frames, frame;
  };
  // The opening picks frames 0 to 4, rounded down (2.9 gives 2). Once open at 4 of 8 frames,
  // damage spreads over frames 4 to 7: 20/40 gives 5, 39/40 gives 6, and 40, 99 or zero energy
  // give 7. With fewer frames the opening stops at the last one.
  const Interior interiores[] = {
      {0, 0, 40, 8, 0},   {2.9, 0, 40, 8, 2}, {4, 0, 40, 8, 4},  {4, 20, 40, 8, 5},
      {4, 39, 40, 8, 6},  {4, 40, 40, 8, 7},  {4, 99, 40, 8, 7}, {4, 0, 0, 8, 7},
      {3.5, 0, 40, 2, 1}, {4, 10, 40, 3, 2},  {4, 10, 40, 5, 4}, {-1, 0, 40, 8, 0},
  };
  for (const Interior& c : interiores)
    EXPECT_EQ(InnerCoreFrame(c.apertura, c.danyo, c.energia, c.frames), c.frame)
        << c.apertura << " " << c.danyo << "/" << c.energia << " of " << c.frames;
}

TEST(CoreFrames, EnergyBeyondSixteenBitsIsClamped) {
  // Energy is columns x rows x hits (2 x 2 x 5 = 20), clamped to 16 bits. 100 x 100 x 100 is
  // 1,000,000 and is kept at 32767; its negative is kept at -32768.
  EXPECT_EQ(CoreEnergy(2, 2, 5), 20);
  EXPECT_EQ(CoreEnergy(100, 100, 100), 32767);
  EXPECT_EQ(CoreEnergy(100, 100, -100), -32768);
  EXPECT_EQ(CoreEnergy(1, 1, 0), 0);
}

TEST_F(CoredBoss, DamageBeyondSixteenBitsStaysAtItsLargest) {
  // A 100 x 100 grid with 100 hits per frame exceeds 16 bits. Two hits of 32000, with the
  // protection run out between them, must stop at 32767.
  Core(1, 3, 10, 10, 100, 100);
  Boss(1).NHits = 100;
  TMonstruo& jefe = Spawn(1);
  ASSERT_EQ(jefe.Nucleos[3].EnergiaNucleo, 32767);
  HitCore(jefe, 3, 32000);
  jefe.Mover(300);
  HitCore(jefe, 3, 32000);
  EXPECT_EQ(jefe.Nucleos[3].DanyoNucleo, 32767);
  EXPECT_TRUE(jefe.Nucleos[3].Broken());
}

TEST_F(CoredBoss, TheSerpentMakesItsSegmentsFirstTheLastOneItsTail) {
  // With both parts switched on, Param1 5 and Param2 3, the serpent makes four segments, the last
  // with Bos3_02A.
  Boss(2).Partes[0].Activo = Boss(2).Partes[1].Activo = true;
  TEvento& entrada = Entry(2, kBossX, kBossY);
  entrada.Clase = "M";
  entrada.Param1 = 5;
  entrada.Param2 = 3;
  auto& jefe = static_cast<TMonstruo2&>(*creator.CrearEnemigo(world, entrada));
  const std::vector<TMonstruo2Aux*> segmentos = jefe.Segmentos();
  ASSERT_EQ(segmentos.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const TMonstruo2Aux& s = *segmentos[i];
    EXPECT_EQ(s.GetImage(), Stage().ImagenesEnemigos.Find(i == 3 ? "Bos3_02A" : "Bos2_02A"));
    EXPECT_EQ(s.RutaSegmento.size(), 6u) << "Param1 + 1 samples";
    EXPECT_FALSE(s.Golpeable);
  }
  // They go with the boss, each in its blast.
  jefe.Muerto = true;
  jefe.Mover(15);
  for (const TMonstruo2Aux* s : segmentos) EXPECT_TRUE(s->IsDead());
}

TEST(SerpentPath, SamplesAreSevenCharacterFieldsThatReadBack) {
  // Each field is seven characters: 123.9 becomes 0000123, -45.2 becomes -000045 and 7 becomes
  // 0000007. The fields start at characters 1, 8 and 15.
  EXPECT_EQ(SerpentSample(123.9, -45.2, 7), "0000123-0000450000007");
  EXPECT_EQ(SerpentSample(5e9, -5e9, 0).size(), 21u) << "kept within seven characters";
  double x = 1, y = 2, a = 3;
  ReadSerpentField("0000123-0000450000007", 1, x);
  ReadSerpentField("0000123-0000450000007", 8, y);
  ReadSerpentField("0000123-00004500000x7", 15, a);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, -45);
  EXPECT_EQ(a, 3) << "a field that does not read leaves the value";
  ReadSerpentField("00001", 1, x);
  EXPECT_EQ(x, 123) << "a short text too";
}

TEST(LeaperSpray, HoldsOneToTwentyShotsForAnyDivisor) {
  // Every result stays between 1 and 20, including a zero divisor and the largest 16-bit value.
  EXPECT_EQ(TMonstruo4::MaxSpray(4), 20);   // Disparo 100
  EXPECT_EQ(TMonstruo4::MaxSpray(0), 20);   // Disparo 0
  EXPECT_EQ(TMonstruo4::MaxSpray(324), 4);  // Disparo 20
  EXPECT_EQ(TMonstruo4::MaxSpray(400), 1);
  EXPECT_EQ(TMonstruo4::MaxSpray(32767), 1);
}

TEST_F(CoredBoss, TheToadKingsSprayCarriesItsCapsuleAndLeavesItWhenAShotIsKilled) {
  TEvento& entrada = Entry(4, kBossX, kBossY);
  entrada.Clase = "M";
  entrada.Capsula = 7;
  auto& rey = static_cast<TMonstruo4&>(*creator.CrearEnemigo(world, entrada));
  // Armado with the animation at position 4 makes the next move spray shots.
  rey.Armado = true;
  rey.AnimPos = 4;  // its spray frame
  rey.Mover(15);
  const auto tiros = Live<TEnemigo11>();
  ASSERT_GE(tiros.size(), 1u);
  EXPECT_LE(tiros.size(), 20u);
  for (const TEnemigo11* tiro : tiros) EXPECT_EQ(tiro->Capsula, 7);
  EXPECT_FALSE(rey.Armado) << "one spray per walk cycle";

  TEnemigo11& uno = *tiros.front();
  // A hit of 5 kills the shot, which leaves a capsule of kind 7, the boss's entry value.
  uno.RecibirGolpe(nullptr, uno.CentroX(), 5, uno.CentroY());
  const auto capsulas = Live<TCapsula>();
  ASSERT_EQ(capsulas.size(), 1u);
  EXPECT_EQ(capsulas.front()->TipoCapsula, 7);
}

}  // namespace
}  // namespace vm
