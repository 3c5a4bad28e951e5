// The stage musics written into Musica/, for the stage writer to copy into each stage's Musicas/
// folder. In order: tutorial, enemies, then four boss fights, the third a macabre waltz that
// suits the castle of bases as well, the fourth the last boss; a stage may take any of them.
#pragma once

#include <string>
#include <vector>

namespace vm::contenido {

// File names inside Musica/ ("Fase1.mp3" ..).
std::vector<std::string> MusicasDeFase();

}  // namespace vm::contenido
