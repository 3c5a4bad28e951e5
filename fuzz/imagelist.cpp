// The image-list reader on bytes in memory. A list that loads is prepared for drawing, every
// frame drawn, and saved; the saved file must load again with the same images.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "platform/ImageList.h"
#include "platform/Surface.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vm::fuzz::StartHeadlessQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vm::ImageList lista;
  if (!lista.LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size))) {
    if (lista.Count() != 0) std::abort();  // a refused file leaves nothing behind
    return 0;
  }
  lista.Restore();
  vm::Surface superficie(64, 48);
  for (int i = 0; i < lista.Count(); ++i) {
    const vm::Image& imagen = lista[i];
    const int frames = std::min(imagen.PatternCount(), 64);
    for (int frame = 0; frame < frames; ++frame) {
      superficie.Draw(imagen, frame, -3, 5);
      superficie.Draw(imagen, frame, 10, -2, vm::BlendMode::Alpha, 128);
    }
  }
  const std::string ruta = vm::fuzz::ScratchFolder() + "/lista.dxg";
  if (!lista.SaveToFile(ruta)) return 0;
  vm::ImageList otra;
  if (!otra.LoadFromFile(ruta) || otra.Count() != lista.Count()) std::abort();
  for (int i = 0; i < lista.Count(); ++i) {
    if (otra[i].Name() != lista[i].Name() || otra[i].Width() != lista[i].Width() ||
        otra[i].Height() != lista[i].Height()) {
      std::abort();
    }
  }
  return 0;
}
