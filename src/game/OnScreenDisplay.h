// The frame of a playing tick and the display drawn over the sprites: the eight player panels,
// the boss's life bar, the results of a cleared stage while the stage fades, the console lines
// in their frame and the frame counters.
#pragma once

#include "game/GameServices.h"

namespace vm {

class Juego;

class OnScreenDisplay : public GameDrawing {
 public:
  // Black, every visible sprite where the camera placed the view, then the display.
  void DibujarCuadro(Juego& juego, int ms) override;
};

// The parts of the display, each on the game's surface.
void DibujarMarcadores(Juego& juego, int ms);
void DibujarBarraJefe(Juego& juego);
void DibujarResultados(Juego& juego);
// The stage loses alpha while the results show, one step per 16 ms.
void FundirFase(Juego& juego, int ms);
void DibujarConsola(Juego& juego, int ms);
void DibujarContadores(Juego& juego);

}  // namespace vm
