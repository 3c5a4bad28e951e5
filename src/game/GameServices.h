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
  virtual void EndStage() = 0;
  // Leaves the game, asking first when `ask`.
  virtual void SalirDeSesion(bool ask) = 0;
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
  virtual bool HasWideMode() const = 0;
  virtual void ShowCursor(bool visible) = 0;
  // Asks the window to close (its exit sequence runs); the game answers no further ticks after.
  virtual void Close() = 0;
  // Lets pending window events run (a host's stage change, the exit sequence).
  virtual void ProcessEvents() = 0;
  // Opens an address with the desktop's handler (only http and https are opened).
  virtual void OpenAddress(const std::string& url) = 0;
  // Shows (with the focus) or hides and empties the chat line.
  virtual void ShowChat(bool /*visible*/) {}
  // The size the surface shows at on the screen; 0 x 0: its own size.
  virtual std::pair<int, int> ViewSize() const { return {0, 0}; }
  // The joystick steering the desktop's pointer in the full-screen menu: a move, and a press or
  // release of the left (1) or right (2) mouse button.
  virtual void MovePointer(int /*dx*/, int /*dy*/) {}
  virtual void SetMouseButton(int /*button*/, bool /*pressed*/) {}
};

// What a menu tick chose; the flow acts on it.
enum class MenuChoice { None, Offline, Join, Create, Records, Options, Exit };

// What a menu draws on and reads in a tick.
struct MenuInput {
  const std::string& ProgramFolder;
  const std::string& CarpetaUsuario;  // the profiles
  const Configuracion& Config;
  // The skin's pictures join the game's image list.
  ImageList& Images;
  TSonido& Sonido;
  const Language& Texts;
  Surface& Screen;
  // Where the 640-wide layout starts on a wider surface, and the surface's width over 640.
  int DesplazamientoX = 0;
  double EscalaPantalla = 1.0;
  const KeyboardState& Keys;
  // The log takes the skin's notices.
  GameConsole& Console;
  // The music slot the menu's cues play in.
  std::int16_t& MusicaFase;
  // The profile the game starts with: its joystick steers the menu too.
  std::string CurrentProfile;
  // A message with one button.
  std::function<void(const std::string&)> Notify;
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
  const StageCatalogue& Catalogue;
  int Selected = 0;
  // The catalogue entry of the stage in play (-1: none) and whether a stage is loaded.
  int IndiceFaseActual = -1;
  bool StageLoaded = false;
  std::int16_t NivelAlcanzado = 1;
  const std::string& ProgramFolder;
  const std::string& CarpetaUsuario;  // the profiles
  const Configuracion& Config;
  const Language& Texts;
  TSonido& Sonido;
  const KeyboardState& Keys;
  // The profile the game starts with: its joystick moves the selection too.
  std::string CurrentProfile;
  // A message with one button.
  std::function<void(const std::string&)> Notify;
};

// The stage selection window and the catalogue it shows.
class StageSelection {
 public:
  enum class Result { Load, Salir, Continue };
  struct Choice {
    Result Tipo = Result::Continue;
    int Index = -1;  // catalogue position chosen (Load)
  };
  virtual ~StageSelection() = default;
  // Shows the selection modally and answers what was chosen.
  virtual Choice Choose(const SelectionInput& entrada) = 0;
};

// What the window's joystick acts on in a tick: the hotkeys bound to its buttons (pressed as
// their keys), and, in the full-screen menu, the desktop's pointer.
struct JoystickTurn {
  // Button number and key of each hotkey (`[Joystick]`, `[Teclas]`).
  const std::array<int, kHotkeyCount>& Botones;
  const std::array<int, kHotkeyCount>& Teclas;
  GameWindow& Window;
  EstadoJuego Estado;
  // Presses a hotkey's key now.
  std::function<void(int key)> Pulsar;
};

// Keyboard and joystick: the states of the tick, the joystick hotkeys.
class GameInput {
 public:
  virtual ~GameInput() = default;
  // Keeps the previous states and reads the current ones.
  virtual void Update() = 0;
  // Joystick hotkeys and the joystick-driven menu pointer, in a tick of `ms` milliseconds.
  virtual void JoystickHotkeys(const JoystickTurn& turn, int ms) = 0;
  // Clears what was typed (the chat's buffer).
  virtual void ClearTyping() = 0;
};

