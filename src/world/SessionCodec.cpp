/*
 * Encodes session messages to text and decodes them back. Each message starts with one code
 * character worth kind * 9 + number. Batch kinds, up to MessageKind::LastBatch, can follow one
 * another in a single text. Each batch body has a fixed size or ends at "$$". Any higher kind is a
 * control message whose body is the whole rest of the text. Numbers travel one per wire character
 * (0..249). Pairs are base 250 with the low character first. Coordinates are shifted by 500, and
 * speeds and depths by 120. DecodeText returns the messages it completed together with the status
 * of the last step.
 */
#include "world/SessionCodec.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/TextHelpers.h"

namespace vm {

namespace {

// The largest number one wire character carries, and two.
constexpr std::int64_t kMaxWire = 249;
// This is 249 + 249 * 250, the largest value a low and a high character can carry together.
constexpr std::int64_t kMaxPair = 62499;
// Coordinates travel shifted by this margin, so a little left of or above the stage still fits.
constexpr std::int64_t kCoordinateMargin = 500;
// Speeds and depths travel shifted by this much, so small negative values keep their sign.
constexpr int kSignedShift = 120;
// Kind 9's class character: 8 for a boss, 4 for a base, plus the variant 0..3.
constexpr int kBossClass = 8;
// In kind 9's class character, bit 8 marks a boss and bit 4 a base. The low two bits hold the
// variant, A..D as 0..3.
constexpr int kBaseClass = 4;
constexpr int kVariantMask = 3;
// Kind 9's target character: the target's number less one, plus this when the enemy ends the
// stage.
constexpr int kEndsStage = 8;
// These flag bits of the enemy state character can be combined.
constexpr int kEnemyShot = 64;
constexpr int kEnemyDead = 32;
// These are the flag bits of the player status items character.
constexpr int kPlumaBit = 64;
constexpr int kBotasBit = 32;
constexpr int kLlaveBit = 16;
// The weapon level and the sub-weapon share one character: level + 8 x sub-weapon.
constexpr int kWeaponLevels = 8;
// The stage score travels in hundreds.
constexpr std::int64_t kPointsUnit = 100;
// This ends the variable-length batch bodies, the join name and the chat text.
constexpr std::string_view kEnd = "$$";
constexpr char kRosterSeparator = '$';
// Body sizes of the fixed kinds.
constexpr std::size_t kPositionSize = 6;
constexpr std::size_t kStatusSize = 6;
// The enemy create body reads indexes 0 to 18. The Id's high character is the last one.
constexpr std::size_t kCreateSize = 19;
constexpr std::size_t kEnemyStateSize = 11;
constexpr std::size_t kStageKeySize = 4;
constexpr std::size_t kVersionDigits = 3;
constexpr std::size_t kPortDigits = 6;

// One wire character; the sign is lost and values past 249 arrive as 249.
std::string Wire(std::int64_t valor) {
  // The sign is dropped by taking the absolute value, then the result is capped. For example, -5
  // is sent as 5.
  return NumeroACaracter(static_cast<int>(std::min(valor < 0 ? -valor : valor, kMaxWire)));
}

int Unwire(char c) { return CaracterANumero(c); }

// The number is zero-padded to `cuantos` digits and clamped to 999 for three digits, or 999999
// otherwise. The buffer of 8 holds six digits and the terminator. For example, Digits(42, 3) gives
// "042".
std::string Digits(std::int64_t valor, std::size_t cuantos) {
  const std::int64_t tope = cuantos == kVersionDigits ? 999 : 999999;
  char texto[8];
  std::snprintf(texto, sizeof texto, "%0*lld", static_cast<int>(cuantos),
                static_cast<long long>(std::clamp<std::int64_t>(valor, 0, tope)));
  return texto;
}

// Only ASCII digits are accepted. An empty text reads as 0 and succeeds.
bool ReadDigits(std::string_view texto, int& valor) {
  valor = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return false;
    valor = valor * 10 + (c - '0');
  }
  return true;
}

// A received text read from the front; every take checks what is left.
class Reader {
 public:
  // The reader only views the text, so the text must outlive it.
  explicit Reader(std::string_view texto) : rest_(texto) {}
  bool Empty() const { return rest_.empty(); }
  std::string_view Rest() const { return rest_; }
  // When too little is left, it fails without consuming anything.
  bool Take(std::size_t n, std::string_view& parte) {
    if (rest_.size() < n) return false;
    parte = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return true;
  }
  // The text up to the first "$$", dropped with it.
  bool TakeToEnd(std::string_view& parte) {
    // When there is no "$$", it fails and leaves the rest untouched.
    const std::size_t fin = rest_.find(kEnd);
    if (fin == std::string_view::npos) return false;
    parte = rest_.substr(0, fin);
    rest_.remove_prefix(fin + kEnd.size());
    return true;
  }
  // It hands back everything left and leaves the reader empty.
  std::string_view TakeAll() { return std::exchange(rest_, {}); }

