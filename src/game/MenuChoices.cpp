// The inputs of the menu, the stage selection and the options, and the menu's tick in the flow: the
// menu draws and reads the player, the flow acts on the choice.
#include "game/Juego.h"
#include "game/Language.h"
#include "game/menu/OptionRules.h"

namespace vm {

namespace {

constexpr const char* kPaginaRecords = "vespermoor/jugadores.php?publi=n";

}  // namespace

MenuInput MenuInputOf(Juego& juego) {
  return {.CarpetaPrograma = juego.CarpetaPrograma,
          .CarpetaUsuario = juego.CarpetaUsuario,
          .Config = juego.Config,
          .Imagenes = juego.Imagenes,
          .Sonido = *juego.Sonido,
          .Texts = juego.Texts,
          .Superficie = juego.Superficie,
          .DesplazamientoX = juego.DesplazamientoX,
          .EscalaPantalla = juego.EscalaPantalla,
          .Keys = juego.Keys(),
          .Console = juego.Console(),
          .MusicaFase = juego.World().MusicaFase,
          .PerfilActual = juego.PerfilActual(),
          .Avisar = [&juego](const std::string& texto) {
            juego.Avisar(texto, button::kNone, button::kOk, button::kNone);
          }};
}

SelectionInput SelectionInputOf(Juego& juego, int seleccionada) {
  return {.Catalogo = juego.Catalogo,
          .Seleccionada = seleccionada,
          .IndiceFaseActual = juego.IndiceFaseActual,
          .FaseCargada = juego.World().MapaActual() != nullptr,
          .NivelAlcanzado = juego.NivelAlcanzado,
          .CarpetaPrograma = juego.CarpetaPrograma,
          .CarpetaUsuario = juego.CarpetaUsuario,
          .Config = juego.Config,
          .Texts = juego.Texts,
          .Sonido = *juego.Sonido,
          .Keys = juego.Keys(),
          .PerfilActual = juego.PerfilActual(),
          .Avisar = [&juego](const std::string& texto) {
            juego.Avisar(texto, button::kNone, button::kOk, button::kNone);
          }};
}

OptionsInput OptionsInputOf(Juego& juego) {
  return {.CarpetaPrograma = juego.CarpetaPrograma,
          .CarpetaUsuario = juego.CarpetaUsuario,
          .Ini = juego.Ini,
          .Config = juego.Config,
          .Texts = juego.Texts,
          .Sonido = *juego.Sonido,
          .Ventana = *juego.Servicios.Ventana,
          .Avisos = *juego.Servicios.Avisos,
          .Perfiles = juego.Perfiles,
          .Lenguajes = juego.Lenguajes,
          .Paises = juego.Paises,
          .LanguageIndex = juego.LanguageIndex,
          .SalidaConfirmada = juego.SalidaConfirmada,
          .AplicarPantalla = [&juego](bool completa) { juego.AplicarPantalla(completa); },
          .Avisar =
              [&juego](const std::string& texto) {
                juego.Avisar(texto, button::kNone, button::kOk, button::kNone);
              }};
}

bool Juego::TickMenu(int ms) {
  FaseTerminada = false;
  switch (Servicios.Menu->Tick(MenuInputOf(*this), ms)) {
    case MenuChoice::None: break;
    case MenuChoice::Offline: Estado = EstadoComienzo; break;
    case MenuChoice::Join:
    case MenuChoice::Create:
      // The session and the lobby are not part of this game yet: as when the service is down.
      Avisar(Texts.Mensaje(msg::kServerUnreachable), button::kNone, button::kOk, button::kNone);
      break;
    case MenuChoice::Records: {
      const std::string raiz = ServiceRoot(Config.Conexiones.URL);
      if (!raiz.empty()) Servicios.Ventana->AbrirDireccion(raiz + kPaginaRecords);
      break;
    }
    case MenuChoice::Options:
      TimerActivo = false;
      Servicios.Opciones->MostrarOpciones(OptionsInputOf(*this));
      Servicios.Ventana->MostrarCursor(false);
      ListarPerfiles();
      Servicios.Menu->OptionsClosed();
      TimerActivo = true;
      break;
    case MenuChoice::Exit: Servicios.Ventana->Cerrar(); break;
  }
  return true;
}

}  // namespace vm
