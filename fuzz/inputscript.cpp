// The simulator's input scripts: parsed, then every change applied and every slot's state read.
#include "InputScript.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto script =
      vm::sim::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!script) return 0;
  long ultimo = 0;
  for (const auto& cambio : script->Changes()) {
    if (cambio.Tick < ultimo) __builtin_trap();  // the changes must come in tick order
    ultimo = cambio.Tick;
  }
  script->ApplyUntil(ultimo);
  for (int slot = 0; slot <= 9; ++slot) (void)script->State(slot);
  return 0;
}
