// Musics as the mixer streams them: MPEG Layer III, mono, constant bit rate, at the
// synthesiser's rate. The same samples always give the same bytes: no tags with dates, fixed
// encoder settings. The first frame carries the encoder's delay and padding so that a player
// that honours them loops without a gap.
#pragma once

#include <string>

#include "audio/Synth.h"

namespace vm::contenido {

inline constexpr int kKbpsMusica = 64;

// Throws std::runtime_error when the encoder refuses its settings.
std::string CodificarMp3(const Muestras& m, int kbps = kKbpsMusica);
// Throws std::runtime_error when the file cannot be written.
void GuardarMp3(const std::string& ruta, const Muestras& m, int kbps = kKbpsMusica);

}  // namespace vm::contenido
