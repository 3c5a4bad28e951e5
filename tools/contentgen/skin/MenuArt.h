// The pictures of the main menu's title sequence: a night sky over far hills, a moon, drifting
// clouds and mist, a castle on a crag with lit windows, flickering torches, bats, and the title
// lettering. One palette family throughout: deep blues and purples, warm torchlight.
#pragma once

#include "common/PixelArt.h"

namespace vm::contenido::menu {

// Wide pictures are 720 pixels across and placed 40 pixels left of the 640 layout, so that they
// also fill the wide display, where the menu shifts every picture 40 pixels right.
inline constexpr int kAnchoAmplio = 720;
inline constexpr int kMargenAmplio = 40;

// The castle picture: where it rests on screen, and where its gate and torches are inside it.
inline constexpr int kCastilloAlto = 260;
inline constexpr int kCastilloY = 480 - kCastilloAlto;
inline constexpr int kPuertaX = 182;  // the torches stand either side of the gate
inline constexpr int kPuertaAncho = 28;
inline constexpr int kPuertaArriba = 122;
inline constexpr int kAntorchaAncho = 12;
inline constexpr int kAntorchaAlto = 24;
inline constexpr int kMurcielagoAncho = 24;
inline constexpr int kMurcielagoAlto = 14;

// Frames laid out across the picture files.
inline constexpr int kAntorchaFrames = 4;
inline constexpr int kMurcielagoFrames = 4;
// The glint on the title: frames in rows of kDestelloFramesH, kDestelloFramesV rows.
inline constexpr int kDestelloLado = 16;
inline constexpr int kDestelloFramesH = 4;
inline constexpr int kDestelloFramesV = 2;

// Night palette shared by the pictures.
inline constexpr Pixel kSilueta = Rgb(12, 7, 22);
inline constexpr Pixel kColina = Rgb(17, 10, 31);
inline constexpr Pixel kBordeLuna = Rgb(60, 46, 104);  // rim light on edges facing the moon
inline constexpr Pixel kLuz0 = Rgb(255, 246, 200);     // torchlight, hottest to coolest
inline constexpr Pixel kLuz1 = Rgb(255, 196, 72);
inline constexpr Pixel kLuz2 = Rgb(236, 126, 40);
inline constexpr Pixel kLuz3 = Rgb(176, 62, 28);
inline constexpr Pixel kBrasa = Rgb(98, 28, 24);

// The colour of the sky at a height of the screen, ordered-dithered between its tones.
Pixel TonoCielo(int x, int y);
// 0 .. 1 threshold of the 4 x 4 ordered dither at a pixel.
double Umbral(int x, int y);
// Makes the pixel the game reads as the transparent colour (0, frame height - 1) the key, so
// that no colour of the drawing is keyed out by accident.
void MarcarClave(Lienzo& l, int altoFrame);

Lienzo Cielo();       // 720 x 480, opaque
Lienzo Luna();        // with its halo
Lienzo Nubes();       // thin clouds lit from above
Lienzo Niebla();      // low mist, 960 wide
Lienzo Castillo();    // 720 x kCastilloAlto, the crag and hills included
Lienzo Antorcha();    // kAntorchaFrames frames across
Lienzo Murcielago();  // kMurcielagoFrames frames across
Lienzo Titulo();      // "VESPERMOOR"
Lienzo Destello();    // a star that flares and goes out, the last frame empty

}  // namespace vm::contenido::menu
