#include <gtest/gtest.h>

#include "game/KeyNames.h"
#include "shell/QtKeys.h"

namespace vm {
namespace {

// A key of the keyboard, the code files store it as, and the name the help text gives it.
TEST(TeclasQt, KeysOfTheWindowBecomeTheCodesAndNamesOfTheGame) {
  struct Case {
    int qt;
    Qt::KeyboardModifiers mods;
    int code;
    const char* name;
  };
  const Case cases[] = {
      {Qt::Key_P, Qt::NoModifier, 'P', "P"},
      {Qt::Key_7, Qt::NoModifier, '7', "7"},
      {Qt::Key_8, Qt::KeypadModifier, 0x68, "num 8"},  // keypad 8: named as the key it is
      {Qt::Key_F9, Qt::NoModifier, 120, "f9"},
      {Qt::Key_PageDown, Qt::NoModifier, 34, "page down"},
      {Qt::Key_Backspace, Qt::NoModifier, 8, "back space"},
      {Qt::Key_Escape, Qt::NoModifier, 27, "esc"},
      {Qt::Key_Enter, Qt::KeypadModifier, 13, "enter"},
      {Qt::Key_Control, Qt::ControlModifier, 17, "control"},
      {Qt::Key_Comma, Qt::NoModifier, 0xBC, "\xBC"},
      {Qt::Key_Meta, Qt::NoModifier, 0, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKey(c.qt, c.mods), c.code) << c.qt;
    if (c.name != nullptr) EXPECT_EQ(NombreTecla(c.code), c.name) << c.qt;
  }
}

}  // namespace
}  // namespace vm
