// Sound effects as the mixer reads them: RIFF WAVE, 16-bit PCM, mono, at the synthesiser's rate.
#pragma once

#include <string>

#include "audio/Synth.h"

namespace vm::contenido {

// Samples beyond full scale are clamped. Throws std::runtime_error when the file cannot be
// written.
void GuardarWav(const std::string& ruta, const Muestras& m);
// The 16-bit value written for a sample (rounded, clamped).
short MuestraPcm(float v);

}  // namespace vm::contenido
