#include "game/menu/SkinFile.h"

#include <algorithm>
#include <cstdio>

#include "common/IniFile.h"

namespace vm {

namespace {

TColor Colour(const IniFile& ini, const std::string& seccion, const std::string& clave,
              TColor defecto) {
  const std::string texto = ini.ReadString(seccion, clave, "");
  return texto.empty() ? defecto : ColorDeTexto(texto);
}

std::string Numero(int n, int digitos) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%0*d", digitos, n);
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
  const char* items[] = {"offline", "join", "create", "hiscores", "options", "exit"};
  for (int i = 0; i < SkinItems::kItems; ++i) {
    menu.X[i] = ini.ReadInteger("menu", std::string(items[i]) + "_x", menu.X[i]);
    menu.Y[i] = ini.ReadInteger("menu", std::string(items[i]) + "_y", menu.Y[i]);
  }

  for (int n = 0; n < Skin::kMaxPictures; ++n) {
    const std::string seccion = "menu_picture_" + Numero(n, 2);
    if (!ini.SectionExists(seccion)) break;
    SkinPicture imagen;
    for (int k = 0; k < SkinPicture::kMaxPoints; ++k) {
      const std::string p = std::to_string(k);
      if (k > 0 && !ini.ValueExists(seccion, "x" + p)) break;
      // A point starts where the previous one is.
      imagen.X[k] = ini.ReadInteger(seccion, "x" + p, k > 0 ? imagen.X[k - 1] : 0);
      imagen.Y[k] = ini.ReadInteger(seccion, "y" + p, k > 0 ? imagen.Y[k - 1] : 0);
      imagen.Wait[k] = ini.ReadInteger(seccion, "wait" + p, 0);
      imagen.Animate[k] = ini.ReadBool(seccion, "animate" + p, true);
      imagen.Speed[k] = ini.ReadInteger(seccion, "speed" + p, 0);
      imagen.Puntos = k + 1;
    }
    imagen.Bmp = ini.ReadString(seccion, "bmp", "");
    imagen.Alpha = std::clamp(ini.ReadInteger(seccion, "alpha", 255), 0, 255);
    // Values below 1 become 1; beyond any picture's width they could only overflow.
    imagen.FramesH = std::clamp(ini.ReadInteger(seccion, "frames_h", 1), 1, 4096);
    imagen.FramesV = std::clamp(ini.ReadInteger(seccion, "frames_v", 1), 1, 4096);
    imagen.AnimSpd = ini.ReadInteger(seccion, "anim_spd", 0);
    imagen.Loops = ini.ReadInteger(seccion, "loops", 0);
    imagen.Transparent = ini.ReadBool(seccion, "transparent", false);
    const std::string fondo = ini.ReadString(seccion, "bkcolor", "");
    imagen.HayBkColor = !fondo.empty();
    if (imagen.HayBkColor) imagen.BkColor = ColorDeTexto(fondo);
    imagen.TimeIn = ini.ReadInteger(seccion, "time_in", 0);
    imagen.TimeOut = ini.ReadInteger(seccion, "time_out", 0);
    imagen.FadeIn = ini.ReadInteger(seccion, "fade_in", 0);
    imagen.FadeOut = ini.ReadInteger(seccion, "fade_out", 0);
    skin.Pictures.push_back(std::move(imagen));
  }

  for (int n = 0; n < Skin::kMaxCues; ++n) {
    const std::string seccion = "menu_music_" + std::to_string(n);
    if (!ini.SectionExists(seccion)) break;
    SkinCue cue;
    cue.File = ini.ReadString(seccion, "file", "");
    cue.TimeIn = ini.ReadInteger(seccion, "time_in", 0);
    cue.TimeOut = ini.ReadInteger(seccion, "time_out", 0);
    cue.FadeIn = ini.ReadInteger(seccion, "fade_in", 0);
    cue.FadeOut = ini.ReadInteger(seccion, "fade_out", 0);
    cue.Loop = ini.ReadBool(seccion, "loop", true);
    cue.Volumen = std::clamp(ini.ReadInteger(seccion, "volumen", 80), 20, 100);
    skin.Cues.push_back(std::move(cue));
  }
  return skin;
}

}  // namespace vm
