#include <gtest/gtest.h>

#include "JuegoFixture.h"
#include "common/IniFile.h"

namespace vm::test {
namespace {

// A sprite that remembers the milliseconds of every move.
class Cronometro : public Sprite {
 public:
  using Sprite::Sprite;
  void Mover(int ms) override { pasos.push_back(ms); }
  std::vector<int> pasos;
};

// A session that is always open and counts what the loop asks of it.
class RedAbierta : public Offline {
 public:
  bool EnLinea() const override { return true; }
  bool EsAnfitrion() const override { return anfitrion; }
  void ProcesarRed(Juego&, int ms) override { procesado.push_back(ms); }
  void EnviarTrama(Juego& juego) override {
    ++tramas;
    juego.TiempoDesdeTrama = 0;
    if (fallar) throw std::runtime_error("socket");
  }
  void AnunciarJugador(Juego&, TJugador& jugador) override { anunciados.push_back(jugador.Numero); }
  void EnviarListaJugadores(Juego&) override { ++listas; }
  bool anfitrion = true;
  bool fallar = false;
  std::vector<int> procesado;
  int tramas = 0;
  int listas = 0;
  std::vector<int> anunciados;
};

class Opciones : public GameOptions {
 public:
  bool MostrarOpciones(Juego&) override {
    ++veces;
    return aceptar;
  }
  bool aceptar = false;
  int veces = 0;
};

TEST(BucleJuego, FromStartToMenuThenAGameOpensTheSelection) {
  JuegoFixture fixture;
  fixture.Escribir("Jugadores/ANA.ini", "[Perfil]\r\n");
  fixture.Escribir("Vespermoor Online.ini", "[Configuracion]\r\nIntervalo=80\r\n");
  Juego& juego = fixture.Crear();
  EXPECT_EQ(juego.Estado, EstadoInicio);
  EXPECT_EQ(juego.IntervaloTimer, 1000);

  EXPECT_TRUE(juego.Tick(15));
  EXPECT_EQ(juego.Estado, EstadoReinicio);
  EXPECT_TRUE(juego.Tick(15));
  EXPECT_EQ(juego.Estado, EstadoMenu);
  EXPECT_EQ(juego.IntervaloTimer, 50);  // clamped
  ASSERT_EQ(juego.Catalogo.Entradas.size(), 2u);

  auto& menu = dynamic_cast<StandInMenu&>(*juego.Servicios.Menu);
  menu.Empezar = true;
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoComienzo);
  juego.Tick(15);
  // The selection chose the first stage of the catalogue and the stage was loaded.
  EXPECT_EQ(juego.Estado, EstadoJugando);
  EXPECT_EQ(juego.NivelAlcanzado, 1);
  EXPECT_EQ(dynamic_cast<StandInSelection&>(*juego.Servicios.Seleccion).Veces, 1);
  EXPECT_EQ(juego.FaseActual, juego.Catalogo.CarpetaEnDisco(0));
  EXPECT_NE(juego.World().MapaActual(), nullptr);
}

TEST(BucleJuego, ATickAfterAStallMovesTheWorldBy200MsOnly) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  auto& reloj = juego.World().Motor.Crear<Cronometro>();
  juego.Tick(5000);
  juego.Tick(0);
  juego.Tick(37);
  EXPECT_EQ(reloj.pasos, (std::vector<int>{200, 0, 37}));
}

TEST(BucleJuego, WithoutProfilesTheOptionsOpenAndACancelEndsTheProgram) {
  for (const bool aceptar : {false, true}) {
    Opciones opciones;
    opciones.aceptar = aceptar;
    GameServices servicios;
    servicios.Opciones = &opciones;
    JuegoFixture fixture(servicios);
    Juego& juego = fixture.Crear();
    const bool seguir = juego.Tick(15);
    auto& ventana = dynamic_cast<HeadlessWindow&>(*juego.Servicios.Ventana);
    EXPECT_EQ(opciones.veces, 1);
    EXPECT_EQ(seguir, aceptar);
    EXPECT_EQ(ventana.CierrePedido, !aceptar);
    EXPECT_EQ(juego.SalidaConfirmada, !aceptar);
    EXPECT_EQ(juego.Estado, aceptar ? EstadoReinicio : EstadoInicio);
    EXPECT_EQ(juego.TimerActivo, aceptar);
  }
}

TEST(BucleJuego, AnOpenSessionIsServedEveryTickAndItsBatchSentOnItsInterval) {
  RedAbierta red;
  red.fallar = true;  // a failing send must not stop the tick
  GameServices servicios;
  servicios.Red = &red;
  JuegoFixture fixture(servicios);
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  juego.Config.Conexiones.TiempoTramas = 80;
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(juego.Tick(30));
  EXPECT_EQ(red.procesado, std::vector<int>(6, 30));
  // 30, 60, 90 -> send; 30, 60, 90 -> send.
  EXPECT_EQ(red.tramas, 2);
  EXPECT_EQ(juego.TiempoVivo, 180);
}

