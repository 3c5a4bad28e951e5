// The characters' shouts: a buzzing vocal source shaped by the formants of a vowel. Voice 1 is
// low, voice 2 higher and brighter; each has three attack shouts and three cries of pain.
#pragma once

#include "audio/Synth.h"

namespace vm::contenido {

Muestras GritoAtaque(int voz, int cual);  // voz 1..2, cual 1..3
Muestras GritoDanyo(int voz, int cual);

}  // namespace vm::contenido
