// The game itself, without its window: the state the main window owns (configuration, sound,
// image list, the console, the log, one world with the stage in play) and the flow of the main
// loop. The main window `TF_Principal` and the simulator each own one
// and install the parts around it (`GameServices`).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/ActorHost.h"
#include "actors/Characters.h"
#include "actors/EnemyCreator.h"
#include "common/IniFile.h"
#include "game/Configuracion.h"
#include "game/EstadoJuego.h"
#include "game/GameServices.h"
#include "game/Language.h"
#include "game/Mixer.h"
#include "game/StageCatalogue.h"
#include "game/StandInServices.h"
#include "game/TSonido.h"
#include "platform/BitmapFont.h"
#include "platform/ImageList.h"
#include "platform/Surface.h"
#include "world/World.h"

namespace vm {

class TJugador;
class TMapa;

// One row of the stage results.
struct ResultRow {
  std::string Nombre = "---------";
  std::int32_t Puntos = 0;
  bool Superada = false;
  bool Ganador = false;
  bool Local = false;
  std::int16_t Numero = 0;
};

// One console line: who speaks and what; a long text goes on in lines that show blanks where
// the name was.
struct ConsoleLine {
  std::string Nombre;
  std::string Texto;
  bool Continuacion = false;
  // The whole text as it was added, kept on the first line of a wrapped group so the group can
  // be wrapped again when the surface changes width.
  std::string Entero;
  // What the display writes: "NAME: text", or the continuation's blanks and text.
  std::string Mostrado() const;
};

// Adds `texto` said by `nombre` to `consola`, wrapped for a surface `anchoSuperficie` wide.
void PartirLineaConsola(const std::string& nombre, const std::string& texto, int anchoSuperficie,
                        std::vector<ConsoleLine>& consola);

// The modifier keys held with a key.
struct KeyModifiers {
  bool Ctrl = false;
  bool Shift = false;
  bool Alt = false;
};

// A key as the window reports it: its virtual-key code (0 for a key without one), the modifiers
// held and the characters it typed.
struct KeyPress {
  int Tecla = 0;
  KeyModifiers Modificadores;
  std::string Texto;
};

class Juego : public WorldConsole, public ActorHost {
 public:
  // `carpetaPrograma`: the folder holding the program and its data folders. The mixer is the
  // sound manager's device (null: the dummy mixer, a silent game).
  Juego(std::string carpetaPrograma, GameServices servicios, std::unique_ptr<Mixer> mixer,
        std::uint64_t semilla);
  ~Juego() override;
  Juego(const Juego&) = delete;
  Juego& operator=(const Juego&) = delete;

  // The start-up of the main window without its windows, in its order: main INI, countries and
  // languages, sound manager, world lists, image list, profiles, configuration, musics and
  // effects, first-start steps, log; the state becomes `EstadoInicio`.
  void Crear();
  // The exit after the window agreed to close: music stopped, configuration written, the world
  // and the stage taken down. The main INI stays open until the object goes.
  void Finalizar();

  // --- the main loop (GameLoop.cpp) ---
  // One tick of `ms` milliseconds (capped at 200); false when the state's handler ended it.
  bool Tick(int ms);
  bool TickInicio();
  bool TickReinicio();
  bool TickComienzo();
  bool TickJugando(int ms);
  // Local players waiting with a function key enter when their countdown runs out.
  void EntrarJugadoresPendientes(int ms);
  // Moves the sprites, removes the dead ones and draws the frame.
  void MoverYDibujar(int ms);
  // A dead stage-ending enemy clears the stage; then the dead actors leave the world.
  void QuitarMuertos();
  // The display in full screen or windowed, at the configured width.
  void AplicarPantalla(bool pantallaCompleta);

  // --- keys from the window (acted on in the next tick, never inside a running one) ---
  // A key pressed, by its virtual-key code, with the modifiers held and what it typed.
  void QueueKey(int tecla, KeyModifiers modificadores = {}, std::string texto = {});
  // Whether the key was pressed since the previous tick (read during a tick), and how often.
  bool Pulsada(int tecla) const { return VecesPulsada(tecla) > 0; }
  int VecesPulsada(int tecla) const;
  // Keys queued that no tick has taken yet.
  bool KeysPending() const { return !keysQueued_.empty(); }
  // Keys held down now, by virtual-key code (what players steer with).
  void KeyDown(int tecla) { keysHeld_.insert(tecla); }
  void KeyUp(int tecla) { keysHeld_.erase(tecla); }
  bool KeyHeld(int tecla) const { return keysHeld_.count(tecla) > 0; }
  void ReleaseKeys() { keysHeld_.clear(); }
  // The exit key: in the menu the window closes (asking first); while playing, offline or on
  // the host the stage selection opens, a client asks to leave; elsewhere the game is left.
  void TeclaSalir();
  // Leaves the game, asking first when `preguntar`: leave, restart or go on (offline or host),
  // leave or stay (client). Ends in the reset to the menu.
  void SalirDeSesion(bool preguntar);

