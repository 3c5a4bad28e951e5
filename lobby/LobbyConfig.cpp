/*
 * Builds the service's settings in two layers. ReadConfig starts from the struct defaults, the XDG
 * default database path and the Mapas folder beside the program, then overlays whatever keys the
 * INI file at `path` holds. ApplyArguments then overlays the command-line options on that result.
 * The caller must therefore run ReadConfig first and ApplyArguments second, or the file would
 * overwrite the command line.
 */
#include "lobby/LobbyConfig.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "common/IniFile.h"
#include "common/TextHelpers.h"
#include "lobby/QueryText.h"

namespace vm::lobby {

namespace {

// An XDG variable counts only when it holds an absolute path. Otherwise the fallback goes under
// HOME, or under "." when HOME is unset or empty. For example, with XDG_DATA_HOME unset and
// HOME=/home/u, the database default becomes /home/u/.local/share/vespermoor-lobby/lobby.db.
std::string Folder(const char* variable, const char* fallback) {
  const char* valor = std::getenv(variable);
  if (valor && *valor == '/') return valor;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/" + fallback;
}

// Splits on commas and passes each piece through Recortar, keeping only pieces that come out
// non-empty. For example, " a, ,b," gives {"a", "b"}, and an empty text gives an empty list.
std::vector<std::string> SplitList(const std::string& texto) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  // Using <= lets a trailing comma leave inicio equal to size(). substr at size() yields an empty
  // piece rather than throwing, and that piece is then dropped.
  while (inicio <= texto.size()) {
    const std::size_t coma = texto.find(',', inicio);
    const std::string parte = Recortar(
        texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio));
    if (!parte.empty()) partes.push_back(parte);
    if (coma == std::string::npos) break;
    inicio = coma + 1;
  }
  return partes;
}

}  // namespace

std::string DefaultDatabasePath() {
  return Folder("XDG_DATA_HOME", ".local/share") + "/vespermoor-lobby/lobby.db";
}

std::string DefaultConfigPath() {
  return Folder("XDG_CONFIG_HOME", ".config") + "/vespermoor-lobby/lobby.ini";
}

