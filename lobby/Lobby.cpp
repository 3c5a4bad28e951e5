/*
 * Answers the game's and the site's HTTP requests. Handle parses the query, works out the client
 * address and dispatches on the path to one handler per page, each handing a PageReply to `done`.
 * Game pages check the feature switch and game version, log the player in through the accounts,
 * then read or change games, records or passwords in the repository and mark the game list
 * changed. The existence check and Maintain use the prober asynchronously; Maintain also drops
 * stale games and keeps a set of ids it is probing, so it does not start a second probe of the
 * same game.
 */
#include "lobby/Lobby.h"

#include <sodium.h>

#include <algorithm>

#include "common/Latin1.h"
#include "common/Md5.h"
#include "common/TextHelpers.h"
#include "lobby/Replies.h"

namespace vm::lobby {

namespace {

// kEnd held as a std::string, so it can be joined with + onto reply texts.
const std::string kEndText(kEnd);

// Sets the given status and body as they are, with no end marker added.
PageReply Status(int status, std::string body) {
  PageReply r;
  r.Status = status;
  r.Body = std::move(body);
  return r;
}

// Keeps PageReply's default status and ends the body with the end marker.
PageReply Text(std::string body) {
  PageReply r;
  r.Body = std::move(body) + kEndText;
  return r;
}

// Stored texts from players: without control bytes (the storages keep them as text) and
// bounded; what would break a reply is taken out when the reply is built.
std::string Stored(const std::optional<std::string>& valor, std::size_t maxLength) {
  // Bytes below 0x20 and 0x7f are removed, the rest goes through Recortar with a space, and the
  // result is cut to maxLength bytes; a missing value gives an empty string. Example: "abc\x01def"
  // with limit 4 gives "abcd".
  std::string limpio;
  for (char c : valor.value_or("")) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) limpio += c;
  }
  limpio = Recortar(limpio, " ");
  if (limpio.size() > maxLength) limpio.resize(maxLength);
  return limpio;
}

// Exactly 32 lowercase hexadecimal characters; CambiarContrasenya lower-cases the text first, so
// upper-case input passes too.
bool IsDigest(std::string_view text) {
  if (text.size() != 32) return false;
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A missing key gives nothing; a present value is trimmed of spaces and then parsed with
// ParseWholeNumber.
std::optional<long> Number(const Query& q, std::string_view key) {
  const auto valor = q.Get(key);
  if (!valor) return std::nullopt;
  return ParseWholeNumber(Recortar(*valor, " "));
}

// The socket's form of an IPv4 peer on a dual-stack socket is ::ffff:a.b.c.d.
std::string PlainAddress(std::string address) {
  if (address.starts_with("::ffff:") && address.find('.') != std::string::npos) {
    address.erase(0, 7);
  }
  return address;
}

}  // namespace

Lobby::Lobby(Repository& repository, LobbySettings settings, Prober& prober, WallClock clock)
    : repository_(repository),
      settings_(std::move(settings)),
      prober_(prober),
      clock_(std::move(clock)),
      accounts_(repository, settings_.PasswordCost),
      list_(repository, std::chrono::milliseconds(settings_.ListRefreshMs)) {}

std::string Lobby::ClientAddress(const HttpRequest& request, const std::string& peer) const {
  const std::string direccion = PlainAddress(peer);
  const bool proxy = std::find(settings_.TrustedProxies.begin(), settings_.TrustedProxies.end(),
                               direccion) != settings_.TrustedProxies.end();
  if (!proxy || request.ForwardedFor.empty()) return direccion;
  // The proxy appends the address it saw last; what comes before is the client's own word.
  std::string ultimo = request.ForwardedFor.substr(request.ForwardedFor.rfind(',') + 1);
  ultimo = Recortar(ultimo, " \t");
  return ultimo.empty() || ultimo.size() > 64 ? direccion : PlainAddress(ultimo);
}

