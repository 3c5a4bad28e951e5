// The world's sound as the simulator installs it: every effect the game asks for is written
// down, whether the device plays it or not (so a trace is the same on a machine without sound),
// and everything goes on to the game's own sound manager.
#pragma once

#include <string>
#include <vector>

#include "world/WorldServices.h"

namespace vm::sim {

class SoundRecorder : public WorldSound {
 public:
  explicit SoundRecorder(WorldSound& sound) : sound_(sound) {}

  void ReproducirSonido(const std::string& name) override;
  bool MusicaCargada(const std::string& name) const override;
  void TocarMusica(const std::string& name, bool loop, int volume, int fadeMs) override;
  void CambiarMusica(const std::string& name, bool loop, int volume, int fadeMs) override;
  void PararMusica(int fadeMs) override;

  // The effects asked for since the last call, in order.
  std::vector<std::string> TakeStarted();

 private:
  WorldSound& sound_;
  std::vector<std::string> started_;
};

}  // namespace vm::sim
