/*
 * Records the name of every effect the world plays and passes all sound calls on to the wrapped
 * manager unchanged; only effects are recorded, music is only passed on.
 */
#include "SoundRecorder.h"

#include <utility>

namespace vm::sim {

void SoundRecorder::ReproducirSonido(const std::string& name) {
  started_.push_back(name);
  sound_.ReproducirSonido(name);
}

bool SoundRecorder::MusicaCargada(const std::string& name) const {
  return sound_.MusicaCargada(name);
}

void SoundRecorder::TocarMusica(const std::string& name, bool loop, int volume, int fadeMs) {
  sound_.TocarMusica(name, loop, volume, fadeMs);
}

void SoundRecorder::CambiarMusica(const std::string& name, bool loop, int volume, int fadeMs) {
  sound_.CambiarMusica(name, loop, volume, fadeMs);
}

void SoundRecorder::PararMusica(int fadeMs) { sound_.PararMusica(fadeMs); }

// std::exchange returns the list and leaves an empty one, so each name is returned by exactly one
// call.
std::vector<std::string> SoundRecorder::TakeStarted() { return std::exchange(started_, {}); }

}  // namespace vm::sim