void Lobby::Handle(const HttpRequest& request, const std::string& peer,
                   std::function<void(PageReply)> done) {
  const std::string address = ClientAddress(request, peer);
  const std::string_view path = request.Path;
  // A query that Query::Parse refuses is answered 400 before any page runs.
  std::optional<Query> query = Query::Parse(request.Query);
  if (!query) {
    done(Status(400, "too many keys"));
    return;
  }
  const Query& q = *query;
  // Storage failures from the pages handled here become 503; an unknown game page or path falls
  // through to 404.
  try {
    if (path.starts_with(kGamePagesPath)) {
      const std::string_view pagina = path.substr(kGamePagesPath.size());
      if (pagina == "crearpartida.php") return done(CrearPartida(q, address));
      // The one page that answers later, once the probe completes, so it takes `done` instead of
      // returning a reply.
      if (pagina == "partidaexistente.php") return PartidaExistente(q, address, std::move(done));
      if (pagina == "actualizarpartida.php") return done(ActualizarPartida(q, address));
      if (pagina == "borrarpartida.php") return done(BorrarPartida(q, address));
      if (pagina == "actualizarrecord.php") return done(ActualizarRecord(q, address));
      if (pagina == "leerpartidas.php") return done(LeerPartidas(q, address));
      if (pagina == "cambiarcontrasenya.php") return done(CambiarContrasenya(q, address));
    } else if (path == "/" || path == "/vespermoor" || path == "/vespermoor/" ||
               path == "/vespermoor/index.php") {
      return done(Index());
    } else if (path == "/vespermoor/registro.php") {
      return done(Registro(request, address));
    } else if (path == "/vespermoor/jugadores.php") {
      return done(Jugadores(q));
    }
  } catch (const StorageError&) {
    return done(Status(503, "ERROR" + kEndText));
  }
  done(Status(404, "not found"));
}

// Empty means the request may go on; otherwise the error marker, plus the download link when the
// version is missing or below MinGameVersion.
std::string Lobby::CommonRefusal(const Query& q) const {
  if (!settings_.GamePagesOn) return ErrorMarker(WebError::Disabled);
  const auto version = Number(q, "Ver");
  if (!version || *version < settings_.MinGameVersion) {
    std::string r = ErrorMarker(WebError::GameTooOld);
    if (!settings_.GameDownloadLink.empty()) r += LinkMarker(settings_.GameDownloadLink);
    return r;
  }
  return "";
}

std::string Lobby::Notice() const {
  // No notice at all when there is neither notice text nor news hours.
  if (settings_.NoticeText.empty() && settings_.NewsHours == 0) return "";
  return NoticeMarker(NoticeBlock(settings_.NewsHours, settings_.NewsText, settings_.NoticeId,
                                  settings_.NoticeText));
}

// Limited gets the same marker as a wrong password, so the two cannot be told apart from the
// answer.
std::string Lobby::LoginRefusal(LoginResult r) const {
  switch (r) {
    case LoginResult::Ok: return "";
    case LoginResult::NoSuchUser: return ErrorMarker(WebError::NoSuchUser);
    case LoginResult::WrongPassword:
    case LoginResult::Limited: return ErrorMarker(WebError::WrongPassword);
  }
  // Reached only for a value outside the listed enumerators.
  return ErrorMarker(WebError::WrongPassword);
}

std::string Lobby::NewGameId() const {
  // 16 of 62 characters: about 95 random bits, letters and digits only.
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string id;
  // randombytes_uniform gives an index below 62 with no modulo bias.
  for (int i = 0; i < 16; ++i) id += kAlphabet[randombytes_uniform(kAlphabet.size())];
  return id;
}

// The game's address is the address the request came from, never a value the client sends. The
// port must be 1 to 65535.
PageReply Lobby::CrearPartida(const Query& q, const std::string& address) {
  if (std::string r = CommonRefusal(q); !r.empty()) return Text(r);
  const std::string nombre = q.Get("Ser").value_or("");
  const LoginResult login = accounts_.Login(nombre, q.Get("Pas").value_or(""), address);
  if (std::string r = LoginRefusal(login); !r.empty()) return Text(r);
  const auto puerto = Number(q, "Por");
  if (!puerto || *puerto < 1 || *puerto > 65535) return Text("ERROR");

  const std::int64_t ahora = clock_();
  Game g;
  g.Id = NewGameId();
  g.Address = address;
  g.Port = static_cast<int>(*puerto);
  g.Host = AccountKey(nombre);
  // CommonRefusal has already required a parsed Ver, so this dereference holds.
  g.Version = static_cast<int>(*Number(q, "Ver"));
  g.SubVersion = Stored(q.GetEither("SVe", "SVer"), 8);
  g.Comment = Stored(q.Get("Com"), 128);
  g.Country = Stored(q.Get("Lng"), 8);
  g.Flag = q.Get("Ham").value_or("N") == "S";
  g.Players = 1;
  // The host is the only player at creation, so the names list is the host's key.
  g.Names = g.Host;
  g.Created = g.Updated = ahora;
  // Only one session can listen on an address and port: an older game there is gone.
  for (const Game& viejo : repository_.ListGames()) {
    if (viejo.Address == g.Address && viejo.Port == g.Port) repository_.DeleteGame(viejo.Id);
  }
  repository_.AddGame(g);
  list_.Changed();
  return Text(GameIdMarker(g.Id));
}

