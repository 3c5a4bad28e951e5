/*
 * Exercises TEnemigo through the fixture's TargetEnemy. RecibirGolpe decides whether a hit counts
 * and scores it for a local player. It shows explosions and, on death, leaves a capsule, frees the
 * stage entry and reports the death once. Mover drives shot decisions, touch damage, the host's
 * reports and a client copy's glide. SendState lays out the state message, Dibujar flashes after a
 * hit, and ImagenEnemigo picks a picture with fallback. Campos turns a message into its
 * characters' numbers for field-by-field checks.
 */
#include "actors/TEnemigo.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "ItemFixture.h"
#include "actors/TCapsula.h"
#include "actors/TExplosion.h"
#include "common/TextHelpers.h"

namespace vm {
namespace {

using test::TargetEnemy;

class EnemyRoot : public ::testing::Test, public test::ItemFixture {};

// The enemy message as the numbers its characters carry.
std::vector<int> Campos(const std::string& mensaje) {
  std::vector<int> campos;
  for (const char c : mensaje) campos.push_back(CaracterANumero(c));
  return campos;
}

TEST_F(EnemyRoot, AHitIsTakenOnlyOutsideTheProtectionAndInsideTheHitBox) {
  struct Caso {
    const char* nombre;
    const char* clase;
    int energia, previo, sinGolpe;
    bool golpeable, muerto;
    int danyo, u, v;  // the hit point inside the sprite
    int resultado, danyoDespues;
    bool aceptado, eliminado, muertoDespues;
  };
  // A hit counts only after 300 ms without one, on a hittable, living enemy, at a point inside its
  // collision box. The return value is the damage limited to the energy left, even when the hit is
  // refused: the boss's 9 against 5 returns 5. Protection and dying return 0. An accepted hit adds
  // to Danyo and restarts TiempoSinGolpe. Reaching the energy (3 + 2 = 5) removes ordinary and
  // base enemies, but only sets Muerto on a boss.
  const Caso casos[] = {
      {"hurt", "N", 5, 0, 300, true, false, 2, 10, 10, 2, 2, true, false, false},
      {"within 300 ms", "N", 5, 0, 299, true, false, 2, 10, 10, 0, 0, false, false, false},
      {"not hittable", "N", 5, 0, 300, false, false, 2, 10, 10, 2, 0, false, false, false},
      {"protected, not hittable", "N", 5, 0, 10, false, false, 2, 10, 10, 0, 0, false, false,
       false},
      {"dying", "N", 5, 0, 300, true, true, 2, 10, 10, 0, 0, false, false, true},
      {"more than its energy", "N", 2, 0, 300, true, false, 3, 10, 10, 2, 3, true, true, true},
      {"the last of its energy", "N", 5, 3, 300, true, false, 2, 10, 10, 2, 5, true, true, true},
      {"base, in its box", "B", 5, 0, 300, true, false, 2, 20, 20, 2, 2, true, false, false},
      {"base, box corner", "B", 5, 0, 300, true, false, 2, 29, 34, 2, 2, true, false, false},
      {"base, left of its box", "B", 5, 0, 300, true, false, 2, 9, 20, 2, 0, false, false, false},
      {"base, below its box", "B", 5, 0, 300, true, false, 2, 20, 35, 2, 0, false, false, false},
      {"boss, outside its box", "M", 5, 0, 300, true, false, 9, 5, 5, 5, 0, false, false, false},
      {"boss, killed", "M", 5, 0, 300, true, false, 9, 20, 20, 5, 9, true, false, true},
  };
  for (const Caso& c : casos) {
    TargetEnemy& enemigo = Enemy(200, 100, c.energia, c.clase);
    enemigo.Danyo = static_cast<std::int16_t>(c.previo);
    enemigo.TiempoSinGolpe = c.sinGolpe;
    enemigo.Golpeable = c.golpeable;
    enemigo.Muerto = c.muerto;
    // The box spans 10 to 29 across and 5 to 34 down from the sprite's corner. The rows probe
    // points just inside and just outside these edges.
    enemigo.ColisionX1 = 10;
    enemigo.ColisionX2 = 29;
    enemigo.ColisionY1 = 5;
    enemigo.ColisionY2 = 34;

    const int resultado = enemigo.RecibirGolpe(nullptr, 200 + c.u + 0.3,
                                               static_cast<std::int16_t>(c.danyo), 100 + c.v - 0.3);

    EXPECT_EQ(resultado, c.resultado) << c.nombre;
    EXPECT_EQ(enemigo.Danyo, c.danyoDespues) << c.nombre;
    EXPECT_EQ(enemigo.TiempoSinGolpe == 0, c.aceptado) << c.nombre;
    EXPECT_EQ(enemigo.IsDead(), c.eliminado) << c.nombre;
    EXPECT_EQ(enemigo.Muerto, c.muertoDespues) << c.nombre;
    enemigo.MarkDead();
  }
}

TEST_F(EnemyRoot, OnlyALocalPlayerScoresForHitsAndKills) {
  struct Caso {
    int jugador;  // 1 local, 2 remote, 0 nobody (the owner left)
    int danyo;
    int puntosLocal, puntosRemoto;
  };
  // Owner 1 is local, 2 is remote and 0 is a null owner. A surviving hit scores PuntosGolpe. A
  // killing hit scores PuntosMuerte instead (100, not 110), in both the whole and the stage score.
  // Remote or missing owners score nothing.
  const Caso casos[] = {{1, 1, 10, 0}, {1, 5, 100, 0}, {2, 1, 0, 0}, {2, 5, 0, 0}, {0, 5, 0, 0}};
  for (const Caso& c : casos) {
    TJugador& local = Player(1, 0, 0);
    TJugador& remoto = Player(2, 0, 0, false);
    TargetEnemy& enemigo = Enemy(200, 100, 5);
    enemigo.PuntosGolpe = 10;
    enemigo.PuntosMuerte = 100;
    TJugador* quien = c.jugador == 1 ? &local : c.jugador == 2 ? &remoto : nullptr;
    enemigo.RecibirGolpe(quien, 210, static_cast<std::int16_t>(c.danyo), 110);
    EXPECT_EQ(static_cast<int>(local.Puntos), c.puntosLocal) << c.jugador << " " << c.danyo;
    EXPECT_EQ(static_cast<int>(local.PuntosFase), c.puntosLocal) << c.jugador << " " << c.danyo;
    EXPECT_EQ(static_cast<int>(remoto.Puntos), c.puntosRemoto) << c.jugador << " " << c.danyo;
    world.RemovePlayers();
    enemigo.MarkDead();
    world.RemoveDead();
  }
}

TEST_F(EnemyRoot, AHurtShowsItsExplosionSomewhereAroundTheCentre) {
  // Energy 1000 keeps the enemy alive through 40 hits. Resetting TiempoSinGolpe to 300 before each
  // hit lets all of them count, and each leaves one explosion of type ExplosionGolpe.
  TargetEnemy& enemigo = Enemy(200, 100, 1000);
  enemigo.ExplosionGolpe = 1;
  std::set<std::pair<double, double>> centros;
  for (int i = 0; i < 40; ++i) {
    enemigo.TiempoSinGolpe = 300;
    enemigo.RecibirGolpe(nullptr, 210, 1, 110);
  }
  const std::vector<TExplosion*> explosiones = Live<TExplosion>();
  ASSERT_EQ(explosiones.size(), 40u);
  // Each explosion's centre lies within 10 px of the enemy's centre on both axes, with the low
  // edge included and the high edge excluded.
  for (const TExplosion* e : explosiones) {
    EXPECT_EQ(e->Tipo, 1);
    const double x = e->X + e->Width / 2.0, y = e->Y + e->Height / 2.0;
    EXPECT_GE(x, enemigo.CentroX() - 10);
    EXPECT_LT(x, enemigo.CentroX() + 10);
    EXPECT_GE(y, enemigo.CentroY() - 10);
    EXPECT_LT(y, enemigo.CentroY() + 10);
    centros.insert({x, y});
  }
  EXPECT_GT(centros.size(), 10u) << "spread by chance";
}

TEST_F(EnemyRoot, DyingLeavesItsExplosionAndCapsuleCentredOnce) {
  // A linked stage entry shows the death freeing it, and Sincronizado lets the death be reported.
  Stage().Enemigos.push_back(std::make_unique<TEvento>());
  TEvento& entrada = *Stage().Enemigos.back();
  TargetEnemy& enemigo = Enemy(200, 100, 2);
  enemigo.Evento = &entrada;
  entrada.Vivo = true;
  enemigo.Capsula = 7;
  enemigo.ExplosionMuerte = 2;
  enemigo.Sincronizado = true;

  // Damage 5 against energy 2 returns 2 and kills at once. The capsule's corner is placed 8 px and
  // the explosion's 15 px from the enemy's centre. Capsula is set to 0 afterwards.
  EXPECT_EQ(enemigo.RecibirGolpe(nullptr, 210, 5, 110), 2);

  EXPECT_TRUE(enemigo.Muerto);
  EXPECT_TRUE(enemigo.IsDead());
  EXPECT_FALSE(enemigo.Visible);
  EXPECT_FALSE(entrada.Vivo) << "its entry may fire again";
  EXPECT_EQ(enemigo.Capsula, 0);
  const std::vector<TCapsula*> capsulas = Live<TCapsula>();
  ASSERT_EQ(capsulas.size(), 1u);
  EXPECT_EQ(capsulas[0]->TipoCapsula, 7);
  EXPECT_DOUBLE_EQ(capsulas[0]->X + 8, enemigo.CentroX());
  EXPECT_DOUBLE_EQ(capsulas[0]->Y + 8, enemigo.CentroY());
  const std::vector<TExplosion*> explosiones = Live<TExplosion>();
  ASSERT_EQ(explosiones.size(), 1u);
  EXPECT_EQ(explosiones[0]->Tipo, 2);
  EXPECT_DOUBLE_EQ(explosiones[0]->X + 15, enemigo.CentroX());
  EXPECT_TRUE(Played("Explosion2"));
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(Campos(host.Messages[0])[6], 32) << "the message says it died";

  // A second Morir adds neither a capsule nor a message.
  enemigo.Morir();
  EXPECT_EQ(Live<TCapsula>().size(), 1u);
  EXPECT_EQ(host.Messages.size(), 1u);
}

TEST_F(EnemyRoot, ABossKilledByAHitOnlyStartsDying) {
  // The widened box covers the hit at (10, 10). Killing the boss sets Muerto but keeps it in the
  // world and drops no capsule yet.
  TargetEnemy& jefe = Enemy(200, 100, 2, "M");
  jefe.ColisionX2 = jefe.ColisionY2 = 40;
  jefe.Capsula = 3;
  jefe.FinNivel = true;
  jefe.RecibirGolpe(nullptr, 210, 5, 110);
  EXPECT_TRUE(jefe.Muerto);
  EXPECT_FALSE(jefe.IsDead());
  EXPECT_TRUE(Live<TCapsula>().empty());
}

TEST_F(EnemyRoot, TheShotDecisionFollowsItsDivisorAndInterval) {
  struct Caso {
    const char* nombre;
    bool puede;
    int divisor, intervalo;
    bool remoto, muerto, enPantalla;
    int minimo, maximo;  // decisions in 4000 ticks of 10 ms
  };
  // Over 4000 ticks of 10 ms, divisor 4 decides about once in four ticks (850–1150 around 1000).
  // Divisors 0 and 1 never decide. A host's order (DisparoRemoto) gives exactly one decision even
  // without a divisor, and PuedeDisparar false or Muerto blocks even that. Off screen it still
  // decides but nothing becomes pending. A 200 ms interval keeps decisions more than 200 ms apart,
  // 150–190 in 40 s.
  const Caso casos[] = {
      {"one in four", true, 4, 0, false, false, true, 850, 1150},
      {"a divisor of 1 never fires", true, 1, 0, false, false, true, 0, 0},
      {"no divisor", true, 0, 0, false, false, true, 0, 0},
      {"told by the host", true, 0, 0, true, false, true, 1, 1},
      {"cannot shoot", false, 4, 0, true, false, true, 0, 0},
      {"dying", true, 4, 0, true, true, true, 0, 0},
      {"off screen", true, 4, 0, false, false, false, 850, 1150},
      {"interval", true, 4, 200, false, false, true, 150, 190},
  };
  for (const Caso& c : casos) {
    // For this fixture x 680 counts as on screen and 721 as off.
    TargetEnemy& enemigo = Enemy(c.enPantalla ? 680 : 721, 100);
    enemigo.PuedeDisparar = c.puede;
    enemigo.DivisorDisparo = static_cast<std::int16_t>(c.divisor);
    enemigo.IntervaloDisparo = c.intervalo;
    enemigo.DisparoRemoto = c.remoto;
    enemigo.Muerto = c.muerto;
    int decisiones = 0, pendientes = 0, ultima = -100000;
    for (int tick = 0; tick < 4000; ++tick) {
      enemigo.Mover(10);
      // Each decision sets TiempoSinDisparo back to 0. Clearing DisparoPendiente by hand makes
      // each decision count once.
      if (enemigo.TiempoSinDisparo != 0) continue;
      ++decisiones;
      EXPECT_GT((tick - ultima) * 10, c.intervalo) << c.nombre;
      ultima = tick;
      pendientes += enemigo.DisparoPendiente ? 1 : 0;
      enemigo.DisparoPendiente = false;
    }
    EXPECT_GE(decisiones, c.minimo) << c.nombre;
    EXPECT_LE(decisiones, c.maximo) << c.nombre;
    EXPECT_EQ(pendientes, c.enPantalla ? decisiones : 0) << c.nombre;
    enemigo.MarkDead();
  }
}

TEST_F(EnemyRoot, TouchingItHurtsLocalPlayersThatAreNotAlreadyHurtOrProtected) {
  struct Caso {
    const char* nombre;
    bool local;
    int tiempoGolpe;
    bool toca, danino;
    int despues;
  };
  // Touch sets a local player's TiempoGolpe from 0 to 1, and only for a Danino enemy. A remote
  // player, a running hit (5) or a blink (-500) is left as it was.
  const Caso casos[] = {
      {"local", true, 0, true, true, 1},          {"remote", false, 0, true, true, 0},
      {"blinking", true, -500, true, true, -500}, {"already hurt", true, 5, true, true, 5},
      {"apart", true, 0, false, true, 0},         {"harmless enemy", true, 0, true, false, 0},
  };
  for (const Caso& c : casos) {
    TJugador& jugador = Player(1, 180, 100, c.local);
    jugador.TiempoGolpe = c.tiempoGolpe;
    // When apart, the enemy starts at the player's right edge, so their boxes meet without
    // overlapping.
    TargetEnemy& enemigo = Enemy(c.toca ? 200 : jugador.X + jugador.Width, 100);
    enemigo.Danino = c.danino;
    enemigo.Mover(16);
    EXPECT_EQ(jugador.TiempoGolpe, c.despues) << c.nombre;
    world.RemovePlayers();
    enemigo.MarkDead();
    world.RemoveDead();
  }
}

TEST_F(EnemyRoot, OnlineTheHostReportsItAndAClientCopyGlidesBetweenReports) {
  struct Caso {
    const char* nombre;
    bool online, hosting, due, sincronizado;
    std::size_t mensajes;  // in ten ticks of 16 ms
    double dx;
  };
  // A client copy glides for 1.2 send intervals (96 ms) after the last report: five ticks.
  const Caso casos[] = {
      {"host, due", true, true, true, true, 10, 0},
      {"host, not due", true, true, false, true, 0, 0},
      {"host, not synchronised", true, true, true, false, 0, 0},
      {"client", true, false, true, true, 0, 40},
      {"client, not synchronised", true, false, true, false, 0, 0},
      {"offline", false, false, true, true, 0, 0},
  };
  // A synchronised host with a send due sends one MensajeEnemigo per tick, with DatoMensaje as the
  // first argument, ten in all. A synchronised client glides at its remote velocity: 0.5 × 80 ms =
  // 40 px right and -0.25 × 80 = 20 px up. Hosts and offline enemies never glide.
  for (const Caso& c : casos) {
    host.IsOnline = c.online;
    host.IsHosting = c.hosting;
    host.IsSendDue = c.due;
    host.Messages.clear();
    TargetEnemy& enemigo = Enemy(200, 100);
    enemigo.Sincronizado = c.sincronizado;
    enemigo.VelocidadRemotaX = 0.5;
    enemigo.VelocidadRemotaY = -0.25;
    enemigo.DatoMensaje = 7;
    MoveTicks(enemigo, 16, 10);
    EXPECT_EQ(host.Messages.size(), c.mensajes) << c.nombre;
    EXPECT_DOUBLE_EQ(enemigo.X - 200, c.dx) << c.nombre;
    EXPECT_DOUBLE_EQ(enemigo.Y - 100, -c.dx / 2) << c.nombre;
    if (c.mensajes > 0) {
      EXPECT_EQ(host.Messages.back(), Encode(enemigo.MensajeEnemigo(7, 0)));
    }
    enemigo.MarkDead();
  }
}

TEST_F(EnemyRoot, TheMessageCarriesItsStateInTheSessionsOrder) {
  struct Caso {
    double x, y;
    std::int32_t id;
    bool disparo, muerto;
    std::vector<int> campos;
  };
  // After the leading 90 come X + 500 and Y + 500, each as low + 250 × high. Then the frame,
  // AnimStart + whole AnimPos = 3, then flags: 64 for a pending shot and 32 for Muerto. Danyo
  // follows, then the id as low + 250 × high, then SendState's two arguments. For example, 1234.4
  // gives 1734 = 234 + 6 × 250, and -20 gives 480 = 230 + 250. X -600 reads 0, 0, and id 62499
  // fills both characters with 249.
  const Caso casos[] = {
      {1234.4, -20, 1000, true, true, {90, 234, 6, 230, 1, 3, 96, 4, 0, 4, 7, 9}},
      {-600, 0, 62499, false, false, {90, 0, 0, 0, 2, 3, 0, 4, 249, 249, 7, 9}},
      {10.5, 0.5, 3, true, false, {90, 10, 2, 0, 2, 3, 64, 4, 3, 0, 7, 9}},
  };
  for (const Caso& c : casos) {
    TargetEnemy& enemigo = Enemy(c.x, c.y, 10, "N", c.id);
    enemigo.AnimStart = 2;
    enemigo.AnimPos = 1.6;
    enemigo.Danyo = 4;
    enemigo.DisparoPendiente = c.disparo;
    enemigo.Muerto = c.muerto;
    enemigo.SendState(7, 9);
    EXPECT_EQ(Campos(host.Messages.back()), c.campos) << c.x;
    EXPECT_FALSE(enemigo.DisparoPendiente) << "reported once";
    enemigo.MarkDead();
  }
}

TEST_F(EnemyRoot, FlashesForThreeHundredMsAfterAHitUnlessTurned) {
  struct Caso {
    int sinGolpe, angulo;
    Pixel esperado;
  };
  const Pixel plano = Rgb(0, 100, 0), destello = Rgb(255, 100, 255);
  // While TiempoSinGolpe is under 300 the sprite draws in the flash colour instead of its plain
  // (0, 100, 0); from 300 on it is plain. A turned sprite (Angle 64) draws plain even right after
  // a hit. Blending stays Normal either way.
  const Caso casos[] = {{0, 0, destello}, {299, 0, destello}, {300, 0, plano}, {0, 64, plano}};
  world.Motor.SetSurface(&surface);
  TargetEnemy& enemigo = Enemy(100, 100);
  for (const Caso& c : casos) {
    surface.Fill(Rgb(0, 0, 0));
    enemigo.TiempoSinGolpe = c.sinGolpe;
    enemigo.Angle = c.angulo;
    enemigo.Dibujar();
    EXPECT_EQ(surface.GetPixel(120, 120), c.esperado) << c.sinGolpe << " " << c.angulo;
    EXPECT_EQ(enemigo.Blend, BlendMode::Normal);
  }
}

TEST_F(EnemyRoot, ItsPictureFallsBackToVariantA) {
  // Only Enemy03A and Enemy03B exist. Variant B is found as is, C falls back to A, and an unknown
  // base name gives no image.
  Stage().ImagenesEnemigos.Add("Enemy03A");
  Stage().ImagenesEnemigos.Add("Enemy03B");
  struct Caso {
    const char* variante;
    const char* nombre;
    const char* esperado;  // empty: none
  };
  const Caso casos[] = {{"B", "Enemy03", "Enemy03B"},
                        {"C", "Enemy03", "Enemy03A"},
                        {"A", "Enemy03", "Enemy03A"},
                        {"B", "Enemy04", ""}};
  for (const Caso& c : casos) {
    auto& enemigo =
        world.Create<TEnemigo>(static_cast<ActorHost&>(host), nullptr, 1, c.variante, 3, "N");
    const Image* imagen = enemigo.ImagenEnemigo(c.nombre);
    EXPECT_EQ(imagen ? imagen->Name() : "", c.esperado) << c.variante << " " << c.nombre;
    enemigo.MarkDead();
  }
}

}  // namespace
}  // namespace vm
