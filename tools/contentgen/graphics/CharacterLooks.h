// The eight playable characters: their names, voices, colours, build and what sits on their
// heads. One skeleton serves them all (CharacterPoses.h); the look decides everything else.
#pragma once

#include <array>
#include <string>

#include "graphics/FigureCanvas.h"

namespace vm::contenido {

enum class Tocado {
  CintaCorta,  // short hair under a headband, tails flying
  Trenza,      // long braid down the back
  CalvoBarba,  // shaven head with a topknot, full beard
  Capucha,     // pointed hood, face in shadow, eyes glowing
  Yelmo,       // closed helmet with a plume
  Sombrero,    // tall bent hat over a long white beard
  Coleta,      // high ponytail
  Tricornio,   // three-cornered hat over an eye mask
};

struct Aspecto {
  std::string Nombre;
  int Voz = 1;  // 1 low, 2 high: the sound names J1... or J2...
  Colores Tonos;
  Tocado Cabeza = Tocado::CintaCorta;
  float Pecho = 3.6f, Cintura = 3.0f;  // torso radii
  float Brazo = 1.3f;                  // arm radius
  Material Manga = kTunica;            // upper arm
  Material Antebrazo = kTunica;
  bool Capa = false;
  float LargoCapa = 16;    // from the neck down the back
  float Faldon = 3;        // how far the tunic hangs below the hips
  int MargenLateral = 15;  // hit box: pixels cut on each side of the 48-pixel frame
};

const std::array<Aspecto, 8>& Personajes();

// The head and what it wears, in the head's own frame (u forward, v down, pixels from the
// centre of a head of radius 4.6). `ondeo` sways hair and plumes, -1..1.
Material FormaCabeza(const Aspecto& a, float u, float v, float ondeo);

}  // namespace vm::contenido