 private:
  std::string_view rest_;
};

std::int32_t Pair(std::string_view p, std::size_t i) {
  // The low character comes first. For example, characters worth 10 and 2 give 510, which
  // Coordinate turns into 10.
  return Unwire(p[i]) + Unwire(p[i + 1]) * 250;
}
std::int32_t Coordinate(std::string_view p, std::size_t i) {
  return Pair(p, i) - static_cast<std::int32_t>(kCoordinateMargin);
}

// --- batch bodies; each takes the reader after the code ---

DecodeStatus Decode(Reader& r, int numero, PlayerJoin& m) {
  std::string_view parte;
  // The body is a session id character, then the name up to "$$". An empty body has no id
  // character.
  if (!r.TakeToEnd(parte)) return DecodeStatus::MissingEnd;
  if (parte.empty()) return DecodeStatus::CutShort;
  m.Numero = numero;
  m.IdSesion = Unwire(parte[0]);
  m.Nombre = std::string(parte.substr(1));
  return DecodeStatus::Complete;
}

DecodeStatus Decode(Reader& r, int numero, PlayerPosition& m) {
  std::string_view p;
  // The body is two coordinate pairs (x and feet y), then a frame character and a pose character.
  if (!r.Take(kPositionSize, p)) return DecodeStatus::CutShort;
  m.Numero = numero;
  m.X = Coordinate(p, 0);
  m.FeetY = Coordinate(p, 2);
  m.Frame = Unwire(p[4]);
  m.Pose = Unwire(p[5]);
  return DecodeStatus::Complete;
}

DecodeStatus Decode(Reader& r, int numero, PlayerStatus& m) {
  std::string_view p;
  if (!r.Take(kStatusSize, p)) return DecodeStatus::CutShort;
  const int arma = Unwire(p[0]);
  const int items = Unwire(p[1]);
  m.Numero = numero;
  // The weapon level and sub-weapon split one character. For example, 19 gives level 3 and
  // sub-weapon 2. The score comes back in whole hundreds.
  m.NivelArma = arma % kWeaponLevels;
  m.SubArma = arma / kWeaponLevels;
  m.Pluma = (items & kPlumaBit) != 0;
  m.Botas = (items & kBotasBit) != 0;
  m.Llave = (items & kLlaveBit) != 0;
  m.Vidas = Unwire(p[2]);
  m.Corazones = Unwire(p[3]);
  m.PuntosFase = std::int64_t{Pair(p, 4)} * kPointsUnit;
  return DecodeStatus::Complete;
}

DecodeStatus Decode(Reader& r, int numero, PlayerRemoved& m) {
  std::string_view p;
  if (!r.Take(1, p)) return DecodeStatus::CutShort;
  m.Numero = numero;
  // The reason is kept as the raw character, not unwired.
  m.Reason = p[0];
  return DecodeStatus::Complete;
}

DecodeStatus Decode(Reader& r, int numero, ChatLine& m) {
  std::string_view parte;
  if (!r.TakeToEnd(parte)) return DecodeStatus::MissingEnd;
  // A chat line with no text is refused, although its "$$" has already been consumed.
  if (parte.empty()) return DecodeStatus::EmptyPart;
  m.Numero = numero;
  m.Text = std::string(parte);
  return DecodeStatus::Complete;
}

DecodeStatus Decode(Reader& r, int numero, EnemyCreate& m) {
  (void)numero;
  std::string_view p;
  if (!r.Take(kCreateSize, p)) return DecodeStatus::CutShort;
  m.Numero = Unwire(p[0]);
  m.X = Coordinate(p, 1);
  m.Y = Coordinate(p, 3);
  m.Velocidad = Unwire(p[5]) - kSignedShift;
  m.Disparo = Unwire(p[6]);
  m.Grupo = Unwire(p[7]);
  m.Id = Unwire(p[8]) + Unwire(p[18]) * 250;
  const int objetivo = Unwire(p[9]);
  // The target character holds the target minus one, plus 8 when the enemy ends the stage. For
  // example, 10 decodes as target 3 with FinNivel set.
  m.Objetivo = objetivo % kEndsStage + 1;
  m.FinNivel = objetivo >= kEndsStage;
  const int clase = Unwire(p[10]);
  // When both class bits are set, the boss bit wins.
  m.Clase = (clase & kBossClass) != 0 ? 'M' : (clase & kBaseClass) != 0 ? 'B' : 'N';
  m.Variante = static_cast<char>('A' + (clase & kVariantMask));
  m.Further1 = Unwire(p[11]);
  m.Further2 = Unwire(p[12]);
  m.Z = Unwire(p[13]) - kSignedShift;
  m.Extra = Unwire(p[14]);
  m.Param1 = Unwire(p[15]);
  m.Param2 = Unwire(p[16]);
  m.Capsula = Unwire(p[17]);
  return DecodeStatus::Complete;
}

DecodeStatus Decode(Reader& r, int numero, EnemyState& m) {
  (void)numero;
  std::string_view p;
  if (!r.Take(kEnemyStateSize, p)) return DecodeStatus::CutShort;
  m.X = Coordinate(p, 0);
  m.Y = Coordinate(p, 2);
  m.Frame = Unwire(p[4]);
  const int bits = Unwire(p[5]);
  m.Shot = (bits & kEnemyShot) != 0;
  m.Dead = (bits & kEnemyDead) != 0;
  m.Hits = Unwire(p[6]);
  m.Id = Pair(p, 7);
  m.Value = Unwire(p[9]);
  m.Value2 = Unwire(p[10]);
  return DecodeStatus::Complete;
}

// Only a Complete decode adds a message. On a failure the reader may already have advanced.
template <class M>
DecodeStatus DecodeInto(Reader& r, int numero, std::vector<SessionMessage>& salida) {
  M m;
  const DecodeStatus estado = Decode(r, numero, m);
  if (estado == DecodeStatus::Complete) salida.emplace_back(std::move(m));
  return estado;
}

DecodeStatus DecodeBatchOne(Reader& r, int kind, int numero, std::vector<SessionMessage>& out) {
  switch (kind) {
    case MessageKind::PlayerJoin: return DecodeInto<PlayerJoin>(r, numero, out);
    case MessageKind::Position: return DecodeInto<PlayerPosition>(r, numero, out);
    case MessageKind::Status: return DecodeInto<PlayerStatus>(r, numero, out);
    case MessageKind::PlayerRemoved: return DecodeInto<PlayerRemoved>(r, numero, out);
    case MessageKind::Chat: return DecodeInto<ChatLine>(r, numero, out);
    case MessageKind::EnemyCreate: return DecodeInto<EnemyCreate>(r, numero, out);
    case MessageKind::EnemyState: return DecodeInto<EnemyState>(r, numero, out);
    // Kind 0 is told apart from other unknown kinds.
    case MessageKind::None: return DecodeStatus::ZeroKind;
    default: return DecodeStatus::UnknownKind;
  }
}

// A control body: everything after the code.
DecodeStatus DecodeControl(int kind, std::string_view body, std::vector<SessionMessage>& out) {
  // The body is everything after the code. The three bodiless kinds ignore it.
  switch (kind) {
    case MessageKind::KeepAlive: out.emplace_back(KeepAlive{}); return DecodeStatus::Complete;
    case MessageKind::StageClear: out.emplace_back(StageClear{}); return DecodeStatus::Complete;
    case MessageKind::RosterRequest:
      out.emplace_back(RosterRequest{});
      return DecodeStatus::Complete;
    case MessageKind::MachineLeaves:
    case MessageKind::MachineId: {
      // These two kinds share a body of one id character.
      if (body.empty()) return DecodeStatus::CutShort;
      const int id = Unwire(body[0]);
      if (kind == MessageKind::MachineLeaves) {
        out.emplace_back(MachineLeaves{id});
      } else {
        out.emplace_back(MachineIdGiven{id});
      }
      return DecodeStatus::Complete;
    }
    case MessageKind::StageChoice: {
      // The body is a four-character stage key, a level character, then the name as the rest.
      if (body.size() < kStageKeySize + 1) return DecodeStatus::CutShort;
      out.emplace_back(StageChoice{std::string(body.substr(0, kStageKeySize)),
                                   Unwire(body[kStageKeySize]),
                                   std::string(body.substr(kStageKeySize + 1))});
      return DecodeStatus::Complete;
    }
    case MessageKind::StageReport: {
      if (body.size() < 2) return DecodeStatus::CutShort;
      // Any flag character other than '0' means the stage differs.
      out.emplace_back(StageReport{Unwire(body[0]), body[1] != '0', std::string(body.substr(2))});
      return DecodeStatus::Complete;
    }
    case MessageKind::Version: {
      if (body.size() < kVersionDigits) return DecodeStatus::CutShort;
      VersionCheck m;
      // The body is three decimal digits of version, with the rest as the address.
      if (!ReadDigits(body.substr(0, kVersionDigits), m.Version)) return DecodeStatus::BadNumber;
      m.DireccionPartida = std::string(body.substr(kVersionDigits));
      out.emplace_back(std::move(m));
      return DecodeStatus::Complete;
    }
    case MessageKind::EnemyRequest: {
      if (body.size() < 2) return DecodeStatus::CutShort;
      out.emplace_back(EnemyRequest{Pair(body, 0)});
      return DecodeStatus::Complete;
    }
    case MessageKind::Roster: {
      Roster m;
      // Entries are split at '$'. A part shorter than two characters is skipped, so an empty tail
      // after the last separator adds nothing. For example, the body "ab$" yields one entry with
      // an empty name.
      while (!body.empty()) {
        // When no separator is found, find gives npos and min turns it into the body's size, so
        // the last part runs to the end.
        const std::size_t fin = std::min(body.find(kRosterSeparator), body.size());
        const std::string_view parte = body.substr(0, fin);
        body.remove_prefix(std::min(fin + 1, body.size()));
        if (parte.size() < 2) continue;
        m.Players.push_back({Unwire(parte[0]), Unwire(parte[1]), std::string(parte.substr(2))});
      }
      out.emplace_back(std::move(m));
      return DecodeStatus::Complete;
    }
    case MessageKind::DatagramPort: {
      // The body is an id character followed by exactly six port digits.
      if (body.size() < 1 + kPortDigits) return DecodeStatus::CutShort;
      DatagramPort m;
      m.IdPropio = Unwire(body[0]);
      if (!ReadDigits(body.substr(1, kPortDigits), m.Port)) return DecodeStatus::BadNumber;
      out.emplace_back(m);
      return DecodeStatus::Complete;
    }
    default: return DecodeStatus::UnknownKind;
  }
}

}  // namespace

