/*
 * Starts a program directly with posix_spawn, with no shell in between. It gets the test's
 * environment with the asked variables replaced, and its standard output and error go to two files
 * in a given folder. After the wait, the exit code is kept only for a normal exit, and both files
 * are read back. When spawning fails, the reason goes into the errors text instead.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace vm::test {
namespace {

// The test's environment with the options' variables put over it, as "NAME=value" lines.
std::vector<std::string> Environment(const RunOptions& options) {
  std::vector<std::string> lines;
  for (char** v = environ; *v != nullptr; ++v) lines.emplace_back(*v);
  for (const auto& [name, value] : options.Environment) {
    // A name given again drops every earlier line for it, so the last value wins and no name is
    // passed twice.
    std::erase_if(lines, [&name](const std::string& l) { return l.starts_with(name + "="); });
    lines.push_back(name + "=" + value);
  }
  return lines;
}

// The null-terminated array of pointers that exec takes; valid while `texts` lives unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (auto& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ResultadoPrograma EjecutarPrograma(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const TempFolder& outputFolder, const RunOptions& options) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = Environment(options);
  // argv and envp point into words and environment, so neither vector may change before
  // posix_spawn has returned.
  const std::vector<char*> argv = Pointers(words), envp = Pointers(environment);
  const std::string out = outputFolder / "stdout", err = outputFolder / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 1 and 2 are opened only in the child and truncated on each run, so the test's own
  // outputs are left alone.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int failure =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ResultadoPrograma result;
  // posix_spawn returns an error number instead of setting errno; codigo stays at -1.
  if (failure != 0) {
    result.errores = "cannot start " + program + ": " + std::strerror(failure);
    return result;
  }
  int status = 0;
  pid_t done = -1;
  do {
    done = ::waitpid(pid, &status, 0);
  } while (done < 0 && errno == EINTR);
  // A program ended by a signal leaves codigo at -1.
  if (done == pid && WIFEXITED(status)) result.codigo = WEXITSTATUS(status);
  result.salida = TempFolder::Read(out);
  result.errores = TempFolder::Read(err);
  return result;
}

ResultadoPrograma EjecutarPrograma(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const RunOptions& options) {
  const TempFolder outputFolder;
  return EjecutarPrograma(program, arguments, outputFolder, options);
}

}  // namespace vm::test
