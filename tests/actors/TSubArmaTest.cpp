/*
 * Checks the thrown sub-weapons of kinds 1 to 4 that ThrowSubWeapon makes from a player's hand.
 * The tests cover where each starts, how it flies, how often it hits enemies and scores for its
 * owner, what walls and objects do to it, the bottle's flames, and when it leaves the stage.
 * Projectiles are moved by Mover or MoveTicks, often beside fixture enemies and map objects. The
 * tests then read positions, damage, points, live actors and recorded sounds. Actors marked dead
 * are cleared with RemoveDead between cases.
 */
#include "actors/TSubArma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ItemFixture.h"
#include "actors/SubWeaponCreator.h"
#include "actors/TExplosion.h"
#include "actors/TSubArma1.h"
#include "actors/TSubArma2.h"
#include "actors/TSubArma3.h"
#include "actors/TSubArma4.h"
#include "actors/TSubArma4Fuego.h"

namespace vm {
namespace {

using test::TargetEnemy;

class SubWeapons : public ::testing::Test, public test::ItemFixture {
 protected:
  // Player 1 stands at (100, 300); every throw starts from this owner.
  SubWeapons() : owner(Player(1, 100, 300)) {}

  TSubArma& Throw(int tipo) {
    TSubArma* arma = ThrowSubWeapon(world, host, owner, tipo);
    EXPECT_NE(arma, nullptr) << tipo;
    return *arma;
  }

  // Moves the projectile with an enemy that keeps up with it, as if it flew along inside it; the
  // enemy's own clock runs too, so its protection wears off.
  static void FlyInside(TSubArma& arma, TEnemigo& enemigo, int ms, int ticks) {
    for (int i = 0; i < ticks && !arma.IsDead(); ++i) {
      enemigo.X = arma.X - 8;
      enemigo.Y = arma.Y - 8;
      arma.Mover(ms);
      enemigo.Mover(ms);
    }
  }

