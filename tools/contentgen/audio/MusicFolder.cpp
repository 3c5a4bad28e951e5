// Musica/: the game's fixed musics and the stage musics, as MP3.
#include <filesystem>

#include "audio/Mp3Encoder.h"
#include "audio/Songs.h"
#include "common/Generators.h"

namespace vm::contenido {

void GenerarMusicas(const Contexto& c) {
  const std::string carpeta = c.Juego + "Musica/";
  std::filesystem::create_directories(carpeta);
  for (const Musica& m : Musicas()) GuardarMp3(carpeta + m.Fichero, MusicaTerminada(m));
}

}  // namespace vm::contenido
