// The game itself, without its window: the state the main window owns (configuration, sound,
// image list, the console, the log, one world with the stage in play) and the flow of the main
// loop. The main window `TF_Principal` and the simulator each own one
// and install the parts around it (`GameServices`).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/Characters.h"
#include "common/GamePaths.h"
#include "common/IniFile.h"
#include "game/Configuracion.h"
#include "game/DisplayInput.h"
#include "game/EstadoJuego.h"
#include "game/GameActorHost.h"
#include "game/GameConsole.h"
#include "game/GameServices.h"
#include "game/Language.h"
#include "game/Mixer.h"
#include "game/PlayerJoins.h"
#include "game/SessionLink.h"
#include "game/StageCatalogue.h"
#include "game/TSonido.h"
#include "platform/BitmapFont.h"
#include "platform/ImageList.h"
#include "platform/KeyboardState.h"
#include "platform/Surface.h"
#include "world/World.h"

namespace vm {

struct DefaultServices;
class EnemyCreator;
class TJugador;
class TMapa;

class Juego : public GameFlow {
 public:
  // `paths`: where the data is read and where what the game writes goes. The mixer is the sound
  // manager's device (null: the dummy mixer, a silent game).
  Juego(GamePaths paths, GameServices services, std::unique_ptr<Mixer> mixer, std::uint64_t seed);
  // Everything in one folder, the program's data folders beside it (portable).
  Juego(std::string programFolder, GameServices services, std::unique_ptr<Mixer> mixer,
        std::uint64_t seed)
      : Juego(PortablePaths(programFolder), services, std::move(mixer), seed) {}
  ~Juego() override;
  Juego(const Juego&) = delete;
  Juego& operator=(const Juego&) = delete;

  // The start-up of the main window without its windows, in its order: main INI, countries and
  // languages, sound manager, world lists, image list, profiles, configuration, musics and
  // effects, first-start steps, log; the state becomes `EstadoInicio`.
  void Crear();
  // The exit after the window agreed to close: music stopped, configuration written, the world
  // and the stage taken down. The main INI stays open until the object goes.
  void Shutdown();

  // --- the main loop (GameLoop.cpp) ---
  // One tick of `ms` milliseconds (capped at 200); false when the state's handler ended it.
  bool Tick(int ms);
  bool TickHome();
  bool TickRestart();
  // The menu's tick and what the flow does with the choice made in it.
  bool TickMenu(int ms);
  bool TickBeginning();
  bool TickPlaying(int ms);
  // Moves the sprites, removes the dead ones and draws the frame.
  void MoveAndDraw(int ms);
  // A dead stage-ending enemy clears the stage; then the dead actors leave the world.
  void QuitarMuertos();
  // The display in full screen or windowed, at the configured width.
  void AplicarPantalla(bool pantallaCompleta);

  // --- keys from the window (acted on in the next tick, never inside a running one) ---
  // What the window reports of the keyboard: the keys pressed since the last tick and those held.
  KeyboardState& Keys() { return keys_; }
  const KeyboardState& Keys() const { return keys_; }
  // The exit key: in the menu the window closes (asking first); while playing, offline or on
  // the host the stage selection opens, a client asks to leave; elsewhere the game is left.
  void OnExitKey();
  // Leaves the game, asking first when `ask`: leave, restart or go on (offline or host),
  // leave or stay (client). Ends in the reset to the menu.
  void SalirDeSesion(bool ask) override;

  // --- hotkeys, typing and the chat line (Hotkeys.cpp) ---
  // A key pressed: the hotkeys of the main INI, the function keys that bring in players,
  // Alt+Enter. Called by the tick for the keys the window queued and by the joystick's buttons.
  void FormKeyDown(int key, KeyModifiers modifiers);
  // A character typed: the cheat buffer.
  void FormKeyPress(char character);
  // The view follows the next (or previous) player in a stage.
  void CambiarJugadorSeguido(bool forward);
  // Saves the display as it shows into `Snapshots/SnapshotNNN.jpg`; the file's path, or empty
  // when it could not be written.
  std::string CapturarPantalla();
  // The pause key: the game stands still or goes on.
  void TogglePause();
  // Shows or hides the chat line (the window's edit box).
  void ShowChat(bool visible);
  // Enter in the chat line: a text is sent under the first local player and the line closes;
  // an empty one only empties the line.
  void SendChatLine(const std::string& texto);
  // A chat of player `numero`: private ("/NAME text") or for everybody, queued for the session
  // and shown here offline, on the host or when private.
  void EnviarChat(int numero, const std::string& texto);
  // The exit key was pressed in this tick: it is acted on once the tick's other keys are.
  bool ExitRequested() const { return exitRequested_; }
  // The digits of the frame counter: frames drawn in the last whole second.
  int FramesPerSecond() const { return fps_; }

  // --- players ---
  // The profile the game starts with: the configured one, else the first of the list, else a
  // name for a player without profile files.
  std::string CurrentProfile() const;

  // --- the parts ---
  vm::World& World() override { return world_; }
  const vm::World& World() const { return world_; }
  SessionLink& Session() override { return session_; }
  const SessionLink& Session() const { return session_; }
  PlayerJoins& Joins() override { return joins_; }
  const PlayerJoins& Joins() const { return joins_; }
  GameConsole& Console() override { return console_; }
  const GameConsole& Console() const { return console_; }
  // What the actors are given, and what they tell back.
  GameActorHost& Actors() { return actors_; }
  const GameActorHost& Actors() const { return actors_; }
  EstadoJuego State() const override { return Estado; }
  // What the display keeps between frames.
  DisplayState& Display() { return display_; }
  const DisplayState& Display() const { return display_; }

