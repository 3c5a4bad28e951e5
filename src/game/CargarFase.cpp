// Loading a stage for play, taking it down, and the stage selection.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "actors/TJugador.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "common/WebAddress.h"
#include "game/Juego.h"
#include "game/Language.h"
#include "game/Notifier.h"
#include "game/TSonido.h"
#include "stage/StageLoad.h"
#include "stage/TMapa.h"
#include "world/EnemyEntries.h"

namespace vm {

namespace {

// A stage that another game kind made; the stage model of this game never reports it, a
// stage of the sibling kind may.
constexpr int kOtherGameStage = 13;

// Closes the wait window however the load ends.
class WaitCloser {
 public:
  explicit WaitCloser(Juego& juego) : game_(juego) {}
  ~WaitCloser() { game_.OcultarEspera(); }
  WaitCloser(const WaitCloser&) = delete;
  WaitCloser& operator=(const WaitCloser&) = delete;

 private:
  Juego& game_;
};

std::string WithoutSpaces(std::string_view texto) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!texto.empty() && blank(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && blank(texto.back())) texto.remove_suffix(1);
  return std::string(texto);
}

// A stage name is one folder of `Mapas`: the name may come from another machine, so nothing
// that climbs out of that folder is looked up.
bool IsStageName(const std::string& carpeta) {
  return carpeta != "." && carpeta != ".." && carpeta.find_first_of("/\\") == std::string::npos;
}

// The message number for a failed stage status; 0 when the status shows nothing.
int StatusMessage(int state) {
  switch (state) {
    case kFaseEditorAntiguo: return 13;
    case kFaseEditorNuevo: return 14;
    case kFaseManipulada: return 15;
    case kFaseErrorConfig: return 16;
    case kFaseErrorEnemigos: return 17;
    case kFaseErrorGraficos: return 19;
    case kFaseErrorFondo: return 20;
    case kOtherGameStage: return 108;
    default: return 0;
  }
}

// View offset on one axis: a stage narrower than the screen is centred, a wider one scrolls so
// that player 1 starts a little left of the middle without showing past the stage's end.
double InitialScroll(int pantalla, int fase, int start) {
  const double centreOffset = std::max(0.0, (pantalla - fase) / 2.0);
  return centreOffset + std::min(0, std::max(pantalla - fase, pantalla / 2 - start - 25));
}

}  // namespace

