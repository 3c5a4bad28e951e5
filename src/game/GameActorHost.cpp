/*
 * Answers the actors' questions from the parts it was given. Options come from the configuration
 * plus the cheat flag, network questions go to the session link, and records and player input go
 * to the game services. A dead player is handed to the joins and the sound.
 */
#include "game/GameActorHost.h"

#include "actors/TJugador.h"
#include "game/Configuracion.h"
#include "game/GameConsole.h"
#include "game/GameServices.h"
#include "game/PlayerJoins.h"
#include "game/SessionLink.h"
#include "game/TSonido.h"
#include "world/World.h"

namespace vm {

ActorOptions GameActorHost::Options() const {
  const Configuracion& config = parts_.Config;
  ActorOptions opciones;
  opciones.CanalAlpha = config.Pantalla.CanalAlpha != 0;
  opciones.Transparencias = config.Pantalla.Transparencias;
  // Invulnerable when either the configured cheat or the cheat code won during the run is on.
  opciones.Invulnerable = config.Trucos.Invulnerable || CheatInvulnerable;
  opciones.NumVidas = config.Trucos.NumVidas;
  return opciones;
}

bool GameActorHost::ChatOpen() const { return parts_.Console.ChatActive; }

bool GameActorHost::Online() const { return parts_.Session.Online(); }

bool GameActorHost::Hosting() const { return parts_.Session.Hosting(); }

void GameActorHost::AppendMessage(const std::string& texto) { parts_.Session.Append(texto); }

bool GameActorHost::SendDue() const { return parts_.Session.SendDue(); }

int GameActorHost::SendInterval() const { return parts_.Session.SendInterval(); }

void GameActorHost::UploadRecord(TJugador& jugador, bool cleared, bool winner) {
  parts_.Services.Network->UploadResult(parts_.Flow, jugador, cleared, winner);
}

PlayerProfile GameActorHost::ReadProfile(const std::string& nombre) {
  return LoadPlayerProfile(parts_.ProgramFolder, nombre);
}

std::unique_ptr<PlayerInput> GameActorHost::MakeInput(const PlayerProfile& profile, int numero) {
  return parts_.Services.Controls->Crear(profile, numero);
}

// When no local player remains, the stage music stops and the game-over music starts. Setting
// MusicaFase to 0 keeps the stage's music areas from starting another track, because they act only
// while it is nonzero.
void GameActorHost::PlayerDied(TJugador& jugador) {
  parts_.Joins.QuitarJugador(jugador.Numero, '5');
  World& world = parts_.WorldInPlay;
  if (!world.HasLocalPlayer()) {
    parts_.Sound.PararMusica(0);
    parts_.Sound.TocarMusica("GameOver", false, 80, 0);
    world.MusicaFase = 0;
  }
}

}  // namespace vm
