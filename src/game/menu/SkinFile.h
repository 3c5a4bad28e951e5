// The skin file (`Skins/<name>.ini`): the title sequence's pictures with their way points, fades
// and frames, its music cues, the menu items' font, colours and places, and the loop time. Times
// are seconds, places pixels of the 640 x 480 layout, colours RRGGBB.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Colour.h"

namespace vm {

class IniFile;

struct SkinPicture {
  static constexpr int kMaxPoints = 10;
  int Puntos = 1;  // way points read (1..10)
  std::array<int, kMaxPoints> X{};
  std::array<int, kMaxPoints> Y{};
  std::array<int, kMaxPoints> Wait{};   // seconds at point n before moving on
  std::array<int, kMaxPoints> Speed{};  // towards point n, 1/512 pixel per millisecond
  std::array<bool, kMaxPoints> Animate{};
  std::string Bmp;  // picture file in `Graficos`
  int Alpha = 255;
  int FramesH = 1;
  int FramesV = 1;
  int AnimSpd = 0;  // 1/8192 frame per millisecond
  int Loops = 0;    // passes before stopping on the last frame; 0: forever
  bool Transparent = false;
  bool HayBkColor = false;
  TColor BkColor = 0;
  int TimeIn = 0;
  int TimeOut = 0;
  int FadeIn = 0;
  int FadeOut = 0;
  // Alpha gained or lost per millisecond.
  double RateIn() const { return FadeIn == 0 ? Alpha : Alpha / 1000.0 / FadeIn; }
  double RateOut() const { return FadeOut == 0 ? Alpha : Alpha / 1000.0 / FadeOut; }
  int Frames() const { return FramesH * FramesV; }
};

struct SkinCue {
  std::string File;  // music file in `Musica`
  int TimeIn = 0;
  int TimeOut = 0;
  int FadeIn = 0;
  int FadeOut = 0;
  bool Loop = true;
  int Volumen = 80;  // 20..100
};

struct SkinItems {
  static constexpr int kItems = 6;  // offline, join, create, records, options, exit
  int TimeIn = 0;
  int TimeOut = 0;
  std::string FontName = "verdana";
  int FontSize = 10;
  int FontShadow = 2;
  TColor Color1 = 0xFFFFFF;  // items
  TColor Color2 = 0xFF0000;  // shadow (0000FF as RRGGBB)
  TColor Color3 = 0xFF00FF;  // the selected item
  bool Bold = true;
  bool Italic = false;
  std::array<int, kItems> X = {275, 275, 275, 275, 275, 275};
  std::array<int, kItems> Y = {240, 270, 300, 330, 360, 390};
};

struct Skin {
  static constexpr int kMaxPictures = 100;
  static constexpr int kMaxCues = 10;
  int TimeLoop = 0;
  SkinItems Menu;
  std::vector<SkinPicture> Pictures;
  std::vector<SkinCue> Cues;
};

// Every key with its default; pictures from `menu_picture_00` and cues from `menu_music_0` until
// the first missing section.
Skin LeerSkin(const IniFile& ini);

}  // namespace vm
