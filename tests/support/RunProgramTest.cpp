// The runner against small system programs: every argument arrives as it was given, the
// environment carries the asked variables, the two outputs and the exit code come back apart.
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vm::test {
namespace {

TEST(RunProgram, ArgumentsArriveExactlyAsGiven) {
  // Each of these is something a shell would change: a quote, a variable, separators, a glob, an
  // empty word, a backslash, doubled blanks.
  const std::vector<std::string> arguments = {
      "it's", "a \"quoted\" path", "$HOME", "a;b|c", "*", "", "back\\slash", "two  blanks"};
  // printf repeats its format for every argument left over, so each argument comes out on a line
  // of its own.
  std::vector<std::string> call{"%s\n"};
  call.insert(call.end(), arguments.begin(), arguments.end());
  const ResultadoPrograma r = EjecutarPrograma("/usr/bin/printf", call);
  ASSERT_EQ(r.codigo, 0) << r.errores;
  std::string expected;
  for (const std::string& a : arguments) expected += a + "\n";
  EXPECT_EQ(r.salida, expected);
}

TEST(RunProgram, OutputErrorAndExitCodeComeBackApart) {
  TempFolder outputs;
  const ResultadoPrograma r =
      EjecutarPrograma("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, outputs);
  EXPECT_EQ(r.codigo, 3);
  EXPECT_EQ(r.salida, "out\n");
  EXPECT_EQ(r.errores, "err\n");
  // The given folder still holds the caught output after the run.
  EXPECT_EQ(TempFolder::Read(outputs / "stdout"), "out\n");
}

TEST(RunProgram, TheAskedVariablesAreSetOverTheTestsOwn) {
  ::setenv("VESPERMOOR_RUN_TEST", "ours", 1);
  ::setenv("VESPERMOOR_KEPT", "kept", 1);
  const std::string script =
      "printf '%s|%s|%s' \"$VESPERMOOR_RUN_TEST\" \"$VESPERMOOR_NEW\" \"$VESPERMOOR_KEPT\"";
  // Without options the child sees the test's environment as it is, and a variable that is not set
  // expands to nothing.
  EXPECT_EQ(EjecutarPrograma("/bin/sh", {"-c", script}).salida, "ours||kept");
  RunOptions options;
  options.Environment = {
      {"VESPERMOOR_RUN_TEST", "first"}, {"VESPERMOOR_NEW", "new"}, {"VESPERMOOR_RUN_TEST", "last"}};
  // The later value of VESPERMOOR_RUN_TEST wins over the earlier one, while VESPERMOOR_KEPT, which
  // was not asked for, passes through unchanged.
  EXPECT_EQ(EjecutarPrograma("/bin/sh", {"-c", script}, options).salida, "last|new|kept");
  // Replaced, not given twice.
  const std::string environment = EjecutarPrograma("/usr/bin/env", {}, options).salida;
  EXPECT_NE(environment.find("VESPERMOOR_RUN_TEST=last"), std::string::npos);
  // The first and last places of the name agree only when it appears once.
  EXPECT_EQ(environment.find("VESPERMOOR_RUN_TEST="), environment.rfind("VESPERMOOR_RUN_TEST="));
  ::unsetenv("VESPERMOOR_RUN_TEST");
  ::unsetenv("VESPERMOOR_KEPT");
}

TEST(RunProgram, AProgramThatCannotStartSaysWhy) {
  // No program exists at this path, so spawning fails and the reason names the program.
  const ResultadoPrograma r = EjecutarPrograma("/nonexistent/program", {"x"});
  EXPECT_EQ(r.codigo, -1);
  EXPECT_EQ(r.salida, "");
  EXPECT_NE(r.errores.find("/nonexistent/program"), std::string::npos) << r.errores;
}

TEST(RunProgram, AProgramEndedByASignalHasNoExitCode) {
  // The shell kills itself, so it never exits by itself and WIFEXITED is false.
  EXPECT_EQ(EjecutarPrograma("/bin/sh", {"-c", "kill -9 $$"}).codigo, -1);
}

}  // namespace
}  // namespace vm::test