void Lobby::PartidaExistente(const Query& q, const std::string& address,
                             std::function<void(PageReply)> done) {
  // The `ip` value is used as the game's key, after Stored cleans it and bounds it to 64 bytes.
  const std::optional<Game> g = repository_.FindGame(Stored(q.Get("ip"), 64));
  const auto puerto = Number(q, "port");
  // Only the host itself may have its own address tried, so the check probes nobody else.
  if (!g || g->Address != address) return done(Text("ERROR"));
  // A port outside 1 to 65535, or none, means the game's registered port is probed.
  const int destino =
      puerto && *puerto >= 1 && *puerto <= 65535 ? static_cast<int>(*puerto) : g->Port;
  const std::string id = g->Id;
  // The callback may run after this call returns; it captures the id by value and `this`, so the
  // lobby must outlive pending probes.
  prober_.Probe(g->Address, destino, [this, id, done = std::move(done)](bool abierto) {
    try {
      // ProbeFailuresToDrop is raised to at least 1 before it is passed on.
      repository_.RecordProbe(id, abierto, clock_(), std::max(1, settings_.ProbeFailuresToDrop));
      list_.Changed();
    } catch (const StorageError&) {
      // The answer stands even when the note of it is lost.
    }
    done(Text(abierto ? "OK" : "ERROR"));
  });
}

// Only a request from the game's own host address may update it. Players must be 0 to 64 and level
// within the 16-bit signed range; a successful update also resets FailedProbes.
PageReply Lobby::ActualizarPartida(const Query& q, const std::string& address) {
  std::optional<Game> g = repository_.FindGame(Stored(q.Get("IP"), 64));
  if (!g || g->Address != address) return Text("ERROR");
  const auto jugadores = Number(q, "NJu");
  const auto nivel = Number(q, "Niv");
  if (!jugadores || *jugadores < 0 || *jugadores > 64 || !nivel || *nivel < -32768 ||
      *nivel > 32767) {
    return Text("ERROR");
  }
  g->Players = static_cast<int>(*jugadores);
  g->Names = Stored(q.Get("Jug"), 256);
  // Country changes only when Lng is sent; the other fields are replaced, and absent ones become
  // empty.
  if (q.Has("Lng")) g->Country = Stored(q.Get("Lng"), 8);
  g->Level = static_cast<int>(*nivel);
  g->Stage = Stored(q.Get("Fas"), 64);
  g->Updated = clock_();
  g->FailedProbes = 0;
  // When UpdateGame returns false the answer is ERROR and the list is not marked changed.
  if (!repository_.UpdateGame(*g)) return Text("ERROR");
  list_.Changed();
  return Text("OK");
}

PageReply Lobby::BorrarPartida(const Query& q, const std::string& address) {
  const std::optional<Game> g = repository_.FindGame(Stored(q.Get("IP"), 64));
  // A game the service already dropped is gone as its host wants.
  if (!g) return Text("OK");
  if (g->Address != address) return Text("ERROR");
  repository_.DeleteGame(g->Id);
  list_.Changed();
  return Text("OK");
}

PageReply Lobby::ActualizarRecord(const Query& q, const std::string& address) {
  const std::string jugador = q.Get("Jug").value_or("");
  // Every answer, error or not, begins with this player marker.
  const std::string quien = PlayerMarker(jugador);
  if (std::string r = CommonRefusal(q); !r.empty()) return Text(quien + r);
  const LoginResult login = accounts_.Login(jugador, q.Get("Pas").value_or(""), address);
  if (std::string r = LoginRefusal(login); !r.empty()) return Text(quien + r);

  const std::optional<std::string> rec = q.Get("Rec");
  const std::optional<std::string> ref = q.Get("ReF");
  const std::string fase = q.Get("Fas").value_or("");
  // Rec and ReF are parsed untrimmed, unlike Number, so the numbers come from the same texts the
  // digest covers.
  const auto leidos = rec ? ParseWholeNumber(*rec) : std::nullopt;
  const auto leidosFase = ref ? ParseWholeNumber(*ref) : std::nullopt;
  if (!leidos || !leidosFase || fase.empty() || fase.size() > 64) {
    return Text(quien + ErrorMarker(WebError::UploadFailed));
  }
  const long puntos = *leidos;
  const long puntosFase = *leidosFase;
  // The check digest covers the texts exactly as sent.
  const std::string crc = LowerLatin1(q.Get("CRC").value_or(""));
  // Example: Rec "120", Fas "Lava", Jug "p1" and ReF "40" must come with the hex MD5 of
  // "120Lavap140" as MD5Texto prepares it. Either score beyond MaxScore in absolute value is
  // refused too.
  if (crc != MD5Hex(MD5Texto(*rec + fase + jugador + *ref)) ||
      std::abs(puntos) > settings_.MaxScore || std::abs(puntosFase) > settings_.MaxScore) {
    return Text(quien + ErrorMarker(WebError::ScoreTampered));
  }
  const std::optional<StageInfo> stage = repository_.FindStage(fase);
  if (!stage) return Text(quien + ErrorMarker(WebError::UnknownStage));
  const std::string stageTooOld =
      quien + ErrorMarker(WebError::StageTooOld) +
      (settings_.StageDownloadLink.empty() ? "" : LinkMarker(settings_.StageDownloadLink));
  const auto version = Number(q, "VFas");
  if (!version || *version < stage->Version) return Text(stageTooOld);
  const std::string crf = LowerLatin1(q.Get("CRF").value_or(""));
  // A stage may list digests of several versions; one of them must equal CRF.
  const auto conocido = std::find_if(stage->Digests.begin(), stage->Digests.end(),
                                     [&](const StageDigest& d) { return d.Digest == crf; });
  if (conocido == stage->Digests.end()) return Text(quien + ErrorMarker(WebError::StageTampered));
  // A digest of an older version that claims the current version number.
  if (conocido->Version < stage->Version) return Text(stageTooOld);

  Record r;
  // Records are stored under the account key and the stage's stored name, not the texts as sent.
  r.Name = AccountKey(jugador);
  r.Stage = stage->Name;
  r.Score = puntosFase;
  r.Total = puntos;
  r.Victory = q.Get("Vic").value_or("N") == "S";
  r.Online = q.Get("Onl").value_or("N") == "S";
  r.OnlineWin = q.Get("VOn").value_or("N") == "S";
  // Any trk value other than N marks the record as cheated; a missing trk counts as N.
  r.Cheat = q.Get("trk").value_or("N") != "N";
  r.Country = Stored(q.Get("Lng"), 8);
  r.Time = clock_();
  try {
    repository_.AddRecord(r);
  } catch (const StorageError&) {
    return Text(quien + ErrorMarker(WebError::UploadFailed));
  }
  // The news window is opened only from a record's answer, so the notice goes with it too.
  return Text(Notice() + quien);
}

