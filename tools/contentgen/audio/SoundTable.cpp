// Sonidos/: one WAV per effect and the table that names them.
#include <filesystem>
#include <stdexcept>

#include "audio/SoundEffects.h"
#include "audio/WavFile.h"
#include "common/Generators.h"
#include "common/IniFile.h"

namespace vm::contenido {

void GenerarSonidos(const Contexto& c) {
  const std::string carpeta = c.Juego + "Sonidos/";
  std::filesystem::create_directories(carpeta);
  // A table left by an earlier run would keep its order and stale sections.
  std::filesystem::remove(carpeta + "Sonidos.ini");
  IniFile tabla(carpeta + "Sonidos.ini");
  for (const Efecto& e : Efectos()) {
    const std::string fichero = std::string(e.Nombre) + ".wav";
    GuardarWav(carpeta + fichero, SonidoTerminado(e));
    tabla.WriteString(e.Nombre, "Fichero", fichero);
    tabla.WriteInteger(e.Nombre, "Volumen", e.Volumen);
  }
  if (!tabla.UpdateFile()) throw std::runtime_error("cannot write " + tabla.FileName());
}

}  // namespace vm::contenido
