// The table of effects, Sonidos/Sonidos.ini, read into the sound manager over a mixer that
// "loads" every file it is given; a few files exist to be found.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "game/TSonido.h"

namespace {

class AcceptingMixer final : public vm::SilentMixer {
 public:
  bool Open() override { return true; }
  vm::MixerEffect LoadEffect(const std::string&) override { return this; }
};

std::string Folder() { return vm::fuzz::ScratchFolder() + "/game"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const char* nombre : {"Arma1.wav", "salto.WAV", "Vida extra.ogg"}) {
    vm::fuzz::WriteFile(Folder() + "/Sonidos/" + nombre, "RIFF");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vm::fuzz::WriteFile(Folder() + "/Sonidos/Sonidos.ini",
                      {reinterpret_cast<const char*>(data), size});
  vm::TSonido sonido(std::make_unique<AcceptingMixer>());
  sonido.LoadSoundTable(Folder());
  for (const std::string& nombre : sonido.SoundNames()) sonido.ReproducirSonido(nombre);
  return 0;
}
