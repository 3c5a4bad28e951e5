// What the session hears, applied to players and enemies through their own entry points: a
// remote player's position, pose and status, an enemy's state, and an enemy made from a create
// message as from a stage's entry.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyFixture.h"
#include "actors/TCapsula.h"
#include "world/SpawnRequest.h"

namespace vm::test {
namespace {

// Players and enemies come from EnemyFixture's world and host. Rows that share a test mark what
// they made dead and remove it, so the next row starts alone.
class RemoteState : public EnemyFixture, public ::testing::Test {};

// The send interval the test host reports.
constexpr double kInterval = 80;

TEST_F(RemoteState, ARemotePlayerIsMadeForItsMachineAndShownAtDepthNine) {
  // A remote player gets Z 9 and a local one Z 10. The remote is found in the world under its
  // number, and its arrival plays JugadorEntra.
  TJugador& remoto = CreateRemotePlayer(world, host, 3, "Luis", 4);
  EXPECT_FALSE(remoto.Local);
  EXPECT_EQ(remoto.Numero, 3);
  EXPECT_EQ(remoto.Nombre, "Luis");
  EXPECT_EQ(remoto.IdSesion, 4);
  EXPECT_EQ(remoto.Z, 9);
  EXPECT_TRUE(Played("JugadorEntra"));
  EXPECT_EQ(world.Jugador(3), &remoto);
  TJugador& local = CreateLocalPlayer(world, host, 2, "Ana");
  EXPECT_TRUE(local.Local);
  EXPECT_EQ(local.Z, 10);
}

TEST_F(RemoteState, APositionNearByIsGlidedToAndOneFarAwayIsJumpedTo) {
  struct Caso {
    const char* nombre;
    std::int32_t intervalo;  // the player's IntervaloDatos
    double dx, dy;           // from (100, 100) to the position heard
    bool salta;
    double base;  // ms the glide takes
  };
  // When IntervaloDatos is set, the glide spreads the gap over 1.2 send intervals (96 ms). When it
  // is 0, as after two messages at once, it spreads it over two (160 ms). The jump limit grows
  // with that time: 150 px jumps at 96 ms but glides at 160, while 200 px jumps at both. For
  // example, near and paced gives 50 px / 96 ms ≈ 0.52 px per ms.
  const Caso casos[] = {
      {"near, paced", 80, 50, 50, false, 1.2 * kInterval},
      {"near, two at once", 0, 50, 50, false, 2 * kInterval},
      {"far, paced", 80, 150, 0, true, 0},
      {"far for a pace, near for two at once", 0, 150, 0, false, 2 * kInterval},
      {"beyond both", 0, -200, -10, true, 0},
  };
  for (const Caso& c : casos) {
    TJugador& j = Player(2, 100, 100, false);
    j.IntervaloDatos = c.intervalo;
    const double pies = 100 + c.dy + j.Height;
    j.RecibirPosicion({.Numero = 2,
                       .X = static_cast<std::int32_t>(100 + c.dx),
                       .FeetY = static_cast<std::int32_t>(pies)});
    if (c.salta) {
      EXPECT_DOUBLE_EQ(j.X, 100 + c.dx) << c.nombre;
      EXPECT_DOUBLE_EQ(j.Y, 100 + c.dy) << c.nombre;
      EXPECT_EQ(j.VelocidadRemotaX, 0) << c.nombre;
      EXPECT_EQ(j.VelocidadRemotaY, 0) << c.nombre;
    } else {
      EXPECT_DOUBLE_EQ(j.X, 100) << c.nombre;
      EXPECT_DOUBLE_EQ(j.VelocidadRemotaX, c.dx / c.base) << c.nombre;
      EXPECT_DOUBLE_EQ(j.VelocidadRemotaY, c.dy / c.base) << c.nombre;
    }
    j.MarkDead();
    world.RemoveDead();
  }
}

TEST_F(RemoteState, ThePoseBitsSetTheRemoteAttackTheHitAndTheStance) {
  struct Caso {
    int pose;
    std::int32_t golpeAntes;
    bool ataque, subArma, saltando, agachado, descendiendo;
    std::int32_t golpe;
    int alpha;
  };
  // Pose bit 64 starts a remote attack, and 32 marks it as a sub-weapon. Bit 16 starts a hit
  // (TiempoGolpe 1) unless one is already running. Bit 8 starts blinking for 2 × 80 ms at alpha
  // 150, replacing a running hit but not a running blink. Bits 4, 2 and 1 set the stance flags.
  const Caso casos[] = {
      {64, 0, true, false, false, false, false, 0, 255},
      {64 + 32, 0, true, true, false, false, false, 0, 255},
      {16, 0, false, false, false, false, false, 1, 255},
      {16, 300, false, false, false, false, false, 300, 255},  // already hurt: it goes on
      // Blinking for two send intervals, half seen.
      {8, 0, false, false, false, false, false, -2 * 80, 150},
      {8, 300, false, false, false, false, false, -2 * 80, 150},
      {8, -50, false, false, false, false, false, -50, 255},  // already blinking
      {4 + 2 + 1, 0, false, false, true, true, true, 0, 255},
  };
  for (const Caso& c : casos) {
    TJugador& j = Player(2, 100, 100, false);
    j.TiempoGolpe = c.golpeAntes;
    j.Alpha = 255;
    j.RecibirPosicion({.Numero = 2, .X = 100, .FeetY = 150, .Frame = 60, .Pose = c.pose});
    EXPECT_EQ(j.AtaqueRemoto, c.ataque) << c.pose;
    EXPECT_EQ(j.SubArmaRemota, c.subArma) << c.pose;
    EXPECT_EQ(j.Saltando, c.saltando) << c.pose;
    EXPECT_EQ(j.Agachado, c.agachado) << c.pose;
    EXPECT_EQ(j.Descendiendo, c.descendiendo) << c.pose;
    EXPECT_EQ(j.TiempoGolpe, c.golpe) << c.pose << " " << c.golpeAntes;
    EXPECT_EQ(j.Alpha, c.alpha) << c.pose << " " << c.golpeAntes;
    EXPECT_FALSE(j.MiraDerecha) << "frame 60 faces left";
    EXPECT_EQ(j.AnimStart, 60);
    j.MarkDead();
    world.RemoveDead();
  }
}

TEST_F(RemoteState, ALocalPlayerIgnoresWhatIsHeardOfIt) {
  // For a local player both entry points have no effect. X, the attack and lives stay as set, and
  // even a zero-life status drops no capsules.
  TJugador& j = Player(1, 100, 100, true);
  j.Vidas = 10.3;
  j.RecibirPosicion({.Numero = 1, .X = 900, .FeetY = 900, .Frame = 60, .Pose = 64});
  j.ApplyStatus({.Numero = 1, .Vidas = 0});
  EXPECT_EQ(j.X, 100);
  EXPECT_FALSE(j.AtaqueRemoto);
  EXPECT_DOUBLE_EQ(j.Vidas, 10.3);
  EXPECT_TRUE(Live<TCapsula>().empty());
}

TEST_F(RemoteState, AStatusSetsTheCountersAndWithoutLifeDropsTheItems) {
  TJugador& j = Player(2, 100, 100, false);
  // The status is read through the session's own decoder, so the counters checked below are what
  // DecodeText gave. The stage score arrives in hundreds as low + 250 × high, here 4 + 2 × 250 =
  // 504 hundreds.
  const PlayerStatus estado = std::get<PlayerStatus>(
      DecodeText("\x1d\xfc\x50\x07\xfd\x04\x02" + std::string()).Messages.at(0));
  j.ApplyStatus(estado);
  EXPECT_EQ(j.NivelArma, 2);
  EXPECT_EQ(j.SubArma, 1);
  EXPECT_TRUE(j.Pluma);
  EXPECT_FALSE(j.Botas);
  EXPECT_TRUE(j.Llave);
  EXPECT_EQ(j.Vidas, 7);
  EXPECT_EQ(j.Corazones, 13);
  EXPECT_EQ(j.PuntosFase, 2 * 25000 + 4 * 100);
  EXPECT_TRUE(Live<TCapsula>().empty());

  // Applying the same status again with Vidas 0 counts as the remote player's death. It drops one
  // capsule per held item and plays Muerte.
  PlayerStatus sinVida = estado;
  sinVida.Vidas = 0;
  j.ApplyStatus(sinVida);
  // The key, the feather, the weapon and the sub-weapon.
  EXPECT_EQ(Live<TCapsula>().size(), 4u);
  EXPECT_TRUE(Played("Muerte"));
}

TEST_F(RemoteState, ARemotePlayerGlidesForOneAndAFifthIntervalsAfterAMessage) {
  TJugador& j = Player(2, 100, 100, false);
  j.EnFase = true;
  // MessageArrived moves the time without data, 500 ms, into IntervaloDatos and restarts the
  // count. A nonzero IntervaloDatos picks the paced 1.2 × 80 ms glide rather than using the 500
  // itself. TiempoSinDatos keeps counting through idle ticks: 10 × 16 = 160.
  j.TiempoSinDatos = 500;
  j.MessageArrived();
  EXPECT_EQ(j.IntervaloDatos, 500);
  EXPECT_EQ(j.TiempoSinDatos, 0);
  j.RecibirPosicion({.Numero = 2, .X = 148, .FeetY = 150});
  for (int i = 0; i < 10; ++i) j.Mover(16);
  // 96 ms of glide: six ticks of 16 ms carry it 48 px, then it waits for the next message.
  EXPECT_NEAR(j.X, 148, 1e-9);
  EXPECT_EQ(j.TiempoSinDatos, 160);
}

TEST_F(RemoteState, AnEnemyTakesTheHitsTheShotAndTheDeathItIsToldOf) {
  struct Caso {
    const char* nombre;
    std::int16_t danyo;
    EnemyState estado;
    std::int16_t danyoDespues;
    bool disparo, muerto;
  };
  // On the host a report never moves the enemy. Danyo becomes the larger of its own and the
  // reported value (1 then 3 gives 3, 4 then 2 keeps 4). A shot sets DisparoRemoto and a death
  // sets Muerto.
  const Caso casos[] = {
      {"more hits", 1, {.Hits = 3}, 3, false, false},
      {"fewer hits keep its own", 4, {.Hits = 2}, 4, false, false},
      {"a shot", 0, {.Shot = true}, 0, true, false},
      {"dead", 0, {.Dead = true}, 0, false, true},
  };
  host.IsOnline = true;
  host.IsHosting = true;
  for (const Caso& c : casos) {
    TargetEnemy& enemigo = Enemy(200, 100);
    enemigo.Danyo = c.danyo;
    enemigo.RecibirEnemigo(c.estado, 80);
    EXPECT_EQ(enemigo.Danyo, c.danyoDespues) << c.nombre;
    EXPECT_EQ(enemigo.DisparoRemoto, c.disparo) << c.nombre;
    EXPECT_EQ(enemigo.Muerto, c.muerto) << c.nombre;
    EXPECT_EQ(enemigo.X, 200) << "the host keeps its own position";
    enemigo.MarkDead();
  }
}

TEST_F(RemoteState, AClientsCopyGlidesOrJumpsToTheHostsPosition) {
  struct Caso {
    const char* nombre;
    std::int32_t intervalo;
    std::int32_t x, y;
    bool salta;
    double base;
  };
  // Enemies follow the same glide rule as players. A 60 px gap glides over 96 or 160 ms, 150 px
  // paced jumps, and 300 px down jumps even with two messages at once. Every report resets
  // MessageAge and sets the frame so that AnimStart plus the whole AnimPos equals the 5 it
  // carries.
  const Caso casos[] = {
      {"near, paced", 80, 260, 100, false, 1.2 * kInterval},
      {"near, two at once", 0, 260, 100, false, 2 * kInterval},
      {"far, paced", 80, 350, 100, true, 0},
      {"far", 0, 200, 400, true, 0},
  };
  host.IsOnline = true;
  for (const Caso& c : casos) {
    TargetEnemy& enemigo = Enemy(200, 100);
    enemigo.MessageAge = 500;
    enemigo.AnimStart = 2;
    enemigo.RecibirEnemigo({.X = c.x, .Y = c.y, .Frame = 5}, c.intervalo);
    EXPECT_EQ(enemigo.MessageAge, 0) << c.nombre;
    EXPECT_EQ(enemigo.AnimStart + static_cast<int>(enemigo.AnimPos), 5) << c.nombre;
    if (c.salta) {
      EXPECT_EQ(enemigo.X, c.x) << c.nombre;
      EXPECT_EQ(enemigo.Y, c.y) << c.nombre;
      EXPECT_EQ(enemigo.VelocidadRemotaX, 0) << c.nombre;
    } else {
      EXPECT_EQ(enemigo.X, 200) << c.nombre;
      EXPECT_DOUBLE_EQ(enemigo.VelocidadRemotaX, (c.x - 200) / c.base) << c.nombre;
      EXPECT_DOUBLE_EQ(enemigo.VelocidadRemotaY, (c.y - 100) / c.base) << c.nombre;
    }
    enemigo.MarkDead();
  }
}

TEST_F(RemoteState, ACreateMessageMakesTheEnemyItsEntryWouldMake) {
  Player(1, 100, 100);
  Player(2, 900, 100);
  // The request is moved to X 450 with id 701 after being taken from an entry at 400 with id 700.
  // This lets the checks tell what came through the message from what stayed in the entry.
  TEvento& entrada = Entry(2, 400, 200, 2);
  entrada.Id = 700;
  entrada.FinNivel = true;
  entrada.Disparo = 50;
  SpawnRequest pedido = EntryAsPlaced(entrada);
  pedido.X = 450;
  pedido.Id = 701;

  // The host's message, as a client receives it.
  const DecodedText leido = DecodeText(Encode(MensajeCrear(pedido)));
  ASSERT_EQ(leido.Messages.size(), 1u);
  const auto& mensaje = std::get<EnemyCreate>(leido.Messages[0]);
  const TEvento reconstruida = EntryFromMessage(mensaje);
  EXPECT_EQ(reconstruida.Numero, 2);
  EXPECT_EQ(reconstruida.X, 450);
  EXPECT_EQ(reconstruida.Y, 200);
  EXPECT_EQ(reconstruida.Velocidad, 32);
  EXPECT_EQ(reconstruida.Disparo, 50);
  EXPECT_EQ(reconstruida.Id, 701);
  EXPECT_EQ(reconstruida.Objetivo, 2);
  EXPECT_TRUE(reconstruida.FinNivel);
  EXPECT_EQ(reconstruida.Clase, "N");
  EXPECT_EQ(reconstruida.Variante, "A");
  EXPECT_EQ(reconstruida.Cantidad, 0) << "what the message does not carry is 0";
  EXPECT_EQ(reconstruida.PosYFin, 0);

  // RequestFromMessage joins the message with the rebuilt entry. The copy takes the message's id,
  // is found under it, and points to no stage entry, so the placed entry's Vivo, X and Id stay as
  // they were.
  auto* copia = static_cast<OrdinaryEnemy*>(
      creator.CrearEnemigo(world, RequestFromMessage(mensaje, reconstruida)));
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->Id, 701);
  EXPECT_EQ(copia->Evento, nullptr) << "no stage entry follows a copy";
  EXPECT_EQ(copia->Objetivo, 2);
  EXPECT_EQ(world.EnemyById(701), copia);
  EXPECT_FALSE(entrada.Vivo) << "the stage's entry knows nothing of it";
  EXPECT_EQ(entrada.X, 400);
  EXPECT_EQ(entrada.Id, 700);
}

}  // namespace
}  // namespace vm::test