// The number must stay below 9, or it would run into the next kind. For example, kind 3 with
// number 2 gives 29. Wire caps the result at 249.
std::string MessageCode(int kind, int number) { return Wire(kind * 9 + number); }

std::string NumberPair(std::int64_t valor) {
  // The value is clamped to 0..62499, then split low and high. For example, 510 becomes Wire(10)
  // then Wire(2).
  const std::int64_t v = std::clamp<std::int64_t>(valor, 0, kMaxPair);
  return Wire(v % 250) + Wire(v / 250);
}

std::string CoordinatePair(std::int64_t valor) {
  // Held first so that the margin cannot overflow.
  return NumberPair(std::clamp<std::int64_t>(valor, -kCoordinateMargin, kMaxPair) +
                    kCoordinateMargin);
}

std::string Encode(const PlayerJoin& m) {
  // The name is followed by "$$", so the decoder knows where it stops.
  return MessageCode(MessageKind::PlayerJoin, m.Numero) + Wire(m.IdSesion) + m.Nombre +
         std::string(kEnd);
}

std::string Encode(const PlayerPosition& m) {
  return MessageCode(MessageKind::Position, m.Numero) + CoordinatePair(m.X) +
         CoordinatePair(m.FeetY) + Wire(m.Frame) + Wire(m.Pose);
}