  // --- hotkeys, typing and the chat line (Hotkeys.cpp) ---
  // A key pressed: the hotkeys of the main INI, the function keys that bring in players,
  // Alt+Enter. Called by the tick for the keys the window queued and by the joystick's buttons.
  void FormKeyDown(int tecla, KeyModifiers modificadores);
  // A character typed: the cheat buffer.
  void FormKeyPress(char caracter);
  // The view follows the next (or previous) player in a stage.
  void CambiarJugadorSeguido(bool adelante);
  // The next profile a function key offers after `actual`; empty (and a console line) when every
  // profile plays or waits.
  std::string SiguientePerfilLibre(const std::string& actual);
  // Saves the display as it shows into `Snapshots/SnapshotNNN.jpg`; the file's path, or empty
  // when it could not be written.
  std::string CapturarPantalla();
  // The pause key: the game stands still or goes on.
  void AlternarPausa();
  // Shows or hides the chat line (the window's edit box).
  void MostrarChat(bool visible);
  // Enter in the chat line: a text is sent under the first local player and the line closes;
  // an empty one only empties the line.
  void EnviarLineaChat(const std::string& texto);
  // A chat of player `numero`: private ("/NAME text") or for everybody, queued for the session
  // and shown here offline, on the host or when private.
  void EnviarChat(int numero, const std::string& texto);
  // The exit key was pressed in this tick: it is acted on once the tick's other keys are.
  bool SalidaPedida() const { return salidaPedida_; }
  // The digits of the frame counter: frames drawn in the last whole second.
  int FramesPorSegundo() const { return fps_; }

  // --- players (Players.cpp) ---
  // The function-key join of one slot with a profile, now: the player is made, announced and
  // placed beside the other local players, or followed when it is the first.
  TJugador* EntrarJugador(int ranura, const std::string& perfil);
  // Removes the player of that number (0: every player) with a reason '1'..'5' for the console;
  // false when there was none.
  bool QuitarJugador(int numero, char motivo);
  // The profile the game starts with: the configured one, else the first of the list, else a
  // name for a player without profile files.
  std::string PerfilActual() const;

  // --- what the actors ask of the game (ActorHost) ---
  const ImageList& Images() const override { return Imagenes; }
  const Characters& CharacterSet() const override { return Personajes; }
  ActorOptions Options() const override;
  bool ChatOpen() const override { return ChatAbierto; }
  bool ResultsShown() const override { return FaseTerminada; }
  void LocalPlayerMoved() override { JugadorLocalMovido = true; }
  char& TeclaCtrl() override { return UltimaTeclaCtrl; }
  bool Online() const override { return EnLinea(); }
  bool Hosting() const override;
  void AppendMessage(const std::string& texto) override;
  bool SendDue() const override;
  int SendInterval() const override { return Config.Conexiones.TiempoTramas; }
  void UploadRecord(TJugador& jugador, bool superada, bool ganador) override;
  PlayerProfile ReadProfile(const std::string& nombre) override;
  std::unique_ptr<PlayerInput> MakeInput(const PlayerProfile& perfil, int numero) override;
  void PlayerDied(TJugador& jugador) override;

  // --- the stage (CargarFase.cpp) ---
  void CargarFase(const std::string& carpeta);
  void LimpiarFase();
  StageSelection::Result ElegirFase();

  // --- the end of a stage (StageCleared.cpp) ---
  // An enemy whose death ends the stage died, or the host said the stage was cleared.
  void TerminarFase();
  bool TickFaseSuperada();

  // --- helpers of the main window ---
  // The profile list (`Jugadores/*.ini`, upper case) and the index of `Perfil`/`Nombre` in it.
  void ListarPerfiles();
  void AnyadirLineaConsola(const std::string& nombre, const std::string& texto) override;
  // Wraps the console's lines again for the surface's width as it is now.
  void RecomponerConsola();
  // A line for `log.txt`.
  void AnyadirLog(const std::string& linea);
  // Display geometry: a surface 480 high, 640 wide or 720 in wide mode.
  void AplicarGeometria(bool panoramico);
  // A message with the buttons of the language's texts `b<n>` (0: none).
  std::uint16_t Avisar(const std::string& texto, int boton1, int boton2, int boton3);
  // The game's answerer: the number of the button that answered; the wait window.
  std::uint16_t Mensaje(const std::string& texto, const std::string& boton1,
                        const std::string& boton2, const std::string& boton3);
  void MostrarEspera(const std::string& texto);
  void OcultarEspera();
  // The owner's answerer from now on (null: the plain scripted one).
  void SetAnswerer(Notifier* avisador);
  bool EnLinea() const;
  // Offline, or hosting a session: this machine decides about enemies and stages.
  bool Decide() const;
  std::string CarpetaMapas() const;

