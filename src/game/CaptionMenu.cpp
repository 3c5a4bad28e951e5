#include "game/CaptionMenu.h"

#include "game/Language.h"
#include "platform/TextCanvas.h"

namespace vm {

namespace {

constexpr const char* kFamilia = "DejaVu Sans";
constexpr const char* kGameName = "Vespermoor Online";

void Centrado(TextCanvas& lienzo, int anchoSuperficie, int y, const std::string& texto) {
  lienzo.TextOut((anchoSuperficie - lienzo.TextWidth(texto)) / 2, y, texto);
}

}  // namespace

MenuChoice CaptionMenu::Tick(const MenuInput& entrada, int ms) {
  const MenuChoice eleccion = menu_.Tick(entrada, ms);
  // The plain menu cleared the surface; a game that starts on this tick draws its own frame.
  if (eleccion == MenuChoice::None) Dibujar(entrada);
  return eleccion;
}

std::string CaptionMenu::Indicacion(const Language& lenguaje) {
  return "Enter: " + lenguaje.Boton(11) + "        Esc: " + lenguaje.Boton(6);
}

void CaptionMenu::Dibujar(const MenuInput& entrada) const {
  const int ancho = entrada.Superficie.Width();
  const int alto = entrada.Superficie.Height();
  TextCanvas lienzo(entrada.Superficie);
  lienzo.SetFont(kFamilia, 30, true);
  lienzo.SetColor(Rgb(0xE8, 0xD8, 0xA8));
  Centrado(lienzo, ancho, alto / 2 - 70, kGameName);
  lienzo.SetFont(kFamilia, 12);
  lienzo.SetColor(Rgb(0xA0, 0xA0, 0xB0));
  Centrado(lienzo, ancho, alto / 2 + 30, Indicacion(entrada.Texts));
}

}  // namespace vm
