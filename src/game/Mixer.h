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
  virtual bool Open() = 0;
  virtual void Close() = 0;

  // Null when the file cannot be read.
  virtual MixerEffect LoadEffect(const std::string& pathUtf8) = 0;
  virtual void FreeEffect(MixerEffect effect) = 0;
  // Mixer scale, 0..128.
  virtual void EffectVolume(MixerEffect effect, int volumen) = 0;
  // On the first free channel, `repeats` extra times after the first, with no time limit.
  virtual void PlayEffect(MixerEffect effect, int repeats) = 0;

  virtual MixerMusic CargarMusica(const std::string& pathUtf8) = 0;
  virtual void FreeMusic(MixerMusic musica) = 0;
  virtual void VolumenMusica(int volumen) = 0;
  // Replaces whatever music is playing; a fade of 0 starts at full volume.
  virtual void TocarMusica(MixerMusic musica, bool loop, int fadeMs) = 0;
  virtual void PararMusica() = 0;
  // False when no music was playing, so no fade (and no finished notice) follows.
  virtual bool FadeMusic(int fadeMs) = 0;
  virtual void PausarMusica() = 0;
  virtual void ReanudarMusica() = 0;

  // Asks for the music-finished notice. The notice arrives on the audio thread and is only
  // recorded; `TakeMusicEnd` answers whether one arrived since the last call, and forgets it.
  virtual void HookMusicEnd() = 0;
  virtual bool TakeMusicEnd() = 0;
};

std::unique_ptr<Mixer> CreateSdlMixer();

// A device that plays nothing and loads nothing: the game without audio.
class SilentMixer : public Mixer {
 public:
  bool Open() override { return false; }
  void Close() override {}
  MixerEffect LoadEffect(const std::string&) override { return nullptr; }
  void FreeEffect(MixerEffect) override {}
  void EffectVolume(MixerEffect, int) override {}
  void PlayEffect(MixerEffect, int) override {}
  MixerMusic CargarMusica(const std::string&) override { return nullptr; }
  void FreeMusic(MixerMusic) override {}
  void VolumenMusica(int) override {}
  void TocarMusica(MixerMusic, bool, int) override {}
  void PararMusica() override {}
  bool FadeMusic(int) override { return false; }
  void PausarMusica() override {}
  void ReanudarMusica() override {}
  void HookMusicEnd() override {}
  bool TakeMusicEnd() override { return false; }
};

}  // namespace vm
