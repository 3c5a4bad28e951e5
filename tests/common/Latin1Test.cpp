#include "common/Latin1.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(Latin1, LetterCaseOfTheCodePage) {
  struct Caso {
    const char* minusculas;
    const char* mayusculas;
  };
  const Caso casos[] = {
      {"espa\xF1ol", "ESPA\xD1OL"},  // n-tilde
      {"\xE1\xE9\xED\xF3\xFA\xFC\xE7", "\xC1\xC9\xCD\xD3\xDA\xDC\xC7"},
      {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},  // s caron, oe, z caron, y diaeresis
      {"abc xyz 123", "ABC XYZ 123"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(UpperLatin1(c.minusculas), c.mayusculas);
    EXPECT_EQ(LowerLatin1(c.mayusculas), c.minusculas);
    EXPECT_TRUE(EqualIgnoringCase(c.minusculas, c.mayusculas));
  }
  // Signs that only look like letters keep their case: multiplication, division, sharp s, micro.
  EXPECT_EQ(UpperLatin1("\xF7\xDF\xB5"), "\xF7\xDF\xB5");
  EXPECT_EQ(LowerLatin1("\xD7"), "\xD7");
  EXPECT_FALSE(EqualIgnoringCase("abc", "abd"));
  EXPECT_FALSE(EqualIgnoringCase("abc", "ab"));
}

TEST(Latin1, ConvertsToAndFromUtf8) {
  struct Caso {
    const char* latin1;
    const char* utf8;
  };
  const Caso casos[] = {{"Espa\xF1ol", "Espa\xC3\xB1ol"},
                        {"\x80 5", "\xE2\x82\xAC 5"},  // euro sign
                        {"\x93hi\x94", "\xE2\x80\x9Chi\xE2\x80\x9D"},
                        {"plain", "plain"},
                        {"", ""}};
  for (const auto& c : casos) {
    EXPECT_EQ(Latin1AUtf8(c.latin1), c.utf8);
    EXPECT_EQ(Utf8ALatin1(c.utf8), c.latin1);
  }
}

TEST(Latin1, EveryByteSurvivesTheRoundTrip) {
  std::string todos;
  for (int i = 1; i < 256; ++i) todos += static_cast<char>(i);
  EXPECT_EQ(Utf8ALatin1(Latin1AUtf8(todos)), todos);
}

TEST(Latin1, UnmappableOrBrokenUtf8BecomesQuestionMarks) {
  EXPECT_EQ(Utf8ALatin1("\xE6\x97\xA5x"), "?x");    // a character the code page lacks
  EXPECT_EQ(Utf8ALatin1("\xF0\x9F\x98\x80"), "?");  // four-byte character
  EXPECT_EQ(Utf8ALatin1("a\xC3"), "a?");            // cut short
  EXPECT_EQ(Utf8ALatin1("\xC3(\xFF"), "?(?");       // bad continuation, invalid lead
}

}  // namespace
}  // namespace vm
