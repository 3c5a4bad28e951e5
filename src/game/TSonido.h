// The game's one sound manager: named effects and named musics loaded through the mixer, played
// by name, and the change from one music to the next with fades. Names are compared without
// regard to case (kept upper-cased); a name's position in its list is its slot, and the slot
// tables grow with the lists so every registered name has room.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Mixer.h"
#include "world/WorldServices.h"

namespace vm {

class TSonido : public WorldSound {
 public:
  // Opens the device; when it cannot be opened the game runs silent (both switches off).
  explicit TSonido(std::unique_ptr<Mixer> mixer);
  ~TSonido() override;
  TSonido(const TSonido&) = delete;
  TSonido& operator=(const TSonido&) = delete;

  // Loads (or reloads into the same slot) an effect; its mixer volume is fixed here from
  // `volumen` and the current effects volume. False when the file did not load. An empty name
  // does nothing and answers true.
  bool CargarSonido(const std::string& nombre, const std::string& pathUtf8, int volumen);
  // Ignores `SonidosOn`: the caller decides (see ReproducirSonido).
  void TocarSonido(const std::string& nombre, int repeats);
  // `TocarSonido(nombre, 0)` when effects are on: every sound of the shell goes through here.
  void ReproducirSonido(const std::string& nombre) override;

  // Every section of `Sonidos/Sonidos.ini` below the game folder, in file order. A section whose
  // `Fichero` is empty or names no existing file is skipped; a file that fails to load leaves
  // its name silent. False only when the table itself is missing.
  bool LoadSoundTable(const std::string& gameFolder);

  // False (and music switched off) when the file did not load. With music off, or an empty
  // name, nothing is loaded and the answer is true.
  bool CargarMusica(const std::string& nombre, const std::string& pathUtf8);
  // "Menu", "GameOver", "StageClear", "Start" from `Musica/`; the first failure ends the loading.
  bool LoadFixedMusics(const std::string& gameFolder);

  void TocarMusica(const std::string& nombre, bool loop, int volumen, int fadeMs) override;
  // Also forgets a pending change.
  void PararMusica(int fadeMs) override;
  // With a fade, the current music fades out and `nombre` fades in over the same time right
  // after; without one, the change is immediate.
  void CambiarMusica(const std::string& nombre, bool loop, int volumen, int fadeMs) override;
  void PausarMusica();
  void ReanudarMusica();

  // Called once per game tick: when the music finished since the last tick, starts the pending
  // music (or makes sure the music is stopped when none is pending).
  void Update();

  bool MusicaOn() const { return musicOn_; }
  bool SonidosOn() const { return soundsOn_; }
  int VolumenMusica() const { return musicVolume_; }
  int VolumenSonidos() const { return soundVolume_; }
  // Switches only: a music playing keeps playing until someone stops it.
  void SetMusicOn(bool on) { musicOn_ = on; }
  void SetSoundsOn(bool on) { soundsOn_ = on; }
  // Percentages, kept within 0..100. The effects volume applies to effects loaded afterwards;
  // the music volume to the next music started.
  void SetMusicVolume(int volumen);
  void SetSoundVolume(int volumen);

  const std::string& MusicaPendiente() const { return pendingMusic_; }
  // The music last started (upper case) until it is stopped or ends; empty when none.
  const std::string& CurrentMusic() const { return currentMusic_; }
  const std::vector<std::string>& SoundNames() const { return soundNames_; }
  const std::vector<std::string>& MusicNames() const { return musicNames_; }
  // Slot of a name, -1 when it was never registered.
  int SoundSlot(const std::string& nombre) const;
  int MusicSlot(const std::string& nombre) const;
  // Whether the name has a loaded effect or music.
  bool SoundLoaded(const std::string& nombre) const;
  bool MusicaCargada(const std::string& nombre) const override;

 private:
  std::unique_ptr<Mixer> mixer_;
  bool musicOn_ = true;
  bool soundsOn_ = true;
  int musicVolume_ = 100;
  int soundVolume_ = 25;

  std::string pendingMusic_;
  std::string currentMusic_;
  bool pendingLoop_ = false;
  int pendingFade_ = 0;
  int pendingVolume_ = 0;
  bool endHooked_ = false;
  // Set when a change was asked while nothing was playing: no finished notice will come, so the
  // pending music starts at the next tick.
  bool forcedEnd_ = false;

  std::vector<std::string> soundNames_;
  std::vector<MixerEffect> effects_;
  std::vector<std::string> musicNames_;
  std::vector<MixerMusic> musics_;
};

// Mixer volume (0..128 scale) of a percentage under a general percentage: the mixer's scale is
// reached by the factor 1.27, ties rounding to even.
int MixerVolume(int volumen, int general);

}  // namespace vm
