/*
 * Checks the hex-text colour parser and the ramp builder. ColorDeTexto puts the first digit pair
 * in the lowest byte of a TColor. Degradado fills a table from two or three colours and refuses
 * any other count with std::invalid_argument.
 */
#include "common/Colour.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vm {
namespace {

TEST(Colour, ColorDeTexto) {
  struct Caso {
    const char* texto;
    TColor color;
  };
  // Pairs are stored lowest byte first, so "123456" becomes 0x563412. Four digits or any non-hex
  // character give kBlanco, while five digits give 0x053412, the lone last digit forming the top
  // byte. Digits past the sixth are ignored.
  const Caso casos[] = {{"ff0000", 0x0000FF}, {"00FF00", 0x00FF00}, {"0000ff", 0xFF0000},
                        {"123456", 0x563412}, {"AbCdEf", 0xEFCDAB}, {"000000", 0x000000},
                        {"", kBlanco},        {"zz0000", kBlanco},  {"12 456", kBlanco},
                        {"1234", kBlanco},    {"12345", 0x053412},  {"1234567", 0x563412}};
  for (const auto& c : casos) EXPECT_EQ(ColorDeTexto(c.texto), c.color) << c.texto;
}

TEST(Colour, TwoColourRampHas255Entries) {
  std::vector<TColor> tabla;
  Degradado({0x000000, 0xFFFFFF}, tabla);
  ASSERT_EQ(tabla.size(), 255u);
  EXPECT_EQ(tabla.front(), 0x000000u);
  EXPECT_EQ(tabla.back(), 0xFFFFFFu);
  EXPECT_EQ(tabla[127], 0x7F7F7Fu);  // 255 * 127 / 254 = 127.5 in each channel, truncated
}

TEST(Colour, ThreeColourRampMeetsAtTheMiddleColour) {
  std::vector<TColor> tabla{1, 2, 3};  // replaced, not appended to
  Degradado({0x0000FF, 0x00FF00, 0xFF0000}, tabla);
  ASSERT_EQ(tabla.size(), 256u);
  EXPECT_EQ(tabla[0], 0x0000FFu);
  EXPECT_EQ(tabla[128], 0x00FF00u);  // end of the first segment
  EXPECT_EQ(tabla[129], 0x00FF00u);  // start of the second
  EXPECT_EQ(tabla[255], 0xFF0000u);
}

TEST(Colour, OtherColourCountsAreRefused) {
  std::vector<TColor> tabla;
  for (const auto& colores :
       {std::vector<TColor>{}, std::vector<TColor>{1}, std::vector<TColor>{1, 2, 3, 4}}) {
    try {
      Degradado(colores, tabla);
      ADD_FAILURE() << colores.size();
    } catch (const std::invalid_argument& error) {
      // The exact message text is part of what the test pins, not only the exception type.
      EXPECT_STREQ(error.what(), "El n\xFAmero de colores debe estar entre 2..3");
    }
  }
}

}  // namespace
}  // namespace vm
