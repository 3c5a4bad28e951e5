// The few audio-mixer operations the sound manager needs, behind an interface so that the rules
// about names, slots, volumes and the pending music run in tests without an audio device.
// `CreateSdlMixer` gives the real one.
#pragma once

#include <memory>
#include <string>

namespace vm {

// Opaque handles of a loaded effect and a loaded music; null means nothing loaded.
using MixerEffect = void*;
using MixerMusic = void*;

class Mixer {
 public:
  virtual ~Mixer() = default;

  // Opens the device (22050 Hz, 16-bit samples in the machine's order, stereo, 4096-frame
  // chunks). On failure the audio subsystem is closed again and the answer is false.
  virtual bool Abrir() = 0;
  virtual void Cerrar() = 0;

  // Null when the file cannot be read.
  virtual MixerEffect CargarEfecto(const std::string& rutaUtf8) = 0;
  virtual void LiberarEfecto(MixerEffect efecto) = 0;
  // Mixer scale, 0..128.
  virtual void VolumenEfecto(MixerEffect efecto, int volumen) = 0;
  // On the first free channel, `repeticiones` extra times after the first, with no time limit.
  virtual void TocarEfecto(MixerEffect efecto, int repeticiones) = 0;

  virtual MixerMusic CargarMusica(const std::string& rutaUtf8) = 0;
  virtual void LiberarMusica(MixerMusic musica) = 0;
  virtual void VolumenMusica(int volumen) = 0;
  // Replaces whatever music is playing; a fade of 0 starts at full volume.
  virtual void TocarMusica(MixerMusic musica, bool bucle, int fundidoMs) = 0;
  virtual void PararMusica() = 0;
  // False when no music was playing, so no fade (and no finished notice) follows.
  virtual bool FundirMusica(int fundidoMs) = 0;
  virtual void PausarMusica() = 0;
  virtual void ReanudarMusica() = 0;

  // Asks for the music-finished notice. The notice arrives on the audio thread and is only
  // recorded; `TomarFinMusica` answers whether one arrived since the last call, and forgets it.
  virtual void RegistrarFinMusica() = 0;
  virtual bool TomarFinMusica() = 0;
};

std::unique_ptr<Mixer> CreateSdlMixer();

// A device that plays nothing and loads nothing: the game without audio.
class SilentMixer : public Mixer {
 public:
  bool Abrir() override { return false; }
  void Cerrar() override {}
  MixerEffect CargarEfecto(const std::string&) override { return nullptr; }
  void LiberarEfecto(MixerEffect) override {}
  void VolumenEfecto(MixerEffect, int) override {}
  void TocarEfecto(MixerEffect, int) override {}
  MixerMusic CargarMusica(const std::string&) override { return nullptr; }
  void LiberarMusica(MixerMusic) override {}
  void VolumenMusica(int) override {}
  void TocarMusica(MixerMusic, bool, int) override {}
  void PararMusica() override {}
  bool FundirMusica(int) override { return false; }
  void PausarMusica() override {}
  void ReanudarMusica() override {}
  void RegistrarFinMusica() override {}
  bool TomarFinMusica() override { return false; }
};

}  // namespace vm
