// A mixer that plays nothing and writes down what the sound manager asks of it, one line per
// call, in a log it shares with the test: the sound manager owns the mixer and still frees and
// closes through it when it ends, after a test may have let go of it. A loaded effect or music
// is known by its file name; the music started last plays until it is stopped, and stopping a
// playing music brings the finished notice, as on the real device.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Mixer.h"

namespace vm::test {

class RecordingMixer final : public Mixer {
 public:
  struct Log {
    bool Opens = true;      // what opening the device answers
    bool Finished = false;  // the finished notice; a test sets it as the audio thread would
    std::vector<std::string> Calls;
    std::string Playing;  // "<file> bucle|una <fade ms>" while a music plays
    int Freed = 0;        // effects and musics freed that had loaded
    bool Closed = false;
  };

  enum class LoadRule {
    NonEmptyFiles,  // as the device reads files: a missing or empty file does not load
    AnyPath,        // anything loads, file or not
  };
  // Groups of calls that go into the log.
  enum CallGroup : unsigned {
    kLoads = 1,    // "cargarEfecto <file>", "cargarMusica <file>", "liberar <file>"
    kEffects = 2,  // "volumenEfecto <file> <volume>", "efecto <file> <repeats>"
    kMusic = 4,    // "volumenMusica <volume>", "musica <file> bucle|una <fade>", "parar",
                   // "fundir <ms>", "pausar", "reanudar", "registrar"
  };
  struct Options {
    LoadRule Loads = LoadRule::NonEmptyFiles;
    unsigned Records = kEffects | kMusic;
  };

  explicit RecordingMixer(std::shared_ptr<Log> log) : RecordingMixer(std::move(log), Options{}) {}
  RecordingMixer(std::shared_ptr<Log> log, Options options)
      : log_(std::move(log)), options_(options) {}

  bool Open() override { return log_->Opens; }
  void Close() override { log_->Closed = true; }
  MixerEffect LoadEffect(const std::string& path) override { return Load("cargarEfecto", path); }
  void FreeEffect(MixerEffect effect) override { Free(effect); }
  void EffectVolume(MixerEffect effect, int volume) override;
  void PlayEffect(MixerEffect effect, int repeats) override;
  MixerMusic CargarMusica(const std::string& path) override { return Load("cargarMusica", path); }
  void FreeMusic(MixerMusic music) override { Free(music); }
  void VolumenMusica(int volume) override;
  void TocarMusica(MixerMusic music, bool loop, int fadeMs) override;
  void PararMusica() override;
  bool FadeMusic(int fadeMs) override;
  void PausarMusica() override { Note(kMusic, "pausar"); }
  void ReanudarMusica() override { Note(kMusic, "reanudar"); }
  void HookMusicEnd() override { Note(kMusic, "registrar"); }
  bool TakeMusicEnd() override;

 private:
  void* Load(const char* call, const std::string& path);
  void Free(void* handle);
  void Note(CallGroup group, std::string line);
  static const std::string& Name(void* handle) { return *static_cast<std::string*>(handle); }

  std::shared_ptr<Log> log_;
  Options options_;
  std::deque<std::string> loaded_;  // a handle is the address of its file name
};

}  // namespace vm::test
