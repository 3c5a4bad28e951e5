/*
 * Appends one Upload per UploadResult call, taking slot, name and stage points from the player.
 */
#include "RecordUploads.h"

#include "actors/TJugador.h"

namespace vm::sim {

void RecordUploads::UploadResult(GameFlow&, TJugador& jugador, bool superada, bool ganador) {
  uploads_.push_back(
      {jugador.Numero, jugador.Nombre, static_cast<long>(jugador.PuntosFase), superada, ganador});
}

}  // namespace vm::sim
