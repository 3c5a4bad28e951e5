/*
 * Each table case converts a byte string under a numeric character-set code with CodePageAUtf8 and
 * compares the result with the expected UTF-8. The case's Nombre becomes the test's name, and a
 * separate test checks that a long input converts in full.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/CodePage.h"

namespace vm {
namespace {

// One conversion case. Nombre is returned unchanged by the name generator below, so it may hold
// only characters gtest accepts in a test name.
struct Caso {
  const char* Nombre;
  int Charset;
  std::string Bytes;
  std::string Utf8;
};

class CodePages : public ::testing::TestWithParam<Caso> {};

TEST_P(CodePages, ReadAsTheirCharacterSetSays) {
  EXPECT_EQ(CodePageAUtf8(GetParam().Bytes, GetParam().Charset), GetParam().Utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodePages,
    ::testing::Values(Caso{"Default", 1, "a\xF1o", "a\xC3\xB1o"},
                      Caso{"AnsiEuro", 0, "\x80", "\xE2\x82\xAC"},
                      Caso{"UnknownCodeIsWestern", 3, "\xE9", "\xC3\xA9"},
                      Caso{"Russian", 204, "\xCF\xF0\xE8\xE2\xE5\xF2",
                           "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
                      Caso{"Greek", 161, "\xE1\xE2", "\xCE\xB1\xCE\xB2"},
                      Caso{"EastEurope", 238, "\x8A", "\xC5\xA0"},
                      Caso{"ShiftJis", 128, "\x82\xA0", "\xE3\x81\x82"},
                      // A lead byte with nothing after it is marked and the text before it kept.
                      Caso{"ShiftJisCutOff", 128, "a\x82", "a\xEF\xBF\xBD"},
                      Caso{"Empty", 204, "", ""}),
    [](const ::testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.Nombre); });

// 2000 equal input bytes must give 2000 equal two-byte sequences, 4000 bytes in all, so the output
// is not cut short.
TEST(CodePage, LongTextsConvertWhole) {
  const std::string bytes(2000, '\xE0');  // Cyrillic small a
  std::string esperado;
  for (int i = 0; i < 2000; ++i) esperado += "\xD0\xB0";
  EXPECT_EQ(CodePageAUtf8(bytes, 204), esperado);
}

}  // namespace
}  // namespace vm
