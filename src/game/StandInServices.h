// The parts a game gets when its owner installs none: a game without a window, a menu that waits
// for the owner to start a game, a stage selection that takes the selected entry, no input, the
// sprites drawn on black with the display over them, no enemy creator, players without their
// movement, no session.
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

// Waits in the menu until `Empezar` is set, then starts an offline game.
class StandInMenu : public GameMenu {
 public:
  bool Tick(Juego& juego, int ms) override;
  void Reiniciar() override { Tiempo = 0; }

  bool Empezar = false;
  double Tiempo = 0;
};

// Loads the entry it is asked to select (or `Forzada` when set); continues on an empty catalogue.
// Asked for the stage already loaded, it answers as the window's exit button would. It is never
// open while a stage is played.
class StandInSelection : public StageSelection {
 public:
  Eleccion Elegir(Juego& juego, int seleccionada) override;
  bool Abierta() const override { return false; }
  void Navegar(Juego&, int) override {}

  int Forzada = -1;
  int Veces = 0;
};

class NoInput : public GameInput {
 public:
  void Actualizar() override {}
  void AtajosJoystick(Juego&, int) override {}
  void LimpiarTecleado() override {}
};

// A local player of the game, steered by the input component the game makes for its profile.
class LocalPlayers : public PlayerFactory {
 public:
  TJugador* CrearJugadorLocal(Juego& juego, int ranura, const std::string& perfil) override;
};

class Offline : public GameNetwork {
 public:
  bool EnLinea() const override { return false; }
  bool EsAnfitrion() const override { return false; }
  void ProcesarRed(Juego&, int) override {}
  void EnviarTrama(Juego&) override {}
  void EnviarFase(Juego&, const std::string&, bool) override {}
  void AnunciarFase(Juego&) override {}
  void CerrarSesion(Juego&) override {}
  void AtenderRespuestaRegistro(Juego&) override {}
  void SubirResultado(Juego&, TJugador&, bool, bool) override {}
  void AnunciarJugador(Juego&, TJugador&) override {}
  void EnviarListaJugadores(Juego&) override {}
};

// Accepts at once: the start-up goes on without a profile.
class AcceptedOptions : public GameOptions {
 public:
  bool MostrarOpciones(Juego&) override { return true; }
};

struct StandInServices {
  HeadlessWindow Ventana;
  StandInMenu Menu;
  StandInSelection Seleccion;
  NoInput Entrada;
  OnScreenDisplay Dibujo;
  LocalPlayers Jugadores;
  DeviceInputs Controles;
  Offline Red;
  AcceptedOptions Opciones;
  ScriptedNotifier Avisos;

  // Fills every null member of `servicios` with the provisional part.
  void Completar(GameServices& servicios);
};

}  // namespace vm
