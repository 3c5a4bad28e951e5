// The pieces of the game's own image list (Graficos/graficos.dxg), each added by its own file,
// and the files that go with them.
#pragma once

#include <string>

#include "common/PixelArt.h"
#include "platform/ImageList.h"

namespace vm::contenido {

// Adds `lienzo` as the image `nombre` cut into frames of fw x fh, keyed by magenta.
Image& AnyadirImagen(ImageList& lista, const std::string& nombre, const Lienzo& lienzo, int fw,
                     int fh);
// Lays frames side by side, `porFila` to a row.
Lienzo Tira(const std::vector<Lienzo>& cuadros, int porFila);

void AnyadirJugadores(ImageList& lista);    // Jugador1..8
void AnyadirArmas(ImageList& lista);        // Arma1..3
void AnyadirMarcadores(ImageList& lista);   // Marcador, Vida, VidaMonstruo, MarcoChat, medals
void AnyadirObjetos(ImageList& lista);      // hearts, food, item and weapon markers
void AnyadirSubArmas(ImageList& lista);     // SubArma1..4, SubArma4Fuego
void AnyadirExplosiones(ImageList& lista);  // Explosion0, Explosion1, FinSalto
void AnyadirFuente(ImageList& lista);       // Fonts
void AnyadirPreviewDefecto(ImageList& lista);

// The glyph of one character of the bitmap font, 5 pixels wide and 9 high (7 above the line,
// 2 below), as rows of '#'; empty for a character the font does not draw.
const std::vector<std::string>& Glifo(unsigned char c);
// The characters of the font, in the order of its frames (8-bit code page).
const std::string& AlfabetoFuente();

Lienzo DibujarLogo();  // Graficos/Logo.bmp

void EscribirPersonajes(const std::string& carpeta);  // Personajes/Personaje1..8.ini
void EscribirArmas(const std::string& carpeta);       // Armas/Arma1..3.ini

}  // namespace vm::contenido
