/*
 * Translates a Qt key and its modifiers into the game's integer key code. Letters, digits and
 * F1–F12 are computed from their contiguous Qt ranges, every other known key is looked up in a
 * fixed table, and anything else gives 0.
 */
#include "shell/QtKeys.h"

#include <array>
#include <utility>

#include "platform/VirtualKeys.h"

namespace vm {

namespace {

// Pairs of Qt key and game code, searched front to back. Several Qt keys share one code (Return
// and Enter, Alt and AltGr), so a code does not lead back to a single Qt key.
constexpr std::array<std::pair<int, int>, 36> kKeys = {{
    {Qt::Key_Backspace, 0x08},    {Qt::Key_Tab, 0x09},         {Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, vk::Return}, {Qt::Key_Enter, vk::Return}, {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},      {Qt::Key_Alt, 0x12},         {Qt::Key_AltGr, 0x12},
    {Qt::Key_Pause, 0x13},        {Qt::Key_CapsLock, 0x14},    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},   {Qt::Key_PageUp, vk::Prior}, {Qt::Key_PageDown, vk::Next},
    {Qt::Key_End, 0x23},          {Qt::Key_Home, 0x24},        {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},         {Qt::Key_Right, vk::Right},  {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, 0x2D},       {Qt::Key_Delete, 0x2E},      {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Equal, 0xBB},        {Qt::Key_Comma, 0xBC},       {Qt::Key_Minus, 0xBD},
    {Qt::Key_Period, 0xBE},       {Qt::Key_Slash, 0xBF},       {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},  {Qt::Key_Backslash, 0xDC},   {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},   {Qt::Key_Asterisk, 0x6A},    {Qt::Key_Plus, 0x6B},
}};

constexpr int kNumpad0 = 0x60;

}  // namespace

int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    const int digit = qtKey - Qt::Key_0;
    // Only the keypad flag splits a digit: Qt::Key_7 with Qt::KeypadModifier gives kNumpad0 + 7 =
    // 0x67, and without it gives '7'.
    return (modifiers & Qt::KeypadModifier) != 0 ? kNumpad0 + digit : '0' + digit;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vk::F1 + (qtKey - Qt::Key_F1);
  for (const auto& [qt, code] : kKeys) {
    if (qt == qtKey) return code;
  }
  return 0;
}

}  // namespace vm
