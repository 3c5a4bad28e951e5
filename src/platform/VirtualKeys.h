// Keys by the virtual-key codes every file of the game stores them as (hotkeys, profiles).
#pragma once

namespace vm::vk {

constexpr int Return = 0x0D;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Prior = 0x21;  // Page Up
constexpr int Next = 0x22;   // Page Down
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
// The function keys F1..F12 are consecutive.
constexpr int F1 = 0x70;
constexpr int F8 = 0x77;
constexpr int F12 = 0x7B;

}  // namespace vm::vk
