// The spawning of entries (gift, shot chance, class, facing and aim) and how the ordinary
// enemies take hits, die and leave what they leave, on a stage made in memory with every class
// defined. Their moves over time are the simulator scenarios' (tests/tools).
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "EnemyFixture.h"
#include "actors/ApparitionEnemies.h"
#include "actors/FlyingEnemies.h"
#include "actors/HuntingEnemies.h"
#include "actors/RisingEnemies.h"
#include "actors/ShotEnemies.h"
#include "actors/TCapsula.h"
#include "actors/TEnemigo8.h"
#include "actors/TExplosion.h"
#include "actors/WalkingEnemies.h"
#include "common/Random.h"
#include "stage/TObjetoMapa.h"

namespace vm {
namespace {

// Each TEST_F gets a fresh fixture, so nothing one test spawns reaches the next. Cases inside one
// test clean up after themselves instead, by marking sprites dead, removing players and calling
// RemoveDead.
class OrdinaryEnemies : public ::testing::Test, public test::EnemyFixture {};

// The widths add up to 1700: 900+200+25+50+50+75+50+75+50+25+50+50+50+50. Counting every draw from
// 0 to 1699 and matching this map shows the bands leave no gap and do not overlap. The borders
// below then pin each band's place.
TEST(EnemyGifts, EveryDrawOfTheRandomCapsuleFallsInItsBand) {
  // Each kind and the draws that give it, out of 1700.
  const std::map<int, int> anchos = {{2, 900}, {3, 200}, {4, 25},  {5, 50},  {6, 50},
                                     {7, 75},  {8, 50},  {9, 75},  {10, 50}, {11, 25},
                                     {12, 50}, {13, 50}, {14, 50}, {15, 50}};
  std::map<int, int> vistos;
  // operator[] starts a kind it has not seen at zero, so each draw adds exactly one to its kind.
  for (int r = 0; r < 1700; ++r) ++vistos[DrawnGift(r)];
  EXPECT_EQ(vistos, anchos);

  struct Caso {
    int r, tipo;
  };
  // Each band starts at the running sum of the widths before it. For example, 1100 = 900 + 200 is
  // the first 4, 1125 the first 5, and 1650 the first 15. A band's last draw sits one below the
  // next start, such as 1099 for the 3s.
  const Caso bordes[] = {{0, 2},     {899, 2},   {900, 3},   {1099, 3},  {1100, 4},  {1124, 4},
                         {1125, 5},  {1174, 5},  {1175, 6},  {1225, 7},  {1300, 8},  {1350, 9},
                         {1425, 10}, {1475, 11}, {1499, 11}, {1500, 12}, {1550, 13}, {1600, 14},
                         {1649, 14}, {1650, 15}, {1699, 15}};
  for (const Caso& c : bordes) EXPECT_EQ(DrawnGift(c.r), c.tipo) << c.r;
}

// Capsule 1 is the random one. With it, a known key gives a fixed kind, and an unknown or blank
// key falls back to a draw. In both cases the key is cleared to a space. Any other capsule, 0
// included, is returned as it stands and the key is left for a later random capsule.
TEST(EnemyGifts, AGiftKeyHeldWithCtrlChoosesTheRandomCapsuleOnceAndIsSpent) {
  struct Caso {
    std::int16_t capsula;
    char tecla;
    bool sorteo;   // a draw of the table
    int tipo;      // otherwise this kind
    char despues;  // the key left
  };
  const Caso casos[] = {
      {1, '1', false, 9, ' '},
      {1, '2', false, 10, ' '},
      {1, '3', false, 11, ' '},
      {1, 'B', false, 6, ' '},
      {1, 'C', false, 12, ' '},
      {1, 'G', false, 15, ' '},
      {1, 'H', false, 13, ' '},
      {1, 'L', false, 4, ' '},
      {1, 'M', false, 7, ' '},
      {1, 'P', false, 5, ' '},
      {1, 'R', false, 14, ' '},
      {1, 'X', true, 0, ' '},
      {1, ' ', true, 0, ' '},
      // Not a random capsule: the entry's own, and the key waits for one.
      {0, 'R', false, 0, 'R'},
      {7, 'R', false, 7, 'R'},
  };
  for (const Caso& c : casos) {
    // Both generators share a seed, so `mismo` replays the first Entero(1700) that EntryGift takes
    // from `azar`. The expected drawn kind follows from that, without fixing its value here.
    Random azar(5), mismo(5);
    // EntryGift takes the key by reference and may spend it, so a copy keeps the case table const
    // and lets the key left behind be checked.
    char tecla = c.tecla;
    const int esperado = c.sorteo ? DrawnGift(mismo.Entero(1700)) : c.tipo;
    EXPECT_EQ(EntryGift(c.capsula, tecla, azar), esperado) << c.capsula << c.tecla;
    EXPECT_EQ(tecla, c.despues) << c.capsula << c.tecla;
  }
}

// A chance of zero or below gives divisor 0, and a chance above 100 is treated as 100, so 101 and
// 32000 both give 4. From 1 to 100 the listed values lie on 404 − 4 × chance: 1 gives 400, 50
// gives 204 and 100 gives 4.
TEST(EnemySpawning, TheShotChanceIsClampedAndZeroNeverShoots) {
  struct Caso {
    int disparo, divisor;
  };
  const Caso casos[] = {{0, 0}, {1, 400}, {50, 204}, {100, 4}, {101, 4}, {32000, 4}, {-3, 0}};
  for (const Caso& c : casos) EXPECT_EQ(ShotDivisor(c.disparo), c.divisor) << c.disparo;
}

// The table has 256 entries per turn and wraps indexes modulo 256, negatives included. So -1 reads
// 255, -300 + 512 = 212, and 256 + 64 reads 64. A -128 is half a turn (cosine -1) and -64 is three
// quarters (cosine 0).
TEST(EnemySpawning, TheCosineTableReadsNegativeIndexesFromItsEnd) {
  EXPECT_DOUBLE_EQ(CosTabla(-128), -1);  // a leap starts upwards at full speed
  EXPECT_NEAR(CosTabla(-64), 0, 1e-12);  // its apex
  EXPECT_DOUBLE_EQ(CosTabla(0), 1);
  EXPECT_DOUBLE_EQ(CosTabla(-1), CosTabla(255));
  EXPECT_DOUBLE_EQ(CosTabla(-300), CosTabla(212));
  EXPECT_DOUBLE_EQ(CosTabla(256 + 64), CosTabla(64));
}

// "N" 19 and "N" 0 lie outside the numbers 1 to 18 that the next test spawns. "X" and "M" are
// other classes, and none of these four pairs makes an enemy. A second call on the same entry
// fails and logs again, so the failure is not remembered.
TEST_F(OrdinaryEnemies, AnEntryOfNoClassMakesNothingStaysFreeAndSaysSoEachTime) {
  for (const auto& [clase, numero] :
       std::vector<std::pair<std::string, int>>{{"N", 19}, {"N", 0}, {"X", 1}, {"M", 5}}) {
    TEvento& entrada = Entry(1, 100, 100);
    entrada.Clase = clase;
    entrada.Numero = static_cast<std::int16_t>(numero);
    // Clearing before each pair makes the size check count only this pair's two calls: one line
    // for each failed call, not one for each entry.
    console.Lines.clear();
    EXPECT_EQ(creator.CrearEnemigo(world, entrada), nullptr) << clase << numero;
    EXPECT_EQ(creator.CrearEnemigo(world, entrada), nullptr) << clase << numero;
    EXPECT_FALSE(entrada.Vivo) << clase << numero;
    ASSERT_EQ(console.Lines.size(), 2u) << clase << numero;
    EXPECT_EQ(console.Lines[0].first, "ERROR");
  }
  EXPECT_TRUE(world.ListaEnemigos().empty());
}

// Every number from 1 to 18 is spawned with the same entry fields. The enemy copies position, Z
// and Extra, targets player 1, points back to its entry and is found by the entry's Id. The
// entry's FinNivel is not passed on.
TEST_F(OrdinaryEnemies, EachClassIsMadeWhereItsEntrySaysAndItsEntryKnowsItLives) {
  Player(1, 1000, 300);
  for (int n = 1; n <= 18; ++n) {
    TEvento& entrada = Entry(n, 400 + n, 200 + n);
    entrada.Z = 9;
    // A shot chance of 100 gives the same divisor of 4 that ShotDivisor returns for 100.
    entrada.Disparo = 100;
    entrada.Param1 = 3;
    entrada.Param2 = 1;
    entrada.Extra = 44;
    entrada.FinNivel = true;  // only a boss's death ends the stage
    OrdinaryEnemy& enemigo = Spawn(entrada);
    EXPECT_FALSE(enemigo.FinNivel) << n;
    EXPECT_EQ(enemigo.Numero, n);
    EXPECT_EQ(enemigo.Clase, "N");
    EXPECT_EQ(enemigo.X, 400 + n);
    EXPECT_EQ(enemigo.Y, 200 + n);
    EXPECT_EQ(enemigo.Z, 9);
    EXPECT_DOUBLE_EQ(enemigo.Velocidad, 0.125);
    EXPECT_EQ(enemigo.DivisorDisparo, 4);
    EXPECT_EQ(enemigo.Extra, 44);
    EXPECT_EQ(enemigo.Objetivo, 1);
    EXPECT_EQ(enemigo.Evento, &entrada);
    EXPECT_TRUE(entrada.Vivo) << n;
    EXPECT_EQ(world.EnemyById(entrada.Id), &enemigo);
    EXPECT_EQ(enemigo.Width, kFrame);
    EXPECT_EQ(enemigo.AnimCount, kFramesPerRow) << "the frames of one row";
  }
}

// A target to the right gives Sentido 1, and to the left -1. Where the first frame is not 0, only
// the right-facing row moves: to 4 or 12 depending on the class. Class 11 instead turns at half
// speed and starts with an upward VelocidadY.
TEST_F(OrdinaryEnemies, AtCreationEachClassTurnsOrAimsTowardsItsTarget) {
  struct Caso {
    int numero;
    int objetivoX;  // the target's X; the enemy stands at 1000, 300
    double sentido;
    double inicio;  // the animation's first frame
  };
  const Caso casos[] = {
      {2, 1500, 1, 4},
      {2, 500, -1, 0},
      {3, 1500, 1, 4},
      {3, 500, -1, 0},
      {5, 1500, 1, 4},
      {5, 500, -1, 0},
      {6, 1500, 1, 12},
      {6, 500, -1, 0},
      {8, 1500, 1, 12},
      {8, 500, -1, 0},
      {9, 1500, 1, 4},
      {9, 500, -1, 0},
      {10, 1500, 1, 0},
      {10, 500, -1, 0},
      {16, 1500, 1, 12},
      {16, 500, -1, 0},
      {17, 1500, 1, 0},
      {17, 500, -1, 0},
      {11, 1500, 0.5, 0},
      {11, 500, -0.5, 0},
      // A target whose centre is at the enemy's X is not to its right.
      {3, 1000 - 25, -1, 0},
  };
  for (const Caso& c : casos) {
    // The player is 50 px wide, so its centre is objetivoX + 25. In the last case that centre
    // falls exactly on the enemy's 1000, which counts as left.
    TJugador& jugador = Player(1, c.objetivoX, 300);
    TEvento& entrada = Entry(c.numero, 1000, 300);
    entrada.Param1 = 60;
    entrada.Param2 = 90;
    OrdinaryEnemy& enemigo = Spawn(entrada);
    EXPECT_DOUBLE_EQ(enemigo.Sentido, c.sentido) << c.numero << " " << c.objetivoX;
    EXPECT_DOUBLE_EQ(enemigo.AnimStart, c.inicio) << c.numero << " " << c.objetivoX;
    if (c.numero == 11) {
      EXPECT_DOUBLE_EQ(enemigo.VelocidadY, -0.75);
    }
    // Removing this case's enemy and player keeps one target at a time, so the next Spawn aims at
    // the new player and not at one left over.
    enemigo.MarkDead();
    world.RemovePlayer(jugador);
    world.RemoveDead();
  }
}

// For classes 14 and 18 the longer axis of the offset gets the full 0.125 px/ms. The other axis is
// scaled by the offset's ratio: (200, 100) gives 0.125 and 0.0625, (0, 300) gives 0 and 0.125, and
// a diagonal (-150, -150) gives -0.125 on both axes.
TEST_F(OrdinaryEnemies, AimedShotsFlyAlongTheLongerAxisAtTheirSpeed) {
  struct Caso {
    double dx, dy;  // the target's centre from the shot's corner
    double vx, vy;
  };
  const Caso casos[] = {{200, 100, 0.125, 0.0625},
                        {-200, 100, -0.125, 0.0625},
                        {100, -200, 0.0625, -0.125},
                        {0, 300, 0, 0.125},
                        {-150, -150, -0.0625 * 2, -0.125}};
  for (const int numero : {14, 18}) {
    for (const Caso& c : casos) {
      // A player of 50 x 50: its centre is 25 px into it.
      TJugador& jugador = Player(1, 1000 + c.dx - 25, 300 + c.dy - 25);
      OrdinaryEnemy& enemigo = Spawn(Entry(numero, 1000, 300));
      EXPECT_DOUBLE_EQ(enemigo.VelocidadX, c.vx) << numero << " " << c.dx << "," << c.dy;
      EXPECT_DOUBLE_EQ(enemigo.VelocidadY, c.vy) << numero << " " << c.dx << "," << c.dy;
      EXPECT_EQ(enemigo.XInicial, kFrame / 2);
      // Four ticks of 10 ms make 40 ms, so at per-ms speeds the shot should have moved 40 × its
      // velocity on each axis.
      MoveTicks(enemigo, 10, 4);
      EXPECT_NEAR(enemigo.X, 1000 + 40 * c.vx, 1e-9);
      EXPECT_NEAR(enemigo.Y, 300 + 40 * c.vy, 1e-9);
      enemigo.MarkDead();
      world.RemovePlayer(jugador);
      world.RemoveDead();
    }
  }
}

// The weapon is told 1 when the enemy is only hurt and 2 when it is killed. For classes that
// cannot be killed, or are still hidden, it is told the blow's full damage. Instant kills leave
// one capsule at once (the entry's Capsula 2). Classes 8 and 16 first enter a dying state, and no
// capsule appears yet.
TEST_F(OrdinaryEnemies, HitsAreTakenScoredAndEndedAsEachClassSays) {
  struct Caso {
    int numero;
    int danyo;
    int resultado;  // what the weapon is told
    int puntos;     // what the player gained
    bool quitado;   // gone at once
    bool muriendo;  // dying (its dying row plays first)
    int capsulas;   // capsules left at once
  };
  const Caso casos[] = {
      {3, 1, 1, 0, false, false, 0},   // hurt: no points for a hit
      {3, 5, 2, 200, true, false, 1},  // killed: its points, explosion and capsule
      {2, 2, 2, 500, true, false, 1},  {5, 2, 2, 500, true, false, 1},
      {13, 2, 2, 100, true, false, 1}, {18, 2, 2, 100, true, false, 1},
      {10, 2, 2, 200, true, false, 1}, {17, 2, 2, 200, true, false, 1},
      {8, 2, 2, 200, false, true, 0},   // the fighter falls first
      {16, 2, 2, 200, false, true, 0},  // so does the leaper
      {1, 9, 9, 0, false, false, 0},    // cannot be killed: the weapon's whole damage
      {4, 9, 9, 0, false, false, 0},   {9, 9, 9, 0, false, false, 0},
      {12, 9, 9, 0, false, false, 0},  {6, 9, 9, 0, false, false, 0},  // still hidden
      {7, 9, 9, 0, false, false, 0},
  };
  for (const Caso& c : casos) {
    TJugador& jugador = Player(1, 3000, 100);
    TEvento& entrada = Entry(c.numero, 1000, 300);
    entrada.Capsula = 2;
    OrdinaryEnemy& enemigo = Spawn(entrada);
    const int resultado =
        enemigo.RecibirGolpe(&jugador, 1005, static_cast<std::int16_t>(c.danyo), 305);
    EXPECT_EQ(resultado, c.resultado) << c.numero;
    EXPECT_EQ(static_cast<int>(jugador.Puntos), c.puntos) << c.numero;
    EXPECT_EQ(enemigo.IsDead(), c.quitado) << c.numero;
    EXPECT_EQ(enemigo.Muerto && !enemigo.IsDead(), c.muriendo) << c.numero;
    EXPECT_EQ(Live<TCapsula>().size(), static_cast<std::size_t>(c.capsulas)) << c.numero;
    if (c.muriendo) {
      EXPECT_FALSE(enemigo.Danino) << c.numero;
      // With TiempoSinGolpe at 300, a second blow on a dying enemy returns 1 and scores nothing.
      // Its points were given only once, on the killing blow.
      enemigo.TiempoSinGolpe = 300;
      EXPECT_EQ(enemigo.RecibirGolpe(&jugador, 1005, 1, 305), 1) << "out of reach";
      EXPECT_EQ(static_cast<int>(jugador.Puntos), c.puntos) << c.numero;
    }
    // This clears every sprite, explosions and capsules included, so the next case's capsule count
    // starts from zero.
    for (Sprite* s : world.Motor.Sprites()) s->MarkDead();
    world.RemoveDead();
  }
}

// Each class plays its dying row, starting on frame 8 when facing left, before its capsule
// appears. Only class 8 with Param1 1 also leaves a TEnemigo9 soul.
TEST_F(OrdinaryEnemies, ADyingClassPlaysItsDyingRowThenLeavesItsCapsule) {
  struct Caso {
    int numero;
    int param1;
    double filaMuerte;  // first frame of its dying row, facing left
    bool alma;          // a soul is left behind
  };
  const Caso casos[] = {
      {8, 1, 8, true}, {8, 0, 8, false}, {16, 1, 8, false}, {6, 0, 8, false}, {7, 0, 8, false}};
  for (const Caso& c : casos) {
    Player(1, 100, 300);
    TEvento& entrada = Entry(c.numero, 1000, 300);
    entrada.Capsula = 3;
    entrada.Param1 = c.param1;
    OrdinaryEnemy& enemigo = Spawn(entrada);
    if (c.numero == 6 || c.numero == 7) {
      // The loop steps 15 ms at a time, at most 100 times, until Estado reaches 2, where the
      // rising classes can be hit.
      enemigo.Param1 = 5000;  // the player is near: it rises
      for (int i = 0; i < 100 && enemigo.Estado < 2; ++i) MoveTicks(enemigo, 15);
      ASSERT_EQ(enemigo.Estado, 2) << c.numero;
    }
    enemigo.TiempoSinGolpe = 300;
    // The blow has no player, so no points can be given. Damage 5 is the same that killed class 3
    // outright in the previous test.
    enemigo.RecibirGolpe(nullptr, 1005, 5, 305);
    EXPECT_DOUBLE_EQ(enemigo.AnimStart, c.filaMuerte) << c.numero;
    int ticks = 0;
    // The loop is capped at 200 ticks (3000 ms), so a dying row that never ends fails the test
    // instead of hanging it.
    while (!enemigo.IsDead() && ticks < 200) {
      MoveTicks(enemigo, 15);
      ++ticks;
    }
    EXPECT_TRUE(enemigo.IsDead()) << c.numero;
    // Four frames at 0.01 per ms take about 400 ms (the leaper's at half speed, twice that).
    EXPECT_GT(ticks * 15, c.numero == 16 ? 600 : 300) << c.numero;
    ASSERT_EQ(Live<TCapsula>().size(), 1u) << c.numero;
    EXPECT_EQ(Live<TCapsula>()[0]->TipoCapsula, 3);
    // Classes 16, 6 and 7, and class 8 with Param1 0, must leave no soul.
    EXPECT_EQ(Live<TEnemigo9>().size(), c.alma ? 1u : 0u) << c.numero;
    EXPECT_FALSE(entrada.Vivo);
    for (Sprite* s : world.Motor.Sprites()) s->MarkDead();
    world.RemoveDead();
    world.RemovePlayers();
  }
}

// The floor at 320 sits under the ghoul spawned at 300. Setting Energia to 100 lets a blow of 1
// hurt it without killing it, so the pause after the hit can be watched.
TEST_F(OrdinaryEnemies, AWalkingGhoulStandsStillForTwoHundredMsAfterEachHit) {
  Block(kObjetoColision, 0, 320, 4000, 40);
  Player(1, 100, 200);
  TEvento& entrada = Entry(6, 1000, 300);
  entrada.Param1 = 5000;
  OrdinaryEnemy& ghoul = Spawn(entrada);
  for (int i = 0; i < 100 && ghoul.Estado < 2; ++i) MoveTicks(ghoul, 15);
  ASSERT_EQ(ghoul.Estado, 2);
  ghoul.Energia = 100;
  MoveTicks(ghoul, 15, 4);
  const double x = ghoul.X;
  // The blow is struck at the ghoul's own centre so it cannot miss.
  ASSERT_GT(ghoul.RecibirGolpe(nullptr, ghoul.CentroX(), 1, ghoul.CentroY()), 0);
  struct Caso {
    int ms;  // since the hit
    bool quieto;
  };
  // The walk resumes on the first tick that starts with its clock at 200 ms or more.
  const Caso casos[] = {{15, true}, {105, true}, {210, true}, {225, false}, {300, false}};
  // pasado holds the ms already run. Each step runs (ms − pasado) / 15 ticks: 1, 6, 7, 1 and 5.
  // The gaps are multiples of 15, so the division loses nothing.
  int pasado = 0;
  for (const Caso& c : casos) {
    MoveTicks(ghoul, 15, (c.ms - pasado) / 15);
    pasado = c.ms;
    EXPECT_EQ(ghoul.X == x, c.quieto) << c.ms;
  }
  EXPECT_LT(ghoul.X, x) << "walks on towards the player";
}

// The flyer starts on each side and on two diagonals of the target. On every tick its heading must
// stay within 0 to 360 degrees and its sprite angle within 0 to 256, including while it turns
// across 0.
TEST_F(OrdinaryEnemies, TheHomingFlyerClosesInFromEverySideAndKeepsItsHeadingInATurn) {
  struct Caso {
    double x, y;  // where it starts, the target standing at 1000, 300
  };
  const Caso casos[] = {{600, 300}, {1400, 300}, {1000, 0}, {1000, 550}, {700, 100}, {1300, 500}};
  for (const Caso& c : casos) {
    // At 975, 275 the 50 px player's centre is at 1000, 300.
    TJugador& jugador = Player(1, 1000 - 25, 300 - 25);
    OrdinaryEnemy& avispa = Spawn(Entry(15, static_cast<int>(c.x), static_cast<int>(c.y)));
    const auto distancia = [&] {
      return std::hypot(avispa.CentroX() - jugador.CentroX(), avispa.CentroY() - jugador.CentroY());
    };
    const double antes = distancia();
    // At most 400 ticks (6000 ms), stopping early once the centres are within 20 px.
    for (int i = 0; i < 400 && distancia() > 20; ++i) {
      MoveTicks(avispa, 15);
      ASSERT_GE(avispa.Rumbo, 0);
      ASSERT_LT(avispa.Rumbo, 360);
      ASSERT_GE(avispa.Angle, 0);
      ASSERT_LT(avispa.Angle, 256);
    }
    // Passing requires ending both nearer than at the start and within 40 px.
    EXPECT_LT(distancia(), std::min(antes, 40.0)) << c.x << "," << c.y;
    avispa.MarkDead();
    world.RemovePlayer(jugador);
    world.RemoveDead();
  }
}

// The bands of |d| are: 0 gives factor 0; 1 to 19 gives 0.25 and no tilt; 20 to 69 gives 0.5 and
// 15 degrees; 70 to 149 gives 1 and 30 degrees; 150 to 500 gives 2 and 60 degrees. Past 500 both
// are 0 again. The factor takes d's sign, and the tilt takes the opposite sign times s.
TEST_F(OrdinaryEnemies, TheLevelHunterClimbsOrDivesByBandsAndTiltsItsNose) {
  struct Caso {
    int d;
    double factor;
    double grados;
  };
  const Caso casos[] = {{0, 0, 0},      {1, 0.25, 0},   {19, 0.25, 0},  {20, 0.5, -15},
                        {69, 0.5, -15}, {70, 1, -30},   {149, 1, -30},  {150, 2, -60},
                        {500, 2, -60},  {501, 0, 0},    {-1, -0.25, 0}, {-20, -0.5, 15},
                        {-70, -1, 30},  {-150, -2, 60}, {-500, -2, 60}, {-501, 0, 0}};
  for (const Caso& c : casos) {
    for (const int s : {1, -1}) {
      const HuntStep paso = HuntStepFor(c.d, s);
      EXPECT_DOUBLE_EQ(paso.Factor, c.factor) << c.d << " " << s;
      // Adding 0.0 turns the -0.0 product of 0 × -1 into 0.0.
      EXPECT_DOUBLE_EQ(paso.Degrees, c.grados * s + 0.0) << c.d << " " << s;
    }
  }
  // Degrees become 256ths, rounded to nearest and wrapped. So -15 is -10.67, which rounds to -11
  // and wraps to 245; 60 is 42.67, which rounds to 43; and 360 is 256, which wraps to 0.
  EXPECT_EQ(OrdinaryEnemy::SpriteAngle(-15), 245);  // 15 degrees back is 11 256ths back
  EXPECT_EQ(OrdinaryEnemy::SpriteAngle(60), 43);
  EXPECT_EQ(OrdinaryEnemy::SpriteAngle(360), 0);
}

}  // namespace
}  // namespace vm
