// The session's message texts: one plain struct per message kind, each encoded and decoded by
// pure functions side by side. A text starts with its code (kind x 9 + player number as one wire
// character); batch kinds (1-14) may follow each other in one text, a control kind (15 and up)
// is alone in its text. Decoding never reads past the end: a body cut short, a missing `$$`, a
// zero or unknown kind end the text with a status, and the messages before it stand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vm {

namespace MessageKind {
constexpr int None = 0;  // ends a batch text: the rest is discarded
// Batch kinds.
constexpr int PlayerJoin = 1;
constexpr int Position = 2;
constexpr int Status = 3;
constexpr int PlayerRemoved = 4;
constexpr int Chat = 8;
constexpr int EnemyCreate = 9;
constexpr int EnemyState = 10;
constexpr int LastBatch = 14;
// Control kinds.
constexpr int KeepAlive = 15;
constexpr int MachineLeaves = 16;
constexpr int StageChoice = 17;
constexpr int StageReport = 18;
constexpr int StageClear = 19;
constexpr int Version = 20;
constexpr int EnemyRequest = 21;
constexpr int RosterRequest = 22;
constexpr int Roster = 23;
constexpr int MachineId = 24;
constexpr int DatagramPort = 25;
}  // namespace MessageKind

// Why a player left, as the one character of its removal message.
namespace RemovalReason {
constexpr char Left = '1';      // its machine left the session
constexpr char Silent = '2';    // its machine went silent
constexpr char Trouble = '3';   // disconnected by trouble (the host then sends its roster)
constexpr char Expelled = '4';  // expelled from the game
constexpr char Died = '5';      // its death sequence ended
}  // namespace RemovalReason

// The network version this game speaks (the version message's three digits).
constexpr int kSessionVersion = 14;

// The first character of a message: kind x 9 + number (0..8), as a wire character.
std::string MessageCode(int kind, int number);

// --- batch kinds ---

// Kind 1: a player joins from the machine `IdSesion`.
struct PlayerJoin {
  int Numero = 0;
  int IdSesion = 0;
  std::string Nombre;  // holds no "$$"
  bool operator==(const PlayerJoin&) const = default;
};

// Kind 2: where a player is and how it stands. Coordinates are whole stage pixels; Y is the
// feet line (the player's Y plus its height).
struct PlayerPosition {
  // The pose bits.
  static constexpr int kAttackStarted = 64;
  static constexpr int kSubWeaponAttack = 32;
  static constexpr int kHurt = 16;
  static constexpr int kBlinking = 8;
  static constexpr int kJumping = 4;
  static constexpr int kCrouching = 2;
  static constexpr int kDropping = 1;

  int Numero = 0;
  std::int32_t X = 0;
  std::int32_t FeetY = 0;
  int Frame = 0;
  int Pose = 0;
  bool operator==(const PlayerPosition&) const = default;
};

// Kind 3: a player's counters and items. The stage score travels in hundreds.
struct PlayerStatus {
  int Numero = 0;
  int NivelArma = 0;  // 0..7
  int SubArma = 0;
  bool Pluma = false;
  bool Botas = false;
  bool Llave = false;
  int Vidas = 0;
  int Corazones = 0;
  std::int64_t PuntosFase = 0;  // arrives as a whole number of hundreds up to 6,249,900
  bool operator==(const PlayerStatus&) const = default;
};

// Kind 4: a player leaves, for a `RemovalReason`.
struct PlayerRemoved {
  int Numero = 0;
  char Reason = RemovalReason::Left;
  bool operator==(const PlayerRemoved&) const = default;
};

// Kind 8: a chat line of the player `Numero` (0: nobody's).
struct ChatLine {
  int Numero = 0;
  std::string Text;  // not empty, holds no "$$"
  bool operator==(const ChatLine&) const = default;
};

// Kind 9: an enemy to create, described as its entry is.
struct EnemyCreate {
  int Numero = 0;  // class number
  std::int32_t X = 0;
  std::int32_t Y = 0;
  int Velocidad = 0;  // -120..129
  int Disparo = 0;
  int Grupo = 0;
  std::int32_t Id = 0;
  int Objetivo = 1;  // target player number 1..8
  bool FinNivel = false;
  char Clase = 'N';     // 'N', 'B' or 'M'
  char Variante = 'A';  // 'A'..'D'
  int Further1 = 0;     // two values that are always 0, kept for what they may carry
  int Further2 = 0;
  int Z = 0;  // -120..129
  int Extra = 0;
  int Param1 = 0;
  int Param2 = 0;
  int Capsula = 0;
  bool operator==(const EnemyCreate&) const = default;
};

