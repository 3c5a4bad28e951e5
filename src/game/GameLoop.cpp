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
  if (vista.Width != juego.Superficie.Width() || vista.Height != juego.Superficie.Height() ||
      juego.CambioPantalla) {
    juego.CambioPantalla = false;
    juego.Display().OcultarMarcadores = kPanelsHiddenAfterResize;
    juego.Superficie.SetSize(vista.Width, vista.Height);
    juego.Console().RecomponerConsola();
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
  Sonido->Actualizar();
  GameNetwork& red = *Servicios.Red;
  if (session_.Online()) {
    session_.Advance(ms);
    red.ProcesarRed(*this, ms);
  }
  Servicios.Entrada->Actualizar();
  AtenderTeclas(ms);
  // A paused game only listens to its keys: nothing moves and nothing is drawn.
  if (Pausado) return true;

  bool seguir = true;
  switch (Estado) {
    case EstadoInicio: seguir = TickInicio(); break;
    case EstadoReinicio: seguir = TickReinicio(); break;
    case EstadoMenu: seguir = TickMenu(ms); break;
    case EstadoComienzo: seguir = TickComienzo(); break;
    case EstadoJugando: seguir = TickJugando(ms); break;
    case EstadoFaseSuperada: seguir = TickFaseSuperada(); break;
  }
  if (!seguir) return false;

  if (session_.SendDue()) {
    try {
      red.EnviarTrama(*this);
    } catch (...) {
      // A batch that fails is dropped; the session's own checks notice a lost peer.
    }
  }
  return true;
}

void Juego::TeclaSalir() {
  switch (Estado) {
    case EstadoMenu: Servicios.Ventana->Cerrar(); break;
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

void Juego::SalirDeSesion(bool preguntar) {
  if (preguntar) {
    if (session_.Decides()) {
      // The buttons answer by their place: leave, restart, cancel.
      const std::uint16_t respuesta = Avisar(Texts.Mensaje(msg::kLeaveOrRestart), button::kExit,
                                             button::kRestart, button::kCancel);
      if (respuesta == 3) return;
      if (respuesta == 2) {
        CargarFase(" ");
        Sonido->PararMusica(0);
        Sonido->TocarMusica("Start", false, 80, 0);
        ElegirFase();
        return;
      }
    } else if (Avisar(Texts.Mensaje(msg::kLeaveSession), button::kYes, button::kNo,
                      button::kNone) != 1) {
      return;
    }
  }
  MostrarEspera(Texts.Mensaje(msg::kClosing));
  // A configuration that cannot be written is kept for the exit, which tries again.
  Config.Guardar(Ini);
  Servicios.Red->CerrarSesion(*this);
  world_.RemovePlayers();
  Estado = EstadoReinicio;
  TimerActivo = true;
}

void Juego::AplicarPantalla(bool pantallaCompleta) {
  AplicarGeometria(Config.Pantalla.Panoramico);
  Config.Pantalla.PantallaCompleta = Servicios.Ventana->AplicarPantalla(pantallaCompleta);
}

bool Juego::TickInicio() {
  AplicarPantalla(Config.Pantalla.PantallaCompleta);
  if (Perfiles.empty()) {
    TimerActivo = false;
    // Cancelled, the game goes on with the default profile (`PerfilActual`); only a window
    // that ended the game (a picture missing) stops it.
    if (!Servicios.Opciones->MostrarOpciones(OptionsInputOf(*this)) && SalidaConfirmada) {
      return false;
    }
    // The options window writes the profile files; read the list again.
    ListarPerfiles();
    TimerActivo = true;
  }
  Estado = EstadoReinicio;
  return true;
}

bool Juego::TickReinicio() {
  AplicarGeometria(Config.Pantalla.Panoramico);
  Sonido->PararMusica(0);
  world_.MusicaFase = -1;
  world_.RemovePlayers();
  joins_.Reset(IndicePerfil);
  Pausado = false;
  ReabrirSeleccion = false;
  MostrarChat(false);
  StageCatalogue::ScanOptions lista;
  lista.PreviewDefecto = Imagenes.Find("PreviewDefecto");
  lista.Hoy = static_cast<std::int32_t>(Servicios.Hoy ? Servicios.Hoy() : vm::Hoy());
  Catalogo.ListarFases(Rutas.StageRoots(), lista);
  IndiceFaseActual = -1;
  console_.LineasConsola.clear();
  world_.Motor.X = 0;
  world_.Motor.Y = 0;
  LimpiarFase();
  world_.RemoveDead();
  OcultarEspera();
  Servicios.Menu->Reiniciar();
  Servicios.Ventana->MostrarCursor(false);
  Estado = EstadoMenu;
  IntervaloTimer = Config.General.Intervalo;
  return true;
}

bool Juego::TickComienzo() {
  OcultarEspera();
  Servicios.Entrada->LimpiarTecleado();
  NivelAlcanzado = 1;
  Sonido->PararMusica(0);
  Sonido->TocarMusica("Start", false, 80, 0);
  world_.MusicaFase = 0;
  Superficie.Fill(Rgb(0, 0, 0));
  world_.Motor.X = 0;
  world_.Motor.Y = 0;
  Estado = EstadoJugando;
  ElegirFase();
  // The current profile takes slot 1 in the first playing tick; more players join by keys.
  if (EntradaAutomatica && Estado == EstadoJugando && !world_.HasLocalPlayer() &&
      joins_.PerfilPendiente[1].empty()) {
    joins_.Queue(1, PerfilActual(), 0);
  }
  Servicios.Ventana->MostrarCursor(false);
  return true;
}

bool Juego::TickJugando(int ms) {
  if (ReabrirSeleccion) {
    ReabrirSeleccion = false;
    ElegirFase();
    return true;
  }
  actors_.AnyLocalPlayerMoved = false;
  Servicios.Red->AtenderRespuestaRegistro(*this);
  joins_.EntrarJugadoresPendientes(ms);
  if (world_.MapaActual() != nullptr && !FaseTerminada) {
    if (session_.Decides()) FireEnemyEntries(world_, ms);
    ApplyStageEvents(world_, ms);
  }
  world_.VidaJefe = -1;
  MoverYDibujar(ms);
  return true;
}

void Juego::QuitarMuertos() {
  // The death of an enemy that ends the stage (offline or on the host) clears it; the enemy
  // framework's own ending may have done so already.
  if (Estado == EstadoJugando && !FaseTerminada && session_.Decides()) {
    for (const WorldEnemy* enemigo : world_.ListaEnemigos()) {
      if (enemigo->IsDead() && enemigo->FinNivel) {
        TerminarFase();
        break;
      }
    }
  }
  world_.RemoveDead();
}

void Juego::MoverYDibujar(int ms) {
  world_.Motor.Mover(ms);
  QuitarMuertos();
  if (!ViewPinned) PlaceView(*this, ms);
  Servicios.Dibujo->DibujarCuadro(DisplayInputOf(*this), ms);
  ContarFrame(ms);
}

void Juego::ContarFrame(int ms) {
  ++framesSegundo_;
  msSegundo_ += ms;
  if (msSegundo_ >= 1000) {
    fps_ = framesSegundo_;
    framesSegundo_ = 0;
    msSegundo_ %= 1000;
  }
}

}  // namespace vm
