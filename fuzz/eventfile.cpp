// The event file's lines as the loader reads them. A line read back from what was written must
// give the same line again.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "stage/EventFile.h"
#include "stage/LineFields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  std::vector<const vm::TEvento*> leidos;
  std::vector<vm::EventLine> lineas;
  for (const std::string_view linea : vm::SplitLines(texto)) {
    auto evento = vm::ReadEventLine(linea);
    if (!evento) continue;
    const std::string escrita = vm::WriteEventLine(evento->Evento);
    const auto otro = vm::ReadEventLine(escrita);
    if (!otro || vm::WriteEventLine(otro->Evento) != escrita) std::abort();
    lineas.push_back(std::move(*evento));
  }
  for (const auto& linea : lineas) leidos.push_back(&linea.Evento);
  (void)vm::WriteEvents(leidos);
  return 0;
}
