// The mixer on SDL_mixer. Its music-finished hook runs on the audio thread, where the mixer may
// not be called back, so the hook only raises a flag that the game's tick reads.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "game/Mixer.h"

namespace vm {
namespace {

// A single file-scope flag shared by every MixerSdl. It is atomic because it is written on the
// audio thread and read on the game thread.
std::atomic<bool> musicFinished{false};

// Only records the notice; it makes no mixer call on the audio thread.
void OnMusicFinished() { musicFinished.store(true); }

class MixerSdl final : public Mixer {
 public:
  // Destroying the mixer releases the device and the audio subsystem if they are still open.
  ~MixerSdl() override { Close(); }

  bool Open() override {
    // Calling Open a second time succeeds without reopening the device.
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Mix_OpenAudio returns 0 on success. On failure the subsystem started just before is shut
    // again, so a failed Open leaves nothing running.
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 4096) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    open_ = true;
    return true;
  }

  void Close() override {
    // Does nothing when the device is not open. The hook is removed before the device closes, so
    // no notice is raised while it shuts. A notice already recorded stays in the flag.
    if (!open_) return;
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
  }

  MixerEffect LoadEffect(const std::string& pathUtf8) override {
    if (!open_) return nullptr;
    // The path goes to SDL as UTF-8. Passing 1 to Mix_LoadWAV_RW hands the stream to SDL_mixer,
    // which closes it, so the stream is not freed here.
    SDL_RWops* stream = SDL_RWFromFile(pathUtf8.c_str(), "rb");
    if (stream == nullptr) return nullptr;
    return Mix_LoadWAV_RW(stream, 1);
  }
  void FreeEffect(MixerEffect effect) override {
    // A null effect is accepted and ignored.
    if (effect != nullptr) Mix_FreeChunk(static_cast<Mix_Chunk*>(effect));
  }
  void EffectVolume(MixerEffect effect, int volumen) override {
    // The volume goes straight to SDL_mixer on its 0..128 scale.
    Mix_VolumeChunk(static_cast<Mix_Chunk*>(effect), volumen);
  }
  void PlayEffect(MixerEffect effect, int repeats) override {
    // Channel -1 asks SDL_mixer for the first free channel, and -1 ticks means no time limit. If
    // no channel is free, the effect is simply not played, because the result is not checked.
    Mix_PlayChannelTimed(-1, static_cast<Mix_Chunk*>(effect), repeats, -1);
  }

  MixerMusic CargarMusica(const std::string& pathUtf8) override {
    // Music can be loaded only while the device is open; otherwise the answer is null.
    if (!open_) return nullptr;
    return Mix_LoadMUS(pathUtf8.c_str());
  }
  void FreeMusic(MixerMusic musica) override {
    if (musica != nullptr) Mix_FreeMusic(static_cast<Mix_Music*>(musica));
  }
  void VolumenMusica(int volumen) override { Mix_VolumeMusic(volumen); }
  void TocarMusica(MixerMusic musica, bool loop, int fadeMs) override {
    auto* m = static_cast<Mix_Music*>(musica);
    // SDL_mixer takes -1 loops to mean forever, so a looping music never ends by itself, while 1
    // plays it once.
    const int laps = loop ? -1 : 1;
    if (fadeMs > 0) {
      Mix_FadeInMusic(m, laps, fadeMs);
    } else {
      Mix_PlayMusic(m, laps);
    }
  }
  void PararMusica() override { Mix_HaltMusic(); }
  // Mix_FadeOutMusic returns 0 when no music is playing, which becomes false here.
  bool FadeMusic(int fadeMs) override { return Mix_FadeOutMusic(fadeMs) != 0; }
  void PausarMusica() override { Mix_PauseMusic(); }
  void ReanudarMusica() override { Mix_ResumeMusic(); }

  // Registers the flag-raising function as SDL_mixer's music-finished callback. Close later
  // removes it.
  void HookMusicEnd() override { Mix_HookMusicFinished(&OnMusicFinished); }
  // The flag is read and cleared in one atomic step, so a notice that arrives during the call is
  // not lost. Each notice is reported once.
  bool TakeMusicEnd() override { return musicFinished.exchange(false); }

 private:
  // Guards every call that needs an open device, and makes Open and Close safe to repeat.
  bool open_ = false;
};

}  // namespace

// The mixer is created closed; Open must be called before effects or music can load.
std::unique_ptr<Mixer> CreateSdlMixer() { return std::make_unique<MixerSdl>(); }

}  // namespace vm