  // --- the stage (CargarFase.cpp) ---
  void CargarFase(const std::string& carpeta) override;
  void LimpiarFase();
  StageSelection::Result ElegirFase();

  // --- the end of a stage (StageCleared.cpp) ---
  // An enemy whose death ends the stage died, or the host said the stage was cleared.
  void EndStage() override;
  bool TickStageCleared();

  // --- helpers of the main window ---
  // The profile list (`Jugadores/*.ini`, upper case) and the index of `Perfil`/`Nombre` in it.
  void ListProfiles();
  // Display geometry: a surface 480 high, 640 wide or 720 in wide mode.
  void ApplyGeometry(bool wide);
  // A message with the buttons of the language's texts `b<n>` (0: none).
  std::uint16_t Notify(const std::string& texto, int boton1, int boton2, int boton3);
  // The game's answerer: the number of the button that answered; the wait window.
  std::uint16_t Mensaje(const std::string& texto, const std::string& boton1,
                        const std::string& boton2, const std::string& boton3);
  void MostrarEspera(const std::string& texto);
  void OcultarEspera();
  // The owner's answerer from now on (null: the plain scripted one).
  void SetAnswerer(Notifier* notifier);

  // --- parts ---
  const GamePaths Rutas;
  // The data folders are read here; profiles, snapshots, the log and written languages go to the
  // user's folder (the same one when portable).
  const std::string ProgramFolder;
  const std::string CarpetaUsuario;
  GameServices Services;
  IniFile Ini;
  Configuracion Config;
  std::unique_ptr<TSonido> Sonido;
  Surface Screen;
  ImageList Images;
  // The eight characters and their weapons.
  Characters Personajes;
  // The bitmap font "Fonts" of the image list with the configured alphabet.
  BitmapFont Letters;
  StageCatalogue Catalogue;
  std::vector<std::string> Paises;
  std::vector<std::string> Lenguajes;
  int LanguageIndex = -1;
  // The texts of the current language.
  Language Texts;
  std::vector<std::string> Profiles;
  int ProfileIndex = 0;
  // Whether the start-up ran the first-start steps (no configuration of this version found).
  bool FirstStart = false;

  // --- the timer (the owner's pacing reads these) ---
  // Interval of the main timer in ms: 1000 until the first reset, then `Intervalo`.
  int TimerInterval = 1000;
  bool TimerActive = false;

  // --- display ---
  double EscalaPantalla = 1.0;
  std::int16_t DesplazamientoX = 0;
  bool CambioPantalla = false;
  // The owner placed the view and keeps it there (the simulator's fixed view): the camera moves
  // neither the engine's offset nor the surface's size while it is set.
  bool ViewPinned = false;

  // --- flow ---
  EstadoJuego Estado = EstadoInicio;
  bool FaseTerminada = false;
  // The status of the last stage load (0 when it loaded): a failed stage is not kept.
  std::uint16_t LastLoadState = 0;
  // A stage chosen while playing failed to load: the next playing tick opens the stage
  // selection again.
  bool ReabrirSeleccion = false;
  std::string FaseActual;
  int IndiceFaseActual = -1;
  std::int16_t NivelAlcanzado = 1;
  // Set when the game may leave without the exit question.
  bool ExitConfirmed = false;
  // A game started from the menu brings in the current profile as player 1 (the simulator joins
  // its own players).
  bool AutoJoin = true;
  // The game stands still: nothing moves or draws; keys still reach the hotkeys.
  bool Paused = false;
  TDateTime InicioPausa = 0;
  // What was typed since the last Enter (the cheat entry), at most its last 64 characters.
  std::string TextoTecleado;

 private:
  // The hotkeys of the keys a tick takes, the exit key last.
  void HandleKeys(int ms);
  void CountFrame(int ms);

  KeyboardState keys_;
  bool exitRequested_ = false;
  int fps_ = 0;
  int framesSegundo_ = 0;
  int msSegundo_ = 0;
  // The parts not installed by the owner.
  std::unique_ptr<DefaultServices> defaults_;
  SessionLink session_;
  GameConsole console_;
  DisplayState display_;
  GameActorHost actors_;
  PlayerJoins joins_;
  // The game's own spawning, unless the owner installed one.
  std::unique_ptr<EnemyCreator> creator_;
  // Last, so it goes first: its stage and actors before the parts they use.
  vm::World world_;
};

// What the display draws from in this frame.
DisplayInput DisplayInputOf(Juego& juego);
// What the menu draws on and reads in this tick.
MenuInput MenuInputOf(Juego& juego);
// What the stage selection shows, with catalogue entry `seleccionada` selected first.
SelectionInput SelectionInputOf(Juego& juego, int seleccionada);
// What the options window reads and changes.
OptionsInput OptionsInputOf(Juego& juego);

// The process's scheduling priority: raised, or the ordinary one.
void ApplyPriority(bool alta);

// `log.txt` and the like: the file made anew with each line followed by a line break (CRLF), then
// the list emptied; false (list kept) when the file could not be written.
bool GuardarLog(const std::string& path, std::vector<std::string>& lines);

}  // namespace vm
