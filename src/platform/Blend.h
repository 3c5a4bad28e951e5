// The per-pixel arithmetic of the blend modes, kept apart so that the blit loops stay short and
// the compiler can vectorise them. Every division by 255 rounds to nearest.
#pragma once

#include <cstdint>

#include "platform/Pixel.h"

namespace vm::blend {

// s over d at opacity a: round((s * a + d * (255 - a)) / 255) per channel. Red and blue travel
// together in one word, 16 bits apart, so that each needs one multiply.
inline Pixel Mezclar(Pixel s, Pixel d, std::uint32_t a) {
  const std::uint32_t na = 255 - a;
  std::uint32_t rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * na + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t g = ((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * na + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xFFu;
  return 0xFF000000u | rb | g << 8;
}

// d + round(s * a / 255) per channel, each stopping at 255.
inline Pixel Sumar(Pixel s, Pixel d, std::uint32_t a) {
  std::uint32_t rb = (s & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t g = ((s >> 8) & 0xFFu) * a + 0x80u;
  g = (g + (g >> 8)) >> 8;
  const std::uint32_t r = std::min<std::uint32_t>(255, ((d >> 16) & 0xFF) + (rb >> 16));
  const std::uint32_t b = std::min<std::uint32_t>(255, (d & 0xFF) + (rb & 0xFF));
  const std::uint32_t gg = std::min<std::uint32_t>(255, ((d >> 8) & 0xFF) + g);
  return 0xFF000000u | r << 16 | gg << 8 | b;
}

// d - round(s * a / 255) per channel, each stopping at 0.
inline Pixel Restar(Pixel s, Pixel d, std::uint32_t a) {
  std::uint32_t rb = (s & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t g = ((s >> 8) & 0xFFu) * a + 0x80u;
  g = (g + (g >> 8)) >> 8;
  const auto menos = [](std::uint32_t x, std::uint32_t y) { return x > y ? x - y : 0u; };
  const std::uint32_t r = menos((d >> 16) & 0xFF, rb >> 16);
  const std::uint32_t b = menos(d & 0xFF, rb & 0xFF);
  const std::uint32_t gg = menos((d >> 8) & 0xFF, g);
  return 0xFF000000u | r << 16 | gg << 8 | b;
}

// Each channel of s raised to at least the effect colour's.
inline Pixel Efecto(Pixel s, Pixel e) {
  const std::uint32_t r = std::max((s >> 16) & 0xFF, (e >> 16) & 0xFF);
  const std::uint32_t g = std::max((s >> 8) & 0xFF, (e >> 8) & 0xFF);
  const std::uint32_t b = std::max(s & 0xFF, e & 0xFF);
  return 0xFF000000u | r << 16 | g << 8 | b;
}

}  // namespace vm::blend
