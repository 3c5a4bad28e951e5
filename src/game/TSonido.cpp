/*
 * Keeps two pairs of parallel lists, one for effects and one for musics. In each pair, a name's
 * index in the name list is the index of its mixer handle. Loading registers an upper-cased name
 * once and later loads reuse that slot. Playing looks the name up and does nothing when the name
 * is absent or its handle is null. A music change with a fade takes two steps: CambiarMusica
 * stores the next music and starts the fade-out, and Update, called each tick, starts it once the
 * mixer reports the end or forcedEnd_ is set.
 */
#include "game/TSonido.h"

#include <algorithm>

#include "common/Geometry.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {
namespace {

// Linear search by exact match, so callers must pass the upper-cased key. The index found is the
// slot in the matching handle list.
int IndexOf(const std::vector<std::string>& names, const std::string& upper) {
  const auto it = std::find(names.begin(), names.end(), upper);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

struct FixedMusic {
  const char* nombre;
  const char* fichero;
};
// Loaded in this order by LoadFixedMusics, which stops at the first entry that fails.
constexpr FixedMusic kFixedMusics[] = {{"Menu", "menu.mp3"},
                                       {"GameOver", "gameover.mp3"},
                                       {"StageClear", "stageclear.mp3"},
                                       {"Start", "start.mp3"}};

}  // namespace

// Example: an effect at 100 under a general 25 gives 100 * 1.27 * 25 / 100 = 31.75, rounded to 32.
// Both at 100 give 127.
int MixerVolume(int volumen, int general) {
  return static_cast<int>(Round(volumen * 1.27 * general / 100.0));
}

// The mixer is dereferenced at once, so it must not be null. A failed Open leaves every later play
// call a no-op through the two switches.
TSonido::TSonido(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
  if (!mixer_->Open()) {
    musicOn_ = false;
    soundsOn_ = false;
  }
}

// Handles are freed before Close. Slots that failed to load still hold null and are passed to the
// mixer as they are.
TSonido::~TSonido() {
  for (MixerEffect effect : effects_) mixer_->FreeEffect(effect);
  for (MixerMusic musica : musics_) mixer_->FreeMusic(musica);
  mixer_->Close();
}

// The name is registered before the load is tried. A failing file therefore leaves the name listed
// with a null handle: SoundSlot finds it, but SoundLoaded answers false.
bool TSonido::CargarSonido(const std::string& nombre, const std::string& pathUtf8, int volumen) {
  if (nombre.empty()) return true;
  const std::string key = UpperLatin1(nombre);
  int slot = IndexOf(soundNames_, key);
  if (slot < 0) {
    soundNames_.push_back(key);
    effects_.push_back(nullptr);
    slot = static_cast<int>(effects_.size()) - 1;
  } else {
    // A reload frees the old effect first, so the slot never keeps a stale handle when the new
    // load fails.
    mixer_->FreeEffect(effects_[slot]);
    effects_[slot] = nullptr;
  }
  effects_[slot] = mixer_->LoadEffect(pathUtf8);
  if (effects_[slot] == nullptr) return false;
  // The volume is applied once at load time. A later SetSoundVolume does not reach effects already
  // loaded.
  mixer_->EffectVolume(effects_[slot], MixerVolume(volumen, soundVolume_));
  return true;
}

void TSonido::TocarSonido(const std::string& nombre, int repeats) {
  if (nombre.empty()) return;
  const int slot = IndexOf(soundNames_, UpperLatin1(nombre));
  if (slot < 0 || effects_[slot] == nullptr) return;
  mixer_->PlayEffect(effects_[slot], repeats);
}

void TSonido::ReproducirSonido(const std::string& nombre) {
  if (soundsOn_) TocarSonido(nombre, 0);
}

// Each section name becomes the effect's name. File names in the table are Latin-1 and are
// converted before the search. CargarSonido's answer is ignored, so one bad file does not stop the
// others.
bool TSonido::LoadSoundTable(const std::string& gameFolder) {
  const auto table = FindPath(gameFolder, "Sonidos/Sonidos.ini");
  if (!table) return false;
  const IniFile ini(*table);
  for (const std::string& section : ini.ReadSections()) {
    const std::string fichero = ini.ReadString(section, "Fichero", "");
    const int volumen = ini.ReadInteger(section, "Volumen", 100);
    if (fichero.empty()) continue;
    const auto path = FindPath(gameFolder, "Sonidos/" + Latin1AUtf8(fichero));
    if (!path) continue;
    CargarSonido(section, *path, volumen);
  }
  return true;
}

bool TSonido::CargarMusica(const std::string& nombre, const std::string& pathUtf8) {
  // With music off the name is not even registered, so MusicSlot stays -1 for it.
  if (!musicOn_ || nombre.empty()) return true;
  const std::string key = UpperLatin1(nombre);
  int slot = IndexOf(musicNames_, key);
  if (slot < 0) {
    musicNames_.push_back(key);
    musics_.push_back(nullptr);
    slot = static_cast<int>(musics_.size()) - 1;
  } else {
    mixer_->FreeMusic(musics_[slot]);
    musics_[slot] = nullptr;
  }
  musics_[slot] = mixer_->CargarMusica(pathUtf8);
  if (musics_[slot] == nullptr) {
    // Switching music off makes every later CargarMusica answer true without loading. Only the
    // first failure reports false.
    musicOn_ = false;
    return false;
  }
  return true;
}

bool TSonido::LoadFixedMusics(const std::string& gameFolder) {
  for (const FixedMusic& fixed : kFixedMusics) {
    // A missing file keeps its written path so that it fails to load like a damaged one.
    const std::string path = ResolvePath(gameFolder, std::string("Musica/") + fixed.fichero);
    if (!CargarMusica(fixed.nombre, path)) return false;
  }
  return true;
}

void TSonido::TocarMusica(const std::string& nombre, bool loop, int volumen, int fadeMs) {
  if (!musicOn_) return;
  const int slot = IndexOf(musicNames_, UpperLatin1(nombre));
  if (slot < 0 || musics_[slot] == nullptr) return;
  // The volume is set before playing so the music starts at its level.
  mixer_->VolumenMusica(MixerVolume(volumen, musicVolume_));
  mixer_->TocarMusica(musics_[slot], loop, fadeMs);
  // Starting a music waits out a fade-out in progress and the replaced music may report its end:
  // that notice belongs to the old music, not to the one just started.
  mixer_->TakeMusicEnd();
  forcedEnd_ = false;
  // Stored upper-cased, the same form as the name lists.
  currentMusic_ = UpperLatin1(nombre);
}

void TSonido::PararMusica(int fadeMs) {
  // The bookkeeping is cleared even with music off, so a pending change cannot start later from
  // Update.
  pendingMusic_.clear();
  currentMusic_.clear();
  forcedEnd_ = false;
  if (!musicOn_) return;
  if (fadeMs > 0) {
    mixer_->FadeMusic(fadeMs);
  } else {
    mixer_->PararMusica();
  }
}

void TSonido::CambiarMusica(const std::string& nombre, bool loop, int volumen, int fadeMs) {
  // A fade of 0 or less stops at once and starts the new music with no fade-in.
  if (fadeMs <= 0) {
    PararMusica(0);
    TocarMusica(nombre, loop, volumen, 0);
    return;
  }
  pendingMusic_ = nombre;
  pendingLoop_ = loop;
  pendingVolume_ = volumen;
  // The same fade time is later passed to TocarMusica for the fade-in.
  pendingFade_ = fadeMs;
  // The end notice is hooked only once for the object's life, however many changes are asked.
  if (!endHooked_) {
    mixer_->HookMusicEnd();
    endHooked_ = true;
  }
  if (!mixer_->FadeMusic(fadeMs)) forcedEnd_ = true;
}

void TSonido::PausarMusica() {
  if (musicOn_) mixer_->PausarMusica();
}

void TSonido::ReanudarMusica() {
  if (musicOn_) mixer_->ReanudarMusica();
}

void TSonido::Update() {
  // Taking the notice clears it, so one finished music triggers one action.
  const bool ended = mixer_->TakeMusicEnd() || forcedEnd_;
  forcedEnd_ = false;
  if (!ended) return;
  if (pendingMusic_.empty()) {
    currentMusic_.clear();
    // Stopping can raise a new end notice. Taking it right away keeps the next Update from acting
    // on it.
    mixer_->PararMusica();
    mixer_->TakeMusicEnd();
    return;
  }
  // Copied before pendingMusic_ is cleared, because the name is still needed after the clear.
  const std::string nombre = pendingMusic_;
  pendingMusic_.clear();
  TocarMusica(nombre, pendingLoop_, pendingVolume_, pendingFade_);
}

// Example: 150 becomes 100, and -5 becomes 0.
void TSonido::SetMusicVolume(int volumen) { musicVolume_ = std::clamp(volumen, 0, 100); }

void TSonido::SetSoundVolume(int volumen) { soundVolume_ = std::clamp(volumen, 0, 100); }

int TSonido::SoundSlot(const std::string& nombre) const {
  return IndexOf(soundNames_, UpperLatin1(nombre));
}

int TSonido::MusicSlot(const std::string& nombre) const {
  return IndexOf(musicNames_, UpperLatin1(nombre));
}

bool TSonido::SoundLoaded(const std::string& nombre) const {
  const int slot = SoundSlot(nombre);
  // Null for a registered name means its last load failed.
  return slot >= 0 && effects_[slot] != nullptr;
}

bool TSonido::MusicaCargada(const std::string& nombre) const {
  const int slot = MusicSlot(nombre);
  return slot >= 0 && musics_[slot] != nullptr;
}

}  // namespace vm
