/*
 * Joins and removals of this machine's players. A function key calls RequestJoin, which picks a
 * free profile, or makes a guest, and sets a countdown in PerfilPendiente and EsperaEntrada; Queue
 * sets both directly. JoinPendingPlayers runs the countdowns each tick and hands expired slots to
 * JoinPlayer, which makes, announces and places the player. QuitarJugador removes one or every
 * player and re-sorts the list. FreeProfileCursor is shared by every profile search, so successive
 * presses walk through the profile list.
 */
#include "game/PlayerJoins.h"

#include <algorithm>
#include <utility>

#include "actors/PlayerProfile.h"
#include "actors/TJugador.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "common/TextHelpers.h"
#include "game/Configuracion.h"
#include "game/GameConsole.h"
#include "game/GameServices.h"
#include "game/Language.h"
#include "game/SessionLink.h"
#include "game/TSonido.h"
#include "game/menu/ProfileKeys.h"
#include "world/World.h"

namespace vm {

namespace {

// Ctrl+Backspace before a join: the player starts with everything.
constexpr char kBackspaceKey = 8;

// Counters as the capsules of the top levels leave them: the fraction is how far the counter has
// gone towards its next mark, so the boosted player keeps what a real pickup would leave.
void GiveBoostedStart(TJugador& jugador) {
  jugador.NivelArma = 3.9;
  jugador.SubArma = 3.4;
  jugador.Corazones = 100.4;
  jugador.Pluma = true;
  jugador.Botas = true;
  jugador.Llave = true;
}

}  // namespace

// Every slot starts with the first-join delay; only a slot that gets a profile counts it down.
PlayerJoins::PlayerJoins(Parts parts) : parts_(parts) { EsperaEntrada.fill(kFirstJoinDelayMs); }

// Clears every pending profile, so JoinPendingPlayers has nothing to join until a key or Queue
// fills a slot again.
void PlayerJoins::Reset(int profileIndex) {
  PrimeraRanuraLocal = 0;
  for (std::string& profile : PerfilPendiente) profile.clear();
  EsperaEntrada.fill(kFirstJoinDelayMs);
  FreeProfileCursor = profileIndex;
}

void PlayerJoins::RequestJoin(int slot) {
  if (slot < 1 || slot > 8 || parts_.WorldInPlay.Jugador(slot) != nullptr) return;
  // The slot's current pending profile is passed as `actual`, so a second press during the
  // countdown moves on from it; an empty one also plays the credit sound.
  std::string profile = BuscarPerfilLibre(PerfilPendiente[slot]);
  // A second player needs no trip to the options: a guest with keys of its own.
  if (profile.empty()) profile = CrearInvitado();
  // With no profile and no guest the slot keeps an empty entry, which JoinPendingPlayers skips, so
  // nothing joins.
  if (profile.empty()) {
    parts_.Console.AnyadirLineaConsola("CPU", parts_.Texts.Mensaje(msg::kNoFreeProfiles));
  }
  PerfilPendiente[slot] = profile;
  // Each press restarts the countdown, giving time for another press before the player enters.
  EsperaEntrada[slot] = kJoinDelayMs;
}

void PlayerJoins::Queue(int slot, const std::string& profile, int waitMs) {
  if (slot < 1 || slot > 8) return;
  PerfilPendiente[slot] = profile;
  EsperaEntrada[slot] = waitMs;
}

void PlayerJoins::JoinPendingPlayers(int ms) {
  for (int slot = 1; slot <= 8; ++slot) {
    // Occupied slots and slots without a profile keep their countdown untouched.
    if (parts_.WorldInPlay.Jugador(slot) != nullptr || PerfilPendiente[slot].empty()) continue;
    EsperaEntrada[slot] -= ms;
    // The join happens once the countdown goes below zero: 2600 ms at 16 ms a tick reaches -8 on
    // the 163rd tick.
    if (EsperaEntrada[slot] >= 0) continue;
    // The entry is cleared before the join, so a join that fails is not retried on the next tick.
    const std::string profile = std::exchange(PerfilPendiente[slot], {});
    JoinPlayer(slot, profile);
  }
}

TJugador* PlayerJoins::JoinPlayer(int slot, const std::string& profile) {
  World& world = parts_.WorldInPlay;
  if (slot < 1 || slot > 8 || world.Jugador(slot) != nullptr) return nullptr;
  // The 0 that a game over leaves (see PlayerDied) is replaced by -1 when someone joins again.
  if (world.MusicaFase == 0) world.MusicaFase = -1;
  // Only the first local join of a game is written to the INI and to the config, so the menu's
  // profile follows the first player.
  if (PrimeraRanuraLocal == 0) {
    PrimeraRanuraLocal = static_cast<std::int16_t>(slot);
    parts_.Ini.WriteString("Perfil", "Nombre", profile);
    parts_.Config.Perfil.Nombre = profile;
    parts_.Ini.UpdateFile();
  }
  // Looked up before the new player is made, so the new player cannot find itself.
  const WorldPlayer* primerLocal = nullptr;
  for (const WorldPlayer* jugador : world.ListaJugadores()) {
    if (jugador->Local) {
      primerLocal = jugador;
      break;
    }
  }
  TJugador* nuevo = parts_.Services.Jugadores->MakeLocalPlayer(world, parts_.Host, slot, profile);
  if (nuevo == nullptr) return nullptr;
  if (parts_.CtrlKey == kBackspaceKey) GiveBoostedStart(*nuevo);
  GameNetwork& network = *parts_.Services.Network;
  if (parts_.Session.Online()) network.AnnouncePlayer(parts_.Flow, *nuevo);
  if (primerLocal != nullptr) {
    const WorldPlayer* followed = world.JugadorSeguido();
    // The newcomer appears on the followed player when that player is local, otherwise on the
    // first local player. A first local player instead becomes the one the camera follows.
    const WorldPlayer* anchor = followed != nullptr && followed->Local ? followed : primerLocal;
    nuevo->X = anchor->X;
    nuevo->Y = anchor->Y;
  } else {
    world.Follow(nuevo);
  }
  // The host sends the list after the new player is placed, so it includes the newcomer.
  if (parts_.Session.Hosting()) network.SendPlayerList(parts_.Flow);
  return nuevo;
}

bool PlayerJoins::QuitarJugador(int numero, char reason) {
  static constexpr const char* kReasonTexts[] = {"m42c", "m42h", "m42i", "m42j", "m42k"};
  World& world = parts_.WorldInPlay;
  bool quitado = false;
  for (;;) {
    WorldPlayer* found = nullptr;
    for (WorldPlayer* jugador : world.ListaJugadores()) {
      // With `numero` 0 each pass takes the first player still listed. RemovePlayer takes it out,
      // so the loop ends when the list is empty.
      if (numero == 0 || jugador->Numero == numero) {
        found = jugador;
        break;
      }
    }
    if (found == nullptr) break;
    // Reasons '1'..'5' index kReasonTexts from 0; other reasons remove the player without a
    // console line.
    if (reason >= '1' && reason <= '5') {
      parts_.Console.AnyadirLineaConsola("CPU", parts_.Texts.Texto("m42a") + " " + found->Nombre +
                                                    " " +
                                                    parts_.Texts.Texto(kReasonTexts[reason - '1']));
    }
    const bool remote = !found->Local;
    // A local player who left one slot is told the function key that brings them back.
    if (!remote && numero != 0 && numero >= 1 && numero <= 8) {
      parts_.Console.AnyadirLineaConsola(
          "CPU", Reemplazar("%d", found->Nombre,
                            Reemplazar("%k", "F" + std::to_string(numero),
                                       parts_.Texts.Mensaje(msg::kKeyBringsBack))));
    }
    // Marked dead, it leaves the lists now and the engine frees it after the moves.
    world.RemovePlayer(*found);
    if (remote) parts_.Sound.ReproducirSonido("JugadorSale");
    quitado = true;
    if (numero != 0) break;
  }
  // Best stage score first (truncated to long), with equal scores ordered by name.
  world.SortPlayers([](const WorldPlayer* a, const WorldPlayer* b) {
    const auto pa = static_cast<long>(AsPlayer(*a).PuntosFase);
    const auto pb = static_cast<long>(AsPlayer(*b).PuntosFase);
    if (pa != pb) return pa > pb;
    return a->Nombre < b->Nombre;
  });
  return quitado;
}

std::string PlayerJoins::SiguientePerfilLibre(const std::string& actual) {
  std::string room = BuscarPerfilLibre(actual);
  if (room.empty()) {
    parts_.Console.AnyadirLineaConsola("CPU", parts_.Texts.Mensaje(msg::kNoFreeProfiles));
  }
  return room;
}

std::string PlayerJoins::CrearInvitado() {
  const std::string& carpeta = parts_.UserFolder;
  std::vector<ActionKeys> usadas;
  // Key sets already taken: those of the local players in play and those of the profiles still
  // waiting for a slot.
  for (const WorldPlayer* jugador : parts_.WorldInPlay.ListaJugadores()) {
    if (jugador->Local) usadas.push_back(KeysOf(LoadPlayerProfile(carpeta, jugador->Nombre)));
  }
  for (int slot = 1; slot <= 8; ++slot) {
    if (!PerfilPendiente[slot].empty()) {
      usadas.push_back(KeysOf(LoadPlayerProfile(carpeta, PerfilPendiente[slot])));
    }
  }
  const std::optional<ActionKeys> teclas = FirstFreeKeySet(usadas);
  if (!teclas) return {};
  std::string nombre;
  // Tries GUEST1 to GUEST999 and takes the first name that is neither in the list nor a file in
  // the user's folder.
  for (int n = 1; n <= 999 && nombre.empty(); ++n) {
    const std::string candidate = "GUEST" + std::to_string(n);
    const bool listado = std::find(parts_.Profiles.begin(), parts_.Profiles.end(), candidate) !=
                         parts_.Profiles.end();
    if (!listado && !FindPath(carpeta, "Jugadores/" + candidate + ".ini")) nombre = candidate;
  }
  if (nombre.empty()) return {};
  PlayerProfile profile;
  profile.Nombre = nombre;
  profile.Pais = "xx";
  SetKeys(profile, *teclas);
  // The joystick of the same number as the key set, so a pad works for the guest too.
  const auto sets = KeyPresets();
  // Position of the key set among the presets, so the guest whose keys are the second preset also
  // gets joystick 1.
  profile.IDJoystick =
      static_cast<int>(std::find(sets.begin(), sets.end(), *teclas) - sets.begin());
  // The profile is written only when SavesGuests is set; a failed write drops the guest and
  // reports the path on the console.
  if (SavesGuests && !SavePlayerProfile(carpeta, nombre, profile)) {
    parts_.Console.AnyadirLineaConsola(
        "ERROR", parts_.Texts.Mensaje(msg::kCannotWrite) +
                     Utf8ALatin1(ResolvePath(carpeta, "Jugadores/" + nombre + ".ini")));
    return {};
  }
  // Inserted at its sorted place so the list stays sorted for later searches.
  parts_.Profiles.insert(std::lower_bound(parts_.Profiles.begin(), parts_.Profiles.end(), nombre),
                         nombre);
  parts_.Console.AnyadirLineaConsola(
      "CPU",
      Reemplazar("%d", nombre, parts_.Texts.Mensaje(msg::kGuestPlaysWith)) +
          DescribeKeys(*teclas, ActionCaptions(parts_.GameFolder, parts_.Config.General.Idioma)));
  return nombre;
}

std::string PlayerJoins::BuscarPerfilLibre(const std::string& actual) {
  const std::vector<std::string>& perfiles = parts_.Profiles;
  const int total = static_cast<int>(perfiles.size());
  if (actual.empty()) {
    parts_.Sound.ReproducirSonido("Credito");
    // With no current profile the cursor steps back one, so the first one tried is the one the
    // cursor already points at.
    --FreeProfileCursor;
  }
  // Up to total + 1 tries, enough to visit every profile once from any start; an empty list
  // returns empty at once.
  for (int attempt = 0; total > 0 && attempt <= total; ++attempt) {
    FreeProfileCursor =
        FreeProfileCursor + 1 >= total || FreeProfileCursor + 1 < 0 ? 0 : FreeProfileCursor + 1;
    const std::string& nombre = perfiles[static_cast<std::size_t>(FreeProfileCursor)];
    // Names are compared in upper case, so a player named in lower case still occupies the
    // profile.
    const std::string upper = UpperLatin1(nombre);
    bool room = true;
    for (const WorldPlayer* jugador : parts_.WorldInPlay.ListaJugadores()) {
      if (UpperLatin1(jugador->Nombre) == upper) room = false;
    }
    for (int slot = 1; slot <= 8; ++slot) {
      const std::string& pending = PerfilPendiente[slot];
      // Pending entries equal to `actual` do not count, so the profile a slot already waits with
      // can be offered again.
      if (!pending.empty() && pending != actual && UpperLatin1(pending) == upper) {
        room = false;
      }
    }
    if (room) return nombre;
  }
  return {};
}

}  // namespace vm
