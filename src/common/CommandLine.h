// The options every program answers before anything else starts (no window, no data read):
// --help (or -h) prints the program's usage, --version its name and version.
#pragma once

#include <optional>
#include <string>

namespace vm {

// The version the build stamps into every program.
std::string ProgramVersion();

// When the only argument is --help, -h or --version: the text printed on standard output and the
// exit code 0; nothing for any other command line.
std::optional<int> AnswerStandardOptions(int argc, const char* const* argv,
                                         const std::string& program, const std::string& usage);

}  // namespace vm
