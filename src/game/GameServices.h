// What the game's flow asks of the parts around it: the display and its window, the menu, the
// stage selection, the input, the drawing of a frame, the creation of enemies, the session and
// the web records. The main window and the simulator install their own; a part not installed
// answers with the plain behaviour documented on its default (`DefaultServices.cpp`).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/DesktopDate.h"
#include "game/Configuracion.h"
#include "game/EstadoJuego.h"

namespace vm {

class ActorHost;
class EnemyFactory;
struct DisplayInput;
class GameConsole;
class IniFile;
class ImageList;
class KeyboardState;
class Language;
class StageCatalogue;
class Surface;
class TSonido;
class Notifier;
class PlayerInput;
class PlayerJoins;
class SessionLink;
class TJugador;
class World;
struct PlayerProfile;

// What the parts around the game may ask of its flow: the world in play, the session link, the
// players' joins, the console, and the flow's few commands.
class GameFlow {
 public:
  virtual ~GameFlow() = default;
  virtual vm::World& World() = 0;
  virtual SessionLink& Session() = 0;
  virtual PlayerJoins& Joins() = 0;
  virtual GameConsole& Console() = 0;
  // Loads the stage of that folder for play (" ": no stage).
  virtual void CargarFase(const std::string& carpeta) = 0;
  // The stage-ending enemy died here, or the host said the stage was cleared.
  virtual void TerminarFase() = 0;
  // Leaves the game, asking first when `preguntar`.
  virtual void SalirDeSesion(bool preguntar) = 0;
  virtual EstadoJuego State() const = 0;
};

// The window around the game: full screen or windowed, the mouse cursor, closing.
class GameWindow {
 public:
  virtual ~GameWindow() = default;
  // (Re)makes the display in full screen or in a window; answers whether full screen holds.
  virtual bool AplicarPantalla(bool pantallaCompleta) = 0;
  virtual bool PantallaCompleta() const = 0;
  // Whether the display lists a 720x480 mode (wide mode possible).
  virtual bool HayModoPanoramico() const = 0;
  virtual void MostrarCursor(bool visible) = 0;
  // Asks the window to close (its exit sequence runs); the game answers no further ticks after.
  virtual void Cerrar() = 0;
  // Lets pending window events run (a host's stage change, the exit sequence).
  virtual void ProcesarEventos() = 0;
  // Opens an address with the desktop's handler (only http and https are opened).
  virtual void AbrirDireccion(const std::string& url) = 0;
  // Shows (with the focus) or hides and empties the chat line.
  virtual void MostrarChat(bool /*visible*/) {}
  // The size the surface shows at on the screen; 0 x 0: its own size.
  virtual std::pair<int, int> TamanoVista() const { return {0, 0}; }
  // The joystick steering the desktop's pointer in the full-screen menu: a move, and a press or
  // release of the left (1) or right (2) mouse button.
  virtual void MoverPuntero(int /*dx*/, int /*dy*/) {}
  virtual void BotonRaton(int /*boton*/, bool /*pulsado*/) {}
};

// What a menu tick chose; the flow acts on it.
enum class MenuChoice { None, Offline, Join, Create, Records, Options, Exit };

// What a menu draws on and reads in a tick.
struct MenuInput {
  const std::string& CarpetaPrograma;
  const std::string& CarpetaUsuario;  // the profiles
  const Configuracion& Config;
  // The skin's pictures join the game's image list.
  ImageList& Imagenes;
  TSonido& Sonido;
  const Language& Texts;
  Surface& Superficie;
  // Where the 640-wide layout starts on a wider surface, and the surface's width over 640.
  int DesplazamientoX = 0;
  double EscalaPantalla = 1.0;
  const KeyboardState& Keys;
  // The log takes the skin's notices.
  GameConsole& Console;
  // The music slot the menu's cues play in.
  std::int16_t& MusicaFase;
  // The profile the game starts with: its joystick steers the menu too.
  std::string PerfilActual;
  // A message with one button.
  std::function<void(const std::string&)> Avisar;
};

// The skinned main menu.
class GameMenu {
 public:
  virtual ~GameMenu() = default;
  // The menu's tick in `EstadoMenu`: what the player chose in it, if anything.
  virtual MenuChoice Tick(const MenuInput& entrada, int ms) = 0;
  // The timeline starts again at 0.
  virtual void Reiniciar() = 0;
  // The options window closed: the profile, and the joystick steering the menu, may have changed.
  virtual void OptionsClosed() {}
  // The title sequence plays before the items: any key skips it, the exit key included.
  virtual bool TitleSequenceShowing() const { return false; }
};

// What the stage selection shows and reads: the catalogue with the entry to select first, the
// stage in play and the level reached, and what its window needs of the game.
struct SelectionInput {
  const StageCatalogue& Catalogo;
  int Seleccionada = 0;
  // The catalogue entry of the stage in play (-1: none) and whether a stage is loaded.
  int IndiceFaseActual = -1;
  bool FaseCargada = false;
  std::int16_t NivelAlcanzado = 1;
  const std::string& CarpetaPrograma;
  const std::string& CarpetaUsuario;  // the profiles
  const Configuracion& Config;
  const Language& Texts;
  TSonido& Sonido;
  const KeyboardState& Keys;
  // The profile the game starts with: its joystick moves the selection too.
  std::string PerfilActual;
  // A message with one button.
  std::function<void(const std::string&)> Avisar;
};

// The stage selection window and the catalogue it shows.
class StageSelection {
 public:
  enum class Result { Cargar, Salir, Continuar };
  struct Eleccion {
    Result Tipo = Result::Continuar;
    int Indice = -1;  // catalogue position chosen (Cargar)
  };
  virtual ~StageSelection() = default;
  // Shows the selection modally and answers what was chosen.
  virtual Eleccion Elegir(const SelectionInput& entrada) = 0;
};

// What the window's joystick acts on in a tick: the hotkeys bound to its buttons (pressed as
// their keys), and, in the full-screen menu, the desktop's pointer.
struct JoystickTurn {
  // Button number and key of each hotkey (`[Joystick]`, `[Teclas]`).
  const std::array<int, kNumAtajos>& Botones;
  const std::array<int, kNumAtajos>& Teclas;
  GameWindow& Ventana;
  EstadoJuego Estado;
  // Presses a hotkey's key now.
  std::function<void(int tecla)> Pulsar;
};

// Keyboard and joystick: the states of the tick, the joystick hotkeys.
class GameInput {
 public:
  virtual ~GameInput() = default;
  // Keeps the previous states and reads the current ones.
  virtual void Actualizar() = 0;
  // Joystick hotkeys and the joystick-driven menu pointer, in a tick of `ms` milliseconds.
  virtual void AtajosJoystick(const JoystickTurn& turno, int ms) = 0;
  // Clears what was typed (the chat's buffer).
  virtual void LimpiarTecleado() = 0;
};

// The frame and its on-screen display.
class GameDrawing {
 public:
  virtual ~GameDrawing() = default;
  // The frame of a tick of `ms` milliseconds.
  virtual void DibujarCuadro(const DisplayInput& entrada, int ms) = 0;
  // The game stands still: a sign `texto` over the last frame, which stays until it goes on.
  virtual void DibujarPausa(const DisplayInput& /*entrada*/, const std::string& /*texto*/) {}
};

// The players of the game: new local players, and the players of other machines.
class PlayerFactory {
 public:
  virtual ~PlayerFactory() = default;
  // A local player of `world` for `ranura` with the profile `perfil`, hosted by `anfitrion`;
  // null when none can be made.
  virtual TJugador* CrearJugadorLocal(vm::World& world, ActorHost& anfitrion, int ranura,
                                      const std::string& perfil) = 0;
  // A player of another machine (`idSesion`) for `ranura`, shown from what the session hears of
  // it; null when none can be made.
  virtual TJugador* CrearJugadorRemoto(vm::World& world, ActorHost& anfitrion, int ranura,
                                       const std::string& nombre, int idSesion) = 0;
};

// The input component of each local player: keyboard and joystick as its profile says.
class PlayerInputs {
 public:
  virtual ~PlayerInputs() = default;
  virtual std::unique_ptr<PlayerInput> Crear(const PlayerProfile& perfil, int numero) = 0;
};

// The session with other machines and the web service's records.
class GameNetwork {
 public:
  virtual ~GameNetwork() = default;
  virtual bool EnLinea() const = 0;
  virtual bool EsAnfitrion() const = 0;
  virtual void ProcesarRed(GameFlow& juego, int ms) = 0;
  virtual void EnviarTrama(GameFlow& juego) = 0;
  // The host tells the others which stage to load (`reinicio`: the stage was unloaded).
  virtual void EnviarFase(GameFlow& juego, const std::string& carpeta, bool reinicio) = 0;
  // The host announces its stage to the web service.
  virtual void AnunciarFase(GameFlow& juego) = 0;
  // The session's part of leaving a game (the game flow asked first): the outgoing batch
  // emptied, the sockets closed, a host's game deleted on the web service.
  virtual void CerrarSesion(GameFlow& juego) = 0;
  // The reply of a record upload, when one has arrived.
  virtual void AtenderRespuestaRegistro(GameFlow& juego) = 0;
  virtual void SubirResultado(GameFlow& juego, TJugador& jugador, bool superada, bool ganador) = 0;
  // The join message of a new local player.
  virtual void AnunciarJugador(GameFlow& juego, TJugador& jugador) = 0;
  // A host sends the player list to the others.
  virtual void EnviarListaJugadores(GameFlow& juego) = 0;
};

// What the options window reads and changes: the game folder with its profiles, languages and
// countries, the main INI and the configuration, the texts (a language chosen is loaded into
// them), the sound, the window, the answerer, and the display's geometry.
struct OptionsInput {
  const std::string& CarpetaPrograma;
  const std::string& CarpetaUsuario;  // the profiles and the languages written
  IniFile& Ini;
  Configuracion& Config;
  Language& Texts;
  TSonido& Sonido;
  GameWindow& Ventana;
  Notifier& Avisos;
  const std::vector<std::string>& Perfiles;
  const std::vector<std::string>& Lenguajes;
  const std::vector<std::string>& Paises;
  int& LanguageIndex;
  // Set when the game may leave without the exit question (a missing flag picture ends it).
  bool& SalidaConfirmada;
  // The display made again, in full screen or not, at the configured width.
  std::function<void(bool pantallaCompleta)> AplicarPantalla;
  // A message with one button.
  std::function<void(const std::string&)> Avisar;
};

// The options window (player profiles): true when it was accepted.
class GameOptions {
 public:
  virtual ~GameOptions() = default;
  virtual bool MostrarOpciones(const OptionsInput& entrada) = 0;
};

// The parts installed in a game; null members get the default.
struct GameServices {
  GameWindow* Ventana = nullptr;
  GameMenu* Menu = nullptr;
  StageSelection* Seleccion = nullptr;
  GameInput* Entrada = nullptr;
  GameDrawing* Dibujo = nullptr;
  // Enemies from enemy entries (the world's spawning); null: none.
  EnemyFactory* Enemigos = nullptr;
  PlayerFactory* Jugadores = nullptr;
  PlayerInputs* Controles = nullptr;
  GameNetwork* Red = nullptr;
  GameOptions* Opciones = nullptr;
  // Who answers the game's messages and shows its waits; null: a script with no answers (the
  // button Enter would press).
  Notifier* Avisos = nullptr;
  // The day the game's stages stamp when they are saved; empty: today.
  std::function<TDateTime()> Hoy;
};

}  // namespace vm
