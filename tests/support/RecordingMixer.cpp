/*
 * Turns each mixer call into a log line and keeps the playing music and the finished notice in the
 * shared log. Handles it gives out are the addresses of stored file names.
 */
#include "RecordingMixer.h"

#include <filesystem>
#include <utility>

namespace vm::test {

void RecordingMixer::EffectVolume(MixerEffect effect, int volume) {
  Note(kEffects, "volumenEfecto " + Name(effect) + " " + std::to_string(volume));
}

void RecordingMixer::PlayEffect(MixerEffect effect, int repeats) {
  Note(kEffects, "efecto " + Name(effect) + " " + std::to_string(repeats));
}

void RecordingMixer::VolumenMusica(int volume) {
  Note(kMusic, "volumenMusica " + std::to_string(volume));
}

void RecordingMixer::TocarMusica(MixerMusic music, bool loop, int fadeMs) {
  // Remembers what plays, so that stopping can raise the finished notice and fading can tell
  // whether anything was playing.
  log_->Playing = Name(music) + (loop ? " bucle " : " una ") + std::to_string(fadeMs);
  Note(kMusic, "musica " + log_->Playing);
}

void RecordingMixer::PararMusica() {
  if (!log_->Playing.empty()) log_->Finished = true;
  log_->Playing.clear();
  Note(kMusic, "parar");
}

bool RecordingMixer::FadeMusic(int fadeMs) {
  Note(kMusic, "fundir " + std::to_string(fadeMs));
  return !log_->Playing.empty();
}

// Reading the notice clears it, so each finish is taken only once.
bool RecordingMixer::TakeMusicEnd() { return std::exchange(log_->Finished, false); }

void* RecordingMixer::Load(const char* call, const std::string& path) {
  if (options_.Loads == LoadRule::NonEmptyFiles) {
    std::error_code error;
    // A missing file sets error and an empty file has size zero. Either one refuses the load:
    // nothing is logged and the caller gets null.
    if (std::filesystem::file_size(path, error) == 0 || error) return nullptr;
  }
  // A deque keeps earlier names at their addresses when new ones are pushed, so older handles stay
  // valid.
  loaded_.push_back(std::filesystem::path(path).filename().string());
  Note(kLoads, std::string(call) + " " + loaded_.back());
  return &loaded_.back();
}

void RecordingMixer::Free(void* handle) {
  if (handle == nullptr) return;
  ++log_->Freed;
  Note(kLoads, "liberar " + Name(handle));
}

void RecordingMixer::Note(CallGroup group, std::string line) {
  // Calls from groups left out of Records are dropped from the log, but Playing, Finished and
  // Freed still change.
  if ((options_.Records & group) != 0) log_->Calls.push_back(std::move(line));
}

}  // namespace vm::test
