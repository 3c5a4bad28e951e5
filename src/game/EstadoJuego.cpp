/*
 * Gives each EstadoJuego enumerator's name as text, and "?" for any value outside the six.
 */
#include "game/EstadoJuego.h"

namespace vm {

const char* StateName(EstadoJuego state) {
  switch (state) {
    case EstadoInicio: return "EstadoInicio";
    case EstadoReinicio: return "EstadoReinicio";
    case EstadoMenu: return "EstadoMenu";
    case EstadoComienzo: return "EstadoComienzo";
    case EstadoJugando: return "EstadoJugando";
    case EstadoFaseSuperada: return "EstadoFaseSuperada";
  }
  return "?";
}

}  // namespace vm
