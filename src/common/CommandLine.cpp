/*
 * Answers the help and version options before a program does any other work, using the version
 * text the build supplies.
 */
#include "common/CommandLine.h"

#include <iostream>
#include <string_view>

namespace vm {

std::string ProgramVersion() {
#ifdef VESPERMOOR_VERSION
  return VESPERMOOR_VERSION;
#else
  // A build that does not define the version reports "0".
  return "0";
#endif
}

std::optional<int> AnswerStandardOptions(int argc, const char* const* argv,
                                         const std::string& program, const std::string& usage) {
  // Any other argument count leaves the command line to the program itself.
  if (argc != 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help" || option == "-h") {
    std::cout << usage;
    return 0;
  }
  if (option == "--version") {
    std::cout << program << " " << ProgramVersion() << "\n";
    return 0;
  }
  return std::nullopt;
}

}  // namespace vm
