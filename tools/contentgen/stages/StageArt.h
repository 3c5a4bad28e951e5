// The pictures the demo stages are built from: one night-castle palette for floors, walls,
// stairs, platforms, spikes, decoration on the depth planes and the background layers.
#pragma once

#include <string>

#include "stages/StageBuilder.h"

namespace vm::contenido {

// Picture names, as the object map and the configuration name them.
namespace arte {
inline constexpr const char* kPiedra = "piedra.bmp";          // floor block 32x32, opaque
inline constexpr const char* kCesped = "cesped.bmp";          // grassy floor top 32x32, opaque
inline constexpr const char* kEscalon = "escalon.bmp";        // low step 32x8, opaque
inline constexpr const char* kLadrillo = "ladrillo.bmp";      // breakable wall 32x32
inline constexpr const char* kCristal = "cristal.bmp";        // regenerating wall 32x32, 4 frames
inline constexpr const char* kEscaleraD = "escalera_d.bmp";   // stairs rising to the right 32x32
inline constexpr const char* kEscaleraI = "escalera_i.bmp";   // stairs rising to the left
inline constexpr const char* kPlataforma = "plataforma.bmp";  // plank 32x16
inline constexpr const char* kPinchos = "pinchos.bmp";        // spikes 32x16, 2 frames
inline constexpr const char* kAntorcha = "antorcha.bmp";      // torch 16x32, 4 frames
inline constexpr const char* kColumna = "columna.bmp";        // pillar 32x64
inline constexpr const char* kArbol = "arbol.bmp";            // dead tree 64x96
inline constexpr const char* kRuina = "ruina.bmp";            // ruined arch 96x64
inline constexpr const char* kNube = "nube.bmp";              // cloud 96x32
inline constexpr const char* kLuna = "luna.bmp";              // moon 48x48
inline constexpr const char* kCielo = "cielo.bmp";            // sky layer 32x480, opaque
inline constexpr const char* kMontes = "montes.bmp";          // mountain layer 256x480
inline constexpr const char* kEstrellas = "estrellas.bmp";    // star layer 128x128, 2 frames
}  // namespace arte

// Draws every picture above into the stage's Graficos folder.
void DibujarArteFase(StageBuilder& fase);

// A wooden sign on a post with one or two lines of capitals, standing with its post's foot on
// `suelo` at `x`: drawn into the stage's Graficos as `nombre` and placed behind the players.
void Letrero(StageBuilder& fase, const std::string& nombre, int x, int suelo,
             const std::string& linea1, const std::string& linea2 = {});

}  // namespace vm::contenido
