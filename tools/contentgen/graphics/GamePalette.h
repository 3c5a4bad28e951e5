// The colour family of the game's own pictures: a moonlit night of indigo and purple, crimson and
// gold for what matters, bone and steel for what is cold. Every character, icon and effect picks
// its colours here so that they sit together on screen.
#pragma once

#include "platform/Pixel.h"

namespace vm::contenido::paleta {

inline constexpr Pixel kTinta =
    Rgb(26, 16, 32);  // outlines; never pure black (the splash cuts black out)
inline constexpr Pixel kLuz = Rgb(255, 244, 214);
inline constexpr Pixel kSombra = Rgb(40, 24, 56);

inline constexpr Pixel kNoche0 = Rgb(18, 20, 40);
inline constexpr Pixel kNoche1 = Rgb(30, 35, 64);
inline constexpr Pixel kNoche2 = Rgb(46, 58, 102);
inline constexpr Pixel kNoche3 = Rgb(74, 92, 150);

inline constexpr Pixel kMorado0 = Rgb(59, 35, 80);
inline constexpr Pixel kMorado1 = Rgb(106, 60, 122);
inline constexpr Pixel kMorado2 = Rgb(160, 100, 170);

inline constexpr Pixel kCarmesi0 = Rgb(110, 20, 36);
inline constexpr Pixel kCarmesi1 = Rgb(176, 40, 52);
inline constexpr Pixel kCarmesi2 = Rgb(236, 96, 84);

inline constexpr Pixel kOro0 = Rgb(138, 90, 28);
inline constexpr Pixel kOro1 = Rgb(212, 154, 50);
inline constexpr Pixel kOro2 = Rgb(246, 213, 122);

inline constexpr Pixel kHueso0 = Rgb(150, 136, 110);
inline constexpr Pixel kHueso1 = Rgb(200, 186, 150);
inline constexpr Pixel kHueso2 = Rgb(236, 226, 196);

inline constexpr Pixel kAcero0 = Rgb(74, 80, 100);
inline constexpr Pixel kAcero1 = Rgb(140, 150, 172);
inline constexpr Pixel kAcero2 = Rgb(214, 222, 236);

inline constexpr Pixel kVerde0 = Rgb(34, 70, 50);
inline constexpr Pixel kVerde1 = Rgb(70, 128, 74);
inline constexpr Pixel kVerde2 = Rgb(140, 190, 110);

inline constexpr Pixel kTurquesa0 = Rgb(30, 96, 106);
inline constexpr Pixel kTurquesa1 = Rgb(70, 170, 170);
inline constexpr Pixel kTurquesa2 = Rgb(160, 230, 220);

inline constexpr Pixel kCuero0 = Rgb(74, 44, 30);
inline constexpr Pixel kCuero1 = Rgb(124, 80, 50);
inline constexpr Pixel kCuero2 = Rgb(176, 124, 80);

inline constexpr Pixel kPielClara = Rgb(240, 200, 160);
inline constexpr Pixel kPielMedia = Rgb(204, 146, 104);
inline constexpr Pixel kPielOscura = Rgb(134, 88, 62);

inline constexpr Pixel kBlanco = Rgb(250, 246, 236);

}  // namespace vm::contenido::paleta