std::string Encode(const PlayerStatus& m) {
  const int items =
      (m.Pluma ? kPlumaBit : 0) + (m.Botas ? kBotasBit : 0) + (m.Llave ? kLlaveBit : 0);
  // The score is sent in hundreds, with truncation. For example, 12345 is sent as 123 and arrives
  // as 12300.
  return MessageCode(MessageKind::Status, m.Numero) +
         Wire(m.NivelArma + std::int64_t{kWeaponLevels} * m.SubArma) + Wire(items) + Wire(m.Vidas) +
         Wire(m.Corazones) + NumberPair(m.PuntosFase / kPointsUnit);
}

std::string Encode(const PlayerRemoved& m) {
  return MessageCode(MessageKind::PlayerRemoved, m.Numero) + m.Reason;
}

std::string Encode(const ChatLine& m) {
  return MessageCode(MessageKind::Chat, m.Numero) + m.Text + std::string(kEnd);
}

std::string Encode(const EnemyCreate& m) {
  // Any class other than M or B sends 0. A variant outside A..D sends 0, which reads back as A.
  const int clase = (m.Clase == 'M'   ? kBossClass
                     : m.Clase == 'B' ? kBaseClass
                                      : 0) +
                    (m.Variante >= 'A' && m.Variante <= 'D' ? m.Variante - 'A' : 0);
  // The Id is clamped once, then split into its low character (third in the body) and its high
  // character (last in the body).
  const std::int64_t id = std::clamp<std::int64_t>(m.Id, 0, kMaxPair);
  return MessageCode(MessageKind::EnemyCreate, 0) + Wire(m.Numero) + CoordinatePair(m.X) +
         CoordinatePair(m.Y) + Wire(std::int64_t{m.Velocidad} + kSignedShift) + Wire(m.Disparo) +
         Wire(m.Grupo) + Wire(id % 250) +
         Wire(std::int64_t{m.Objetivo} - 1 + (m.FinNivel ? kEndsStage : 0)) + Wire(clase) +
         Wire(m.Further1) + Wire(m.Further2) + Wire(std::int64_t{m.Z} + kSignedShift) +
         Wire(m.Extra) + Wire(m.Param1) + Wire(m.Param2) + Wire(m.Capsula) + Wire(id / 250);
}