// Kind 10: the state of one synchronised enemy.
struct EnemyState {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  int Frame = 0;
  bool Shot = false;  // it fired since the last message
  bool Dead = false;
  int Hits = 0;  // damage taken (a boss's part's when Value names one)
  std::int32_t Id = 0;
  int Value = 0;   // the class's own value (a boss's part, a state)
  int Value2 = 0;  // ignored on arrival
  bool operator==(const EnemyState&) const = default;
};

// --- control kinds ---

struct KeepAlive {
  bool operator==(const KeepAlive&) const = default;
};

// Kind 16: the client `IdPropio` leaves.
struct MachineLeaves {
  int IdPropio = 0;
  bool operator==(const MachineLeaves&) const = default;
};

// Kind 17: the stage chosen: the first four characters of its digest, the level reached and its
// folder name as sent (the receiver trims it). Level 0 means no stage.
struct StageChoice {
  std::string Key;  // four characters
  int Level = 0;
  std::string Name;
  bool operator==(const StageChoice&) const = default;
};

// Kind 18: the machine `IdPropio` lacks the stage (`Differs` false) or holds another one.
struct StageReport {
  int IdPropio = 0;
  bool Differs = false;
  std::string Name;
  bool operator==(const StageReport&) const = default;
};

struct StageClear {
  bool operator==(const StageClear&) const = default;
};

// Kind 20: the host's network version (three digits) and the game's identifier.
struct VersionCheck {
  int Version = kSessionVersion;
  std::string DireccionPartida;
  bool operator==(const VersionCheck&) const = default;
};

// Kind 21: a client asks for an enemy it does not know.
struct EnemyRequest {
  std::int32_t Id = 0;
  bool operator==(const EnemyRequest&) const = default;
};

struct RosterRequest {
  bool operator==(const RosterRequest&) const = default;
};

// Kind 23: every player of a machine's list. A part too short to hold its two numbers is
// skipped on arrival.
struct RosterEntry {
  int Numero = 0;
  int IdSesion = 0;
  std::string Nombre;  // holds no "$"
  bool operator==(const RosterEntry&) const = default;
};
struct Roster {
  std::vector<RosterEntry> Players;
  bool operator==(const Roster&) const = default;
};

// Kind 24: the host gives a machine its id.
struct MachineIdGiven {
  int Id = 0;
  bool operator==(const MachineIdGiven&) const = default;
};

// Kind 25: a client's datagram port, six decimal digits.
struct DatagramPort {
  int IdPropio = 0;
  int Port = 0;  // 0..999999
  bool operator==(const DatagramPort&) const = default;
};

using SessionMessage =
    std::variant<PlayerJoin, PlayerPosition, PlayerStatus, PlayerRemoved, ChatLine, EnemyCreate,
                 EnemyState, KeepAlive, MachineLeaves, StageChoice, StageReport, StageClear,
                 VersionCheck, EnemyRequest, RosterRequest, Roster, MachineIdGiven, DatagramPort>;

std::string Encode(const PlayerJoin& m);
std::string Encode(const PlayerPosition& m);
std::string Encode(const PlayerStatus& m);
std::string Encode(const PlayerRemoved& m);
std::string Encode(const ChatLine& m);
std::string Encode(const EnemyCreate& m);
std::string Encode(const EnemyState& m);
std::string Encode(const KeepAlive& m);
std::string Encode(const MachineLeaves& m);
std::string Encode(const StageChoice& m);
std::string Encode(const StageReport& m);
std::string Encode(const StageClear& m);
std::string Encode(const VersionCheck& m);
std::string Encode(const EnemyRequest& m);
std::string Encode(const RosterRequest& m);
std::string Encode(const Roster& m);
std::string Encode(const MachineIdGiven& m);
std::string Encode(const DatagramPort& m);
std::string Encode(const SessionMessage& m);

// How the decoding of a text ended.
enum class DecodeStatus {
  Complete,     // every byte was read
  CutShort,     // a body was shorter than its kind needs
  MissingEnd,   // a join or chat had no "$$"
  EmptyPart,    // a chat had nothing before its "$$"
  ZeroKind,     // a code of kind 0
  UnknownKind,  // a kind nobody sends (5-7, 11-14, 26 and up), or a control kind after a
                // batch message
  BadNumber,    // decimal digits expected
};

struct DecodedText {
  std::vector<SessionMessage> Messages;
  DecodeStatus Status = DecodeStatus::Complete;
};

// The messages of one received text, in order, up to where it ended.
DecodedText DecodeText(std::string_view texto);

// A coordinate in whole pixels as two wire characters: plus 500, held to 0..62499.
std::string CoordinatePair(std::int64_t valor);
// A number 0..62499 as two wire characters, low then high; anything outside is held to that
// range.
std::string NumberPair(std::int64_t valor);

}  // namespace vm
