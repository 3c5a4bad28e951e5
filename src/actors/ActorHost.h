// What the actors ask of the game around them beyond the world: the image list and the
// characters, the display options and cheats they follow, the session's outgoing messages, the
// records of the web service, the profiles and input components of local players, and the
// removal of a player whose death sequence ended. `PlainActorHost` is the offline answer every
// test can start from.
#pragma once

#include <memory>
#include <string>

#include "actors/Characters.h"
#include "actors/PlayerControls.h"
#include "actors/PlayerProfile.h"
#include "platform/ImageList.h"

namespace vm {

class TJugador;

// Display options and cheats the actors follow, read when they act.
struct ActorOptions {
  bool CanalAlpha = true;      // additive light effects
  bool Transparencias = true;  // transparent effects (sparks, dust)
  bool Invulnerable = false;   // the invincibility cheat
  int NumVidas = 25;           // life points at start and at most
};

class ActorHost {
 public:
  virtual ~ActorHost();

  virtual const ImageList& Images() const = 0;
  virtual const Characters& CharacterSet() const = 0;
  virtual ActorOptions Options() const = 0;

  // The chat line is open: local players read no keys.
  virtual bool ChatOpen() const { return false; }
  // The stage results show: players stand still.
  virtual bool ResultsShown() const { return false; }
  // A local player moved in this tick (the empty panels show only when none did).
  virtual void LocalPlayerMoved() {}
  // The last key pressed with Ctrl held (a blank: none): the next random capsule of an enemy
  // takes it as its gift key and spends it.
  virtual char& CtrlKey() { return ctrlKey_; }

  // --- the session ---
  virtual bool Online() const { return false; }
  virtual bool Hosting() const { return false; }
  // A message for the session's outgoing batch.
  virtual void AppendMessage(const std::string& texto) { (void)texto; }
  // The session's send timer reached the send interval (position messages are due).
  virtual bool SendDue() const { return false; }
  // The send interval in ms (remote players are extrapolated for 1.2 of it).
  virtual int SendInterval() const { return 80; }
  // The record of this stage uploaded for a local player.
  virtual void UploadRecord(TJugador& jugador, bool cleared, bool winner) {
    (void)jugador, (void)cleared, (void)winner;
  }

  // --- players ---
  virtual PlayerProfile ReadProfile(const std::string& nombre) {
    PlayerProfile profile;
    profile.Nombre = nombre;
    return profile;
  }
  virtual std::unique_ptr<PlayerInput> MakeInput(const PlayerProfile& profile, int numero) {
    (void)profile, (void)numero;
    return std::make_unique<NoPlayerInput>();
  }
  // A player's death sequence ended: the game removes it (its console line, the music of a game
  // over when no local player is left). The player is marked dead before this is called.
  virtual void PlayerDied(TJugador& jugador) { (void)jugador; }

 private:
  char ctrlKey_ = ' ';
};

// The offline host of tests and tools: the lists and options it holds, no session, no input.
class PlainActorHost : public ActorHost {
 public:
  const ImageList& Images() const override { return OwnImages; }
  const Characters& CharacterSet() const override { return OwnCharacters; }
  ActorOptions Options() const override { return OwnOptions; }

  ImageList OwnImages;
  Characters OwnCharacters;
  ActorOptions OwnOptions;
};

}  // namespace vm
