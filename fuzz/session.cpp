// The session's received texts: every message decoded is encoded again and must decode to
// itself alone, and a batch's messages encoded back to back must decode to the same batch.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "world/SessionCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  const vm::DecodedText leido = vm::DecodeText(texto);
  std::string lote;
  for (const vm::SessionMessage& mensaje : leido.Messages) {
    const std::string bytes = vm::Encode(mensaje);
    const vm::DecodedText otra = vm::DecodeText(bytes);
    if (otra.Status != vm::DecodeStatus::Complete || otra.Messages.size() != 1 ||
        !(otra.Messages[0] == mensaje))
      std::abort();
    lote += bytes;
  }
  const vm::DecodedText otroLote = vm::DecodeText(lote);
  if (otroLote.Status != vm::DecodeStatus::Complete || otroLote.Messages != leido.Messages)
    std::abort();
  return 0;
}
