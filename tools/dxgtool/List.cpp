// dxgtool list: one line per image of an image-list file.
#include <cstdio>

#include "Commands.h"
#include "common/Latin1.h"
#include "platform/ImageList.h"

namespace vm::dxgtool {

int List(const std::string& fichero) {
  ImageList lista;
  if (!lista.LoadFromFile(fichero)) {
    return Fallo(fichero + ": not a readable image list (missing, truncated or damaged)");
  }
  for (int i = 0; i < lista.Count(); ++i) {
    const Image& imagen = lista[i];
    // Control characters in a name would garble the terminal.
    std::string nombre = imagen.Name();
    for (char& c : nombre) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    std::printf(
        "%d \"%s\" %dx%d pattern %dx%d skip %dx%d frames %d colour %06X transparent %d\n", i,
        Latin1AUtf8(nombre).c_str(), imagen.Width(), imagen.Height(), imagen.PatternWidth(),
        imagen.PatternHeight(), imagen.SkipWidth(), imagen.SkipHeight(), imagen.PatternCount(),
        static_cast<unsigned>(imagen.TransparentColor() & 0xFFFFFFu), imagen.Transparent() ? 1 : 0);
  }
  return std::fflush(stdout) == 0 ? 0 : Fallo("could not write the listing");
}

}  // namespace vm::dxgtool