TEST(BucleJuego, PlayersCalledWithFunctionKeysEnterWhenTheirOwnCountdownEnds) {
  RedAbierta red;
  GameServices servicios;
  servicios.Red = &red;
  JuegoFixture fixture(servicios);
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  juego.World().MusicaFase = 0;
  // F1 then, 100 ms later, F2.
  juego.PerfilPendiente[1] = "ANA";
  juego.EsperaEntrada[1] = 2600;
  juego.Tick(100);
  juego.PerfilPendiente[2] = "BEA";
  juego.EsperaEntrada[2] = 2600;
  for (int t = 0; t < 26; ++t) juego.Tick(100);

  ASSERT_NE(juego.World().Jugador(1), nullptr);
  EXPECT_EQ(juego.World().Jugador(2), nullptr);
  EXPECT_EQ(juego.PrimeraRanuraLocal, 1);
  EXPECT_EQ(juego.World().JugadorSeguido(), juego.World().Jugador(1));
  EXPECT_EQ(juego.World().MusicaFase, -1);
  EXPECT_EQ(IniFile(fixture.Ruta("Vespermoor Online.ini")).ReadString("Perfil", "Nombre", ""),
            "ANA");

  juego.World().Jugador(1)->X = 333;
  juego.World().Jugador(1)->Y = 44;
  juego.Tick(100);
  ASSERT_NE(juego.World().Jugador(2), nullptr);
  // The second joins where the followed local player stands and is not followed.
  EXPECT_EQ(juego.World().Jugador(2)->X, 333);
  EXPECT_EQ(juego.World().Jugador(2)->Y, 44);
  EXPECT_FALSE(juego.World().Jugador(2)->Seguido);
  EXPECT_EQ(juego.PrimeraRanuraLocal, 1);
  EXPECT_EQ(red.anunciados, (std::vector<int>{1, 2}));
  EXPECT_EQ(red.listas, 2);
  EXPECT_TRUE(juego.PerfilPendiente[1].empty());
}

TEST(BucleJuego, TheResetEmptiesThePlayersAndRestartsTheCountdowns) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  fixture.Jugador(3, 10, 10);
  juego.PerfilPendiente[5] = "X";
  juego.EsperaEntrada[5] = 12;
  juego.PrimeraRanuraLocal = 3;
  juego.Estado = EstadoReinicio;
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoMenu);
  EXPECT_TRUE(juego.World().ListaJugadores().empty());
  EXPECT_EQ(juego.World().Jugador(3), nullptr);
  EXPECT_EQ(juego.PrimeraRanuraLocal, 0);
  EXPECT_TRUE(juego.PerfilPendiente[5].empty());
  EXPECT_EQ(juego.EsperaEntrada[5], 3000);
  ASSERT_EQ(juego.World().Motor.Count(), 1);  // only the chat's frame stays
  EXPECT_EQ(juego.World().Motor.Sprites()[0], juego.MarcoChat);
}

TEST(BucleJuego, TheDeathOfTheStageEndingEnemyClearsTheStageOnTheNextTick) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  fixture.Jugador(1, 10, 10).PuntosFase = 120.6;
  auto& jefe =
      juego.World().Create<TEnemigo>(static_cast<ActorHost&>(juego), nullptr, 7, "A", 1, "N");
  jefe.FinNivel = true;
  auto& otro =
      juego.World().Create<TEnemigo>(static_cast<ActorHost&>(juego), nullptr, 8, "A", 1, "N");
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoJugando);
  jefe.Morir();
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoFaseSuperada);
  EXPECT_EQ(juego.World().ListaEnemigos(), std::vector<WorldEnemy*>{&otro});
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoJugando);
  EXPECT_TRUE(juego.FaseTerminada);
  EXPECT_EQ(juego.Resultados[1].Puntos, 120);
  EXPECT_TRUE(juego.Resultados[1].Superada);
  EXPECT_FALSE(juego.Resultados[1].Ganador);
  EXPECT_TRUE(otro.IsDead());
}

TEST(BucleJuego, NearestPlayerPrefersPlayersInTheStageAndTheLaterOnATie) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  EXPECT_EQ(juego.World().JugadorMasCercano(0, 0), -1);
  TJugador& fuera = fixture.Jugador(4, 0, 0);
  fuera.EnFase = false;
  EXPECT_EQ(juego.World().JugadorMasCercano(500, 500), 4);  // nobody inside: the first of the list
  fixture.Jugador(2, 100, 0);
  fixture.Jugador(7, 300, 0);
  // Centres at 116 and 316: 216 lies exactly between them.
  EXPECT_EQ(juego.World().JugadorMasCercano(216, 24), 7);
  EXPECT_EQ(juego.World().JugadorMasCercano(0, 24), 2);
}

}  // namespace
}  // namespace vm::test
