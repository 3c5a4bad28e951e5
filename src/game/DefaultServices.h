// The parts a game has unless its owner installs its own. Some are the real thing every owner
// keeps (the frame with the on-screen display, local players steered by their profile's keys and
// joystick, offline play, the scripted answerer); the others stand in for windows a program
// without them lacks: a window that only records, a menu that waits for the owner to start a game,
// a stage selection that takes the selected entry, no joystick hotkeys, options accepted at once.
#pragma once

#include <string>
#include <vector>

#include "game/DeviceInput.h"
#include "game/GameServices.h"
#include "game/Notifier.h"
#include "game/OnScreenDisplay.h"
#include "world/WorldServices.h"

namespace vm {

class ActorHost;

class HeadlessWindow : public GameWindow {
 public:
  bool AplicarPantalla(bool) override { return false; }
  bool PantallaCompleta() const override { return false; }
  bool HayModoPanoramico() const override { return Panoramico; }
  void MostrarCursor(bool visible) override { CursorVisible = visible; }
  void Cerrar() override { CierrePedido = true; }
  void ProcesarEventos() override {}
  void AbrirDireccion(const std::string& url) override { Direcciones.push_back(url); }
  void MostrarChat(bool visible) override { ChatMostrado = visible; }

  bool Panoramico = false;
  bool CursorVisible = true;
  bool CierrePedido = false;
  bool ChatMostrado = false;
  std::vector<std::string> Direcciones;
};

// Waits in the menu until `Empezar` is set (or Enter or Space is pressed), then starts an
// offline game.
class StandInMenu : public GameMenu {
 public:
  MenuChoice Tick(const MenuInput& entrada, int ms) override;
  void Reiniciar() override { Tiempo = 0; }

  bool Empezar = false;
  double Tiempo = 0;
};

// Loads the entry it is asked to select (or `Forzada` when set); continues on an empty catalogue.
// Asked for the stage already loaded, it answers as the window's exit button would. It is never
// open while a stage is played.
class StandInSelection : public StageSelection {
 public:
  Eleccion Elegir(const SelectionInput& entrada) override;

  int Forzada = -1;
  int Veces = 0;
};

class NoInput : public GameInput {
 public:
  void Actualizar() override {}
  void AtajosJoystick(const JoystickTurn&, int) override {}
  void LimpiarTecleado() override {}
};

// A local player of the game, steered by the input component the game makes for its profile;
// a remote player, moved by what the session hears.
class GamePlayers : public PlayerFactory {
 public:
  TJugador* CrearJugadorLocal(World& world, ActorHost& anfitrion, int ranura,
                              const std::string& perfil) override;
  TJugador* CrearJugadorRemoto(World& world, ActorHost& anfitrion, int ranura,
                               const std::string& nombre, int idSesion) override;
};

class Offline : public GameNetwork {
 public:
  bool EnLinea() const override { return false; }
  bool EsAnfitrion() const override { return false; }
  void ProcesarRed(GameFlow&, int) override {}
  void EnviarTrama(GameFlow&) override {}
  void EnviarFase(GameFlow&, const std::string&, bool) override {}
  void AnunciarFase(GameFlow&) override {}
  void CerrarSesion(GameFlow&) override {}
  void AtenderRespuestaRegistro(GameFlow&) override {}
  void SubirResultado(GameFlow&, TJugador&, bool, bool) override {}
  void AnunciarJugador(GameFlow&, TJugador&) override {}
  void EnviarListaJugadores(GameFlow&) override {}
};

// Accepts at once: the start-up goes on without a profile.
class AcceptedOptions : public GameOptions {
 public:
  bool MostrarOpciones(const OptionsInput&) override { return true; }
};

struct DefaultServices {
  // `teclado`: the keyboard the local players' input reads.
  explicit DefaultServices(const KeyboardState& teclado) : Controles(teclado) {}

  HeadlessWindow Ventana;
  StandInMenu Menu;
  StandInSelection Seleccion;
  NoInput Entrada;
  OnScreenDisplay Dibujo;
  GamePlayers Jugadores;
  DeviceInputs Controles;
  Offline Red;
  AcceptedOptions Opciones;
  ScriptedNotifier Avisos;

  // Fills every null member of `servicios` with this holder's part.
  void FillMissing(GameServices& servicios);
};

}  // namespace vm
