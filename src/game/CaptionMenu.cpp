/*
 * Lays a caption screen over the plain menu. Each tick the wrapped menu clears the surface and
 * watches the keys. On ticks that start no game, the game's name and a key hint are drawn centred
 * on top.
 */
#include "game/CaptionMenu.h"

#include "game/Language.h"
#include "platform/TextCanvas.h"

namespace vm {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";
constexpr const char* kGameName = "Vespermoor Online";

// Centres by halving the spare width: a 200-pixel text on a 640-pixel surface starts at x 220, and
// a text wider than the surface gets a negative x.
void DrawCentred(TextCanvas& canvas, int surfaceWidth, int y, const std::string& texto) {
  canvas.TextOut((surfaceWidth - canvas.TextWidth(texto)) / 2, y, texto);
}

}  // namespace

MenuChoice CaptionMenu::Tick(const MenuInput& entrada, int ms) {
  const MenuChoice choice = menu_.Tick(entrada, ms);
  // The plain menu cleared the surface; a game that starts on this tick draws its own frame.
  if (choice == MenuChoice::None) Dibujar(entrada);
  return choice;
}

std::string CaptionMenu::Hint(const Language& lenguaje) {
  // The long run of spaces keeps the two key labels apart on the single hint line.
  return "Enter: " + lenguaje.Button(11) + "        Esc: " + lenguaje.Button(6);
}

void CaptionMenu::Dibujar(const MenuInput& entrada) const {
  const int width = entrada.Screen.Width();
  const int height = entrada.Screen.Height();
  TextCanvas canvas(entrada.Screen);
  canvas.SetFont(kFontFamily, 30, true);
  canvas.SetColor(Rgb(0xE8, 0xD8, 0xA8));
  DrawCentred(canvas, width, height / 2 - 70, kGameName);
  canvas.SetFont(kFontFamily, 12);
  canvas.SetColor(Rgb(0xA0, 0xA0, 0xB0));
  DrawCentred(canvas, width, height / 2 + 30, Hint(entrada.Texts));
}

}  // namespace vm
