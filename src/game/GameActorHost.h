// What the actors of this game are given (`ActorHost`): the image list and characters, the
// display options and cheats in force, the session link, the records, the profiles and input
// of local players, and the removal of a player whose death sequence ended. It keeps the few
// things the actors tell back in a tick: a local player moved, the gift key held with Ctrl.
#pragma once

#include <memory>
#include <string>

#include "actors/ActorHost.h"

namespace vm {

class Characters;
class Configuracion;
class GameConsole;
class GameFlow;
class ImageList;
class PlayerJoins;
class SessionLink;
class TSonido;
class World;
struct GameServices;

class GameActorHost : public ActorHost {
 public:
  struct Parts {
    const ImageList& Images;
    const Characters& CharacterSet;
    const Configuracion& Config;
    const GameConsole& Console;
    // The stage results show.
    const bool& ResultsShown;
    SessionLink& Session;
    const GameServices& Services;
    GameFlow& Flow;
    PlayerJoins& Joins;
    TSonido& Sound;
    World& WorldInPlay;
    // The folder of the program, whose `Jugadores` holds the profiles.
    const std::string& ProgramFolder;
  };

  explicit GameActorHost(Parts parts) : parts_(parts) {}

  const ImageList& Images() const override { return parts_.Images; }
  const Characters& CharacterSet() const override { return parts_.CharacterSet; }
  ActorOptions Options() const override;
  bool ChatOpen() const override;
  bool ResultsShown() const override { return parts_.ResultsShown; }
  void LocalPlayerMoved() override { AnyLocalPlayerMoved = true; }
  char& CtrlKey() override { return UltimaTeclaCtrl; }
  bool Online() const override;
  bool Hosting() const override;
  void AppendMessage(const std::string& texto) override;
  bool SendDue() const override;
  int SendInterval() const override;
  void UploadRecord(TJugador& jugador, bool cleared, bool winner) override;
  PlayerProfile ReadProfile(const std::string& nombre) override;
  std::unique_ptr<PlayerInput> MakeInput(const PlayerProfile& profile, int numero) override;
  void PlayerDied(TJugador& jugador) override;

  // A local player moved in the tick that runs (the empty panels invite only when none did).
  bool AnyLocalPlayerMoved = false;
  // The last key pressed with Ctrl held (a blank: none); the boosted join and the chosen gift
  // read it.
  char UltimaTeclaCtrl = ' ';
  // Invulnerability won by the cheat code, for the rest of the run.
  bool CheatInvulnerable = false;

 private:
  Parts parts_;
};

}  // namespace vm
