// The demo's musics: the four the game starts with (menu loop, the "get ready" and "stage
// clear" fanfares, the game-over lament) and the stage loops.
#pragma once

#include <string>
#include <vector>

#include "audio/Sequencer.h"

namespace vm::contenido {

struct Musica {
  const char* Fichero;  // inside Musica/
  bool Fase;            // a stage music
  Partitura (*Escribir)();
};

const std::vector<Musica>& Musicas();

// The music's samples at the level every music shares.
Muestras MusicaTerminada(const Musica& m);

}  // namespace vm::contenido