  // The stage in play with everything on it.
  vm::World& World() { return world_; }
  const vm::World& World() const { return world_; }
  // The game's own spawning (the gift keys pressed with Ctrl go to it); null when the owner
  // installed another.
  EnemyCreator* Creador() const { return creador_.get(); }

  // --- parts ---
  const std::string CarpetaPrograma;
  GameServices Servicios;
  IniFile Ini;
  Configuracion Config;
  std::unique_ptr<TSonido> Sonido;
  Surface Superficie;
  ImageList Imagenes;
  // The eight characters and their weapons.
  Characters Personajes;
  // The bitmap font "Fonts" of the image list with the configured alphabet.
  BitmapFont Letras;
  // The chat's frame (hidden until the chat shows); owned by the engine.
  ImageSpriteEx* MarcoChat = nullptr;
  StageCatalogue Catalogo;
  std::vector<std::string> Paises;
  std::vector<std::string> Lenguajes;
  int LanguageIndex = -1;
  // The texts of the current language.
  Language Texts;
  std::vector<std::string> Perfiles;
  int IndicePerfil = 0;
  // Whether the start-up ran the first-start steps (no configuration of this version found).
  bool PrimerInicio = false;

  // --- the timer (the owner's pacing reads these) ---
  // Interval of the main timer in ms: 1000 until the first reset, then `Intervalo`.
  int IntervaloTimer = 1000;
  bool TimerActivo = false;

  // --- display ---
  // Ms the player panels stay hidden after the surface took a new size; counts down each frame.
  int OcultarMarcadores = 0;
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
  std::uint16_t UltimoEstadoCarga = 0;
  std::string FaseActual;
  int IndiceFaseActual = -1;
  std::int16_t NivelAlcanzado = 1;
  std::array<std::string, 9> PerfilPendiente{};
  std::array<int, 9> EsperaEntrada{};
  std::int16_t PrimeraRanuraLocal = 0;
  std::array<ResultRow, 9> Resultados{};  // 1..8
  std::vector<ConsoleLine> Consola;
  std::vector<std::string> Log;
  // Ticks of the session's batch interval and keep-alive.
  int TiempoDesdeTrama = 0;
  int TiempoVivo = 0;
  // Set when the game may leave without the exit question.
  bool SalidaConfirmada = false;
  // A game started from the menu brings in the current profile as player 1 (the simulator joins
  // its own players).
  bool EntradaAutomatica = true;
  // The chat line is open (players read no keys, letter hotkeys are typed, not obeyed).
  bool ChatAbierto = false;
  // Player chat shows on the console (the chat-view key).
  bool ChatVisible = true;
  // The game stands still: nothing moves or draws; keys still reach the hotkeys.
  bool Pausado = false;
  TDateTime InicioPausa = 0;
  // The last key pressed with Ctrl held (a blank: none); the boosted join and the chosen gift
  // read it.
  char UltimaTeclaCtrl = ' ';
  // What was typed since the last Enter (the cheat entry), at most its last 64 characters.
  std::string TextoTecleado;
  // Invulnerability won by the cheat code, for the rest of the run.
  bool InvulnerableTruco = false;
  // Where the function keys' search for a free profile goes on from (not the menu's profile).
  int CursorPerfilLibre = 0;
  // Blink clock of the display, 0..1023.
  int Parpadeo = 0;
  // How long the first console line has shown.
  int TiempoLineaConsola = 0;
  // Ms of the stage's fade while the results show not yet turned into alpha steps.
  int FundidoPendiente = 0;
  // A local player moved in the tick that runs.
  bool JugadorLocalMovido = false;
  // The session's outgoing messages of this batch, in order (the session sends and empties it).
  std::vector<std::string> TramaSalida;

 private:
  // The hotkeys of the keys a tick takes, the exit key last.
  void AtenderTeclas(int ms);
  void ContarFrame(int ms);

  std::vector<KeyPress> keysQueued_;
  std::vector<KeyPress> keysThisTick_;
  bool salidaPedida_ = false;
  int fps_ = 0;
  int framesSegundo_ = 0;
  int msSegundo_ = 0;
  std::set<int> keysHeld_;
  // The parts not installed by the owner.
  std::unique_ptr<StandInServices> provisionales_;
  // The game's own spawning, unless the owner installed one.
  std::unique_ptr<EnemyCreator> creador_;
  vm::World world_;
};

// The process's scheduling priority: raised, or the ordinary one.
void ApplyPriority(bool alta);

// `log.txt` and the like: the file made anew with each line followed by a line break (CRLF), then
// the list emptied; false (list kept) when the file could not be written.
bool GuardarLog(const std::string& ruta, std::vector<std::string>& lineas);

}  // namespace vm
