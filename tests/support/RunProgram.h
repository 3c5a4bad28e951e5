// Runs a built program as its users do: arguments passed as they are (no shell in between, so
// blanks and quotes in paths are harmless), standard output and error caught in files outside
// the folders under test and read back, the exit code.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"

namespace vm::test {

struct ResultadoPrograma {
  int codigo = -1;  // -1 when it could not start or did not exit by itself
  std::string salida;
  std::string errores;  // when it could not start, why
};

struct RunOptions {
  // Variables set for the program over the test's own environment; of a name given twice the
  // last value wins.
  std::vector<std::pair<std::string, std::string>> Environment;
};

// `outputFolder` receives the files "stdout" and "stderr".
ResultadoPrograma EjecutarPrograma(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const TempFolder& outputFolder, const RunOptions& options = {});

// The same, with the output caught in a folder of its own.
ResultadoPrograma EjecutarPrograma(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const RunOptions& options = {});

}  // namespace vm::test
