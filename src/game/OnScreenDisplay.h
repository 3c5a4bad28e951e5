// The frame of a playing tick and the display drawn over the sprites: the eight player panels,
// the boss's life bar, the results of a cleared stage while the stage fades, the console lines
// in their frame and the frame counters.
#pragma once

#include "game/DisplayInput.h"
#include "game/GameServices.h"

namespace vm {

class OnScreenDisplay : public GameDrawing {
 public:
  // Black, every visible sprite where the camera placed the view, then the display.
  void DrawFrame(const DisplayInput& input, int ms) override;
  void DibujarPausa(const DisplayInput& input, const std::string& texto) override;
};

// A sign in the middle of the surface: a dark band with `texto` in large letters.
void DibujarCartel(Surface& surface, const std::string& texto);

// The parts of the display, each on the game's surface.
void DibujarMarcadores(const DisplayInput& input, int ms);
void DrawBossBar(const DisplayInput& input);
void DibujarResultados(const DisplayInput& input);
// The stage loses alpha while the results show, one step per 16 ms.
void FadeStage(const DisplayInput& input, int ms);
void DrawConsole(const DisplayInput& input, int ms);
void DrawCounters(const DisplayInput& input);
// Without a stage: the notice of how to choose one, under the player panels.
void DibujarSinFase(const DisplayInput& input);

}  // namespace vm
