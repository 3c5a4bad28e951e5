// The keyboard between the window and the tick: a key pressed counts in the one tick that takes
// it, in the order pressed, and a key held stays held until it is let go or the focus goes.
#include <gtest/gtest.h>

#include "platform/KeyboardState.h"

namespace vm {
namespace {

TEST(KeyboardState, PressedKeysBelongToTheOneTickThatTakesThem) {
  KeyboardState teclado;
  teclado.Queue('A', {.Ctrl = true});
  teclado.Queue('B');
  teclado.Queue('A', {}, "a");
  EXPECT_TRUE(teclado.Pending());
  EXPECT_FALSE(teclado.Pressed('A'));  // not before a tick takes them
  const std::vector<KeyPress>& tick = teclado.TakeQueued();
  ASSERT_EQ(tick.size(), 3u);
  EXPECT_TRUE(tick[0].Modificadores.Ctrl);
  EXPECT_EQ(tick[2].Texto, "a");
  EXPECT_FALSE(teclado.Pending());
  EXPECT_EQ(teclado.TimesPressed('A'), 2);
  EXPECT_TRUE(teclado.Pressed('B'));
  // A key pressed while the tick runs waits for the next one.
  teclado.Queue('C');
  EXPECT_FALSE(teclado.Pressed('C'));
  teclado.TakeQueued();
  EXPECT_FALSE(teclado.Pressed('A'));
  EXPECT_TRUE(teclado.Pressed('C'));
  teclado.ForgetThisTick();
  EXPECT_FALSE(teclado.Pressed('C'));
}

TEST(KeyboardState, HeldKeysLastUntilLetGoOrReleasedAll) {
  KeyboardState teclado;
  teclado.Down('X');
  teclado.Down('Y');
  teclado.Up('X');
  EXPECT_FALSE(teclado.Held('X'));
  EXPECT_TRUE(teclado.Held('Y'));
  teclado.ReleaseAll();
  EXPECT_FALSE(teclado.Held('Y'));
}

}  // namespace
}  // namespace vm
