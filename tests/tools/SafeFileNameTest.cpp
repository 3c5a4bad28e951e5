// File names of extracted pictures: one plain name inside the folder, whatever the image name.
#include "SafeFileName.h"

#include <gtest/gtest.h>

#include <string>

namespace vm::dxgtool {
namespace {

TEST(DxgSafeFileName, MakesOnePlainNameInsideTheFolder) {
  struct Caso {
    std::string nombre;
    std::string esperado;
  };
  const Caso casos[] = {
      {"Heroe", "Heroe"},
      {"H\xE9roe \x80", "H\xE9roe \x80"},  // code-page letters stay
      {"", "image"},
      {".", "_"},
      {"..", "__"},
      {"../../etc/passwd", "_._.._etc_passwd"},
      {"a\\b/c", "a_b_c"},
      {"<>:\"|?*", "_______"},
      {std::string("a\0b\tc\x7F", 6), "a_b_c_"},
      {"\x81\x8D\x8F\x90\x9D", "_____"},  // bytes without a character
      {".hidden", "_hidden"},
      {"trailing. ", "trailing._"},
      {"dot.", "dot_"},
      {" spaced ", "_spaced_"},
      {"con", "_con"},
      {"LPT1.old", "_LPT1.old"},
      {"COM10", "COM10"},
      {"console", "console"},
      {std::string(300, 'a'), std::string(64, 'a')},
  };
  for (const auto& c : casos) EXPECT_EQ(SafeBaseName(c.nombre), c.esperado) << c.nombre;
}

TEST(DxgSafeFileName, NamesStayUniqueWhateverTheCase) {
  UniqueFileNames nombres;
  EXPECT_EQ(nombres.Next("Fire"), "Fire.png");
  EXPECT_EQ(nombres.Next("FIRE"), "FIRE_2.png");
  EXPECT_EQ(nombres.Next("fire_2"), "fire_2_2.png");
  EXPECT_EQ(nombres.Next("a/b"), "a_b.png");
  EXPECT_EQ(nombres.Next("a\\b"), "a_b_2.png");
  EXPECT_EQ(nombres.Next("\xC9t\xE9"), "\xC9t\xE9.png");
  EXPECT_EQ(nombres.Next("\xE9T\xC9"), "\xE9T\xC9_2.png");  // accented letters fold too
}

}  // namespace
}  // namespace vm::dxgtool
