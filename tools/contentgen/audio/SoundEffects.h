// Every sound effect the game plays by name, with the recipe that synthesises it and its volume
// in the sound table. Names are those the game, the characters' defaults, the explosions and the
// bases ask for; the second voice set is for characters whose files name it.
#pragma once

#include <vector>

#include "audio/Synth.h"

namespace vm::contenido {

struct Efecto {
  const char* Nombre;  // section of Sonidos.ini; the file is the name with ".wav"
  int Volumen;         // table volume, percent
  Muestras (*Generar)();
};

const std::vector<Efecto>& Efectos();

// An effect as it is written: its recipe, edges smoothed and brought to the common level.
Muestras SonidoTerminado(const Efecto& e);

}  // namespace vm::contenido
