// The mixer on SDL_mixer. Its music-finished hook runs on the audio thread, where the mixer may
// not be called back, so the hook only raises a flag that the game's tick reads.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "game/Mixer.h"

namespace vm {
namespace {

std::atomic<bool> musicFinished{false};

void OnMusicFinished() { musicFinished.store(true); }

class MixerSdl final : public Mixer {
 public:
  ~MixerSdl() override { Cerrar(); }

  bool Abrir() override {
    if (abierto_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 4096) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    abierto_ = true;
    return true;
  }

  void Cerrar() override {
    if (!abierto_) return;
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    abierto_ = false;
  }

  MixerEffect CargarEfecto(const std::string& rutaUtf8) override {
    if (!abierto_) return nullptr;
    SDL_RWops* flujo = SDL_RWFromFile(rutaUtf8.c_str(), "rb");
    if (flujo == nullptr) return nullptr;
    return Mix_LoadWAV_RW(flujo, 1);
  }
  void LiberarEfecto(MixerEffect efecto) override {
    if (efecto != nullptr) Mix_FreeChunk(static_cast<Mix_Chunk*>(efecto));
  }
  void VolumenEfecto(MixerEffect efecto, int volumen) override {
    Mix_VolumeChunk(static_cast<Mix_Chunk*>(efecto), volumen);
  }
  void TocarEfecto(MixerEffect efecto, int repeticiones) override {
    Mix_PlayChannelTimed(-1, static_cast<Mix_Chunk*>(efecto), repeticiones, -1);
  }

  MixerMusic CargarMusica(const std::string& rutaUtf8) override {
    if (!abierto_) return nullptr;
    return Mix_LoadMUS(rutaUtf8.c_str());
  }
  void LiberarMusica(MixerMusic musica) override {
    if (musica != nullptr) Mix_FreeMusic(static_cast<Mix_Music*>(musica));
  }
  void VolumenMusica(int volumen) override { Mix_VolumeMusic(volumen); }
  void TocarMusica(MixerMusic musica, bool bucle, int fundidoMs) override {
    auto* m = static_cast<Mix_Music*>(musica);
    const int vueltas = bucle ? -1 : 1;
    if (fundidoMs > 0) {
      Mix_FadeInMusic(m, vueltas, fundidoMs);
    } else {
      Mix_PlayMusic(m, vueltas);
    }
  }
  void PararMusica() override { Mix_HaltMusic(); }
  bool FundirMusica(int fundidoMs) override { return Mix_FadeOutMusic(fundidoMs) != 0; }
  void PausarMusica() override { Mix_PauseMusic(); }
  void ReanudarMusica() override { Mix_ResumeMusic(); }

  void RegistrarFinMusica() override { Mix_HookMusicFinished(&OnMusicFinished); }
  bool TomarFinMusica() override { return musicFinished.exchange(false); }

 private:
  bool abierto_ = false;
};

}  // namespace

std::unique_ptr<Mixer> CreateSdlMixer() { return std::make_unique<MixerSdl>(); }

}  // namespace vm
