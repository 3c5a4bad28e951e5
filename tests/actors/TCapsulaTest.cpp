/*
 * Drives TCapsula, the item a player picks up, through Mover and Dibujar in a fixture world,
 * checking the player's counters, the sounds played, the host's messages and drawn pixels. A
 * capsule touching a living player grants or refuses its kind's gift and sends that player's
 * status. Otherwise it falls until it rests on some kinds of ground, and it fades after four
 * seconds and is gone after six. Some kinds drift and sway or bob in place. A player's death
 * scatters one capsule per held item. The Capsule helper makes capsules already at rest, so pickup
 * tests need no ground.
 */
#include "actors/TCapsula.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ItemFixture.h"
#include "common/TextHelpers.h"
#include "stage/TObjetoMapa.h"

namespace vm {
namespace {

class Capsules : public ::testing::Test, public test::ItemFixture {
 protected:
  // A capsule of `tipo` resting where it is made (over no ground, it would fall).
  TCapsula& Capsule(int tipo, double x, double y) {
    auto& capsula = world.Create<TCapsula>(static_cast<ActorHost&>(host), tipo);
    capsula.X = x;
    capsula.Y = y;
    capsula.EnCaida = false;
    return capsula;
  }
};

// The counters of a player as the capsule tests set and read them (whole parts).
struct Counters {
  // Each default sits a fraction above a whole number (3, 10, 1, 0), so truncated readings before
  // and after a pickup are unambiguous.
  double corazones = 3.4, vidas = 10.4, nivelArma = 1.7, subArma = 0.3;
  bool llave = false, pluma = false, botas = false;
};

TEST_F(Capsules, EachKindGivesItsGiftOrStaysWhenTheItemIsAlreadyHeld) {
  struct Caso {
    int tipo;
    Counters antes;
    bool tomada;
    int corazones, vidas, nivelArma, subArma;
    bool llave, pluma, botas;
  };
  const Counters normal;
  Counters conLlave, conPluma, conBotas, nivel1, nivel2, nivel3, topeCorazones;
  conLlave.llave = true;
  conPluma.pluma = true;
  conBotas.botas = true;
  nivel2.nivelArma = 2.7;
  nivel3.nivelArma = 3.9;
  nivel1.nivelArma = 1.5;
  topeCorazones.corazones = 247.4;
  Counters sub1 = normal, sub2 = normal, sub3 = normal, sub4 = normal;
  sub1.subArma = 1.8, sub2.subArma = 2.5, sub3.subArma = 3.4, sub4.subArma = 4.7;
  Counters comidaAlTope = normal, casiLleno = normal;
  comidaAlTope.vidas = 25.4;
  casiLleno.vidas = 20.4;
  // Kind 1 is never taken. Kind 2 adds one heart and kind 3 adds five, up to 249. Kinds 4, 5 and 6
  // give the key, feather and boots and are refused when already held. Kind 7 fills lives to
  // NumVidas, and kind 8 adds ten up to it. Kinds 9, 10 and 11 set the weapon to 1, 2 and 3, and
  // kinds 12 to 15 set the sub-weapon to 1 to 4. Each of these is refused when the whole value
  // already matches.
  const Caso casos[] = {
      {1, normal, false, 3, 10, 1, 0, false, false, false},
      {2, normal, true, 4, 10, 1, 0, false, false, false},
      {3, normal, true, 8, 10, 1, 0, false, false, false},
      {3, topeCorazones, true, 249, 10, 1, 0, false, false, false},
      {4, normal, true, 3, 10, 1, 0, true, false, false},
      {4, conLlave, false, 3, 10, 1, 0, true, false, false},
      {5, normal, true, 3, 10, 1, 0, false, true, false},
      {5, conPluma, false, 3, 10, 1, 0, false, true, false},
      {6, normal, true, 3, 10, 1, 0, false, false, true},
      {6, conBotas, false, 3, 10, 1, 0, false, false, true},
      {7, normal, true, 3, 25, 1, 0, false, false, false},
      {7, comidaAlTope, true, 3, 25, 1, 0, false, false, false},
      {8, normal, true, 3, 20, 1, 0, false, false, false},
      {8, casiLleno, true, 3, 25, 1, 0, false, false, false},
      {9, nivel2, true, 3, 10, 1, 0, false, false, false},
      {9, nivel1, false, 3, 10, 1, 0, false, false, false},
      {10, normal, true, 3, 10, 2, 0, false, false, false},
      {10, nivel2, false, 3, 10, 2, 0, false, false, false},
      {11, nivel2, true, 3, 10, 3, 0, false, false, false},
      {11, nivel3, false, 3, 10, 3, 0, false, false, false},
      {12, sub3, true, 3, 10, 1, 1, false, false, false},
      {12, sub1, false, 3, 10, 1, 1, false, false, false},
      {13, sub1, true, 3, 10, 1, 2, false, false, false},
      {13, sub2, false, 3, 10, 1, 2, false, false, false},
      {14, sub4, true, 3, 10, 1, 3, false, false, false},
      {14, sub3, false, 3, 10, 1, 3, false, false, false},
      {15, normal, true, 3, 10, 1, 4, false, false, false},
      {15, sub4, false, 3, 10, 1, 4, false, false, false},
  };
  host.OwnOptions.NumVidas = 25;
  TJugador& jugador = Player(1, 100, 100);
  for (const Caso& c : casos) {
    // One player serves every row, so each row sets all seven counters first. Clearing messages
    // and sounds leaves only this pickup's effects to check.
    jugador.Corazones = c.antes.corazones;
    jugador.Vidas = c.antes.vidas;
    jugador.NivelArma = c.antes.nivelArma;
    jugador.SubArma = c.antes.subArma;
    jugador.Llave = c.antes.llave;
    jugador.Pluma = c.antes.pluma;
    jugador.Botas = c.antes.botas;
    host.Messages.clear();
    sound.Calls.clear();
    // At (108, 116) the capsule overlaps the player made at (100, 100).
    TCapsula& capsula = Capsule(c.tipo, 108, 116);

    capsula.Mover(16);

    const std::string caso = "kind " + std::to_string(c.tipo);
    EXPECT_EQ(capsula.IsDead(), c.tomada) << caso;
    EXPECT_EQ(Played("CogerCorazon"), c.tomada) << caso;
    EXPECT_EQ(static_cast<int>(jugador.Corazones), c.corazones) << caso;
    EXPECT_EQ(static_cast<int>(jugador.Vidas), c.vidas) << caso;
    EXPECT_EQ(static_cast<int>(jugador.NivelArma), c.nivelArma) << caso;
    EXPECT_EQ(static_cast<int>(jugador.SubArma), c.subArma) << caso;
    EXPECT_EQ(jugador.Llave, c.llave) << caso;
    EXPECT_EQ(jugador.Pluma, c.pluma) << caso;
    EXPECT_EQ(jugador.Botas, c.botas) << caso;
    // Taken or refused, the player's status goes out with what it holds now.
    EXPECT_EQ(host.Messages, std::vector<std::string>{Encode(jugador.MensajeEstado())}) << caso;
    capsula.MarkDead();
  }
}

TEST_F(Capsules, FoodAtTheCapLeavesTheNextHitCostingOneLife) {
  host.OwnOptions.NumVidas = 25;
  TJugador& jugador = Player(1, 100, 100);
  ASSERT_EQ(static_cast<int>(jugador.Vidas), 25);
  // Food of either kind, eaten at the cap, leaves the whole part at 25.
  for (const int tipo : {7, 8, 8, 7}) {
    Capsule(tipo, 108, 116).Mover(16);
    ASSERT_EQ(static_cast<int>(jugador.Vidas), 25) << tipo;
  }
  // Each hit lowers the whole part by exactly one, which needs lives held a fraction above 25
  // rather than on it. For example, 25.0 - 1.000001 would read 23, not 24.
  for (int vida = 24; vida >= 20; --vida) {
    jugador.Vidas -= 1.000001;  // one hit
    EXPECT_EQ(static_cast<int>(jugador.Vidas), vida);
  }
}

TEST_F(Capsules, HeartsStopAtWhatTheStatusMessageCarries) {
  TJugador& jugador = Player(1, 100, 100);
  jugador.Corazones = 246.4;
  // Alternating kinds 3 and 2 add 5, 1, 5 and 1 to 246.4, which would reach 258.4. The cap holds
  // it at kMaxHearts. The status carries that same value as a number and as the text's fifth
  // character.
  for (int i = 0; i < 4; ++i) Capsule(i % 2 == 0 ? 3 : 2, 108, 116).Mover(16);
  EXPECT_EQ(static_cast<int>(jugador.Corazones), TCapsula::kMaxHearts);
  EXPECT_EQ(jugador.MensajeEstado().Corazones, TCapsula::kMaxHearts);
  EXPECT_EQ(CaracterANumero(Encode(jugador.MensajeEstado())[4]), TCapsula::kMaxHearts);
}

TEST_F(Capsules, OnlyTheFirstLivingPlayerTouchingItMayTakeIt) {
  TJugador& conLlave = Player(1, 100, 100);
  TJugador& otro = Player(2, 104, 100);
  conLlave.Llave = true;
  // Both players, at x 100 and 104, overlap the capsule at 108. Player 1 already holds the key.
  TCapsula& llave = Capsule(4, 108, 116);

  llave.Mover(16);
  EXPECT_FALSE(llave.IsDead());
  EXPECT_FALSE(otro.Llave) << "the first player refused it; nobody else tries this tick";

  conLlave.Vidas = 0.4;  // dying players take nothing
  llave.Mover(16);
  EXPECT_TRUE(llave.IsDead());
  EXPECT_TRUE(otro.Llave);
}

TEST_F(Capsules, ARemotePlayerTakesItSilently) {
  TJugador& remoto = Player(3, 100, 100, false);
  TCapsula& capsula = Capsule(5, 108, 116);
  capsula.Mover(16);
  EXPECT_TRUE(capsula.IsDead());
  EXPECT_TRUE(remoto.Pluma);
  EXPECT_FALSE(Played("CogerCorazon"));
}

TEST_F(Capsules, FallUntilTheyRestOnCollisionPlatformOrStairs) {
  struct Caso {
    int suelo;
    bool posa;
  };
  // Collision, platform and stair objects stop the fall with the capsule's bottom on the object's
  // top at 200. Walls, background and death objects let it fall through.
  const Caso casos[] = {{kObjetoColision, true}, {kObjetoPlataforma, true}, {kObjetoEscalera, true},
                        {kObjetoMuro, false},    {kObjetoFondo, false},     {kObjetoMuerte, false}};
  for (const Caso& c : casos) {
    TObjetoMapa& suelo = Object(c.suelo, 500, 200, 5);
    auto& capsula = world.Create<TCapsula>(static_cast<ActorHost&>(host), 7);
    capsula.X = 520;
    capsula.Y = 100;

    MoveTicks(capsula, 16, 100);  // 200 px of fall at most

    if (c.posa) {
      EXPECT_FALSE(capsula.EnCaida) << c.suelo;
      EXPECT_DOUBLE_EQ(capsula.Y + capsula.Height, 200) << c.suelo;
    } else {
      EXPECT_TRUE(capsula.EnCaida) << c.suelo;
      EXPECT_GT(capsula.Y, 200) << c.suelo;
    }
    capsula.MarkDead();
    suelo.MarkDead();
    // The object is taken out of its type list and ObjetosCambiados is called, so the next row's
    // capsule cannot land on this row's floor.
    std::erase(Stage().ListaDeTipo(c.suelo), &suelo);
    Stage().ObjetosCambiados();
  }
}

TEST_F(Capsules, ASmallHeartDriftsSwayingAndAWeaponMarkerBobsInPlace) {
  auto& corazon = world.Create<TCapsula>(static_cast<ActorHost&>(host), 2);
  auto& marcador = world.Create<TCapsula>(static_cast<ActorHost&>(host), 10);
  corazon.X = marcador.X = 300;
  corazon.Y = marcador.Y = 100;
  double minX = 300, maxX = 300, minY = 100, maxY = 100;
  for (int i = 0; i < 64; ++i) {  // one whole sway: 1024 ms
    corazon.Mover(16);
    marcador.Mover(16);
    minX = std::min(minX, corazon.X);
    maxX = std::max(maxX, corazon.X);
    minY = std::min(minY, marcador.Y);
    maxY = std::max(maxY, marcador.Y);
    EXPECT_DOUBLE_EQ(marcador.X, 300);
  }
  EXPECT_DOUBLE_EQ(corazon.Y, 116) << "a heart falls 1 px every 64 ms";
  // The heart's X spans more than 10 px and ends the sway within 1 px of 300. The marker does the
  // same vertically while its X never moves.
  EXPECT_GT(maxX - minX, 10);
  EXPECT_NEAR(corazon.X, 300, 1);
  EXPECT_GT(maxY - minY, 10);
  EXPECT_NEAR(marcador.Y, 100, 1);
}

TEST_F(Capsules, FadeOutOverTheLastTwoSecondsOfSix) {
  struct Paso {
    int ms;
    int alpha;
    BlendMode modo;
    bool viva;
  };
  // The times add up to 100, 4000, 4001, 5600, 6000 and 6001 ms. By 4000 ms alpha reads 250 with
  // blending still Normal. After that, alpha follows 250 × remaining ms / 2000, truncated: at 4001
  // ms, 1999 ms remain, giving 249; at 5600 ms, 400 remain, giving 50. At 6000 ms alpha is 0 but
  // the capsule lives until the next millisecond.
  const Paso pasos[] = {{100, 255, BlendMode::Normal, true}, {3900, 250, BlendMode::Normal, true},
                        {1, 249, BlendMode::Alpha, true},    {1599, 50, BlendMode::Alpha, true},
                        {400, 0, BlendMode::Alpha, true},    {1, 0, BlendMode::Alpha, false}};
  TCapsula& capsula = Capsule(2, 100, 100);
  for (const Paso& p : pasos) {
    capsula.Mover(p.ms);
    EXPECT_EQ(capsula.IsDead(), !p.viva) << capsula.TiempoVida;
    if (!p.viva) break;
    EXPECT_EQ(capsula.Alpha, p.alpha) << capsula.TiempoVida;
    EXPECT_EQ(capsula.Blend, p.modo) << capsula.TiempoVida;
  }
}

TEST_F(Capsules, WithoutAStageTheyAreGone) {
  TCapsula& capsula = Capsule(2, 100, 100);
  world.RemoveStage();
  capsula.Mover(16);
  EXPECT_TRUE(capsula.IsDead());
}

TEST_F(Capsules, BrightKindsAddTheirLightOnlyWithTheAlphaChannelOption) {
  struct Caso {
    int tipo;
    bool canalAlpha;
    Pixel esperado;
  };
  // The pictures are (100, 0, 0) over a grey (60, 60, 60) screen.
  const Caso casos[] = {{8, true, Rgb(160, 60, 60)},  {9, true, Rgb(160, 60, 60)},
                        {10, true, Rgb(160, 60, 60)}, {8, false, Rgb(100, 0, 0)},
                        {7, true, Rgb(100, 0, 0)},    {11, true, Rgb(100, 0, 0)}};
  // With CanalAlpha, kinds 8, 9 and 10 draw additively: (100, 0, 0) + (60, 60, 60) = (160, 60,
  // 60). Without the option, or for other kinds, the picture simply covers the pixel at (108,
  // 108).
  world.Motor.SetSurface(&surface);
  for (const Caso& c : casos) {
    host.OwnOptions.CanalAlpha = c.canalAlpha;
    surface.Fill(Rgb(60, 60, 60));
    TCapsula& capsula = Capsule(c.tipo, 100, 100);
    capsula.Mover(16);
    capsula.Dibujar();
    EXPECT_EQ(surface.GetPixel(108, 108), c.esperado) << c.tipo << " " << c.canalAlpha;
    capsula.MarkDead();
  }
}

TEST_F(Capsules, APlayersDeathScattersWhatItHeldAcrossItsWidth) {
  struct Caso {
    bool llave, pluma, botas;
    double nivelArma, subArma;
    std::vector<int> tipos;
  };
  // Drops come in this order: 4 for the key, 5 for the feather, 6 for the boots, then 8 + the
  // weapon's whole level (2.7 gives 10, 1.7 gives 9). Last comes 11 + the sub-weapon's whole
  // level, only when that is above 0 (3.4 gives 14, 4.7 gives 15, 0.3 drops nothing).
  const Caso casos[] = {
      {true, false, true, 2.7, 3.4, {4, 6, 10, 14}},
      {false, true, false, 1.7, 0.3, {5, 9}},
      {true, true, true, 3.9, 4.7, {4, 5, 6, 11, 15}},
  };
  for (const Caso& c : casos) {
    TJugador& jugador = Player(1, 300, 200);
    jugador.Llave = c.llave;
    jugador.Pluma = c.pluma;
    jugador.Botas = c.botas;
    jugador.NivelArma = c.nivelArma;
    jugador.SubArma = c.subArma;

    jugador.SoltarObjetos();

    EXPECT_TRUE(Played("Muerte"));
    std::vector<int> tipos;
    for (const TCapsula* capsula : Live<TCapsula>()) {
      tipos.push_back(capsula->TipoCapsula);
      // A capsule's corner is 8 px up and left of its centre. The centre's x lies within the
      // player's width, and its y is on the player's centre line.
      EXPECT_GE(capsula->X, 300 - 8);
      EXPECT_LE(capsula->X, 300 + jugador.Width - 1 - 8);
      EXPECT_DOUBLE_EQ(capsula->Y, jugador.CentroY() - 8);
    }
    EXPECT_EQ(tipos, c.tipos);
    for (TCapsula* capsula : Live<TCapsula>()) capsula->MarkDead();
    // Removing the player and the dead leaves the next row's player and capsules to be counted
    // alone.
    world.RemovePlayer(jugador);
    world.RemoveDead();
  }
}

}  // namespace
}  // namespace vm