std::string Encode(const EnemyState& m) {
  return MessageCode(MessageKind::EnemyState, 0) + CoordinatePair(m.X) + CoordinatePair(m.Y) +
         Wire(m.Frame) + Wire((m.Shot ? kEnemyShot : 0) + (m.Dead ? kEnemyDead : 0)) +
         Wire(m.Hits) + NumberPair(m.Id) + Wire(m.Value) + Wire(m.Value2);
}

std::string Encode(const KeepAlive&) { return MessageCode(MessageKind::KeepAlive, 0); }

std::string Encode(const MachineLeaves& m) {
  return MessageCode(MessageKind::MachineLeaves, 0) + Wire(m.IdPropio);
}

std::string Encode(const StageChoice& m) {
  std::string clave = m.Key.substr(0, kStageKeySize);
  // The key is cut or padded with '0' to exactly four characters, which is what the decoder takes.
  clave.resize(kStageKeySize, '0');
  return MessageCode(MessageKind::StageChoice, 0) + clave + Wire(m.Level) + m.Name;
}

std::string Encode(const StageReport& m) {
  return MessageCode(MessageKind::StageReport, 0) + Wire(m.IdPropio) + (m.Differs ? '1' : '0') +
         m.Name;
}

std::string Encode(const StageClear&) { return MessageCode(MessageKind::StageClear, 0); }

std::string Encode(const VersionCheck& m) {
  return MessageCode(MessageKind::Version, 0) + Digits(m.Version, kVersionDigits) +
         m.DireccionPartida;
}

std::string Encode(const EnemyRequest& m) {
  return MessageCode(MessageKind::EnemyRequest, 0) + NumberPair(m.Id);
}

std::string Encode(const RosterRequest&) { return MessageCode(MessageKind::RosterRequest, 0); }

std::string Encode(const Roster& m) {
  // Each entry ends with the separator, including the last one.
  std::string texto = MessageCode(MessageKind::Roster, 0);
  for (const RosterEntry& jugador : m.Players) {
    texto += Wire(jugador.Numero) + Wire(jugador.IdSesion) + jugador.Nombre + kRosterSeparator;
  }
  return texto;
}

std::string Encode(const MachineIdGiven& m) {
  return MessageCode(MessageKind::MachineId, 0) + Wire(m.Id);
}

std::string Encode(const DatagramPort& m) {
  return MessageCode(MessageKind::DatagramPort, 0) + Wire(m.IdPropio) + Digits(m.Port, kPortDigits);
}

std::string Encode(const SessionMessage& m) {
  // The message is dispatched to the Encode overload of whichever alternative the variant holds.
  return std::visit([](const auto& uno) { return Encode(uno); }, m);
}

DecodedText DecodeText(std::string_view texto) {
  DecodedText resultado;
  Reader r(texto);
  // An empty text returns a result with no messages.
  if (r.Empty()) return resultado;
  std::string_view codigo;
  // This take cannot fail, since the text is not empty.
  r.Take(1, codigo);
  int valor = Unwire(codigo[0]);
  // A kind past the batch range is a control message, and the whole rest of the text is its body.
  if (valor / 9 > MessageKind::LastBatch) {
    resultado.Status = DecodeControl(valor / 9, r.TakeAll(), resultado.Messages);
    return resultado;
  }
  // Batch messages are decoded one after another. The loop stops at the first step that is not
  // Complete, keeping the messages already decoded, or when no character follows a finished body.
  while (true) {
    resultado.Status = DecodeBatchOne(r, valor / 9, valor % 9, resultado.Messages);
    if (resultado.Status != DecodeStatus::Complete || !r.Take(1, codigo)) return resultado;
    valor = Unwire(codigo[0]);
  }
}

}  // namespace vm