void Juego::CargarFase(const std::string& requestedFolder) {
  const Language& texto = Texts;
  const WaitCloser closer(*this);
  std::string carpeta = requestedFolder;
  Sonido->PararMusica(1500);
  world_.MusicaFase = -1;

  const bool restart = carpeta == " ";
  if (restart) {
    Catalogue.ForgetCleared();
    for (WorldPlayer* jugador : world_.ListaJugadores()) {
      AsPlayer(*jugador).Reiniciar({.NewStage = true});
    }
    carpeta.clear();
    FaseActual.clear();
    IndiceFaseActual = -1;
  } else if (!carpeta.empty()) {
    MostrarEspera(texto.Texto("m54") + carpeta + "...");
  }
  FaseTerminada = false;
  LastLoadState = kFaseCorrecta;

  try {
    LimpiarFase();

    std::string path;
    if (!carpeta.empty() && IsStageName(carpeta)) {
      if (const auto found = FindStageFolder(Rutas.StageRoots(), Latin1AUtf8(carpeta))) {
        path = *found;
      }
    }

    if (!path.empty()) {
      StageLoadOptions opciones;
      opciones.Kind = kVespermoorKind;
      opciones.Mode = StageMode::Game;
      opciones.Folder = path;
      // The stage's missing resource folders are made, but never in the installed data.
      opciones.Services.CreateMissingFolders = path.rfind(CarpetaUsuario, 0) == 0;
      // A stage of the user's shares the installed game's enemies.
      opciones.Services.GameFolder = ProgramFolder;
      // The stage's objects sound through the world's sound, as the actors do.
      opciones.Services.Sonidos = &world_.Sound();
      opciones.Services.Today = Services.Hoy;
      opciones.AlphaActivo = Config.Pantalla.Transparencias;
      opciones.DrawActivo = static_cast<std::uint16_t>(Config.Pantalla.CanalAlpha);
      opciones.TipoColision = Config.General.TipoColision;
      world_.SetStage(LoadStage(world_.Motor, opciones));
      TMapa& mapa = *world_.MapaActual();

      if (mapa.Estado == kFaseCorrecta) {
        world_.Motor.X = 0;
        world_.Motor.Y = 0;

        for (int n = 1; n <= mapa.NumMusicas && n < static_cast<int>(mapa.Musicas.size()); ++n) {
          const std::string fichero = WithoutSpaces(mapa.Musicas[n].Nombre);
          if (fichero.empty()) continue;
          const auto musica = FindPath(mapa.Carpeta, "Musicas/" + Latin1AUtf8(fichero));
          if (!musica) continue;
          if (!Sonido->CargarMusica("Mapa" + std::to_string(n), *musica)) {
            Notify(texto.Mensaje(msg::kMusicError), button::kNone, button::kOk, button::kNone);
            break;
          }
        }

        FaseActual = carpeta;
        IndiceFaseActual = Catalogue.Index(carpeta);

        for (WorldPlayer* jugador : world_.ListaJugadores()) {
          TJugador& one = AsPlayer(*jugador);
          one.Reiniciar({.NewStage = true});
          one.EnFase = true;
          // Integer part 0; the fraction is the counter's own mark.
          one.PuntosFase = 0.5;
        }

        // Entries without a count make their one enemy at load; the moved position stays.
        if (session_.Decides()) CreateCountlessEntryEnemies(world_);

        world_.ScrollBloqueado = false;
        world_.ScrollBloqueadoAntes = false;
        world_.Motor.X = InitialScroll(Screen.Width(), mapa.AnchoMapa, mapa.JugadorX[1]);
        world_.Motor.Y = InitialScroll(Screen.Height(), mapa.AltoMapa, mapa.JugadorY[1]);
      } else {
        const int state = mapa.Estado;
        LastLoadState = static_cast<std::uint16_t>(state);
        const std::string direccion = WithoutSpaces(mapa.URL);
        // Offline or on the host the player picks another stage; the title sequence is not
        // played again. A client has no stage to pick: it goes back to the menu.
        if (session_.Decides() && Estado == EstadoJugando) {
          ReabrirSeleccion = true;
        } else {
          Estado = EstadoReinicio;
        }
        LimpiarFase();
        FaseActual.clear();
        IndiceFaseActual = -1;
        OcultarEspera();
        // The address comes from the stage's files: it is offered only when it will be opened.
        if (state == kFaseEditorAntiguo && IsOpenableWebAddress(direccion)) {
          if (Notify(texto.Mensaje(msg::kStageTooOld) + "\r\r" +
                         texto.Mensaje(msg::kDownloadNewVersion),
                     button::kYes, button::kNo, button::kNone) == 1) {
            MostrarEspera(texto.Mensaje(msg::kPreparingDownload));
            Services.Window->OpenAddress(direccion);
            ExitConfirmed = true;
            Services.Window->Close();
            return;
          }
        } else if (const int message = StatusMessage(state); message != 0) {
          Notify(texto.Mensaje(message), button::kNone, button::kOk, button::kNone);
        }
      }
    } else {
      FaseActual.clear();
      IndiceFaseActual = -1;
    }

    if (session_.Hosting()) {
      Services.Window->ProcessEvents();
      Services.Network->EnviarFase(*this, carpeta, restart);
    }
  } catch (...) {
    // A half-built stage is no stage: it goes with its name.
    try {
      LimpiarFase();
    } catch (...) {
      // Nothing more can be done for it here; the next load takes it down again.
    }
    FaseActual.clear();
    IndiceFaseActual = -1;
    LastLoadState = kFaseErrorGeneral;
    OcultarEspera();
    Notify(texto.Mensaje(msg::kStageLoadError), button::kNone, button::kOk, button::kNone);
  }

  if (world_.MapaActual() == nullptr && !restart) {
    for (WorldPlayer* jugador : world_.ListaJugadores()) {
      if (jugador->Local) jugador->EnFase = false;
    }
  }
  if (session_.Hosting()) {
    try {
      Services.Network->AnnounceStage(*this);
    } catch (...) {
      // The announcement is a courtesy to the web service's list; the stage is loaded anyway.
      console_.AddLog("ERROR: AnunciarFase");
    }
  }
}

void Juego::LimpiarFase() {
  FaseActual.clear();
  world_.RemoveStage();
}

StageSelection::Result Juego::ElegirFase() {
  Services.Window->ShowCursor(true);
  Sonido->PararMusica(0);
  Sonido->TocarMusica("Start", false, 80, 0);
  world_.MusicaFase = 0;

  const StageSelection::Choice choice =
      Services.Seleccion->Choose(SelectionInputOf(*this, std::max(IndiceFaseActual, 0)));

  Sonido->PararMusica(0);
  world_.MusicaFase = -1;

  switch (choice.Tipo) {
    case StageSelection::Result::Load: {
      const bool valid =
          choice.Index >= 0 && choice.Index < static_cast<int>(Catalogue.Entries.size());
      if (valid && choice.Index != IndiceFaseActual) {
        const std::string carpeta = Catalogue.FolderOnDisk(choice.Index);
        if (session_.Hosting()) Services.Network->EnviarFase(*this, carpeta, false);
        CargarFase(carpeta);
      }
      break;
    }
    case StageSelection::Result::Salir: SalirDeSesion(true); break;
    case StageSelection::Result::Continue: break;
  }

  Services.Window->ShowCursor(false);
  if (world_.ListaJugadores().empty() && console_.LineasConsola.empty()) {
    console_.AnyadirLineaConsola("CPU", Texts.Mensaje(msg::kPressFunctionKeys));
  }
  return choice.Tipo;
}

}  // namespace vm
