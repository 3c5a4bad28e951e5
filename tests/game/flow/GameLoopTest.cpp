#include <gtest/gtest.h>

#include "JuegoFixture.h"
#include "common/IniFile.h"
#include "platform/VirtualKeys.h"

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
  bool IsHost() const override { return anfitrion; }
  void ProcesarRed(GameFlow&, int ms) override { procesado.push_back(ms); }
  void EnviarTrama(GameFlow& juego) override {
    ++tramas;
    juego.Session().TiempoDesdeTrama = 0;
    if (fallar) throw std::runtime_error("socket");
  }
  void AnnouncePlayer(GameFlow&, TJugador& jugador) override {
    anunciados.push_back(jugador.Numero);
  }
  void SendPlayerList(GameFlow&) override { ++listas; }
  bool anfitrion = true;
  bool fallar = false;
  std::vector<int> procesado;
  int tramas = 0;
  int listas = 0;
  std::vector<int> anunciados;
};

class Opciones : public GameOptions {
 public:
  bool ShowOptions(const OptionsInput& entrada) override {
    ++veces;
    if (fatal) entrada.ExitConfirmed = true;
    return aceptar;
  }
  bool aceptar = false;
  bool fatal = false;
  int veces = 0;
};

// A player who walks right by 1 px per ms when moved.
class Walker : public WorldPlayer {
 public:
  Walker(SpriteEngine& motor, World& world) : WorldPlayer(motor, world, 1, true, "W") {
    Width = 32;
    Height = 48;
  }
  void Mover(int ms) override { X += ms; }
};

// Writes down the view each frame is drawn with.
class RecordingDrawing : public GameDrawing {
 public:
  struct Frame {
    double x, y;
    int w, h;
  };
  void DrawFrame(const DisplayInput& entrada, int) override {
    frames.push_back({entrada.WorldInPlay.Motor.X, entrada.WorldInPlay.Motor.Y,
                      entrada.Screen.Width(), entrada.Screen.Height()});
  }
  std::vector<Frame> frames;
};

// An 8000 x 600 stage made in memory, player 1 starting at (2000, 200).
void LongStage(Juego& juego) {
  juego.World().SetStage(std::make_unique<TMapa>(juego.World().Motor, kVespermoorKind, 8000, 600));
  juego.World().MapaActual()->JugadorX[1] = 2000;
  juego.World().MapaActual()->JugadorY[1] = 200;
}

TEST(BucleJuego, FromStartToMenuThenAGameOpensTheSelection) {
  JuegoFixture fixture;
  fixture.Write("Jugadores/ANA.ini", "[Perfil]\r\n");
  fixture.Write("Vespermoor Online.ini", "[Configuracion]\r\nIntervalo=80\r\n");
  Juego& juego = fixture.Crear();
  EXPECT_EQ(juego.Estado, EstadoInicio);
  EXPECT_EQ(juego.TimerInterval, 1000);

  EXPECT_TRUE(juego.Tick(15));
  EXPECT_EQ(juego.Estado, EstadoReinicio);
  EXPECT_TRUE(juego.Tick(15));
  EXPECT_EQ(juego.Estado, EstadoMenu);
  EXPECT_EQ(juego.TimerInterval, 50);  // clamped
  ASSERT_EQ(juego.Catalogue.Entries.size(), 2u);

  auto& menu = dynamic_cast<StandInMenu&>(*juego.Services.Menu);
  menu.Start = true;
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoComienzo);
  juego.Tick(15);
  // The selection chose the first stage of the catalogue and the stage was loaded.
  EXPECT_EQ(juego.Estado, EstadoJugando);
  EXPECT_EQ(juego.NivelAlcanzado, 1);
  EXPECT_EQ(dynamic_cast<StandInSelection&>(*juego.Services.Seleccion).Times, 1);
  EXPECT_EQ(juego.FaseActual, juego.Catalogue.FolderOnDisk(0));
  EXPECT_NE(juego.World().MapaActual(), nullptr);
}

