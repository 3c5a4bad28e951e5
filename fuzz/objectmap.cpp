// The object map's lines as the loader reads them: the version line, then each object's head
// and tail. A line read back from what was written must give the same object.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "stage/LineFields.h"
#include "stage/ObjectMapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  const auto lineas = vm::SplitLines(texto);
  if (lineas.empty()) return 0;
  (void)vm::ReadMapVersion(lineas[0]);
  for (std::size_t i = 1; i < lineas.size(); ++i) {
    if (vm::IsBlankLine(lineas[i])) continue;
    vm::LineFields campos(lineas[i]);
    vm::ObjectLine objeto;
    if (!vm::ReadObjectHead(campos, objeto) || !vm::ReadObjectTail(campos, objeto)) continue;

    const std::string escrita = vm::WriteObjectLine(objeto);
    vm::LineFields otra(escrita);
    vm::ObjectLine leido;
    if (!vm::ReadObjectHead(otra, leido) || !vm::ReadObjectTail(otra, leido)) std::abort();
    if (vm::WriteObjectLine(leido) != escrita) std::abort();
    (void)vm::WriteObjectLine(objeto.X * 1.5, objeto.Y * -3.25e9, objeto);
  }
  return 0;
}
