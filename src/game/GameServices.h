// What the game's flow asks of the parts around it: the display and its window, the menu, the
// stage selection, the input, the drawing of a frame, the creation of enemies, the session and
// the web records. The main window and the simulator install their own; a part not installed
// answers with the plain behaviour documented on its default (`StandInServices.cpp`).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/DesktopDate.h"

namespace vm {

class Notifier;
class EnemyFactory;
class Juego;
class PlayerInput;
class TJugador;
struct PlayerProfile;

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

// The skinned main menu.
class GameMenu {
 public:
  virtual ~GameMenu() = default;
  // The menu's tick in `EstadoMenu`; false ends the tick.
  virtual bool Tick(Juego& juego, int ms) = 0;
  // The timeline starts again at 0.
  virtual void Reiniciar() = 0;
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
  // Shows the selection modally with entry `seleccionada` selected.
  virtual Eleccion Elegir(Juego& juego, int seleccionada) = 0;
  // The selection's own navigation while it is open (called from the playing tick).
  virtual bool Abierta() const = 0;
  virtual void Navegar(Juego& juego, int ms) = 0;
};

// Keyboard and joystick: the states of the tick, the joystick hotkeys.
class GameInput {
 public:
  virtual ~GameInput() = default;
  // Keeps the previous states and reads the current ones.
  virtual void Actualizar() = 0;
  // Joystick hotkeys and the joystick-driven menu pointer, in a tick of `ms` milliseconds.
  virtual void AtajosJoystick(Juego& juego, int ms) = 0;
  // Clears what was typed (the chat's buffer).
  virtual void LimpiarTecleado() = 0;
};

// The frame and its on-screen display.
class GameDrawing {
 public:
  virtual ~GameDrawing() = default;
  // The frame of a tick of `ms` milliseconds.
  virtual void DibujarCuadro(Juego& juego, int ms) = 0;
};

// The players of the game: new local players.
class PlayerFactory {
 public:
  virtual ~PlayerFactory() = default;
  // A local player for `ranura` with the profile `perfil`; null when none can be made.
  virtual TJugador* CrearJugadorLocal(Juego& juego, int ranura, const std::string& perfil) = 0;
};

// The input component of each local player: keyboard and joystick as its profile says.
class PlayerInputs {
 public:
  virtual ~PlayerInputs() = default;
  virtual std::unique_ptr<PlayerInput> Crear(Juego& juego, const PlayerProfile& perfil,
                                             int numero) = 0;
};

// The session with other machines and the web service's records.
class GameNetwork {
 public:
  virtual ~GameNetwork() = default;
  virtual bool EnLinea() const = 0;
  virtual bool EsAnfitrion() const = 0;
  virtual void ProcesarRed(Juego& juego, int ms) = 0;
  virtual void EnviarTrama(Juego& juego) = 0;
  // The host tells the others which stage to load (`reinicio`: the stage was unloaded).
  virtual void EnviarFase(Juego& juego, const std::string& carpeta, bool reinicio) = 0;
  // The host announces its stage to the web service.
  virtual void AnunciarFase(Juego& juego) = 0;
  // The session's part of leaving a game (the game flow asked first): the outgoing batch
  // emptied, the sockets closed, a host's game deleted on the web service.
  virtual void CerrarSesion(Juego& juego) = 0;
  // The reply of a record upload, when one has arrived.
  virtual void AtenderRespuestaRegistro(Juego& juego) = 0;
  virtual void SubirResultado(Juego& juego, TJugador& jugador, bool superada, bool ganador) = 0;
  // The join message of a new local player.
  virtual void AnunciarJugador(Juego& juego, TJugador& jugador) = 0;
  // A host sends the player list to the others.
  virtual void EnviarListaJugadores(Juego& juego) = 0;
};

// The options window (player profiles): true when it was accepted.
class GameOptions {
 public:
  virtual ~GameOptions() = default;
  virtual bool MostrarOpciones(Juego& juego) = 0;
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
