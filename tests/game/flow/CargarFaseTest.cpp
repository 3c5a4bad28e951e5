/*
 * Drives the game's stage loading, clearing, choosing and leaving on the fixture game. The window,
 * network, stage chooser and notifier all record into one shared log, so the order of their calls
 * can be checked. Banco builds these parts before the fixture that receives them. Its helpers edit
 * stage files, which must be resealed afterwards unless a test wants the digest to differ. Each
 * test loads a stage through CargarFase or ElegirFase and then checks the map, the game's state
 * fields, the players, the created enemies, the notifier's waits and messages, and the network
 * calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../support/RecordingMixer.h"
#include "JuegoFixture.h"
#include "game/Language.h"

namespace vm::test {
namespace {

// Remembers every wait it was asked to show, and whether a wait was up when a message came.
class AvisadorEsperas : public ScriptedNotifier {
 public:
  // Records, for each message, whether a wait was showing and its three buttons, then answers as
  // the scripted notifier would, so these vectors line up with the messages.
  std::uint16_t Mensaje(const std::string& texto, const std::string& boton1,
                        const std::string& boton2, const std::string& boton3) override {
    conEspera.push_back(IsWaiting());
    botones.push_back({boton1, boton2, boton3});
    return ScriptedNotifier::Mensaje(texto, boton1, boton2, boton3);
  }
  // Keeps every wait text before the base class shows it, so tests can read waits that are already
  // hidden.
  void MostrarEspera(const std::string& texto) override {
    esperas.push_back(texto);
    ScriptedNotifier::MostrarEspera(texto);
  }
  std::vector<std::string> esperas;
  std::vector<bool> conEspera;
  std::vector<std::array<std::string, 3>> botones;
};

// One log for the window and the session, so that their order shows.
class VentanaGrabada : public HeadlessWindow {
 public:
  // Holds a reference to Banco's log, which Banco declares first so that the log exists when this
  // is built.
  explicit VentanaGrabada(std::vector<std::string>& llamadas) : llamadas_(llamadas) {}
  // Records the event pump instead of running it, so the log shows when loading lets the window
  // run.
  void ProcessEvents() override { llamadas_.push_back("eventos"); }

 private:
  std::vector<std::string>& llamadas_;
};

// Reports the online and host switches from its fields and logs each session call into the shared
// log.
class RedGrabada : public Offline {
 public:
  explicit RedGrabada(std::vector<std::string>& llamadas) : llamadas_(llamadas) {}
  bool EnLinea() const override { return enLinea; }
  bool IsHost() const override { return anfitrion; }
  // Logs the folder and the restart flag before the optional throw, so a failed send still shows
  // in the log.
  void EnviarFase(GameFlow&, const std::string& carpeta, bool reinicio) override {
    llamadas_.push_back("enviar '" + carpeta + (reinicio ? "' reinicio" : "'"));
    if (fallarEnvio) throw std::runtime_error("socket");
  }
  void AnnounceStage(GameFlow&) override { llamadas_.push_back("anunciar"); }
  void CloseSession(GameFlow&) override { llamadas_.push_back("cerrar sesion"); }
  bool enLinea = false;
  bool anfitrion = false;
  bool fallarEnvio = false;

 private:
  std::vector<std::string>& llamadas_;
};

class SeleccionGrabada : public StageSelection {
 public:
  SeleccionGrabada(std::vector<std::string>& llamadas, const HeadlessWindow& ventana)
      : llamadas_(llamadas), ventana_(ventana) {}
  // Logs the preselected index and whether the cursor was visible at the moment of choosing, then
  // returns the canned choice.
  Choice Choose(const SelectionInput& entrada) override {
    llamadas_.push_back("elegir " + std::to_string(entrada.Selected) +
                        (ventana_.CursorVisible ? " con cursor" : " sin cursor"));
    return respuesta;
  }
  Choice respuesta;

 private:
  std::vector<std::string>& llamadas_;
  const HeadlessWindow& ventana_;
};

// The fixture game with recording parts, its catalogue listed and a game under way.
class Banco {
 public:
  // Members are built in declaration order, so the log and every recording part exist before
  // Partes hands their addresses to the fixture.
  Banco() : fixture(Partes()) {}

  // Lists the catalogue from the program folder and puts the game in play, as when a stage is
  // chosen mid-game.
  Juego& Crear() {
    Juego& juego = fixture.Crear();
    juego.Catalogue.ListarFases(juego.ProgramFolder);
    juego.Estado = EstadoJugando;
    return juego;
  }
  void Reemplazar(const std::string& fichero, const std::string& de, const std::string& a) {
    std::string texto = fixture.Leer(fichero);
    const auto pos = texto.find(de);
    // A fatal assertion here leaves only this helper; the test goes on but is marked failed.
    ASSERT_NE(pos, std::string::npos) << de;
    texto.replace(pos, de.size(), a);
    fixture.Write(fichero, texto);
  }
  void Anyadir(const std::string& fichero, const std::string& linea) {
    fixture.Write(fichero, fixture.Leer(fichero) + linea + "\r\n");
  }
  // Counts the enemies among the sprites the engine holds, whatever list they belong to.
  int EnemigosEnMotor() {
    int n = 0;
    for (Sprite* sprite : fixture.juego().World().Motor.Sprites())
      n += dynamic_cast<TEnemigo*>(sprite) ? 1 : 0;
    return n;
  }

  std::vector<std::string> llamadas;
  VentanaGrabada ventana{llamadas};
  RedGrabada red{llamadas};
  SeleccionGrabada seleccion{llamadas, ventana};
  AvisadorEsperas avisador;
  JuegoFixture fixture;

 private:
  GameServices Partes() {
    GameServices partes;
    partes.Window = &ventana;
    partes.Network = &red;
    partes.Seleccion = &seleccion;
    partes.Notices = &avisador;
    return partes;
  }
};

const std::string kConfig = "Mapas/Basico/Config.ini";
const std::string kEventos = "Mapas/Basico/eventos.pme";
// An entry without a count at (720, 100), varying by 10 and 6.
const std::string kEntradaSinCantidad =
    "700,0,720,100,1,0,0,0,0,12,0,800,0,10,6,A,N,7,0,0,0,0,480,0,";

// The built-in texts: the fixture game has no language files.
std::string M(int n) {
  // Built once, on the first call, and shared by every test.
  static const Language textos;
  return textos.Mensaje(n);
}

TEST(CargaFase, AGoodStageLoadsWithItsPlayersAndItsEnemiesWithoutCount) {
  Banco banco;
  banco.Reemplazar(kConfig, "[Jugadores]\r\n", "[Jugadores]\r\nX2=700\r\nY2=150\r\n");
  banco.Anyadir(kEventos, kEntradaSinCantidad);
  // Reseals after the edits so the stage's digest matches; otherwise loading would report the
  // stage as tampered, as the digest case below shows.
  banco.fixture.Resellar("Basico");
  Juego& juego = banco.Crear();
  // These settings and stale flags must reach the new map or be cleared by the load: no
  // transparency with alpha 0 leaves alpha and drawing off, collision type 2 is copied, and nine
  // lives go to each player.
  juego.Config.Pantalla.Transparencias = false;
  juego.Config.Pantalla.CanalAlpha = 0;
  juego.Config.General.TipoColision = 2;
  juego.Config.Trucos.NumVidas = 9;
  juego.FaseTerminada = true;
  juego.World().ScrollBloqueado = juego.World().ScrollBloqueadoAntes = true;
  TJugador& uno = banco.fixture.Jugador(1, 500, 20);
  TJugador& dos = banco.fixture.Jugador(2, 500, 20, false);
  // Stage points must reset to 0 while the total 99.8 and the feather carry over; both players
  // start outside the stage.
  uno.PuntosFase = 1234.6;
  uno.Puntos = 99.8;
  uno.Pluma = true;
  uno.EnFase = dos.EnFase = false;

  juego.CargarFase("Basico");

  ASSERT_TRUE(juego.World().MapaActual());
  EXPECT_EQ(juego.World().MapaActual()->Estado, kFaseCorrecta);
  EXPECT_EQ(juego.LastLoadState, kFaseCorrecta);
  EXPECT_EQ(juego.Estado, EstadoJugando);
  EXPECT_EQ(juego.FaseActual, "Basico");
  EXPECT_EQ(juego.IndiceFaseActual, juego.Catalogue.Index("BASICO"));
  EXPECT_GE(juego.IndiceFaseActual, 0);
  EXPECT_FALSE(juego.FaseTerminada);
  EXPECT_FALSE(juego.World().ScrollBloqueado);
  EXPECT_FALSE(juego.World().ScrollBloqueadoAntes);
  EXPECT_FALSE(juego.World().MapaActual()->AlphaActivo);
  EXPECT_EQ(juego.World().MapaActual()->DrawActivo, 0);
  EXPECT_EQ(juego.World().MapaActual()->TipoColision, 2);
  EXPECT_FALSE(juego.World().MapaActual()->ObjetosMuro.empty());
  EXPECT_FALSE(juego.World().MapaActual()->Eventos.empty());

  // Players stand at their starts with the new-stage counters; equipment and the total stay.
  EXPECT_EQ(uno.X, 40);
  // Player one stands at X1=40 and 48 above Y1=200; player two stands at the added X2=700.
  EXPECT_EQ(uno.Y, 200 - 48);
  EXPECT_EQ(dos.X, 700);
  for (TJugador* jugador : {&uno, &dos}) {
    EXPECT_TRUE(jugador->EnFase);
    EXPECT_EQ(static_cast<int>(jugador->PuntosFase), 0);
    EXPECT_EQ(static_cast<int>(jugador->Vidas), 9);
    EXPECT_EQ(jugador->TiempoGolpe, 0);
  }
  EXPECT_EQ(static_cast<int>(uno.Puntos), 99);
  EXPECT_TRUE(uno.Pluma);

  // Only the entry without a count made its enemy; its moved position stays in the entry.
  ASSERT_EQ(banco.fixture.enemigos.Creations.size(), 1u);
  const auto& creacion = banco.fixture.enemigos.Creations[0];
  EXPECT_EQ(creacion.Id, 12);
  // The entry at x 720 is nearer player two at 700 than player one at 40, so player two is the
  // target.
  EXPECT_EQ(creacion.Objetivo, 2);
  // The entry varies by 10 and 6, so the enemy lands in [710, 730) by [94, 106).
  EXPECT_GE(creacion.X, 710);
  EXPECT_LT(creacion.X, 730);
  EXPECT_GE(creacion.Y, 94);
  EXPECT_LT(creacion.Y, 106);
  EXPECT_EQ(creacion.Entrada->X, creacion.X);
  EXPECT_EQ(creacion.Entrada->Y, creacion.Y);
  EXPECT_EQ(juego.World().ListaEnemigos().size(), 1u);

  // One wait, text 54 followed by the folder and an ellipsis, is shown and hidden again, and no
  // message box appears.
  EXPECT_EQ(banco.avisador.esperas, std::vector<std::string>{M(54) + "Basico..."});
  EXPECT_FALSE(banco.avisador.IsWaiting());
  EXPECT_TRUE(banco.avisador.Mensajes().empty());
}

TEST(CargaFase, FolderNamesAreFoundWhateverTheirCase) {
  Banco banco;
  Juego& juego = banco.Crear();
  juego.CargarFase("castillo");
  ASSERT_TRUE(juego.World().MapaActual());
  // FaseActual keeps the name as asked, while the index is found under the catalogue's upper-case
  // name.
  EXPECT_EQ(juego.FaseActual, "castillo");
  EXPECT_EQ(juego.IndiceFaseActual, juego.Catalogue.Index("CASTILLO"));
  EXPECT_GE(juego.IndiceFaseActual, 0);
}

TEST(CargaFase, OnlyTheDecidingMachineCreatesEnemiesWithoutCount) {
  struct Caso {
    bool enLinea, anfitrion;
    std::size_t creados;
  };
  // Offline and on the online host the enemy is created; an online client leaves it to the host.
  for (const Caso c : {Caso{false, false, 1}, Caso{true, true, 1}, Caso{true, false, 0}}) {
    Banco banco;
    banco.Anyadir(kEventos, kEntradaSinCantidad);
    banco.fixture.Resellar("Basico");
    banco.red.enLinea = c.enLinea;
    banco.red.anfitrion = c.anfitrion;
    Juego& juego = banco.Crear();
    juego.CargarFase("Basico");
    ASSERT_TRUE(juego.World().MapaActual());
    EXPECT_EQ(banco.fixture.enemigos.Creations.size(), c.creados) << c.enLinea << c.anfitrion;
    // With nobody in the game there is no nearest player.
    if (c.creados == 1) {
      EXPECT_EQ(banco.fixture.enemigos.Creations[0].Objetivo, -1);
    }
  }
}

TEST(CargaFase, TheFirstViewCentresSmallStagesAndFollowsPlayerOneOnLargeOnes) {
  // Basico is 664 x 346 on a 640 x 480 surface; the extra ground piece is 16 x 16.
  struct Caso {
    const char* nombre;
    int x1, y1;
    const char* pieza;  // an extra object line, or none
    double x, y;
  };
  // The expected offsets put the point 25 right of and below the start at the screen centre (320,
  // 240), unless that would show beyond the stage. So 320 − (2000 + 25) = −1705 and 240 − (1000 +
  // 25) = −1215. At 4000 the right edge gives 640 − 4016, and a stage lower than the screen is
  // centred: (480 − 346) / 2 = 67.
  const Caso casos[] = {
      {"as it is: start at the left, centred vertically", 40, 200, nullptr, 0, 67},
      {"start in the middle of a long stage", 2000, 200, "4000,300,1,1,0,suelo.bmp,0,200,0,255,0,",
       -1705, 67},
      {"start at the end: the stage's edge meets the screen's", 4000, 200,
       "4000,300,1,1,0,suelo.bmp,0,200,0,255,0,", 640 - 4016, 67},
      {"start deep down a tall stage", 40, 1000, "0,2000,1,1,0,suelo.bmp,0,200,0,255,0,", 0,
       240 - 1025},
  };
  for (const auto& c : casos) {
    Banco banco;
    banco.Reemplazar(kConfig, "X1=40\r\nY1=200",
                     "X1=" + std::to_string(c.x1) + "\r\nY1=" + std::to_string(c.y1));
    if (c.pieza != nullptr) banco.Anyadir("Mapas/Basico/mapa.pmg", c.pieza);
    banco.fixture.Resellar("Basico");
    Juego& juego = banco.Crear();
    // Stale view offsets prove that the load sets both.
    juego.World().Motor.X = juego.World().Motor.Y = 123;
    juego.CargarFase("Basico");
    ASSERT_TRUE(juego.World().MapaActual()) << c.nombre;
    EXPECT_EQ(juego.World().Motor.X, c.x) << c.nombre;
    EXPECT_EQ(juego.World().Motor.Y, c.y) << c.nombre;
  }
  // CASTILLO, 64 x 316, is smaller than the screen both ways: it sits in the middle.
  Banco banco;
  Juego& juego = banco.Crear();
  juego.CargarFase("CASTILLO");
  ASSERT_TRUE(juego.World().MapaActual());
  // (640 − 64) / 2 = 288 and (480 − 316) / 2 = 82.
  EXPECT_EQ(juego.World().Motor.X, 288);
  EXPECT_EQ(juego.World().Motor.Y, 82);
}

TEST(CargaFase, ABrokenStageShowsTheMessageOfItsStatusAndTheSelectionOpensAgain) {
  struct Caso {
    const char* nombre;
    std::function<void(Banco&)> romper;
    bool resellar;
    int estado;
    int mensaje;  // 0: none
  };
  // Each case breaks one thing. Only the digest case skips resealing, so the edited Graficos.ini
  // no longer matches. A map line without its final comma fails with no message.
  const Caso casos[] = {
      {"older editor, no address",
       [](Banco& b) { b.Reemplazar(kConfig, "VersionEditor=15", "VersionEditor=2"); }, true,
       kFaseEditorAntiguo, 13},
      {"newer editor",
       [](Banco& b) { b.Reemplazar(kConfig, "VersionEditor=15", "VersionEditor=16"); }, true,
       kFaseEditorNuevo, 14},
      {"digest differs",
       [](Banco& b) { b.Reemplazar("Mapas/Basico/Graficos.ini", "FramesH=4", "FramesH=5"); }, false,
       kFaseManipulada, 15},
      {"shared enemy pictures missing",
       [](Banco& b) { std::filesystem::remove(b.fixture.Ruta("Enemigos/enemigos.dxg")); }, true,
       kFaseErrorEnemigos, 17},
      {"stage picture does not decode",
       [](Banco& b) { b.fixture.Write("Mapas/Basico/Graficos/roto.bmp", "BM garbage"); }, true,
       kFaseErrorGraficos, 19},
      {"object line without its last comma",
       [](Banco& b) { b.Reemplazar("Mapas/Basico/mapa.pmg", "escalera.bmp,4,", "escalera.bmp,4"); },
       true, kFaseErrorMapa, 0},
  };
  for (const auto& c : casos) {
    Banco banco;
    c.romper(banco);
    if (c.resellar) banco.fixture.Resellar("Basico");
    Juego& juego = banco.Crear();
    TJugador& jugador = banco.fixture.Jugador(1, 10, 10);

    juego.CargarFase("Basico");

    EXPECT_EQ(juego.LastLoadState, c.estado) << c.nombre;
    // Offline the player chooses again in the next tick; the menu's title sequence stays away.
    EXPECT_EQ(juego.Estado, EstadoJugando) << c.nombre;
    EXPECT_TRUE(juego.ReabrirSeleccion) << c.nombre;
    EXPECT_FALSE(juego.World().MapaActual()) << c.nombre;
    EXPECT_TRUE(juego.FaseActual.empty()) << c.nombre;
    EXPECT_EQ(juego.IndiceFaseActual, -1) << c.nombre;
    EXPECT_FALSE(jugador.EnFase) << c.nombre;
    const std::vector<std::string> esperados =
        c.mensaje ? std::vector<std::string>{M(c.mensaje)} : std::vector<std::string>{};
    EXPECT_EQ(banco.avisador.Mensajes(), esperados) << c.nombre;
    if (c.mensaje) {
      // The message has a single button in the middle and shows only after the loading wait is
      // down.
      EXPECT_EQ(banco.avisador.botones[0],
                (std::array<std::string, 3>{"", juego.Texts.Button(1), ""}));
      EXPECT_FALSE(banco.avisador.conEspera[0]) << c.nombre;
    }
    EXPECT_FALSE(banco.avisador.IsWaiting()) << c.nombre;
    // No broken stage opens an address or asks the window to close.
    EXPECT_TRUE(banco.ventana.Addresses.empty());
    EXPECT_FALSE(banco.ventana.CloseRequested);
  }
}

TEST(CargaFase, AnOldStageWithAWebAddressOffersItsDownload) {
  struct Caso {
    const char* direccion;
    std::uint16_t respuesta;
    bool pregunta;
    const char* abierta;  // null: nothing opened
  };
  // An address is offered only when, trimmed, it is http or https with a host and no blank; answer
  // 1 opens the trimmed address and 2 declines.
  const Caso casos[] = {
      {"http://example.org/fase.zip", 1, true, "http://example.org/fase.zip"},
      {"  HTTPS://example.org/fase.zip ", 1, true, "HTTPS://example.org/fase.zip"},
      {"http://example.org/fase.zip", 2, true, nullptr},
      {"file:///etc/passwd", 1, false, nullptr},
      {"javascript:alert(1)", 1, false, nullptr},
      {"http://", 1, false, nullptr},
      {"http://exa mple.org", 1, false, nullptr},  // offered only when it would be opened
      {"", 1, false, nullptr},
  };
  for (const auto& c : casos) {
    Banco banco;
    banco.Reemplazar(kConfig, "VersionEditor=15", "VersionEditor=2");
    banco.fixture.Resellar("Basico");
    banco.Reemplazar("Mapas/Basico/Info.ini", "URL=", std::string("URL=") + c.direccion);
    banco.avisador.AddAnswer(c.respuesta);
    Juego& juego = banco.Crear();

    juego.CargarFase("Basico");

    ASSERT_EQ(banco.avisador.Mensajes().size(), 1u) << c.direccion;
    const Language& texto = juego.Texts;
    if (c.pregunta) {
      // The offer joins text 13 and text 90 with two carriage returns and uses buttons 3 and 4.
      EXPECT_EQ(banco.avisador.Mensajes()[0], M(13) + "\r\r" + M(90)) << c.direccion;
      EXPECT_EQ(banco.avisador.botones[0],
                (std::array<std::string, 3>{texto.Button(3), texto.Button(4), ""}));
    } else {
      EXPECT_EQ(banco.avisador.Mensajes()[0], M(13)) << c.direccion;
    }
    const bool abre = c.abierta != nullptr;
    const std::vector<std::string> abiertas =
        abre ? std::vector<std::string>{c.abierta} : std::vector<std::string>{};
    EXPECT_EQ(banco.ventana.Addresses, abiertas) << c.direccion;
    // Opening the download also closes the window and confirms the exit, with wait 62 shown last.
    EXPECT_EQ(banco.ventana.CloseRequested, abre) << c.direccion;
    EXPECT_EQ(juego.ExitConfirmed, abre) << c.direccion;
    EXPECT_EQ(banco.avisador.esperas.back() == M(62), abre) << c.direccion;
    EXPECT_FALSE(banco.avisador.IsWaiting()) << c.direccion;
    EXPECT_FALSE(juego.World().MapaActual());
    EXPECT_EQ(juego.Estado, EstadoJugando);
  }
}

TEST(CargaFase, AMissingStageFileLoadsNothingAndSaysNothing) {
  struct Caso {
    const char* nombre;
    std::function<void(Banco&)> preparar;
    std::string carpeta;
  };
  // Paths that leave the stages folder, point inside a stage or name the folder itself are treated
  // like a missing stage.
  const Caso casos[] = {
      {"object map missing",
       [](Banco& b) { std::filesystem::remove(b.fixture.Ruta("Mapas/Basico/mapa.pmg")); },
       "Basico"},
      {"event file missing",
       [](Banco& b) { std::filesystem::remove(b.fixture.Ruta("Mapas/Basico/eventos.pme")); },
       "Basico"},
      {"no such folder", [](Banco&) {}, "Ninguna"},
      {"a folder outside the stages",
       [](Banco& b) {
         // A real stage is copied beside the stages folder, so only the path rule keeps ../Fuera
         // from loading.
         std::filesystem::copy(b.fixture.Fase("Basico"), b.fixture.Ruta("Fuera"),
                               std::filesystem::copy_options::recursive);
       },
       "../Fuera"},
      {"a path inside a stage", [](Banco&) {}, "Basico/Graficos"},
      {"the stages folder itself", [](Banco&) {}, ".."},
      {"nothing", [](Banco&) {}, ""},
  };
  for (const auto& c : casos) {
    Banco banco;
    c.preparar(banco);
    Juego& juego = banco.Crear();
    TJugador& local = banco.fixture.Jugador(1, 10, 10);
    TJugador& remoto = banco.fixture.Jugador(2, 10, 10, false);
    // A stage is loaded first so that the test shows the failed load also unloads it.
    juego.CargarFase("CASTILLO");
    ASSERT_TRUE(juego.World().MapaActual());

    juego.CargarFase(c.carpeta);

    EXPECT_FALSE(juego.World().MapaActual()) << c.nombre;
    EXPECT_EQ(juego.Estado, EstadoJugando) << c.nombre;
    EXPECT_TRUE(juego.FaseActual.empty()) << c.nombre;
    EXPECT_EQ(juego.IndiceFaseActual, -1) << c.nombre;
    EXPECT_TRUE(banco.avisador.Mensajes().empty()) << c.nombre;
    EXPECT_FALSE(banco.avisador.IsWaiting()) << c.nombre;
    // The local player leaves the stage while the remote one keeps its flag.
    EXPECT_FALSE(local.EnFase) << c.nombre;
    EXPECT_TRUE(remoto.EnFase) << c.nombre;
  }
}

TEST(CargaFase, TheSingleBlankUnloadsAndResetsThePlayersForANewStage) {
  Banco banco;
  banco.red.enLinea = banco.red.anfitrion = true;
  Juego& juego = banco.Crear();
  TJugador& jugador = banco.fixture.Jugador(1, 10, 10);
  juego.CargarFase("Basico");
  ASSERT_TRUE(juego.World().MapaActual());
  juego.Catalogue.Entries[juego.IndiceFaseActual].Superada = true;
  jugador.PuntosFase = 77.6;
  jugador.Vidas = 3.3;
  jugador.Puntos = 500.8;
  jugador.Botas = true;
  banco.llamadas.clear();

  // A single blank asks for no stage: the current one is unloaded and the players are prepared for
  // the next.
  juego.CargarFase(" ");

  EXPECT_FALSE(juego.World().MapaActual());
  EXPECT_TRUE(juego.FaseActual.empty());
  EXPECT_EQ(juego.IndiceFaseActual, -1);
  EXPECT_EQ(juego.Estado, EstadoJugando);
  for (const TInfoMapa& entrada : juego.Catalogue.Entries) EXPECT_FALSE(entrada.Superada);
  EXPECT_EQ(static_cast<int>(jugador.PuntosFase), 0);
  // Lives of 3.3 return to the cheat's life count and stage points to 0, while the total and the
  // boots stay.
  EXPECT_EQ(static_cast<int>(jugador.Vidas), juego.Config.Trucos.NumVidas);
  EXPECT_EQ(static_cast<int>(jugador.Puntos), 500);
  EXPECT_TRUE(jugador.Botas);
  EXPECT_TRUE(jugador.EnFase);  // the next stage chosen takes them in
  // The only wait is the one from loading Basico; the blank shows none and shows no message.
  EXPECT_TRUE(banco.avisador.esperas.size() == 1 && banco.avisador.Mensajes().empty());
  EXPECT_FALSE(banco.avisador.IsWaiting());
  // The host lets the window run, sends an empty folder flagged as a restart, then announces.
  EXPECT_EQ(banco.llamadas,
            (std::vector<std::string>{"eventos", "enviar '' reinicio", "anunciar"}));
}

// The stage's objects play through the world's sound, so a sound its owner installed there (the
// simulator's recorder) hears a wall break as it hears the actors.
TEST(CargaFase, TheStagesObjectsSoundThroughTheWorldsSound) {
  Banco banco;
  Juego& juego = banco.Crear();
  RecordingSound sound;
  // Installed before loading, so the objects the load makes take this sound from the world.
  juego.World().SetSound(&sound);
  juego.CargarFase("Basico");
  ASSERT_TRUE(juego.World().MapaActual());
  const auto& walls = juego.World().MapaActual()->ObjetosMuro;
  const auto onScreen = std::find_if(walls.begin(), walls.end(),
                                     [](const TObjetoMapa* wall) { return wall->ScreenX() > 0; });
  ASSERT_NE(onScreen, walls.end());
  // Drops the calls made while loading, so only the hit's sound is compared.
  sound.Calls.clear();

  (*onScreen)->Golpear();
  juego.World().RemoveDead();

  EXPECT_EQ(sound.Calls, std::vector<std::string>{"sound Wall"});
}

TEST(CargaFase, AHostTellsTheOthersAfterLettingTheWindowRun) {
  struct Caso {
    bool enLinea, anfitrion;
    std::vector<std::string> llamadas;
  };
  // Only an online host runs the window's events, sends the folder and announces; offline and
  // client loads make no such calls.
  const Caso casos[] = {
      {false, false, {}},
      {true, false, {}},
      {true, true, {"eventos", "enviar 'Basico'", "anunciar"}},
  };
  for (const auto& c : casos) {
    Banco banco;
    banco.red.enLinea = c.enLinea;
    banco.red.anfitrion = c.anfitrion;
    Juego& juego = banco.Crear();
    juego.CargarFase("Basico");
    EXPECT_TRUE(juego.World().MapaActual());
    EXPECT_EQ(banco.llamadas, c.llamadas);
  }
}

// The send throws on the host, so loading ends with no stage, message 32 shown with no wait up,
// the player out of the stage, and the stage still announced last.
TEST(CargaFase, AnErrorWhileLoadingLeavesNoStageAndSaysSo) {
  Banco banco;
  banco.red.enLinea = banco.red.anfitrion = true;
  banco.red.fallarEnvio = true;
  Juego& juego = banco.Crear();
  TJugador& jugador = banco.fixture.Jugador(1, 10, 10);

  juego.CargarFase("Basico");

  EXPECT_FALSE(juego.World().MapaActual());
  EXPECT_TRUE(juego.FaseActual.empty());
  EXPECT_EQ(juego.IndiceFaseActual, -1);
  EXPECT_EQ(banco.avisador.Mensajes(), std::vector<std::string>{M(32)});
  EXPECT_FALSE(banco.avisador.conEspera[0]);
  EXPECT_FALSE(banco.avisador.IsWaiting());
  EXPECT_FALSE(jugador.EnFase);
  EXPECT_EQ(banco.llamadas.back(), "anunciar");
}

TEST(CargaFase, StageMusicsLoadFromTheStageUntilOneFails) {
  struct Caso {
    const char* nombre;
    const char* segunda;  // bytes of the second music's file; null: no file
    std::vector<std::string> cargadas;
    bool aviso;
  };
  const Caso casos[] = {
      {"all load",
       "ID3",
       {"cargarMusica uno.mid", "cargarMusica DOS.MP3", "cargarMusica tres.ogg"},
       false},
      {"a missing file is skipped",
       nullptr,
       {"cargarMusica uno.mid", "cargarMusica tres.ogg"},
       false},
      {"a bad file stops the loading", "", {"cargarMusica uno.mid"}, true},
  };
  for (const auto& c : casos) {
    Banco banco;
    // Four music sections are read; the original [Musica2] moves to [Musica9], beyond the count,
    // so tema.mid is never loaded.
    banco.Reemplazar(kConfig, "NumMusicas=0", "NumMusicas=4");
    // Names are trimmed, the blank Musica4 is skipped, and dos.mp3 is found as DOS.MP3.
    banco.Reemplazar(kConfig, "[Musica2]\r\nNombre=tema.mid",
                     "[Musica1]\r\nNombre= uno.mid "
                     "\r\n[Musica2]\r\nNombre=dos.mp3\r\n[Musica3]\r\nNombre=tres.ogg\r\n"
                     "[Musica4]\r\nNombre=  \r\n[Musica9]\r\nNombre=tema.mid");
    banco.fixture.Resellar("Basico");
    banco.fixture.Write("Mapas/Basico/MUSICAS/uno.mid", "MThd");
    if (c.segunda != nullptr) banco.fixture.Write("Mapas/Basico/MUSICAS/DOS.MP3", c.segunda);
    banco.fixture.Write("Mapas/Basico/MUSICAS/tres.ogg", "OggS");
    Juego& juego = banco.Crear();
    const auto mezclador = std::make_shared<RecordingMixer::Log>();
    // Replaces the game's sound with one whose mixer records only loads and music calls, and gives
    // it to the world so the load uses it.
    juego.Sonido = std::make_unique<TSonido>(std::make_unique<RecordingMixer>(
        mezclador,
        RecordingMixer::Options{.Records = RecordingMixer::kLoads | RecordingMixer::kMusic}));
    juego.World().SetSound(juego.Sonido.get());

    juego.CargarFase("Basico");

    ASSERT_TRUE(juego.World().MapaActual()) << c.nombre;
    // The old music fades out; the stage's musics load and none plays yet.
    std::vector<std::string> esperadas{"fundir 1500"};
    esperadas.insert(esperadas.end(), c.cargadas.begin(), c.cargadas.end());
    EXPECT_EQ(mezclador->Calls, esperadas) << c.nombre;
    EXPECT_TRUE(juego.Sonido->MusicaCargada("Mapa1")) << c.nombre;
    EXPECT_EQ(juego.Sonido->MusicaCargada("Mapa3"), !c.aviso) << c.nombre;
    EXPECT_EQ(banco.avisador.Mensajes(),
              c.aviso ? std::vector<std::string>{M(18)} : std::vector<std::string>{})
        << c.nombre;
    EXPECT_EQ(juego.FaseActual, "Basico") << c.nombre;
    EXPECT_FALSE(banco.avisador.IsWaiting()) << c.nombre;
  }
}

// An enemy that leaves another one behind when it moves, as a dying enemy may.
class Engendrador : public TEnemigo {
 public:
  using TEnemigo::TEnemigo;
  // Each move creates a further Engendrador on the same entry with the next id.
  void Mover(int ms) override {
    TEnemigo::Mover(ms);
    world_.Create<Engendrador>(Host(), Evento, Id + 1, "A", 1, "N");
  }
};

TEST(CargaFase, ClearingTheStageLeavesNoEnemyAndNoEntryBehind) {
  Banco banco;
  Juego& juego = banco.Crear();
  TJugador& jugador = banco.fixture.Jugador(1, 10, 10);
  juego.CargarFase("Basico");
  ASSERT_TRUE(juego.World().MapaActual());
  ASSERT_GE(juego.World().MapaActual()->Enemigos.size(), 3u);
  TEvento& primera = *juego.World().MapaActual()->Enemigos[0];
  TEvento& segunda = *juego.World().MapaActual()->Enemigos[1];
  // Three enemies are made three ways: through the fixture's factory, as a base through AddBase,
  // and as a spawning Engendrador.
  banco.fixture.enemigos.CrearEnemigo(juego.World(), primera);
  juego.World().AddBase(juego.World().Create<TEnemigo>(juego.Actors(), &segunda, 5, "A", 1, "N"));
  juego.World().Create<Engendrador>(juego.Actors(), juego.World().MapaActual()->Enemigos[2].get(),
                                    6, "A", 1, "N");
  ASSERT_EQ(banco.EnemigosEnMotor(), 3);

  juego.LimpiarFase();

  EXPECT_EQ(banco.EnemigosEnMotor(), 0);
  EXPECT_TRUE(juego.World().ListaEnemigos().empty());
  EXPECT_TRUE(juego.World().ListaBases().empty());
  EXPECT_FALSE(juego.World().MapaActual());
  EXPECT_TRUE(juego.FaseActual.empty());
  // Only the player remains in the world's player list, and it is still alive.
  EXPECT_EQ(juego.World().ListaJugadores(), std::vector<WorldPlayer*>{&jugador});
  EXPECT_FALSE(jugador.IsDead());
  // Only the player and the game's own sprites remain: the stage took its objects with it.
  for (Sprite* sprite : juego.World().Motor.Sprites())
    EXPECT_EQ(dynamic_cast<TObjetoMapa*>(sprite), nullptr);
  // Loading again and leaving (the sanitizer watches every entry pointer on the way).
  juego.CargarFase("Basico");
  EXPECT_TRUE(juego.World().MapaActual());
}

TEST(CargaFase, ChoosingAStageLoadsIt) {
  Banco banco;
  banco.red.enLinea = banco.red.anfitrion = true;
  Juego& juego = banco.Crear();
  const auto mezclador = std::make_shared<RecordingMixer::Log>();
  juego.Sonido = std::make_unique<TSonido>(std::make_unique<RecordingMixer>(mezclador));
  juego.World().SetSound(juego.Sonido.get());
  banco.fixture.Write("Musica/Start.mp3", "ID3");
  ASSERT_TRUE(juego.Sonido->CargarMusica("Start", banco.fixture.Ruta("Musica/Start.mp3")));
  const int castillo = juego.Catalogue.Index("CASTILLO");
  ASSERT_GE(castillo, 0);
  // The chooser will answer with a request to load the Castillo entry.
  banco.seleccion.respuesta = {StageSelection::Result::Load, castillo};
  mezclador->Calls.clear();

  // ElegirFase returns the chooser's result after acting on it.
  EXPECT_EQ(juego.ElegirFase(), StageSelection::Result::Load);

  ASSERT_TRUE(juego.World().MapaActual());
  EXPECT_EQ(juego.FaseActual, "CASTILLO");
  EXPECT_EQ(juego.IndiceFaseActual, castillo);
  // No stage music is chosen after the load.
  EXPECT_EQ(juego.World().MusicaFase, -1);
  EXPECT_FALSE(banco.ventana.CursorVisible);
  // The chooser opens at index 0 with the cursor shown and the choice is sent; then the load runs
  // the window, sends again and announces.
  EXPECT_EQ(banco.llamadas, (std::vector<std::string>{"elegir 0 con cursor", "enviar 'CASTILLO'",
                                                      "eventos", "enviar 'CASTILLO'", "anunciar"}));
  // The start music plays once, and nothing else starts.
  std::vector<std::string> tocadas;
  // Keeps only the lines that start music from the mixer log.
  std::copy_if(mezclador->Calls.begin(), mezclador->Calls.end(), std::back_inserter(tocadas),
               [](const std::string& l) { return l.starts_with("musica "); });
  EXPECT_EQ(tocadas, std::vector<std::string>{"musica Start.mp3 una 0"});

  // The stage already loaded is not loaded again; the selection opens on it.
  TMapa* cargado = juego.World().MapaActual();
  banco.llamadas.clear();
  // Opened again, the chooser starts on the loaded stage, the same map stays and nothing is sent.
  EXPECT_EQ(juego.ElegirFase(), StageSelection::Result::Load);
  EXPECT_EQ(juego.World().MapaActual(), cargado);
  EXPECT_EQ(banco.llamadas,
            std::vector<std::string>{"elegir " + std::to_string(castillo) + " con cursor"});
}

TEST(CargaFase, LeavingOrGoingOnFromTheSelection) {
  struct Caso {
    StageSelection::Result resultado;
    bool conJugador;
    std::vector<std::string> llamadas;
    bool lineaCPU;
  };
  // Leaving closes the session; going on with no player adds a CPU hint, text 97, to the console.
  const Caso casos[] = {
      // The exit button asks first; the scripted answer is Enter's: leave.
      {StageSelection::Result::Salir, false, {"elegir 0 con cursor", "cerrar sesion"}, true},
      {StageSelection::Result::Continue, false, {"elegir 0 con cursor"}, true},
      {StageSelection::Result::Continue, true, {"elegir 0 con cursor"}, false},
  };
  for (const auto& c : casos) {
    Banco banco;
    Juego& juego = banco.Crear();
    if (c.conJugador) banco.fixture.Jugador(1, 10, 10);
    banco.seleccion.respuesta = {c.resultado, -1};

    EXPECT_EQ(juego.ElegirFase(), c.resultado);

    EXPECT_EQ(banco.llamadas, c.llamadas);
    // Whatever the result, no stage is loaded, no stage music is set and the cursor is hidden
    // again.
    EXPECT_FALSE(juego.World().MapaActual());
    EXPECT_EQ(juego.World().MusicaFase, -1);
    EXPECT_FALSE(banco.ventana.CursorVisible);
    ASSERT_EQ(juego.Console().LineasConsola.size(), c.lineaCPU ? 1u : 0u);
    if (c.lineaCPU) {
      EXPECT_EQ(juego.Console().LineasConsola[0].Nombre, "CPU");
      EXPECT_EQ(juego.Console().LineasConsola[0].Texto, M(97));
    }
  }
  // A console that already speaks gets no hint.
  Banco banco;
  Juego& juego = banco.Crear();
  // A console line already there means no hint is added.
  juego.Console().AnyadirLineaConsola("ANA", "hola");
  juego.ElegirFase();
  EXPECT_EQ(juego.Console().LineasConsola.size(), 1u);
}

TEST(CargaFase, LeavingAsksFirstLeaveRestartOrGoOnAndAClientLeaveOrStay) {
  struct Caso {
    const char* nombre;
    bool cliente;
    std::uint16_t respuesta;
    int mensaje;
    std::vector<std::string> llamadas;
    EstadoJuego estado;
  };
  // The host answers 3 to go on, 2 to restart through the selection and 1 to leave; a client sees
  // text 36 and answers 1 to leave or 2 to stay.
  const Caso casos[] = {
      {"go on", false, 3, 94, {}, EstadoJugando},
      {"restart", false, 2, 94, {"elegir 0 con cursor"}, EstadoJugando},
      {"leave", false, 1, 94, {"cerrar sesion"}, EstadoReinicio},
      {"client stays", true, 2, 36, {}, EstadoJugando},
      {"client leaves", true, 1, 36, {"cerrar sesion"}, EstadoReinicio},
  };
  for (const auto& c : casos) {
    Banco banco;
    banco.red.enLinea = c.cliente;
    banco.avisador.AddAnswer(c.respuesta);
    Juego& juego = banco.Crear();
    banco.fixture.Jugador(1, 10, 10);
    banco.seleccion.respuesta = {StageSelection::Result::Continue, -1};
    banco.llamadas.clear();

    juego.SalirDeSesion(true);

    EXPECT_EQ(banco.avisador.Mensajes(), std::vector<std::string>{M(c.mensaje)}) << c.nombre;
    // Drops any entry starting with volumen, so only window, network and selection calls are
    // compared.
    std::erase_if(banco.llamadas, [](const std::string& l) { return l.rfind("volumen", 0) == 0; });
    EXPECT_EQ(banco.llamadas, c.llamadas) << c.nombre;
    EXPECT_EQ(juego.Estado, c.estado) << c.nombre;
    // Only leaving, which resets the game, empties the player list.
    EXPECT_EQ(juego.World().ListaJugadores().empty(), c.estado == EstadoReinicio) << c.nombre;
  }
}

}  // namespace
}  // namespace vm::test
