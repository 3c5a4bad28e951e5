#include "RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace vm::test {

ResultadoPrograma EjecutarPrograma(const std::string& programa,
                                   const std::vector<std::string>& argumentos,
                                   const TempFolder& carpeta) {
  std::vector<std::string> todos{programa};
  todos.insert(todos.end(), argumentos.begin(), argumentos.end());
  std::vector<char*> argv;
  argv.reserve(todos.size() + 1);
  for (auto& a : todos) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string salida = carpeta / "stdout", errores = carpeta / "stderr";
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  ResultadoPrograma r;
  if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ) == 0) {
    int estado = 0;
    pid_t hecho = -1;
    do {
      hecho = ::waitpid(pid, &estado, 0);
    } while (hecho < 0 && errno == EINTR);
    if (hecho == pid && WIFEXITED(estado)) r.codigo = WEXITSTATUS(estado);
  }
  posix_spawn_file_actions_destroy(&acciones);
  r.salida = TempFolder::Read(salida);
  r.errores = TempFolder::Read(errores);
  return r;
}

ResultadoPrograma EjecutarPrograma(const std::string& programa,
                                   const std::vector<std::string>& argumentos) {
  const TempFolder carpeta;
  return EjecutarPrograma(programa, argumentos, carpeta);
}

}  // namespace vm::test
