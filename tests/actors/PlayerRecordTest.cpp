// The player's counters, resets and the session texts it builds.
#include <gtest/gtest.h>

#include <string>

#include "ActorFixture.h"
#include "common/TextHelpers.h"

namespace vm::test {
namespace {

// A text of wire characters from their values.
std::string Wire(std::initializer_list<int> valores) {
  std::string texto;
  for (const int v : valores) texto += NumeroACaracter(v);
  return texto;
}

TEST(PlayerRecord, ResetsSetTheCountersTheirSwitchesName) {
  struct Caso {
    ResetOptions opciones;
    double puntos, puntosFase, vidas, corazones, nivelArma;
    int tiempoGolpe;
  };
  // Each row is what Reiniciar leaves with only that switch on. Gear puts the hearts at 0.4 and
  // the weapon at 1.7 and takes the key. Scores clears both scores and puts lives at 25.4.
  // NewStage puts the stage score at 0.7 and lives at 25.3, and wins over Scores when both are on.
  // Invulnerable changes no counter; it only sets a hit time of -2000 and alpha 150. The fractions
  // make the whole parts read 0, 1 and 25.
  const Caso casos[] = {
      {{.Gear = true}, 7.8, 7.6, 7.4, 0.4, 1.7, 0},
      {{.Scores = true}, 0.8, 0.6, 25.4, 9.4, 3.9, 0},
      {{.NewStage = true}, 7.8, 0.7, 25.3, 9.4, 3.9, 0},
      {{.Scores = true, .NewStage = true}, 0.8, 0.7, 25.3, 9.4, 3.9, 0},
      {{.Invulnerable = true}, 7.8, 7.6, 7.4, 9.4, 3.9, -2000},
  };
  for (const Caso& c : casos) {
    ActorFixture f;
    TJugador& j = f.Jugador(1, 100, 300);
    j.Puntos = 7.8;
    j.PuntosFase = 7.6;
    j.Vidas = 7.4;
    j.Corazones = 9.4;
    j.NivelArma = 3.9;
    j.Llave = true;
    j.X = 900;
    j.Reiniciar(c.opciones);
    EXPECT_DOUBLE_EQ(j.Puntos, c.puntos);
    EXPECT_DOUBLE_EQ(j.PuntosFase, c.puntosFase);
    EXPECT_DOUBLE_EQ(j.Vidas, c.vidas);
    EXPECT_DOUBLE_EQ(j.Corazones, c.corazones);
    EXPECT_DOUBLE_EQ(j.NivelArma, c.nivelArma);
    EXPECT_EQ(j.Llave, !c.opciones.Gear);
    EXPECT_EQ(j.TiempoGolpe, c.tiempoGolpe);
    EXPECT_EQ(j.Alpha, c.opciones.Invulnerable ? 150 : 255);
    EXPECT_DOUBLE_EQ(j.X, 100);  // back at its start
    EXPECT_DOUBLE_EQ(j.Y + j.Height, 300);
  }
}

TEST(PlayerRecord, PointsAddSlightlyMoreThanTheirNumberSoTruncationKeepsThem) {
  ActorFixture f;
  TJugador& j = f.Jugador(1, 100, 300);
  // Repeated double additions of 100 could land a hair under 100000 and truncate to 99999.
  // SumarPuntos adds a little over each number, so the whole score and the stage score both read
  // exactly 100000.
  for (int i = 0; i < 1000; ++i) j.SumarPuntos(100);
  EXPECT_EQ(static_cast<long>(j.Puntos), 100000);
  EXPECT_EQ(static_cast<long>(j.PuntosFase), 100000);
}

TEST(PlayerRecord, TheStatusTextCarriesWeaponsItemsLifeHeartsAndStageScore) {
  struct Caso {
    double nivelArma, subArma, vidas, corazones, puntosFase;
    bool pluma, botas, llave;
    std::string esperado;
  };
  // The second character is the weapon's whole level plus 8 times the sub-weapon's: 2.7 and 3.4
  // give 2 + 24. The items add 32 for the boots, and 64 and 16 between the feather and the key.
  // Next come lives and hearts. The stage score goes in hundreds as low + 250 × high, so 12345.6
  // gives 123 and 0. The largest value is 249 + 249 × 250 = 62499.
  const Caso casos[] = {
      {1.7, 0.3, 25.4, 0.4, 0.6, false, false, false, Wire({3 * 9 + 1, 1, 0, 25, 0, 0, 0})},
      {2.7, 3.4, 7.3, 99.4, 12345.6, true, false, true,
       Wire({3 * 9 + 1, 2 + 8 * 3, 64 + 16, 7, 99, 123, 0})},
      // The stage score in hundreds stops at what two characters hold.
      {3.9, 4.7, 1.4, 249.4, 9e9, true, true, true,
       Wire({3 * 9 + 1, 3 + 8 * 4, 112, 1, 249, 62499 % 250, 62499 / 250})},
  };
  for (const Caso& c : casos) {
    ActorFixture f;
    TJugador& j = f.Jugador(1, 100, 300);
    j.NivelArma = c.nivelArma;
    j.SubArma = c.subArma;
    j.Vidas = c.vidas;
    j.Corazones = c.corazones;
    j.PuntosFase = c.puntosFase;
    j.Pluma = c.pluma;
    j.Botas = c.botas;
    j.Llave = c.llave;
    EXPECT_EQ(Encode(j.MensajeEstado()), c.esperado) << c.puntosFase;
  }
}

TEST(PlayerRecord, ThePositionTextCarriesTheFeetTheFrameAndThePoseBits) {
  ActorFixture f;
  TJugador& j = f.Jugador(1, 100, 300);
  j.X = 100.4;  // 600 = 100 + 2 x 250
  j.Y = 250;    // feet at 300: 800 = 50 + 3 x 250
  j.Fotograma = 2.7;
  j.Pose = TJugador::kPoseJump;
  j.MiraDerecha = false;
  j.Saltando = j.Descendiendo = true;
  j.AtaqueIniciado = j.SubArmaRemota = true;
  j.TiempoGolpe = -5;
  // Each coordinate goes out with 500 added, as low + 250 × high. X 100.4 becomes 600, sent as 100
  // and 2. The feet at 300 become 800, sent as 50 and 3. The frame's whole part 2 follows. The
  // last character holds 64 for the attack, 32 for the remote sub-weapon, 8 for the negative hit
  // time, and 4 and 1 between jumping and descending.
  EXPECT_EQ(Encode(j.MensajePosicion()),
            Wire({2 * 9 + 1, 100, 2, 50, 3, 2 + 16 + 48, 64 + 32 + 8 + 4 + 1}));
  // With the cheat on, hit times are not told.
  f.host.OwnOptions.Invulnerable = true;
  EXPECT_EQ(Encode(j.MensajePosicion()), Wire({2 * 9 + 1, 100, 2, 50, 3, 66, 64 + 32 + 4 + 1}));
}

TEST(PlayerRecord, TheAttackIsToldInOnePositionMessageOnly) {
  ActorFixture f;
  TJugador& j = f.Jugador(1, 100, 300);
  // With a send due, each Mover call emits one position message. The attack bit goes out in the
  // first one, and that send clears AtaqueIniciado, so the second message has it off.
  f.host.IsSendDue = true;
  j.AtaqueIniciado = true;
  j.Mover(1);
  j.Mover(1);
  std::vector<int> poses;
  for (const std::string& texto : f.host.Messages) {
    const DecodedText leido = DecodeText(texto);
    for (const SessionMessage& m : leido.Messages) {
      if (const auto* p = std::get_if<PlayerPosition>(&m)) poses.push_back(p->Pose);
    }
  }
  ASSERT_EQ(poses.size(), 2u);
  EXPECT_NE(poses[0] & PlayerPosition::kAttackStarted, 0);
  EXPECT_EQ(poses[1] & PlayerPosition::kAttackStarted, 0);
  EXPECT_FALSE(j.AtaqueIniciado);
}

}  // namespace
}  // namespace vm::test
