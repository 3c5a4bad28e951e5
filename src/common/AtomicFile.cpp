#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace vm {
namespace {

// A name of its own beside the target: the process and a counter keep two saves apart, and a
// file left by an earlier process of the same number is never opened, only stepped over.
int CrearTemporal(const std::string& ruta, std::string& temporal) {
  static std::atomic<unsigned> contador{0};
  for (int intento = 0; intento < 100; ++intento) {
    temporal = ruta + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(contador++);
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool EscribirTodo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The rename itself is only lasting once the folder's entry is on disk; a folder that cannot be
// synced (some file systems) does not make the save fail.
void SincronizarCarpeta(const std::string& ruta) {
  std::string carpeta = std::filesystem::path(ruta).parent_path().string();
  if (carpeta.empty()) carpeta = ".";
  const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& ruta, std::string_view bytes) {
  if (ruta.empty()) return false;
  std::string temporal;
  const int fd = CrearTemporal(ruta, temporal);
  if (fd < 0) return false;
  bool bien = EscribirTodo(fd, bytes);
  // A file only its owner could read (a configuration holding a key digest) stays that way.
  struct stat antes {};
  if (bien && ::stat(ruta.c_str(), &antes) == 0 && S_ISREG(antes.st_mode)) {
    bien = ::fchmod(fd, antes.st_mode & 07777) == 0;
  }
  bien = bien && ::fsync(fd) == 0;
  bien = ::close(fd) == 0 && bien;
  if (bien && ::rename(temporal.c_str(), ruta.c_str()) == 0) {
    SincronizarCarpeta(ruta);
    return true;
  }
  ::unlink(temporal.c_str());
  return false;
}

}  // namespace vm
