// Texts at the window boundary: every byte of the code page shows as its own character and comes
// back as the same byte, the euro and the dashes included; what the code page lacks comes back
// as a question mark.
#include <gtest/gtest.h>

#include "view/QtText.h"

namespace vm {
namespace {

TEST(QtText, EveryByteComesBackAsItself) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(FromQt(ToQt(byte)), byte) << b;
  }
}

TEST(QtText, TheCodePagesOwnCharactersShowAsThemselves) {
  struct Case {
    const char* bytes;
    const char* shown;  // UTF-8
  };
  const Case cases[] = {{"caf\xE9", "caf\xC3\xA9"},
                        {"\x80", "\xE2\x82\xAC"},  // the euro
                        {"\x96", "\xE2\x80\x93"},  // the en dash
                        {"Espa\xF1ol", "Espa\xC3\xB1ol"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToQt(c.bytes), QString::fromUtf8(c.shown)) << c.bytes;
    EXPECT_EQ(FromQt(QString::fromUtf8(c.shown)), c.bytes) << c.bytes;
  }
  EXPECT_EQ(FromQt(QString::fromUtf8("\xCE\xA9")), "?");  // omega: not in the code page
  EXPECT_EQ(ToQtLines("uno\rdos"), QString("uno\ndos"));
}

}  // namespace
}  // namespace vm