// The frame and its on-screen display.
class GameDrawing {
 public:
  virtual ~GameDrawing() = default;
  // The frame of a tick of `ms` milliseconds.
  virtual void DrawFrame(const DisplayInput& entrada, int ms) = 0;
  // The game stands still: a sign `texto` over the last frame, which stays until it goes on.
  virtual void DibujarPausa(const DisplayInput& /*entrada*/, const std::string& /*texto*/) {}
};

// The players of the game: new local players, and the players of other machines.
class PlayerFactory {
 public:
  virtual ~PlayerFactory() = default;
  // A local player of `world` for `slot` with the profile `profile`, hosted by `host`;
  // null when none can be made.
  virtual TJugador* MakeLocalPlayer(vm::World& world, ActorHost& host, int slot,
                                    const std::string& profile) = 0;
  // A player of another machine (`sessionId`) for `slot`, shown from what the session hears of
  // it; null when none can be made.
  virtual TJugador* MakeRemotePlayer(vm::World& world, ActorHost& host, int slot,
                                     const std::string& nombre, int sessionId) = 0;
};

// The input component of each local player: keyboard and joystick as its profile says.
class PlayerInputs {
 public:
  virtual ~PlayerInputs() = default;
  virtual std::unique_ptr<PlayerInput> Crear(const PlayerProfile& profile, int numero) = 0;
};

// The session with other machines and the web service's records.
class GameNetwork {
 public:
  virtual ~GameNetwork() = default;
  virtual bool EnLinea() const = 0;
  virtual bool IsHost() const = 0;
  virtual void ProcesarRed(GameFlow& juego, int ms) = 0;
  virtual void EnviarTrama(GameFlow& juego) = 0;
  // The host tells the others which stage to load (`restart`: the stage was unloaded).
  virtual void EnviarFase(GameFlow& juego, const std::string& carpeta, bool restart) = 0;
  // The host announces its stage to the web service.
  virtual void AnnounceStage(GameFlow& juego) = 0;
  // The session's part of leaving a game (the game flow asked first): the outgoing batch
  // emptied, the sockets closed, a host's game deleted on the web service.
  virtual void CloseSession(GameFlow& juego) = 0;
  // The reply of a record upload, when one has arrived.
  virtual void HandleRecordReply(GameFlow& juego) = 0;
  virtual void UploadResult(GameFlow& juego, TJugador& jugador, bool cleared, bool winner) = 0;
  // The join message of a new local player.
  virtual void AnnouncePlayer(GameFlow& juego, TJugador& jugador) = 0;
  // A host sends the player list to the others.
  virtual void SendPlayerList(GameFlow& juego) = 0;
};

// What the options window reads and changes: the game folder with its profiles, languages and
// countries, the main INI and the configuration, the texts (a language chosen is loaded into
// them), the sound, the window, the answerer, and the display's geometry.
struct OptionsInput {
  const std::string& ProgramFolder;
  const std::string& CarpetaUsuario;  // the profiles and the languages written
  IniFile& Ini;
  Configuracion& Config;
  Language& Texts;
  TSonido& Sonido;
  GameWindow& Window;
  Notifier& Notices;
  const std::vector<std::string>& Profiles;
  const std::vector<std::string>& Lenguajes;
  const std::vector<std::string>& Paises;
  int& LanguageIndex;
  // Set when the game may leave without the exit question (a missing flag picture ends it).
  bool& ExitConfirmed;
  // The display made again, in full screen or not, at the configured width.
  std::function<void(bool pantallaCompleta)> AplicarPantalla;
  // A message with one button.
  std::function<void(const std::string&)> Notify;
};

// The options window (player profiles): true when it was accepted.
class GameOptions {
 public:
  virtual ~GameOptions() = default;
  virtual bool ShowOptions(const OptionsInput& entrada) = 0;
};

// The parts installed in a game; null members get the default.
struct GameServices {
  GameWindow* Window = nullptr;
  GameMenu* Menu = nullptr;
  StageSelection* Seleccion = nullptr;
  GameInput* Entrada = nullptr;
  GameDrawing* Drawing = nullptr;
  // Enemies from enemy entries (the world's spawning); null: none.
  EnemyFactory* Enemigos = nullptr;
  PlayerFactory* Jugadores = nullptr;
  PlayerInputs* Controls = nullptr;
  GameNetwork* Network = nullptr;
  GameOptions* Opciones = nullptr;
  // Who answers the game's messages and shows its waits; null: a script with no answers (the
  // button Enter would press).
  Notifier* Notices = nullptr;
  // The day the game's stages stamp when they are saved; empty: today.
  std::function<TDateTime()> Hoy;
};

}  // namespace vm
