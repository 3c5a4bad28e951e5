// The six states of the game's main loop.
#pragma once

#include <cstdint>

namespace vm {

enum EstadoJuego : std::uint8_t {
  EstadoInicio = 0,        // the first tick: display, first profile
  EstadoReinicio = 1,      // back to the menu
  EstadoMenu = 2,          // the skinned menu
  EstadoComienzo = 3,      // a game starts: the stage selection opens
  EstadoJugando = 4,       // a stage is played (or chosen)
  EstadoFaseSuperada = 5,  // the one tick that turns a cleared stage into its results
};

const char* StateName(EstadoJuego state);

}  // namespace vm
