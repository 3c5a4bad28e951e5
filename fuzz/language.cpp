// Language files: loaded, written back (which keeps what else the file holds, and reads the
// window captions the file gives) and loaded again.
#include <string>

#include "FuzzSupport.h"
#include "game/Language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string ruta = vm::fuzz::ScratchFolder() + "/Idioma.lng";
  vm::fuzz::WriteFile(ruta, {reinterpret_cast<const char*>(data), size});
  vm::Language lenguaje;
  lenguaje.Load(ruta);
  if (!lenguaje.Guardar(ruta)) return 0;
  vm::Language otro;
  otro.Load(ruta);
  return 0;
}