TEST(BucleJuego, AStageThatFailsToLoadOpensTheSelectionAgainNotTheMenu) {
  JuegoFixture fixture;
  fixture.Write("Jugadores/ANA.ini", "[Perfil]\r\n");
  Juego& juego = fixture.Crear();
  juego.Tick(15);
  juego.Tick(15);
  ASSERT_EQ(juego.Estado, EstadoMenu);
  // The first stage of the catalogue no longer matches its digest.
  fixture.Write("Mapas/" + juego.Catalogue.FolderOnDisk(0) + "/Graficos.ini", "[changed]\r\n");
  auto& menu = dynamic_cast<StandInMenu&>(*juego.Services.Menu);
  auto& seleccion = dynamic_cast<StandInSelection&>(*juego.Services.Seleccion);
  menu.Start = true;
  juego.Tick(15);
  juego.Tick(15);  // the selection, the load that fails and its message
  EXPECT_EQ(seleccion.Times, 1);
  EXPECT_EQ(juego.Estado, EstadoJugando);
  EXPECT_EQ(fixture.avisador.Mensajes().size(), 1u);
  menu.Tiempo = 0;
  seleccion.Forced = 1;
  juego.Tick(15);  // the selection again, and this time a stage that loads
  EXPECT_EQ(seleccion.Times, 2);
  EXPECT_EQ(juego.Estado, EstadoJugando);
  EXPECT_EQ(juego.FaseActual, juego.Catalogue.FolderOnDisk(1));
  EXPECT_NE(juego.World().MapaActual(), nullptr);
  EXPECT_EQ(menu.Tiempo, 0);  // the menu never ran again
  juego.Tick(15);
  EXPECT_EQ(seleccion.Times, 2);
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

TEST(BucleJuego, WithoutProfilesTheOptionsOpenAndACancelGoesOnWithTheDefaultProfile) {
  struct Caso {
    bool aceptar;
    bool fatal;  // the window ended the game (a flag picture missing)
  };
  for (const Caso c : {Caso{false, false}, Caso{true, false}, Caso{false, true}}) {
    Opciones opciones;
    opciones.aceptar = c.aceptar;
    opciones.fatal = c.fatal;
    GameServices servicios;
    servicios.Opciones = &opciones;
    JuegoFixture fixture(servicios);
    Juego& juego = fixture.Crear();
    const bool seguir = juego.Tick(15);
    EXPECT_EQ(opciones.veces, 1);
    EXPECT_EQ(seguir, !c.fatal) << c.aceptar;
    EXPECT_EQ(juego.Estado, c.fatal ? EstadoInicio : EstadoReinicio) << c.aceptar;
    EXPECT_EQ(juego.TimerActive, !c.fatal) << c.aceptar;
    // No profile file: the game plays with the default one.
    if (!c.fatal) {
      EXPECT_EQ(juego.CurrentProfile(), "PLAYER");
    }
  }
}

TEST(BucleJuego, AnOpenSessionIsServedEveryTickAndItsBatchSentOnItsInterval) {
  RedAbierta red;
  red.fallar = true;  // a failing send must not stop the tick
  GameServices servicios;
  servicios.Network = &red;
  JuegoFixture fixture(servicios);
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  juego.Config.Conexiones.TiempoTramas = 80;
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(juego.Tick(30));
  EXPECT_EQ(red.procesado, std::vector<int>(6, 30));
  // 30, 60, 90 -> send; 30, 60, 90 -> send.
  EXPECT_EQ(red.tramas, 2);
  EXPECT_EQ(juego.Session().TiempoPeticionJugadores, 180);
}

TEST(BucleJuego, PlayersCalledWithFunctionKeysEnterWhenTheirOwnCountdownEnds) {
  RedAbierta red;
  GameServices servicios;
  servicios.Network = &red;
  JuegoFixture fixture(servicios);
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  juego.World().MusicaFase = 0;
  // F1 then, 100 ms later, F2.
  juego.Joins().PerfilPendiente[1] = "ANA";
  juego.Joins().EsperaEntrada[1] = 2600;
  juego.Tick(100);
  juego.Joins().PerfilPendiente[2] = "BEA";
  juego.Joins().EsperaEntrada[2] = 2600;
  for (int t = 0; t < 26; ++t) juego.Tick(100);

  ASSERT_NE(juego.World().Jugador(1), nullptr);
  EXPECT_EQ(juego.World().Jugador(2), nullptr);
  EXPECT_EQ(juego.Joins().PrimeraRanuraLocal, 1);
  EXPECT_EQ(juego.World().JugadorSeguido(), juego.World().Jugador(1));
  EXPECT_EQ(juego.World().MusicaFase, -1);
  EXPECT_EQ(IniFile(fixture.Ruta("Vespermoor Online.ini")).ReadString("Perfil", "Nombre", ""),
            "ANA");

  // Inside the 320 x 240 view one player gets without a stage (he floats within it).
  juego.World().Jugador(1)->X = 233;
  juego.World().Jugador(1)->Y = 44;
  juego.Tick(100);
  ASSERT_NE(juego.World().Jugador(2), nullptr);
  // The second joins where the followed local player stands and is not followed.
  EXPECT_EQ(juego.World().Jugador(2)->X, 233);
  EXPECT_EQ(juego.World().Jugador(2)->Y, 44);
  EXPECT_FALSE(juego.World().Jugador(2)->Seguido);
  EXPECT_EQ(juego.Joins().PrimeraRanuraLocal, 1);
  EXPECT_EQ(red.anunciados, (std::vector<int>{1, 2}));
  EXPECT_EQ(red.listas, 2);
  EXPECT_TRUE(juego.Joins().PerfilPendiente[1].empty());
}

TEST(BucleJuego, TheResetEmptiesThePlayersAndRestartsTheCountdowns) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  fixture.Jugador(3, 10, 10);
  juego.Joins().PerfilPendiente[5] = "X";
  juego.Joins().EsperaEntrada[5] = 12;
  juego.Joins().PrimeraRanuraLocal = 3;
  juego.Estado = EstadoReinicio;
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoMenu);
  EXPECT_TRUE(juego.World().ListaJugadores().empty());
  EXPECT_EQ(juego.World().Jugador(3), nullptr);
  EXPECT_EQ(juego.Joins().PrimeraRanuraLocal, 0);
  EXPECT_TRUE(juego.Joins().PerfilPendiente[5].empty());
  EXPECT_EQ(juego.Joins().EsperaEntrada[5], 3000);
  ASSERT_EQ(juego.World().Motor.Count(), 1);  // only the chat's frame stays
  EXPECT_EQ(juego.World().Motor.Sprites()[0], juego.Display().MarcoChat);
}

