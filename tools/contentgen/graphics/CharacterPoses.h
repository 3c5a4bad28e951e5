// The poses of the player sheet, as joint positions of one shared skeleton facing right. Frame
// numbers are those of the sheet: 0-7 walk, 8-10 idle, 11-15 crouch and rise, 16-23 jump and
// fall, 24-31 swing or throw standing, 32-39 the same crouching, 40-44 hurt and death, 45-47
// the waving portrait of an empty slot; the floating pose outside a stage has its own three.
#pragma once

#include "graphics/FigureCanvas.h"

namespace vm::contenido {

struct Esqueleto {
  PuntoF Cadera, Cuello, Cabeza;
  float AnguloCabeza = 0;                   // radians, clockwise; negative tips the head back
  PuntoF PieN, PieF;                        // ankles of the near and far leg
  float AnguloPieN = 0, AnguloPieF = 0;     // 0: sole flat, positive: toes down
  PuntoF ManoN, ManoF;                      // hands of the near (weapon) and far arm
  PuntoF CodoN{-0.3f, 1}, CodoF{-0.3f, 1};  // which way the elbows bend
  PuntoF Rodilla{1, -0.15f};                // which way the knees bend
  PuntoF Viento{-1, 0};                     // where the cape and coat tails are blown
  float Ondeo = 0;                          // sway of hair and plumes, -1..1
  int Chispas = -1;                         // sparkle phase of the floating pose, -1: none
};

// Frames 0..47 facing right.
Esqueleto Postura(int frame);
// The floating pose outside a stage, phase 0..2.
Esqueleto PosturaFlotando(int fase);

}  // namespace vm::contenido