// The reply is notice, then the game list's shared entries, then the end marker; the server writes
// the three parts in that order without copying the shared one.
PageReply Lobby::LeerPartidas(const Query& q, const std::string& address) {
  if (std::string r = CommonRefusal(q); !r.empty()) return Text(r);
  const LoginResult login =
      accounts_.Login(q.Get("Jug").value_or(""), q.Get("Pas").value_or(""), address);
  if (std::string r = LoginRefusal(login); !r.empty()) return Text(r);
  const auto entradas = list_.Entries(GameList::Clock::now());
  PageReply reply;
  reply.Body = Notice();
  reply.Shared = entradas;
  reply.After = kEndText;
  return reply;
}

// Answers with its own codes: ERR3 for a missing field or a new password that is not a 32-digit
// hex digest, ERR2 for a refused change, and ERR1 for a storage failure.
PageReply Lobby::CambiarContrasenya(const Query& q, const std::string& address) {
  const std::string nombre = q.Get("Jug").value_or("");
  const std::string anterior = q.Get("Pas").value_or("");
  const std::string nueva = LowerLatin1(q.Get("NPa").value_or(""));
  if (nombre.empty() || anterior.empty() || !IsDigest(nueva)) return Text("*ERR3*");
  try {
    const LoginResult r = accounts_.ChangePassword(nombre, anterior, nueva, address);
    return Text(r == LoginResult::Ok ? "OK" : "*ERR2*");
  } catch (const StorageError&) {
    return Text("*ERR1*");
  }
}

// Drops games not updated within DropAfterSeconds, then probes each remaining game whose later of
// Updated and Probed is at least ProbeEverySeconds old. Example: with ProbeEverySeconds 60,
// Updated 1000, Probed 1030 and now 1080, the age is 50, which is below 60, so there is no probe
// yet.
void Lobby::Maintain() {
  const std::int64_t ahora = clock_();
  repository_.DropGamesNotUpdatedSince(ahora - settings_.DropAfterSeconds);
  list_.Changed();
  for (const Game& g : repository_.ListGames()) {
    if (ahora - std::max(g.Updated, g.Probed) < settings_.ProbeEverySeconds) continue;
    const std::string id = g.Id;
    {
      std::lock_guard lock(probingMutex_);
      // The insert fails while a probe of this id is still running, and that game is skipped this
      // round.
      if (!probing_.insert(id).second) continue;
    }
    prober_.Probe(g.Address, g.Port, [this, id](bool abierto) {
      try {
        repository_.RecordProbe(id, abierto, clock_(), std::max(1, settings_.ProbeFailuresToDrop));
        list_.Changed();
      } catch (const StorageError&) {
        // Tried again at the next round.
      }
      // The id is released even when recording fails, so the game can be probed again at the next
      // round.
      std::lock_guard lock(probingMutex_);
      probing_.erase(id);
    });
  }
}

}  // namespace vm::lobby