TEST(BucleJuego, TheDeathOfTheStageEndingEnemyClearsTheStageOnTheNextTick) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  fixture.Jugador(1, 10, 10).PuntosFase = 120.6;
  auto& jefe = juego.World().Create<TEnemigo>(juego.Actors(), nullptr, 7, "A", 1, "N");
  jefe.FinNivel = true;
  auto& otro = juego.World().Create<TEnemigo>(juego.Actors(), nullptr, 8, "A", 1, "N");
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoJugando);
  jefe.Morir();
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoFaseSuperada);
  EXPECT_EQ(juego.World().ListaEnemigos(), std::vector<WorldEnemy*>{&otro});
  juego.Tick(15);
  EXPECT_EQ(juego.Estado, EstadoJugando);
  EXPECT_TRUE(juego.FaseTerminada);
  EXPECT_EQ(juego.Display().Resultados[1].Puntos, 120);
  EXPECT_TRUE(juego.Display().Resultados[1].Superada);
  EXPECT_FALSE(juego.Display().Resultados[1].Winner);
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

TEST(BucleJuego, EveryPlayingTickPlacesTheViewAfterTheMovesAndBeforeTheFrameIsDrawn) {
  RecordingDrawing dibujo;
  GameServices servicios;
  servicios.Drawing = &dibujo;
  JuegoFixture fixture(servicios);
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  juego.Config.Pantalla.Zoom = 1;
  LongStage(juego);
  Walker& jugador = juego.World().Create<Walker>();
  jugador.X = 1000;
  jugador.Y = 300;
  juego.World().Follow(&jugador);

  // The player walked to 1015 in this tick: the view, 700 away, jumps to centre him there...
  juego.Tick(15);
  ASSERT_EQ(dibujo.frames.size(), 1u);
  EXPECT_EQ(dibujo.frames[0].x, 320 - (1015 + 16));
  EXPECT_EQ(dibujo.frames[0].y, 240 - (300 + 24));
  EXPECT_EQ(dibujo.frames[0].w, 640);
  EXPECT_EQ(dibujo.frames[0].h, 480);
  // ...then glides 3.75 px after him each 15 ms tick.
  juego.Tick(15);
  EXPECT_EQ(dibujo.frames[1].x, 320 - (1015 + 16) - 3.75);

  // Without a stage the view rests at 0, 0.
  juego.World().RemoveStage();
  juego.Tick(15);
  EXPECT_EQ(dibujo.frames[2].x, 0);
  EXPECT_EQ(dibujo.frames[2].y, 0);
  // The arrows steer players, not the view.
  LongStage(juego);
  jugador.X = 2000;
  juego.Keys().Queue(vk::Right);
  juego.Keys().Queue(vk::Down);
  juego.Tick(15);
  EXPECT_EQ(juego.World().Motor.X, 320 - (2015 + 16));
  EXPECT_EQ(juego.World().Motor.Y, 240 - (300 + 24));

  // A view its owner pinned keeps its place and its size.
  juego.ViewPinned = true;
  juego.Config.Pantalla.Zoom = 2;
  juego.World().Motor.X = -100;
  juego.World().Motor.Y = -50;
  juego.Tick(15);
  EXPECT_EQ(juego.World().Motor.X, -100);
  EXPECT_EQ(juego.World().Motor.Y, -50);
  EXPECT_EQ(juego.Screen.Width(), 640);
}