LobbyConfig ReadConfig(const std::string& path, const std::string& programFolder) {
  LobbyConfig c;
  c.Database = DefaultDatabasePath();
  const std::string mapas = programFolder + "/Mapas";
  std::error_code error;
  // Uses the error_code overloads, so an unreadable path counts as absent instead of throwing. The
  // Mapas folder is added first, so stages from the file and from --stages are appended after it.
  if (!programFolder.empty() && std::filesystem::is_directory(mapas, error))
    c.Stages.push_back(mapas);
  // When there is no file, the defaults set above stand as they are.
  if (path.empty() || !std::filesystem::exists(path, error)) return c;

  const IniFile ini(path);
  c.Server.Port = ini.ReadInteger("Service", "Port", c.Server.Port);
  c.Server.Bind = ini.ReadString("Service", "Bind", c.Server.Bind);
  c.Server.Threads = ini.ReadInteger("Service", "Threads", c.Server.Threads);
  c.Server.LogRequests = ini.ReadBool("Service", "LogRequests", c.Server.LogRequests);
  // Both timeouts are clamped to at least 100 ms, so a zero or negative value in the file cannot
  // disable them.
  c.Server.RequestTimeout = std::chrono::milliseconds(
      std::max(100, ini.ReadInteger("Service", "RequestTimeoutMs",
                                    static_cast<int>(c.Server.RequestTimeout.count()))));
  c.Server.IdleTimeout = std::chrono::milliseconds(std::max(
      100,
      ini.ReadInteger("Service", "IdleTimeoutMs", static_cast<int>(c.Server.IdleTimeout.count()))));
  c.MaintainEverySeconds =
      std::max(1, ini.ReadInteger("Service", "MaintainEverySeconds", c.MaintainEverySeconds));
  c.Database = ini.ReadString("Service", "Database", c.Database);
  for (const std::string& s : SplitList(ini.ReadString("Service", "Stages", "")))
    c.Stages.push_back(s);
  // The file's list replaces the trusted proxies outright rather than adding to them.
  c.Lobby.TrustedProxies = SplitList(ini.ReadString("Service", "TrustedProxies", ""));

  LobbySettings& l = c.Lobby;
  l.GamePagesOn = ini.ReadBool("Game", "PagesOn", l.GamePagesOn);
  l.MinGameVersion = ini.ReadInteger("Game", "MinVersion", l.MinGameVersion);
  // Unlike most keys here, these default to empty rather than to the current value, so an absent
  // key means no link.
  l.GameDownloadLink = ini.ReadString("Game", "DownloadLink", "");
  l.StageDownloadLink = ini.ReadString("Game", "StageDownloadLink", "");
  l.MaxScore = ini.ReadInteger("Game", "MaxScore", static_cast<int>(l.MaxScore));
  l.NoticeId = ini.ReadString("Notice", "Id", "");
  l.NoticeText = ini.ReadString("Notice", "Text", "");
  l.NewsHours = ini.ReadInteger("Notice", "NewsHours", 0);
  l.NewsText = ini.ReadString("Notice", "NewsText", "");
  // Each key of [News] adds one paragraph, in the order ReadSection returns the keys.
  for (const std::string& clave : ini.ReadSection("News")) {
    l.News.push_back(ini.ReadString("News", clave, ""));
  }
  l.PasswordCost.Operations = static_cast<unsigned long long>(std::max(
      1,
      ini.ReadInteger("Accounts", "HashOperations", static_cast<int>(l.PasswordCost.Operations))));
  // The file gives KiB and the setting holds bytes, with a floor of 8 KiB. For example,
  // HashMemoryKiB=65536 gives 67108864 bytes.
  l.PasswordCost.MemoryBytes =
      static_cast<std::size_t>(
          std::max(8, ini.ReadInteger("Accounts", "HashMemoryKiB",
                                      static_cast<int>(l.PasswordCost.MemoryBytes / 1024)))) *
      1024;
  l.ProbeEverySeconds = ini.ReadInteger("Games", "ProbeEverySeconds", l.ProbeEverySeconds);
  // The file gives whole hours and the setting holds seconds. The default of 12*3600 reads back as
  // 12 and is stored again as 43200.
  l.DropAfterSeconds = ini.ReadInteger("Games", "DropAfterHours", l.DropAfterSeconds / 3600) * 3600;
  return c;
}

// Options that take a value consume the following argument. Anything not starting with "--" is
// kept, in order, and written back to `args` only on success, so `args` is untouched when an error
// text is returned. --config is accepted and its value skipped here.
std::optional<std::string> ApplyArguments(LobbyConfig& config, std::vector<std::string>& args) {
  std::vector<std::string> resto;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool conValor = a == "--port" || a == "--bind" || a == "--db" || a == "--stages" ||
                          a == "--threads" || a == "--config";
    if (!conValor) {
      if (a.starts_with("--")) return "unknown option " + a;
      resto.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) return a + " needs a value";
    const std::string& v = args[++i];
    if (a == "--port" || a == "--threads") {
      const auto n = ParseWholeNumber(v);
      const bool puerto = a == "--port";
      // --port allows 0 to 65535 and --threads allows 1 to 64. For example, "--threads 0" returns
      // "bad value for --threads: 0".
      if (!n || *n < (puerto ? 0 : 1) || *n > (puerto ? 65535 : 64))
        return "bad value for " + a + ": " + v;
      (puerto ? config.Server.Port : config.Server.Threads) = static_cast<int>(*n);
    } else if (a == "--bind") {
      config.Server.Bind = v;
    } else if (a == "--db") {
      config.Database = v;
    } else if (a == "--stages") {
      // Repeated --stages options each add a folder after those from the file.
      config.Stages.push_back(v);
    }
  }
  args = resto;
  return std::nullopt;
}

}  // namespace vm::lobby
