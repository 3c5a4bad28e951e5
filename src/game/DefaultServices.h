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
  bool HasWideMode() const override { return Panoramico; }
  void ShowCursor(bool visible) override { CursorVisible = visible; }
  void Close() override { CloseRequested = true; }
  void ProcessEvents() override {}
  void OpenAddress(const std::string& url) override { Addresses.push_back(url); }
  void ShowChat(bool visible) override { ChatShown = visible; }

  bool Panoramico = false;
  bool CursorVisible = true;
  bool CloseRequested = false;
  bool ChatShown = false;
  std::vector<std::string> Addresses;
};

// Waits in the menu until `Start` is set (or Enter or Space is pressed), then starts an
// offline game.
class StandInMenu : public GameMenu {
 public:
  MenuChoice Tick(const MenuInput& entrada, int ms) override;
  void Reiniciar() override { Tiempo = 0; }

  bool Start = false;
  double Tiempo = 0;
};

// Loads the entry it is asked to select (or `Forced` when set); continues on an empty catalogue.
// Asked for the stage already loaded, it answers as the window's exit button would. It is never
// open while a stage is played.
class StandInSelection : public StageSelection {
 public:
  Choice Choose(const SelectionInput& entrada) override;

  int Forced = -1;
  int Times = 0;
};

class NoInput : public GameInput {
 public:
  void Update() override {}
  void JoystickHotkeys(const JoystickTurn&, int) override {}
  void ClearTyping() override {}
};

// A local player of the game, steered by the input component the game makes for its profile;
// a remote player, moved by what the session hears.
class GamePlayers : public PlayerFactory {
 public:
  TJugador* MakeLocalPlayer(World& world, ActorHost& host, int slot,
                            const std::string& profile) override;
  TJugador* MakeRemotePlayer(World& world, ActorHost& host, int slot, const std::string& nombre,
                             int sessionId) override;
};

class Offline : public GameNetwork {
 public:
  bool EnLinea() const override { return false; }
  bool IsHost() const override { return false; }
  void ProcesarRed(GameFlow&, int) override {}
  void EnviarTrama(GameFlow&) override {}
  void EnviarFase(GameFlow&, const std::string&, bool) override {}
  void AnnounceStage(GameFlow&) override {}
  void CloseSession(GameFlow&) override {}
  void HandleRecordReply(GameFlow&) override {}
  void UploadResult(GameFlow&, TJugador&, bool, bool) override {}
  void AnnouncePlayer(GameFlow&, TJugador&) override {}
  void SendPlayerList(GameFlow&) override {}
};

// Accepts at once: the start-up goes on without a profile.
class AcceptedOptions : public GameOptions {
 public:
  bool ShowOptions(const OptionsInput&) override { return true; }
};

struct DefaultServices {
  // `teclado`: the keyboard the local players' input reads.
  explicit DefaultServices(const KeyboardState& teclado) : Controls(teclado) {}

  HeadlessWindow Window;
  StandInMenu Menu;
  StandInSelection Seleccion;
  NoInput Entrada;
  OnScreenDisplay Drawing;
  GamePlayers Jugadores;
  DeviceInputs Controls;
  Offline Network;
  AcceptedOptions Opciones;
  ScriptedNotifier Notices;

  // Fills every null member of `services` with this holder's part.
  void FillMissing(GameServices& services);
};

}  // namespace vm