TEST(BucleJuego, TheSurfaceTakesANewSizeWhenItsWidthOrItsHeightChangesAndThePanelsHide) {
  // Nobody in the stage at automatic zoom: the camera asks for 320 x 240.
  struct Caso {
    const char* nombre;
    int ancho, alto;
    bool cambioPantalla;
    int oculto;  // OcultarMarcadores after one 15 ms tick
  };
  const Caso casos[] = {
      {"the height only", 320, 480, false, 1200 - 15},
      {"the width only", 640, 240, false, 1200 - 15},
      {"the same size, asked again", 320, 240, true, 1200 - 15},
      {"the same size", 320, 240, false, 0},
  };
  for (const Caso& c : casos) {
    JuegoFixture fixture;
    Juego& juego = fixture.Crear();
    juego.Estado = EstadoJugando;
    LongStage(juego);
    juego.Screen.SetSize(c.ancho, c.alto);
    juego.CambioPantalla = c.cambioPantalla;
    juego.Tick(15);
    EXPECT_EQ(juego.Screen.Width(), 320) << c.nombre;
    EXPECT_EQ(juego.Screen.Height(), 240) << c.nombre;
    EXPECT_FALSE(juego.CambioPantalla) << c.nombre;
    EXPECT_EQ(juego.Display().OcultarMarcadores, c.oculto) << c.nombre;
    // The view of player 1's start on the new size.
    EXPECT_EQ(juego.World().Motor.X, 160 - 2025) << c.nombre;
  }

  // The panels come back 1.2 s after the change, and a size that holds keeps them.
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  juego.Estado = EstadoJugando;
  int ticks = 0;
  do {
    juego.Tick(100);
    ++ticks;
  } while (juego.Display().OcultarMarcadores > 0 && ticks < 100);
  EXPECT_EQ(ticks, 12);
  EXPECT_EQ(juego.Display().OcultarMarcadores, 0);
  juego.Tick(100);
  EXPECT_EQ(juego.Display().OcultarMarcadores, 0);
}

}  // namespace
}  // namespace vm::test

namespace vm::test {
namespace {

TEST(BucleJuego, TheGamesPlayerFactoryMakesLocalPlayersAndThoseOfOtherMachines) {
  JuegoFixture fixture;
  Juego& juego = fixture.Crear();
  PlayerFactory& fabrica = *juego.Services.Jugadores;
  TJugador* local = fabrica.MakeLocalPlayer(juego.World(), juego.Actors(), 1, "ANA");
  TJugador* remoto = fabrica.MakeRemotePlayer(juego.World(), juego.Actors(), 3, "LUIS", 2);
  ASSERT_NE(local, nullptr);
  ASSERT_NE(remoto, nullptr);
  EXPECT_TRUE(local->Local);
  EXPECT_FALSE(remoto->Local);
  EXPECT_EQ(remoto->Nombre, "LUIS");
  EXPECT_EQ(remoto->IdSesion, 2);
  EXPECT_EQ(juego.World().Jugador(3), remoto);
}

}  // namespace
}  // namespace vm::test
