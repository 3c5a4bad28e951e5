// A skin file, Skins/Fuzz.ini: read, then its title sequence run for a while in ticks of
// several lengths. Every picture stays within its alpha and its frames, the lists within their
// limits, the cues' volumes within theirs.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "common/IniFile.h"
#include "game/menu/SkinMenu.h"
#include "platform/Image.h"
#include "world/WorldServices.h"

namespace {

// Plays nothing at all; its one check is that every music start asks for a volume from 20 to 100.
class Silence : public vm::WorldSound {
 public:
  void ReproducirSonido(const std::string&) override {}
  bool MusicaCargada(const std::string&) const override { return true; }
  void TocarMusica(const std::string&, bool, int volumen, int) override {
    if (volumen < 20 || volumen > 100) std::abort();
  }
  void CambiarMusica(const std::string&, bool, int, int) override {}
  void PararMusica(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string carpeta = vm::fuzz::ScratchFolder();
  const std::string ruta = carpeta + "/Skins/Fuzz.ini";
  vm::fuzz::WriteFile(ruta, {reinterpret_cast<const char*>(data), size});
  const vm::Skin skin = vm::LeerSkin(vm::IniFile(ruta));
  if (skin.Pictures.size() > vm::Skin::kMaxPictures || skin.Cues.size() > vm::Skin::kMaxCues)
    std::abort();

  // Built once and kept across runs: a 4 by 4 picture of a single colour that every picture slot
  // of the skin shares.
  static vm::Image imagen;
  if (imagen.Empty()) imagen.SetPicture(4, 4, std::vector<vm::Pixel>(16, vm::Rgb(1, 2, 3)));
  vm::SkinMenu menu;
  menu.Use(skin, std::vector<const vm::Image*>(skin.Pictures.size(), &imagen));
  Silence sonido;
  std::int16_t musicaFase = -1;
  // Ten rounds of twenty ticks each, with lengths from 1 to 999 ms, so that both tiny and
  // oversized steps reach the timing; after each round the menu is moved by one.
  for (const int ms : {16, 16, 200, 1, 200, 200, 16, 999, 200, 15}) {
    for (int i = 0; i < 20; ++i) {
      menu.Advance(ms, sonido, musicaFase);
      for (std::size_t n = 0; n < skin.Pictures.size(); ++n) {
        const auto& estado = menu.Imagen(static_cast<int>(n));
        const auto& datos = skin.Pictures[n];
        // The alpha must be a number from 0 up to the picture's own alpha, where a negative
        // setting counts as 0.
        if (std::isnan(estado.Alpha) || estado.Alpha < 0 || estado.Alpha > std::max(datos.Alpha, 0))
          std::abort();
        // K must stay below the picture's Puntos, so a picture with no Puntos fails at once.
        if (estado.K < 0 || estado.K >= datos.Puntos) std::abort();
        // The frame is bounded by the frame count only when there is more than one frame; with one
        // frame or none, only a negative frame fails.
        if (estado.Frame < 0 || (datos.Frames() > 1 && estado.Frame >= datos.Frames()))
          std::abort();
      }
    }
    menu.Mover(1);
  }
  return 0;
}
