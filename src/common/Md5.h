// The message digest every digest of the system is built from: stage integrity, stored stage
// passwords, cheat codes, player passwords and record checksums.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

using MD5Digest = std::array<std::uint8_t, 16>;

// Lives on the caller's stack; nothing is shared between digests.
struct ContextoMD5 {
  std::uint32_t Estado[4];
  std::uint32_t Cuenta[2];  // processed bits, low word first
  std::uint8_t Buffer[64];
};

void IniciarMD5(ContextoMD5& contexto);
void ActualizarMD5(ContextoMD5& contexto, const void* datos, std::size_t longitud);
// Pads, appends the bit length and clears the whole context afterwards.
MD5Digest FinalizarMD5(ContextoMD5& contexto);

MD5Digest MD5Texto(std::string_view texto);
// Digest of a whole file, read in blocks through one small buffer, so that memory does not grow
// with the file. A file that cannot be read to its end (missing, not a regular file, a read
// error) and an empty file give the digest of empty input.
MD5Digest MD5Fichero(const std::string& ruta);
// 32 lower-case hexadecimal characters, high nibble first.
std::string MD5Hex(const MD5Digest& digesto);

}  // namespace vm
