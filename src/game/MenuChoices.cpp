// The inputs of the menu, the stage selection and the options, and the menu's tick in the flow: the
// menu draws and reads the player, the flow acts on the choice.
#include "game/Juego.h"
#include "game/Language.h"
#include "game/menu/OptionRules.h"

namespace vm {

namespace {

// Appended to the service root by plain concatenation, with no separator added, when the player
// picks Records.
constexpr const char* kRecordsPage = "vespermoor/jugadores.php?publi=n";

}  // namespace

// Built afresh on every menu tick from the game's current members. `juego.Sonido` is dereferenced
// here, so it must be set before the menu ticks. The Notify callback captures the game by
// reference, so the input must not outlive the game.
MenuInput MenuInputOf(Juego& juego) {
  return {.ProgramFolder = juego.ProgramFolder,
          .CarpetaUsuario = juego.CarpetaUsuario,
          .Config = juego.Config,
          .Images = juego.Images,
          .Sonido = *juego.Sonido,
          .Texts = juego.Texts,
          .Screen = juego.Screen,
          .DesplazamientoX = juego.DesplazamientoX,
          .EscalaPantalla = juego.EscalaPantalla,
          .Keys = juego.Keys(),
          .Console = juego.Console(),
          .MusicaFase = juego.World().MusicaFase,
          .CurrentProfile = juego.CurrentProfile(),
          .Notify = [&juego](const std::string& texto) {
            // Only the middle button slot is given OK. The callback ignores the answer, so the
            // player can only acknowledge the message.
            juego.Notify(texto, button::kNone, button::kOk, button::kNone);
          }};
}

// `seleccionada` is passed through as the selected entry. StageLoaded is taken at call time from
// whether the world currently has a map.
SelectionInput SelectionInputOf(Juego& juego, int seleccionada) {
  return {.Catalogue = juego.Catalogue,
          .Selected = seleccionada,
          .IndiceFaseActual = juego.IndiceFaseActual,
          .StageLoaded = juego.World().MapaActual() != nullptr,
          .NivelAlcanzado = juego.NivelAlcanzado,
          .ProgramFolder = juego.ProgramFolder,
          .CarpetaUsuario = juego.CarpetaUsuario,
          .Config = juego.Config,
          .Texts = juego.Texts,
          .Sonido = *juego.Sonido,
          .Keys = juego.Keys(),
          .CurrentProfile = juego.CurrentProfile(),
          .Notify = [&juego](const std::string& texto) {
            juego.Notify(texto, button::kNone, button::kOk, button::kNone);
          }};
}

// The options window changes the screen mode through the AplicarPantalla callback, and it reports
// through the same OK-only Notify as the menu. Sonido, Services.Window and Services.Notices are
// all dereferenced, so each must be set.
OptionsInput OptionsInputOf(Juego& juego) {
  return {.ProgramFolder = juego.ProgramFolder,
          .CarpetaUsuario = juego.CarpetaUsuario,
          .Ini = juego.Ini,
          .Config = juego.Config,
          .Texts = juego.Texts,
          .Sonido = *juego.Sonido,
          .Window = *juego.Services.Window,
          .Notices = *juego.Services.Notices,
          .Profiles = juego.Profiles,
          .Lenguajes = juego.Lenguajes,
          .Paises = juego.Paises,
          .LanguageIndex = juego.LanguageIndex,
          .ExitConfirmed = juego.ExitConfirmed,
          .AplicarPantalla = [&juego](bool full) { juego.AplicarPantalla(full); },
          .Notify =
              [&juego](const std::string& texto) {
                juego.Notify(texto, button::kNone, button::kOk, button::kNone);
              }};
}

// Clears FaseTerminada on every menu tick and acts on at most one choice per tick. The answer is
// true in every case, Exit included.
bool Juego::TickMenu(int ms) {
  FaseTerminada = false;
  switch (Services.Menu->Tick(MenuInputOf(*this), ms)) {
    case MenuChoice::None: break;
    // Offline only changes the flow state; nothing is loaded here.
    case MenuChoice::Offline: Estado = EstadoComienzo; break;
    // Join falls through to Create, so both choices show the same unreachable-server notice and
    // leave the flow state unchanged.
    case MenuChoice::Join:
    case MenuChoice::Create:
      // The session and the lobby are not part of this game yet: as when the service is down.
      Notify(Texts.Mensaje(msg::kServerUnreachable), button::kNone, button::kOk, button::kNone);
      break;
    case MenuChoice::Records: {
      const std::string root = ServiceRoot(Config.Conexiones.URL);
      // When the configured URL yields an empty root, nothing is opened and the player is not
      // told.
      if (!root.empty()) Services.Window->OpenAddress(root + kRecordsPage);
      break;
    }
    case MenuChoice::Options:
      // The timer is switched off for the duration of ShowOptions. The steps after it run once
      // ShowOptions returns: the cursor is hidden again and the profile list is rebuilt. Only
      // after that is the menu told the options closed, so the menu already has the refreshed list
      // when it hears.
      TimerActive = false;
      Services.Opciones->ShowOptions(OptionsInputOf(*this));
      Services.Window->ShowCursor(false);
      ListProfiles();
      Services.Menu->OptionsClosed();
      TimerActive = true;
      break;
    // Closing the window is only requested here; this tick still returns true.
    case MenuChoice::Exit: Services.Window->Close(); break;
  }
  return true;
}

}  // namespace vm
