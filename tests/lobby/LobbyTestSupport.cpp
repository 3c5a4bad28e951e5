/*
 * Starts and stops the outside processes the lobby's tests run against, and talks to them.
 * PostgresServer takes the highest-sorting installed PostgreSQL bin folder. It sets up a cluster
 * in a fresh /tmp folder owned by the postgres user and starts it on a port from FreePort.
 * NewDatabase then creates numbered databases on that server, and SharedPostgres keeps one server
 * for the whole test program. LobbyProcess forks the built service with its output sent to a file,
 * and polls that file to learn the service's port. Run is the fork/exec helper the others share:
 * it catches a program's output and throws on a nonzero exit, while RawRequest and Get speak
 * HTTP/1.1 to a loopback port.
 */
#include "LobbyTestSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "common/Md5.h"
#include "common/TextHelpers.h"

namespace vm::lobby::test {

namespace {

// Turns each entry under /usr/lib/postgresql into <entry>/bin and tries them in reverse string
// order, so with 14 and 16 installed, .../16/bin is checked first. If the folder is missing, the
// error_code overload leaves the list empty and the function ends in the throw.
std::string FindPostgresBin() {
  std::error_code error;
  std::vector<std::string> candidatos;
  for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
    candidatos.push_back(e.path().string() + "/bin");
  }
  std::sort(candidatos.rbegin(), candidatos.rend());
  for (const std::string& c : candidatos) {
    // Both programs are required: initdb is used in the constructor, and pg_ctl is used for start
    // and stop.
    if (std::filesystem::exists(c + "/initdb") && std::filesystem::exists(c + "/pg_ctl")) return c;
  }
  throw std::runtime_error(
      "PostgreSQL server programs (initdb, pg_ctl) are missing: run scripts/setup, which "
      "installs the postgresql package");
}

// Runs a program to its end with its output caught; throws when it fails.
std::string Run(const std::vector<std::string>& args, const std::string& input = "") {
  // entrada feeds the child's stdin. salida takes both its stdout and its stderr, so a thrown
  // error carries everything the program printed, in one stream.
  int entrada[2];
  int salida[2];
  // Closed on exec, so a server the program leaves running does not hold our end open.
  if (pipe2(entrada, O_CLOEXEC) != 0 || pipe2(salida, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const pid_t pid = fork();
  // The child puts the pipe ends on 0, 1 and 2 and drops the parent's ends. execvp searches PATH,
  // and _exit(127) ends a child that could not start, which the parent then reports as a failure.
  if (pid == 0) {
    dup2(entrada[0], 0);
    dup2(salida[1], 1);
    dup2(salida[1], 2);
    close(entrada[1]);
    close(salida[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // The parent must close its copies of the child's ends, or read would never see end of file
  // after the child exits.
  close(entrada[0]);
  close(salida[1]);
  // All input is written before any output is read. The write end is then closed so the child sees
  // end of file on stdin.
  if (!input.empty()) (void)!write(entrada[1], input.data(), input.size());
  close(entrada[1]);
  std::string texto;
  char buffer[4096];
  // Reads until end of file or a read error, keeping whatever arrived so far.
  for (ssize_t n; (n = read(salida[0], buffer, sizeof buffer)) > 0;)
    texto.append(buffer, static_cast<std::size_t>(n));
  close(salida[0]);
  int estado = 0;
  waitpid(pid, &estado, 0);
  // A child ended by a signal counts as a failure, as does any nonzero exit. The message names the
  // program and carries its caught output.
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
    throw std::runtime_error(args[0] + " failed: " + texto);
  }
  return texto;
}

}  // namespace

// bin_ is set first, so missing PostgreSQL programs throw before any folder is made.
PostgresServer::PostgresServer() : bin_(FindPostgresBin()) {
  // initdb refuses to run as root, so RunAsPostgres switches to this user when the tests run as
  // root. A missing user is reported up front.
  if (getpwnam("postgres") == nullptr) {
    throw std::runtime_error("no postgres user: the postgresql package makes it (scripts/setup)");
  }
  // mkdtemp replaces the six X characters in place, so the template must be a writable array.
  char plantilla[] = "/tmp/vespermoor-pg-XXXXXX";
  if (mkdtemp(plantilla) == nullptr) throw std::runtime_error("no temporary folder");
  folder_ = plantilla;
  const passwd* pw = getpwnam("postgres");
  // Handing the folder to postgres lets initdb, running as that user, create data/ there, and lets
  // the server write its log and socket.
  if (chown(folder_.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
    throw std::runtime_error("cannot give the temporary folder to postgres");
  }
  // With trust authentication, local connections get in as postgres without a password, and
  // NewDatabase's addresses rely on that. --no-sync skips flushing to disk.
  RunAsPostgres({bin_ + "/initdb", "-D", folder_ + "/data", "-A", "trust", "-U", "postgres", "-E",
                 "UTF8", "--no-sync"});
  port_ = FreePort();
  // -w waits up to 30 seconds until the server accepts connections. -o hands the server the port,
  // the socket folder (-k) and a loopback-only listen address, with fsync off.
  RunAsPostgres({bin_ + "/pg_ctl", "-D", folder_ + "/data", "-l", folder_ + "/log", "-w", "-t",
                 "30", "-o",
                 "-p " + std::to_string(port_) + " -k " + folder_ +
                     " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=100",
                 "start"});
}

// The immediate stop skips a clean shutdown. Errors are swallowed because a destructor must not
// throw, and the folder is removed even when the stop fails.
PostgresServer::~PostgresServer() {
  try {
    RunAsPostgres(
        {bin_ + "/pg_ctl", "-D", folder_ + "/data", "-m", "immediate", "-w", "-t", "30", "stop"});
  } catch (...) {
  }
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

// Builds the full command line and hands it to Run, so a failing program throws with its output.
std::string PostgresServer::RunAsPostgres(const std::vector<std::string>& args) const {
  std::vector<std::string> todo = {"runuser", "-u", "postgres", "--"};
  if (getuid() != 0) todo.clear();  // already someone the server accepts
  todo.insert(todo.end(), args.begin(), args.end());
  return Run(todo);
}

std::string PostgresServer::NewDatabase() {
  const std::string nombre = "lobby" + std::to_string(++databases_);
  RunAsPostgres({bin_ + "/createdb", "-h", "127.0.0.1", "-p", std::to_string(port_), "-U",
                 "postgres", nombre});
  return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/" + nombre;
}

// A function-local static is built on the first call and destroyed at program exit, which stops
// the server and removes its folder. If its constructor throws, the next call tries again.
PostgresServer& SharedPostgres() {
  static PostgresServer servidor;
  return servidor;
}

// Binding to port 0 lets the kernel choose an unused loopback port, which getsockname reads back.
// The socket is then closed, and ntohs turns the port back into host order.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t n = sizeof a;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
    close(s);
    throw std::runtime_error("no free port");
  }
  close(s);
  return ntohs(a.sin_port);
}

// The static counter numbers output files across all LobbyProcess objects, so lobbies sharing a
// workFolder write lobby1.out, lobby2.out and so on.
LobbyProcess::LobbyProcess(const std::vector<std::string>& args, const std::string& workFolder) {
  static int cuenta = 0;
  outFile_ = workFolder + "/lobby" + std::to_string(++cuenta) + ".out";
  pid_ = fork();
  if (pid_ == 0) {
    // In the child, stdout and stderr go to the file. It is truncated on open, so Output sees only
    // this run.
    const int fd = open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    dup2(fd, 2);
    // --port 0 lets the service pick its port, which is learned from the output below. execv uses
    // VESPERMOOR_LOBBY as a path, with no PATH search, and the caller's args follow the config.
    std::vector<std::string> todo = {
        VESPERMOOR_LOBBY, "serve", "--bind",   "127.0.0.1",
        "--port",         "0",     "--config", workFolder + "/lobby.ini"};
    todo.insert(todo.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : todo) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  const std::regex escucha(R"(listening on http://127\.0\.0\.1:([0-9]+)/)");
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < limite) {
    std::smatch m;
    const std::string texto = Output();
    if (std::regex_search(texto, m, escucha)) {
      port_ = std::stoi(m[1]);
      return;
    }
    int estado = 0;
    // A child that already exited is reaped here, and pid_ becomes -1 so the destructor does
    // nothing more.
    if (waitpid(pid_, &estado, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("the lobby ended at start: " + texto);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Kill();
  throw std::runtime_error("the lobby did not start listening: " + Output());
}

// pid_ <= 0 means the child never started or was already reaped. Otherwise it sends SIGTERM and
// polls every 10 ms for up to 10 seconds, then falls back to SIGKILL.
LobbyProcess::~LobbyProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < limite) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Kill();
}

// Waits for the child after SIGKILL so no zombie is left, and marks it gone so later calls return
// at once.
void LobbyProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

// Rereads the whole file on every call, so it returns everything written so far.
std::string LobbyProcess::Output() const { return vm::test::TempFolder::Read(outFile_); }

// Run's throw becomes Code 1 with the error text as Output. Any failure, including one to start
// the program, therefore reads as 1 rather than the program's own exit code.
CommandResult RunLobbyCommand(const std::vector<std::string>& args, const std::string& input) {
  CommandResult r;
  std::vector<std::string> todo = {VESPERMOOR_LOBBY};
  todo.insert(todo.end(), args.begin(), args.end());
  try {
    r.Output = Run(todo, input);
    r.Code = 0;
  } catch (const std::runtime_error& e) {
    r.Output = e.what();
    r.Code = 1;
  }
  return r;
}

// Socket timeouts bound each single send and recv. For example, 1500 ms becomes 1 s plus 500000
// µs.
HttpResult RawRequest(int port, const std::string& raw, std::chrono::milliseconds timeout) {
  HttpResult r;
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  timeval tv{static_cast<time_t>(timeout.count() / 1000),
             static_cast<suseconds_t>((timeout.count() % 1000) * 1000)};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  // A refused connection returns the result with Status 0.
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return r;
  }
  std::size_t enviado = 0;
  while (enviado < raw.size()) {
    const ssize_t n = send(s, raw.data() + enviado, raw.size() - enviado, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may answer and close before it read everything
    enviado += static_cast<std::size_t>(n);
  }
  std::string texto;
  char buffer[8192];
  const auto limite = std::chrono::steady_clock::now() + timeout;
  // Reads until the peer closes, an error or timeout occurs, or the deadline passes. Once the
  // headers are complete, it also stops when the body reaches Content-Length; without that header,
  // only a close or a timeout ends the read.
  while (std::chrono::steady_clock::now() < limite) {
    const ssize_t n = recv(s, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    texto.append(buffer, static_cast<std::size_t>(n));
    const std::size_t fin = texto.find("\r\n\r\n");
    if (fin == std::string::npos) continue;
    std::smatch m;
    const std::string cabeceras = texto.substr(0, fin);
    if (std::regex_search(cabeceras, m, std::regex("Content-Length: ([0-9]+)")) &&
        texto.size() >= fin + 4 + std::stoul(m[1])) {
      break;
    }
  }
  close(s);
  const std::size_t fin = texto.find("\r\n\r\n");
  // Anything other than an HTTP/1.1 status line with complete headers counts as no answer. The
  // status is the three characters after "HTTP/1.1 ", and Body is everything after the blank line.
  if (!texto.starts_with("HTTP/1.1 ") || fin == std::string::npos) return r;
  r.Status = std::stoi(texto.substr(9, 3));
  r.Headers = texto.substr(0, fin);
  r.Body = texto.substr(fin + 4);
  return r;
}

// Connection: close makes the server end the connection, so RawRequest can stop reading at close.
HttpResult Get(int port, const std::string& target) {
  return RawRequest(port,
                    "GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
}

std::string GameValue(const std::string& text) { return CodificarURL(text); }

// Joins the pairs as key=value with & between them, leaving values unescaped, so
// {{"Ser","ana"},{"Ver","14"}} becomes Ser=ana&Ver=14 before CodificarURL runs on the whole
// string.
std::string GameQuery(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string q;
  for (const auto& [clave, valor] : pairs) {
    if (!q.empty()) q += '&';
    q += clave + "=" + valor;
  }
  // The game escapes the whole address once, values written unchanged before.
  return CodificarURL(q);
}

// Hex form of MD5Texto's result for the text.
std::string Md5(const std::string& text) { return MD5Hex(MD5Texto(text)); }

}  // namespace vm::lobby::test
