// Players joining and leaving this machine's game: the function keys' pending joins with their
// countdowns and the search for a free profile, the join itself (the player made, announced and
// placed), and the removal of players with their console line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vm {

class ActorHost;
class GameConsole;
class GameFlow;
class IniFile;
class Language;
class SessionLink;
class TJugador;
class TSonido;
class World;
class Configuracion;
struct GameServices;

class PlayerJoins {
 public:
  // A function key's player waits this long before entering, so a second press can change the
  // profile.
  static constexpr int kJoinDelayMs = 2600;
  // A slot nobody asked for yet waits this long once asked without a key.
  static constexpr int kFirstJoinDelayMs = 3000;

  // What a join touches: the world the players enter, the parts that make and announce them,
  // the console and sound of their notices, the profiles they are chosen from, and the main INI
  // that remembers the first one.
  struct Parts {
    World& WorldInPlay;
    GameFlow& Flow;
    const GameServices& Services;
    ActorHost& Host;
    SessionLink& Session;
    GameConsole& Console;
    TSonido& Sound;
    const Language& Texts;
    IniFile& Ini;
    Configuracion& Config;
    // The game's profile list (upper case, sorted); a guest made by a function key joins it.
    std::vector<std::string>& Profiles;
    // The game folder (its language files name the keys) and the user's folder, whose
    // `Jugadores` holds the profiles (the same folder for a game that keeps its files beside it).
    const std::string& GameFolder;
    const std::string& UserFolder;
    // The last key pressed with Ctrl held: Backspace boosts the next join.
    const char& CtrlKey;
  };

  explicit PlayerJoins(Parts parts);

  // A new game: no slot waits, the first local player is not known yet, and the free-profile
  // search starts at `profileIndex` (the menu's profile).
  void Reset(int profileIndex);
  // The function key of `slot` while playing: an empty slot waits for the next free profile;
  // with none free, for a guest profile made with a key set no local player uses.
  void RequestJoin(int slot);
  // `profile` enters `slot` when its countdown of `waitMs` runs out.
  void Queue(int slot, const std::string& profile, int waitMs);
  // Local players waiting with a function key enter when their countdown runs out.
  void JoinPendingPlayers(int ms);
  // The join of one slot with a profile, now: the player is made, announced and placed beside
  // the other local players, or followed when it is the first.
  TJugador* JoinPlayer(int slot, const std::string& profile);
  // Removes the player of that number (0: every player) with a reason '1'..'5' for the console;
  // false when there was none.
  bool QuitarJugador(int numero, char reason);
  // The next profile a function key offers after `actual`; empty (and a console line) when every
  // profile plays or waits.
  std::string SiguientePerfilLibre(const std::string& actual);
  // A guest profile (`GUEST<n>`) written with the first key set that no local player in play or
  // waiting uses, announced on the console with its keys; empty when every set is used or the
  // file cannot be written (said on the console).
  std::string CrearInvitado();

  // The profile waiting for each slot (1..8) and its countdown in ms.
  std::array<std::string, 9> PerfilPendiente{};
  std::array<int, 9> EsperaEntrada{};
  // The slot of the first local player of this game (0: none yet); its chat goes out under it.
  std::int16_t PrimeraRanuraLocal = 0;
  // Where the function keys' search for a free profile goes on from (not the menu's profile).
  int FreeProfileCursor = 0;
  // Whether a guest's profile is written into the folder: a program that plays on a folder it
  // does not own (the simulator) leaves it unwritten, and the guest plays with default settings.
  bool SavesGuests = true;

 private:
  std::string BuscarPerfilLibre(const std::string& actual);

  Parts parts_;
};

}  // namespace vm
