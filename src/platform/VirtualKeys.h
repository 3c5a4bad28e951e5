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

}  // namespace vm::vk
