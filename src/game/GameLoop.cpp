// The main loop: one tick of the game and the handlers of its states.
#include <algorithm>
#include <utility>

#include "actors/TJugador.h"
#include "game/Juego.h"
#include "game/Notifier.h"
#include "game/TSonido.h"
#include "platform/GameClock.h"
#include "platform/VirtualKeys.h"
#include "stage/TMapa.h"
#include "world/Camera.h"
#include "world/EnemyEntries.h"
#include "world/StageEvents.h"
#include "world/WorldEnemy.h"

namespace vm {

namespace {

// A new surface size hides the player panels for this many ms.
constexpr int kPanelsHiddenAfterResize = 1200;

// The camera after the moves: the surface takes the size the zoom asks for (the panels hide
// while the display settles at a new size) and the engine the offset.
void PlaceView(Juego& juego, int ms) {
  World& world = juego.World();
  const CameraView vista =
      PlaceCamera(CameraInputOf(world, juego.Config.Pantalla.Zoom, juego.EscalaPantalla, ms));
  if (vista.Width != juego.Screen.Width() || vista.Height != juego.Screen.Height() ||
      juego.CambioPantalla) {
    juego.CambioPantalla = false;
    juego.Display().OcultarMarcadores = kPanelsHiddenAfterResize;
    juego.Screen.SetSize(vista.Width, vista.Height);
    juego.Console().RebuildConsole();
  }
  world.Motor.X = vista.X;
  world.Motor.Y = vista.Y;
  world.ScrollBloqueadoAntes = vista.ScrollBloqueadoAntes;
}

}  // namespace

bool Juego::Tick(int ms) {
  ms = static_cast<int>(LimitTick(static_cast<std::uint32_t>(std::max(ms, 0))));
  // A music that finished since the last tick hands over to the pending one now, never inside
  // the audio thread's notice.
  Sonido->Update();
  GameNetwork& network = *Services.Network;
  if (session_.Online()) {
    session_.Advance(ms);
    network.ProcesarRed(*this, ms);
  }
  Services.Entrada->Update();
  HandleKeys(ms);
  // A paused game only listens to its keys: nothing moves and nothing is drawn.
  if (Paused) return true;

  bool seguir = true;
  switch (Estado) {
    case EstadoInicio: seguir = TickHome(); break;
    case EstadoReinicio: seguir = TickRestart(); break;
    case EstadoMenu: seguir = TickMenu(ms); break;
    case EstadoComienzo: seguir = TickBeginning(); break;
    case EstadoJugando: seguir = TickPlaying(ms); break;
    case EstadoFaseSuperada: seguir = TickStageCleared(); break;
  }
  if (!seguir) return false;

  if (session_.SendDue()) {
    try {
      network.EnviarTrama(*this);
    } catch (...) {
      // A batch that fails is dropped; the session's own checks notice a lost peer.
    }
  }
  return true;
}

void Juego::OnExitKey() {
  switch (Estado) {
    case EstadoMenu: Services.Window->Close(); break;
    case EstadoJugando:
      if (session_.Decides()) {
        ElegirFase();
      } else {
        SalirDeSesion(true);
      }
      break;
    default: SalirDeSesion(false); break;
  }
}

void Juego::SalirDeSesion(bool ask) {
  if (ask) {
    if (session_.Decides()) {
      // The buttons answer by their place: leave, restart, cancel.
      const std::uint16_t respuesta = Notify(Texts.Mensaje(msg::kLeaveOrRestart), button::kExit,
                                             button::kRestart, button::kCancel);
      if (respuesta == 3) return;
      if (respuesta == 2) {
        CargarFase(" ");
        Sonido->PararMusica(0);
        Sonido->TocarMusica("Start", false, 80, 0);
        ElegirFase();
        return;
      }
    } else if (Notify(Texts.Mensaje(msg::kLeaveSession), button::kYes, button::kNo,
                      button::kNone) != 1) {
      return;
    }
  }
  MostrarEspera(Texts.Mensaje(msg::kClosing));
  // A configuration that cannot be written is kept for the exit, which tries again.
  Config.Guardar(Ini);
  Services.Network->CloseSession(*this);
  world_.RemovePlayers();
  Estado = EstadoReinicio;
  TimerActive = true;
}

void Juego::AplicarPantalla(bool pantallaCompleta) {
  ApplyGeometry(Config.Pantalla.Panoramico);
  Config.Pantalla.PantallaCompleta = Services.Window->AplicarPantalla(pantallaCompleta);
}

bool Juego::TickHome() {
  AplicarPantalla(Config.Pantalla.PantallaCompleta);
  if (Profiles.empty()) {
    TimerActive = false;
    // Cancelled, the game goes on with the default profile (`CurrentProfile`); only a window
    // that ended the game (a picture missing) stops it.
    if (!Services.Opciones->ShowOptions(OptionsInputOf(*this)) && ExitConfirmed) {
      return false;
    }
    // The options window writes the profile files; read the list again.
    ListProfiles();
    TimerActive = true;
  }
  Estado = EstadoReinicio;
  return true;
}

bool Juego::TickRestart() {
  ApplyGeometry(Config.Pantalla.Panoramico);
  Sonido->PararMusica(0);
  world_.MusicaFase = -1;
  world_.RemovePlayers();
  joins_.Reset(ProfileIndex);
  Paused = false;
  ReabrirSeleccion = false;
  ShowChat(false);
  StageCatalogue::ScanOptions list;
  list.PreviewDefecto = Images.Find("PreviewDefecto");
  list.Hoy = static_cast<std::int32_t>(Services.Hoy ? Services.Hoy() : vm::Hoy());
  Catalogue.ListarFases(Rutas.StageRoots(), list);
  IndiceFaseActual = -1;
  console_.LineasConsola.clear();
  world_.Motor.X = 0;
  world_.Motor.Y = 0;
  LimpiarFase();
  world_.RemoveDead();
  OcultarEspera();
  Services.Menu->Reiniciar();
  Services.Window->ShowCursor(false);
  Estado = EstadoMenu;
  TimerInterval = Config.General.Intervalo;
  return true;
}

bool Juego::TickBeginning() {
  OcultarEspera();
  Services.Entrada->ClearTyping();
  NivelAlcanzado = 1;
  Sonido->PararMusica(0);
  Sonido->TocarMusica("Start", false, 80, 0);
  world_.MusicaFase = 0;
  Screen.Fill(Rgb(0, 0, 0));
  world_.Motor.X = 0;
  world_.Motor.Y = 0;
  Estado = EstadoJugando;
  ElegirFase();
  // The current profile takes slot 1 in the first playing tick; more players join by keys.
  if (AutoJoin && Estado == EstadoJugando && !world_.HasLocalPlayer() &&
      joins_.PerfilPendiente[1].empty()) {
    joins_.Queue(1, CurrentProfile(), 0);
  }
  Services.Window->ShowCursor(false);
  return true;
}

bool Juego::TickPlaying(int ms) {
  if (ReabrirSeleccion) {
    ReabrirSeleccion = false;
    ElegirFase();
    return true;
  }
  actors_.AnyLocalPlayerMoved = false;
  Services.Network->HandleRecordReply(*this);
  joins_.JoinPendingPlayers(ms);
  if (world_.MapaActual() != nullptr && !FaseTerminada) {
    if (session_.Decides()) FireEnemyEntries(world_, ms);
    ApplyStageEvents(world_, ms);
  }
  world_.VidaJefe = -1;
  MoveAndDraw(ms);
  return true;
}

void Juego::QuitarMuertos() {
  // The death of an enemy that ends the stage (offline or on the host) clears it; the enemy
  // framework's own ending may have done so already.
  if (Estado == EstadoJugando && !FaseTerminada && session_.Decides()) {
    for (const WorldEnemy* enemy : world_.ListaEnemigos()) {
      if (enemy->IsDead() && enemy->FinNivel) {
        EndStage();
        break;
      }
    }
  }
  world_.RemoveDead();
}

void Juego::MoveAndDraw(int ms) {
  world_.Motor.Mover(ms);
  QuitarMuertos();
  if (!ViewPinned) PlaceView(*this, ms);
  Services.Drawing->DrawFrame(DisplayInputOf(*this), ms);
  CountFrame(ms);
}

void Juego::CountFrame(int ms) {
  ++framesSegundo_;
  msSegundo_ += ms;
  if (msSegundo_ >= 1000) {
    fps_ = framesSegundo_;
    framesSegundo_ = 0;
    msSegundo_ %= 1000;
  }
}

}  // namespace vm