  TJugador& owner;
};

TEST_F(SubWeapons, LeaveFromTheOwnersHandForItsFacingAndCrouch) {
  for (int tipo = 1; tipo <= 4; ++tipo) {
    // Sets the hand offsets for every kind: 20 px right or -10 px left of the owner's X, and 10 px
    // down standing or 25 px crouched.
    TDatosJugadorSubArmas& ranura = host.OwnCharacters.Jugadores[1].SubArmas[tipo];
    ranura.XDer = 20;
    ranura.XIzq = -10;
    ranura.YPie = 10;
    ranura.YArr = 25;
  }
  struct Caso {
    int tipo;
    bool derecha, agachado;
    double x, y;
    double inicio;  // first frame of the animation
    int frames;
  };
  // Knife and axe keep half of their four frames for each direction.
  const Caso casos[] = {
      {1, true, false, 120, 310, 0, 2}, {1, false, false, 90, 310, 2, 2},
      {1, true, true, 120, 325, 0, 2},  {2, false, true, 90, 325, 2, 2},
      {3, false, false, 90, 310, 0, 2}, {4, false, false, 90, 310, 0, 2},
  };
  // 3.4 is stored as sub-weapon 3. With the owner at (100, 300), right throws start at x 120 and
  // left throws at 90; y is 310 standing or 325 crouched.
  owner.SubArma = 3.4;
  for (const Caso& c : casos) {
    owner.MiraDerecha = c.derecha;
    owner.Agachado = c.agachado;
    TSubArma& arma = Throw(c.tipo);
    EXPECT_DOUBLE_EQ(arma.X, c.x) << c.tipo << c.derecha << c.agachado;
    EXPECT_DOUBLE_EQ(arma.Y, c.y) << c.tipo << c.derecha << c.agachado;
    EXPECT_EQ(arma.Direccion, c.derecha ? 1 : -1) << c.tipo;
    EXPECT_EQ(arma.AnimStart, c.inicio) << c.tipo << c.derecha;
    EXPECT_EQ(arma.AnimCount, c.frames) << c.tipo;
    EXPECT_EQ(arma.TipoSubArma, 3) << "the owner's sub-weapon when thrown";
    EXPECT_EQ(arma.OwnerNumber, 1);
    arma.MarkDead();
  }
  // Kinds outside 1 to 4 make nothing.
  EXPECT_EQ(ThrowSubWeapon(world, host, owner, 0), nullptr);
  EXPECT_EQ(ThrowSubWeapon(world, host, owner, 5), nullptr);
}

TEST_F(SubWeapons, KnifeAndBottleFlyInStraightLines) {
  struct Caso {
    int tipo;
    bool derecha;
    double dx, dy;  // after 300 ms
  };
  // After 30 ticks of 10 ms the knife has gone 100 px, and the bottle 75 px across and 75 down.
  const Caso casos[] = {
      {1, true, 100, 0}, {1, false, -100, 0}, {4, true, 75, 75}, {4, false, -75, 75}};
  for (const Caso& c : casos) {
    owner.MiraDerecha = c.derecha;
    TSubArma& arma = Throw(c.tipo);
    const double x0 = arma.X, y0 = arma.Y;
    MoveTicks(arma, 10, 30);
    EXPECT_NEAR(arma.X - x0, c.dx, 1e-9) << c.tipo << c.derecha;
    EXPECT_NEAR(arma.Y - y0, c.dy, 1e-9) << c.tipo << c.derecha;
    EXPECT_FALSE(arma.IsDead());
    arma.MarkDead();
  }
}

TEST_F(SubWeapons, TheAxeSpinsUpInAnArcAndFallsAtMostTwoPixelsPerFourMs) {
  for (const bool derecha : {true, false}) {
    owner.MiraDerecha = derecha;
    auto& hacha = static_cast<TSubArma2&>(Throw(2));
    const double x0 = hacha.X;
    double cima = hacha.Y;
    int tiempoCima = 0;
    // Over 2000 ms the axe turns to ±50 by 100 ms and peaks near 595 ms. After 1800 ms it falls 5
    // px per 10 ms tick, the 2 px per 4 ms limit, and it ends 200 px across.
    for (int t = 10; t <= 2000; t += 10) {
      const double antes = hacha.Y;
      hacha.Mover(10);
      if (hacha.Y < cima) cima = hacha.Y, tiempoCima = t;
      if (t == 100) {
        EXPECT_EQ(hacha.Angle, derecha ? 50 : -50);
      }
      if (t > 1800) {
        EXPECT_DOUBLE_EQ(hacha.Y - antes, 5) << t;
      }
    }
    EXPECT_NEAR(tiempoCima, 595, 5) << "it rises until its speed turns after 600 ms";
    EXPECT_LT(cima, 300);
    EXPECT_DOUBLE_EQ(hacha.X - x0, derecha ? 200 : -200);
    hacha.MarkDead();
  }
}

TEST_F(SubWeapons, TheCrossTurnsBackAndItsOwnerCatchesIt) {
  // Thrown left it starts across the owner's centre: only the way back counts.
  host.OwnCharacters.Jugadores[1].SubArmas[3].XIzq = 10;
  for (const bool derecha : {true, false}) {
    owner.MiraDerecha = derecha;
    auto& cruz = static_cast<TSubArma3&>(Throw(3));
    const double x0 = cruz.X;
    double lejos = 0;
    int t = 0;
    // The 4000 ms cap makes a cross that never returns fail instead of looping. It turns about 128
    // px out and is caught near 2000 ms, when it spans the owner's centre.
    while (!cruz.IsDead() && t < 4000) {
      cruz.Mover(10);
      t += 10;
      lejos = std::max(lejos, std::abs(cruz.X - x0));
    }
    EXPECT_TRUE(cruz.IsDead()) << derecha;
    EXPECT_NEAR(lejos, 128, 3) << "it turns after about a second";
    EXPECT_NEAR(t, 2000, 100) << derecha;
    EXPECT_LE(cruz.X, owner.CentroX()) << derecha;
    EXPECT_GE(cruz.X + cruz.Width, owner.CentroX()) << derecha;
  }
}

TEST_F(SubWeapons, ACrossWhoseOwnerLeftFliesOnPastAnyoneElse) {
  TSubArma& cruz = Throw(3);
  // With its owner gone, the cross passes the new player standing where the owner stood.
  world.RemovePlayer(owner);
  world.RemoveDead();
  TJugador& otro = Player(2, 100, 300);  // where the owner stood
  for (int t = 0; t < 2500; t += 10) cruz.Mover(10);
  EXPECT_FALSE(cruz.IsDead());
  EXPECT_LT(cruz.X + cruz.Width, otro.X);
  for (int t = 0; t < 1500 && !cruz.IsDead(); t += 10) cruz.Mover(10);
  EXPECT_TRUE(cruz.IsDead()) << "gone once 200 px outside the stage";
  EXPECT_LT(cruz.X, -200);
}

TEST_F(SubWeapons, HitsEveryThreeHundredMsOnlyTheKnifeEndsAtTheFirstRefusal) {
  struct Caso {
    int tipo;
    bool vivo;
    int danyo;  // after one second inside the enemy
  };
  // Over 1 s of 10 ms ticks inside the enemy, hits land at 0, 300, 600 and 900 ms. The axe deals 3
  // each for 12, the cross 2 for 8 and the bottle 1 for 4; the knife ends after its first hit.
  // Points come to 10 per hit: for the axe, 10 x 12 / 3 = 40 on top of 0.8, read as 40.
  const Caso casos[] = {{1, false, 1}, {2, true, 12}, {3, true, 8}, {4, true, 4}};
  for (const Caso& c : casos) {
    TargetEnemy& enemigo = Enemy(0, 0, 100);
    enemigo.PuntosGolpe = 10;
    owner.Puntos = 0.8;
    TSubArma& arma = Throw(c.tipo);
    FlyInside(arma, enemigo, 10, 100);
    EXPECT_EQ(!arma.IsDead(), c.vivo) << c.tipo;
    EXPECT_EQ(enemigo.Danyo, c.danyo) << c.tipo;
    EXPECT_EQ(static_cast<int>(owner.Puntos), 10 * c.danyo / arma.Potencia) << c.tipo;
    arma.MarkDead();
    enemigo.MarkDead();
    world.RemoveDead();
  }
}

TEST_F(SubWeapons, AKnifeEndsInASparkOnlyWithBothLightOptions) {
  struct Caso {
    bool canalAlpha, transparencias, chispa;
  };
  const Caso casos[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const Caso& c : casos) {
    host.OwnOptions.CanalAlpha = c.canalAlpha;
    host.OwnOptions.Transparencias = c.transparencias;
    sound.Calls.clear();
    TargetEnemy& enemigo = Enemy(180, 300, 3);
    TSubArma& cuchillo = Throw(1);
    // At X 170 the knife overlaps the enemy at 180, so the first move hits and the second is
    // refused.
    cuchillo.X = 170;
    cuchillo.Mover(16);
    EXPECT_FALSE(cuchillo.IsDead()) << "the first hit counts";
    cuchillo.Mover(16);
    EXPECT_TRUE(cuchillo.IsDead()) << "the next one is refused";
    const std::vector<TExplosion*> chispas = Live<TExplosion>();
    ASSERT_EQ(chispas.size(), c.chispa ? 1u : 0u);
    EXPECT_EQ(Played("FinCuchillo"), c.chispa);
    if (c.chispa) {
      EXPECT_EQ(chispas[0]->Tipo, TExplosion::kSpark);
      // The spark is centred within 4 px of a point 8 px across and 4 px down from the knife's
      // corner.
      EXPECT_NEAR(chispas[0]->X + 10, cuchillo.X + 8, 4);
      EXPECT_NEAR(chispas[0]->Y + 10, cuchillo.Y + 4, 4);
      chispas[0]->MarkDead();
    }
    enemigo.MarkDead();
    world.RemoveDead();
  }
}

TEST_F(SubWeapons, AKnifeThatKillsOutrightFliesOn) {
  // An enemy with one point dies at the first hit, so no refusal ends the knife.
  TargetEnemy& enemigo = Enemy(180, 300, 1);
  TSubArma& cuchillo = Throw(1);
  cuchillo.X = 170;
  cuchillo.Mover(16);
  EXPECT_TRUE(enemigo.IsDead());
  EXPECT_FALSE(cuchillo.IsDead());
  world.RemoveDead();
  MoveTicks(cuchillo, 16, 5);
  EXPECT_FALSE(cuchillo.IsDead());
}

TEST_F(SubWeapons, EnemiesThatIgnoreHitsAreFlownThrough) {
  TargetEnemy& enemigo = Enemy(180, 300, 3);
  enemigo.IgnoraGolpes = true;
  TSubArma& cuchillo = Throw(1);
  cuchillo.X = 170;
  MoveTicks(cuchillo, 16, 3);
  EXPECT_FALSE(cuchillo.IsDead());
  EXPECT_EQ(enemigo.Danyo, 0);
}

TEST_F(SubWeapons, AnOwnerThatLeftScoresNothingButItsHitsCount) {
  TargetEnemy& enemigo = Enemy(180, 300, 3);
  enemigo.PuntosGolpe = 10;
  TSubArma& hacha = Throw(2);
  hacha.X = 170;
  // With its owner gone the axe still deals its 3, but player 2 gains no points.
  world.RemovePlayer(owner);
  world.RemoveDead();
  TJugador& otro = Player(2, 100, 300);
  hacha.Mover(16);
  EXPECT_EQ(enemigo.Danyo, 3);
  EXPECT_EQ(static_cast<int>(otro.Puntos), 0);
}

TEST_F(SubWeapons, WallsBreakAndSolidObjectsStopWhatTheyShould) {
  struct Caso {
    int objeto, tipo;
    bool objetoVivo, enMuros, armaViva;
  };
  // Walls die and stop the knife but not the axe. Regenerating walls stay alive and in
  // ObjetosMuro, stopping the knife but not the cross. Collision objects stop the knife only;
  // platforms and background objects stop nothing.
  const Caso casos[] = {
      {kObjetoMuro, 1, false, false, false},      {kObjetoMuro, 2, false, false, true},
      {kObjetoRegenerable, 1, true, true, false}, {kObjetoRegenerable, 3, true, true, true},
      {kObjetoColision, 1, true, false, false},   {kObjetoColision, 2, true, false, true},
      {kObjetoPlataforma, 1, true, false, true},  {kObjetoFondo, 1, true, false, true},
  };
  for (const Caso& c : casos) {
    TSubArma& arma = Throw(c.tipo);
    TObjetoMapa& objeto = Object(c.objeto, arma.X, arma.Y);
    // One millisecond is enough, since the object sits on the projectile.
    arma.Mover(1);
    const bool enMuros = std::ranges::count(Stage().ObjetosMuro, &objeto) == 1;
    EXPECT_EQ(!objeto.IsDead(), c.objetoVivo) << c.objeto << " " << c.tipo;
    EXPECT_EQ(enMuros, c.enMuros) << c.objeto << " " << c.tipo;
    EXPECT_EQ(!arma.IsDead(), c.armaViva) << c.objeto << " " << c.tipo;
    arma.MarkDead();
    objeto.MarkDead();
    world.RemoveDead();
  }
}

TEST_F(SubWeapons, ABrokenWallIsGoneForTheNextProjectileOfTheSameTick) {
  TSubArma& primero = Throw(1);
  TSubArma& segundo = Throw(1);
  TObjetoMapa& muro = Object(kObjetoMuro, primero.X, primero.Y);
  // The first knife breaks the wall and ends. The second, moved after it in the same tick, finds
  // the wall gone.
  primero.Mover(1);
  segundo.Mover(1);
  EXPECT_TRUE(muro.IsDead());
  EXPECT_TRUE(primero.IsDead());
  EXPECT_FALSE(segundo.IsDead());
}

TEST_F(SubWeapons, AHitRegeneratingWallLetsTheKnifeThrough) {
  TSubArma& cuchillo = Throw(1);
  TObjetoMapa& muro = Object(kObjetoRegenerable, cuchillo.X, cuchillo.Y);
  // Golpear must succeed; once hit, a regenerating wall no longer stops the knife.
  ASSERT_TRUE(muro.Golpear());
  cuchillo.Mover(1);
  EXPECT_FALSE(cuchillo.IsDead());
}

TEST_F(SubWeapons, TheBottleBurstsOnAWallAndLaysARowOfFlames) {
  host.OwnCharacters.Jugadores[1].SubArmas[4].Sonido = "Botella";
  auto& botella = static_cast<TSubArma4&>(Throw(4));
  // Places a collision object in the bottle's path. The loop below moves the bottle until it
  // bursts, for at most 500 ms.
  Object(kObjetoColision, 140, 330, 3);
  int t = 0;
  while (!botella.Ardiendo && t < 500) {
    botella.Mover(10);
    t += 10;
  }
  ASSERT_TRUE(botella.Ardiendo);
  const double x = botella.X, fondo = botella.Y + botella.Height;

  // For 420 ms the burning bottle stays put on frame 1 and lays five flames 10 px apart from where
  // it broke. Each flame stands on the same bottom line and belongs to player 1. The next move
  // ends the bottle, and the flames remain.
  MoveTicks(botella, 10, 42);  // a flame every 70 ms
  EXPECT_FALSE(botella.IsDead());
  EXPECT_DOUBLE_EQ(botella.X, x) << "it burns where it broke";
  EXPECT_EQ(botella.Frame(), 1);
  std::vector<double> posiciones;
  for (const TSubArma4Fuego* llama : Live<TSubArma4Fuego>()) {
    posiciones.push_back(llama->X - x);
    EXPECT_DOUBLE_EQ(llama->Y + llama->Height, fondo);
    EXPECT_EQ(llama->OwnerNumber, 1);
  }
  EXPECT_EQ(posiciones, (std::vector<double>{0, 10, 20, 30, 40}));

  botella.Mover(10);
  EXPECT_TRUE(botella.IsDead());
  EXPECT_EQ(Live<TSubArma4Fuego>().size(), 5u);
  EXPECT_EQ(std::ranges::count(sound.Calls, "sound Botella"), 1);
}

TEST_F(SubWeapons, AFlameBurnsOnePassHurtingWhatItTouchesForItsOwner) {
  // The flame at (340, 310) overlaps the enemy at (300, 300). Within its 320 to 420 ms life it
  // hits at 0 and 300 ms, for damage 2 and 2 x 5 = 10 points to player 1.
  TargetEnemy& enemigo = Enemy(300, 300, 10);
  enemigo.PuntosGolpe = 5;
  auto& llama = world.Create<TSubArma4Fuego>(static_cast<ActorHost&>(host), 1, 340.0, 310.0);
  int t = 0;
  while (!llama.IsDead() && t < 1000) {
    llama.Mover(16);
    enemigo.Mover(16);
    t += 16;
  }
  EXPECT_GT(t, 320);
  EXPECT_LE(t, 420) << "four frames at about one per 100 ms";
  EXPECT_EQ(enemigo.Danyo, 2);
  EXPECT_EQ(static_cast<int>(owner.Puntos), 10);
}

TEST_F(SubWeapons, LeaveMoreThanTwoHundredPixelsOutsideTheStage) {
  struct Caso {
    double x, y;
    bool vivo;
  };
  // Bounds are inclusive: X from -200 to 4200 and Y from -200 to 800 keep the projectile. Half a
  // pixel or one pixel beyond ends it. Mover(0) runs the check without moving.
  const Caso casos[] = {{-200, 300, true},    {-200.5, 300, false}, {4200, 300, true},
                        {4200.5, 300, false}, {500, -200, true},    {500, -201, false},
                        {500, 800, true},     {500, 801, false}};
  for (const Caso& c : casos) {
    TSubArma& arma = Throw(1);
    arma.X = c.x;
    arma.Y = c.y;
    arma.Mover(0);
    EXPECT_EQ(!arma.IsDead(), c.vivo) << c.x << ", " << c.y;
    arma.MarkDead();
  }
}

}  // namespace
}  // namespace vm
