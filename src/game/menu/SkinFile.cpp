/*
 * Builds a Skin from an open INI. Each key is read with the struct's own default, except the three
 * menu colours, whose defaults are given as RRGGBB text. Numbered picture and cue sections are
 * read in order until the first one that is missing. Within a picture, way points stop at the
 * first point index with no x key.
 */
#include "game/menu/SkinFile.h"

#include <algorithm>
#include <cstdio>

#include "common/IniFile.h"

namespace vm {

namespace {

TColor Colour(const IniFile& ini, const std::string& section, const std::string& key,
              TColor fallback) {
  const std::string texto = ini.ReadString(section, key, "");
  // An empty or absent key keeps the fallback instead of converting empty text.
  return texto.empty() ? fallback : ColorDeTexto(texto);
}

// Two digits give picture sections "menu_picture_00" to "menu_picture_99", exactly kMaxPictures of
// them.
std::string Numero(int n, int digits) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%0*d", digits, n);
  return texto;
}

}  // namespace

Skin LeerSkin(const IniFile& ini) {
  Skin skin;
  skin.TimeLoop = ini.ReadInteger("config", "time_loop", 0);

  SkinItems& menu = skin.Menu;
  menu.TimeIn = ini.ReadInteger("menu", "time_in", menu.TimeIn);
  menu.TimeOut = ini.ReadInteger("menu", "time_out", menu.TimeOut);
  menu.FontName = ini.ReadString("menu", "font_name", menu.FontName);
  menu.FontSize = ini.ReadInteger("menu", "font_size", menu.FontSize);
  menu.FontShadow = ini.ReadInteger("menu", "font_shadow", menu.FontShadow);
  menu.Color1 = Colour(ini, "menu", "font_color1", ColorDeTexto("FFFFFF"));
  menu.Color2 = Colour(ini, "menu", "font_color2", ColorDeTexto("0000FF"));
  menu.Color3 = Colour(ini, "menu", "font_color3", ColorDeTexto("FF00FF"));
  menu.Bold = ini.ReadBool("menu", "font_bold", menu.Bold);
  menu.Italic = ini.ReadBool("menu", "font_italic", menu.Italic);
  // The order matches the X and Y slots of SkinItems.
  const char* items[] = {"offline", "join", "create", "hiscores", "options", "exit"};
  for (int i = 0; i < SkinItems::kItems; ++i) {
    menu.X[i] = ini.ReadInteger("menu", std::string(items[i]) + "_x", menu.X[i]);
    menu.Y[i] = ini.ReadInteger("menu", std::string(items[i]) + "_y", menu.Y[i]);
  }

  for (int n = 0; n < Skin::kMaxPictures; ++n) {
    const std::string section = "menu_picture_" + Numero(n, 2);
    if (!ini.SectionExists(section)) break;
    SkinPicture image;
    for (int k = 0; k < SkinPicture::kMaxPoints; ++k) {
      const std::string p = std::to_string(k);
      // Point 0 is always read, even without an x0 key. Example: a section with x0 and x1 but no
      // x2 gives Puntos 2.
      if (k > 0 && !ini.ValueExists(section, "x" + p)) break;
      // A point starts where the previous one is.
      image.X[k] = ini.ReadInteger(section, "x" + p, k > 0 ? image.X[k - 1] : 0);
      image.Y[k] = ini.ReadInteger(section, "y" + p, k > 0 ? image.Y[k - 1] : 0);
      image.Wait[k] = ini.ReadInteger(section, "wait" + p, 0);
      image.Animate[k] = ini.ReadBool(section, "animate" + p, true);
      image.Speed[k] = ini.ReadInteger(section, "speed" + p, 0);
      image.Puntos = k + 1;
    }
    image.Bmp = ini.ReadString(section, "bmp", "");
    // Clamped so the fade rates stay within a byte's range.
    image.Alpha = std::clamp(ini.ReadInteger(section, "alpha", 255), 0, 255);
    // Values below 1 become 1; beyond any picture's width they could only overflow.
    image.FramesH = std::clamp(ini.ReadInteger(section, "frames_h", 1), 1, 4096);
    image.FramesV = std::clamp(ini.ReadInteger(section, "frames_v", 1), 1, 4096);
    image.AnimSpd = ini.ReadInteger(section, "anim_spd", 0);
    image.Loops = ini.ReadInteger(section, "loops", 0);
    image.Transparent = ini.ReadBool(section, "transparent", false);
    const std::string background = ini.ReadString(section, "bkcolor", "");
    // The colour is converted only when present. Otherwise BkColor keeps 0 and the flag tells the
    // reader to ignore it.
    image.HayBkColor = !background.empty();
    if (image.HayBkColor) image.BkColor = ColorDeTexto(background);
    image.TimeIn = ini.ReadInteger(section, "time_in", 0);
    image.TimeOut = ini.ReadInteger(section, "time_out", 0);
    image.FadeIn = ini.ReadInteger(section, "fade_in", 0);
    image.FadeOut = ini.ReadInteger(section, "fade_out", 0);
    skin.Pictures.push_back(std::move(image));
  }

  for (int n = 0; n < Skin::kMaxCues; ++n) {
    // Unlike pictures, cue numbers have no padding: "menu_music_0" to "menu_music_9".
    const std::string section = "menu_music_" + std::to_string(n);
    if (!ini.SectionExists(section)) break;
    SkinCue cue;
    cue.File = ini.ReadString(section, "file", "");
    cue.TimeIn = ini.ReadInteger(section, "time_in", 0);
    cue.TimeOut = ini.ReadInteger(section, "time_out", 0);
    cue.FadeIn = ini.ReadInteger(section, "fade_in", 0);
    cue.FadeOut = ini.ReadInteger(section, "fade_out", 0);
    cue.Loop = ini.ReadBool(section, "loop", true);
    // Example: a volume of 5 becomes 20, 150 becomes 100, and a missing key gives 80.
    cue.Volumen = std::clamp(ini.ReadInteger(section, "volumen", 80), 20, 100);
    skin.Cues.push_back(std::move(cue));
  }
  return skin;
}

}  // namespace vm
