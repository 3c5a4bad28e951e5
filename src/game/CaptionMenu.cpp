#include "game/CaptionMenu.h"

#include "game/Juego.h"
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

bool CaptionMenu::Tick(Juego& juego, int ms) {
  const bool seguir = menu_.Tick(juego, ms);
  // The plain menu cleared the surface; a game that starts on this tick draws its own frame.
  if (juego.Estado == EstadoMenu) Dibujar(juego);
  return seguir;
}

std::string CaptionMenu::Indicacion(const Language& lenguaje) {
  return "Enter: " + lenguaje.Boton(11) + "        Esc: " + lenguaje.Boton(6);
}

void CaptionMenu::Dibujar(Juego& juego) const {
  const int ancho = juego.Superficie.Width();
  const int alto = juego.Superficie.Height();
  TextCanvas lienzo(juego.Superficie);
  lienzo.SetFont(kFamilia, 30, true);
  lienzo.SetColor(Rgb(0xE8, 0xD8, 0xA8));
  Centrado(lienzo, ancho, alto / 2 - 70, kGameName);
  lienzo.SetFont(kFamilia, 12);
  lienzo.SetColor(Rgb(0xA0, 0xA0, 0xB0));
  Centrado(lienzo, ancho, alto / 2 + 30, Indicacion(juego.Texts));
}

}  // namespace vm
