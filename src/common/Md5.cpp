#include "Md5.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>

namespace vm {
namespace {

using Word = std::uint32_t;

// Files are read through a buffer this size: large enough that the system calls cost little
// next to the rounds, small enough to stay in the processor's second-level cache.
constexpr std::size_t kReadBuffer = 256 * 1024;

inline Word ReadWord(const std::uint8_t* p) {
  Word palabra;
  std::memcpy(&palabra, p, sizeof palabra);
  if constexpr (std::endian::native == std::endian::big) palabra = __builtin_bswap32(palabra);
  return palabra;
}

// Each step needs the word the step before it made (b) only for the round function and the final
// addition: the message word and constant are added to a first, while b is still being made, and
// each round function is written so that as few operations as possible wait for b.

inline void StepF(Word& a, Word b, Word c, Word d, Word mensaje, int giro) {
  a += mensaje;
  a += d ^ (b & (c ^ d));
  a = std::rotl(a, giro) + b;
}

// (b & d) | (c & ~d): the two halves share no bits, so they are added to a one after the other
// and only the first one waits for b.
inline void StepG(Word& a, Word b, Word c, Word d, Word mensaje, int giro) {
  a += mensaje;
  a += c & ~d;
  a += b & d;
  a = std::rotl(a, giro) + b;
}

inline void StepH(Word& a, Word b, Word c, Word d, Word mensaje, int giro) {
  a += mensaje;
  a += b ^ (c ^ d);
  a = std::rotl(a, giro) + b;
}

inline void StepI(Word& a, Word b, Word c, Word d, Word mensaje, int giro) {
  a += mensaje;
  a += c ^ (b | ~d);
  a = std::rotl(a, giro) + b;
}

// Digests whole 64-byte blocks straight from the caller's bytes; the state stays in registers
// from one block to the next.
void DigestBlocks(Word estado[4], const std::uint8_t* datos, std::size_t bloques) {
  Word a = estado[0], b = estado[1], c = estado[2], d = estado[3];
  for (; bloques > 0; --bloques, datos += 64) {
    Word x[16];
    for (int i = 0; i < 16; ++i) x[i] = ReadWord(datos + 4 * i);
    const Word a0 = a, b0 = b, c0 = c, d0 = d;

    StepF(a, b, c, d, x[0] + 0xd76aa478, 7);
    StepF(d, a, b, c, x[1] + 0xe8c7b756, 12);
    StepF(c, d, a, b, x[2] + 0x242070db, 17);
    StepF(b, c, d, a, x[3] + 0xc1bdceee, 22);
    StepF(a, b, c, d, x[4] + 0xf57c0faf, 7);
    StepF(d, a, b, c, x[5] + 0x4787c62a, 12);
    StepF(c, d, a, b, x[6] + 0xa8304613, 17);
    StepF(b, c, d, a, x[7] + 0xfd469501, 22);
    StepF(a, b, c, d, x[8] + 0x698098d8, 7);
    StepF(d, a, b, c, x[9] + 0x8b44f7af, 12);
    StepF(c, d, a, b, x[10] + 0xffff5bb1, 17);
    StepF(b, c, d, a, x[11] + 0x895cd7be, 22);
    StepF(a, b, c, d, x[12] + 0x6b901122, 7);
    StepF(d, a, b, c, x[13] + 0xfd987193, 12);
    StepF(c, d, a, b, x[14] + 0xa679438e, 17);
    StepF(b, c, d, a, x[15] + 0x49b40821, 22);

    StepG(a, b, c, d, x[1] + 0xf61e2562, 5);
    StepG(d, a, b, c, x[6] + 0xc040b340, 9);
    StepG(c, d, a, b, x[11] + 0x265e5a51, 14);
    StepG(b, c, d, a, x[0] + 0xe9b6c7aa, 20);
    StepG(a, b, c, d, x[5] + 0xd62f105d, 5);
    StepG(d, a, b, c, x[10] + 0x02441453, 9);
    StepG(c, d, a, b, x[15] + 0xd8a1e681, 14);
    StepG(b, c, d, a, x[4] + 0xe7d3fbc8, 20);
    StepG(a, b, c, d, x[9] + 0x21e1cde6, 5);
    StepG(d, a, b, c, x[14] + 0xc33707d6, 9);
    StepG(c, d, a, b, x[3] + 0xf4d50d87, 14);
    StepG(b, c, d, a, x[8] + 0x455a14ed, 20);
    StepG(a, b, c, d, x[13] + 0xa9e3e905, 5);
    StepG(d, a, b, c, x[2] + 0xfcefa3f8, 9);
    StepG(c, d, a, b, x[7] + 0x676f02d9, 14);
    StepG(b, c, d, a, x[12] + 0x8d2a4c8a, 20);

    StepH(a, b, c, d, x[5] + 0xfffa3942, 4);
    StepH(d, a, b, c, x[8] + 0x8771f681, 11);
    StepH(c, d, a, b, x[11] + 0x6d9d6122, 16);
    StepH(b, c, d, a, x[14] + 0xfde5380c, 23);
    StepH(a, b, c, d, x[1] + 0xa4beea44, 4);
    StepH(d, a, b, c, x[4] + 0x4bdecfa9, 11);
    StepH(c, d, a, b, x[7] + 0xf6bb4b60, 16);
    StepH(b, c, d, a, x[10] + 0xbebfbc70, 23);
    StepH(a, b, c, d, x[13] + 0x289b7ec6, 4);
    StepH(d, a, b, c, x[0] + 0xeaa127fa, 11);
    StepH(c, d, a, b, x[3] + 0xd4ef3085, 16);
    StepH(b, c, d, a, x[6] + 0x04881d05, 23);
    StepH(a, b, c, d, x[9] + 0xd9d4d039, 4);
    StepH(d, a, b, c, x[12] + 0xe6db99e5, 11);
    StepH(c, d, a, b, x[15] + 0x1fa27cf8, 16);
    StepH(b, c, d, a, x[2] + 0xc4ac5665, 23);

    StepI(a, b, c, d, x[0] + 0xf4292244, 6);
    StepI(d, a, b, c, x[7] + 0x432aff97, 10);
    StepI(c, d, a, b, x[14] + 0xab9423a7, 15);
    StepI(b, c, d, a, x[5] + 0xfc93a039, 21);
    StepI(a, b, c, d, x[12] + 0x655b59c3, 6);
    StepI(d, a, b, c, x[3] + 0x8f0ccc92, 10);
    StepI(c, d, a, b, x[10] + 0xffeff47d, 15);
    StepI(b, c, d, a, x[1] + 0x85845dd1, 21);
    StepI(a, b, c, d, x[8] + 0x6fa87e4f, 6);
    StepI(d, a, b, c, x[15] + 0xfe2ce6e0, 10);
    StepI(c, d, a, b, x[6] + 0xa3014314, 15);
    StepI(b, c, d, a, x[13] + 0x4e0811a1, 21);
    StepI(a, b, c, d, x[4] + 0xf7537e82, 6);
    StepI(d, a, b, c, x[11] + 0xbd3af235, 10);
    StepI(c, d, a, b, x[2] + 0x2ad7d2bb, 15);
    StepI(b, c, d, a, x[9] + 0xeb86d391, 21);
    a += a0;
    b += b0;
    c += c0;
    d += d0;
  }
  estado[0] = a;
  estado[1] = b;
  estado[2] = c;
  estado[3] = d;
}

}  // namespace

void IniciarMD5(ContextoMD5& contexto) {
  contexto.Estado[0] = 0x67452301;
  contexto.Estado[1] = 0xefcdab89;
  contexto.Estado[2] = 0x98badcfe;
  contexto.Estado[3] = 0x10325476;
  contexto.Cuenta[0] = contexto.Cuenta[1] = 0;
  std::memset(contexto.Buffer, 0, sizeof contexto.Buffer);
}

void ActualizarMD5(ContextoMD5& contexto, const void* datos, std::size_t longitud) {
  const auto* entrada = static_cast<const std::uint8_t*>(datos);
  std::size_t usados = (contexto.Cuenta[0] >> 3) & 0x3F;

  const std::uint64_t bits = static_cast<std::uint64_t>(longitud) << 3;
  const std::uint32_t bajo = contexto.Cuenta[0] + static_cast<std::uint32_t>(bits);
  if (bajo < contexto.Cuenta[0]) ++contexto.Cuenta[1];
  contexto.Cuenta[0] = bajo;
  contexto.Cuenta[1] += static_cast<std::uint32_t>(bits >> 32);

  if (usados > 0) {
    const std::size_t falta = 64 - usados;
    if (longitud < falta) {
      std::memcpy(contexto.Buffer + usados, entrada, longitud);
      return;
    }
    std::memcpy(contexto.Buffer + usados, entrada, falta);
    DigestBlocks(contexto.Estado, contexto.Buffer, 1);
    entrada += falta;
    longitud -= falta;
  }
  DigestBlocks(contexto.Estado, entrada, longitud / 64);
  entrada += longitud / 64 * 64;
  longitud %= 64;
  if (longitud > 0) std::memcpy(contexto.Buffer, entrada, longitud);
}

MD5Digest FinalizarMD5(ContextoMD5& contexto) {
  std::uint8_t longitud[8];
  for (int i = 0; i < 4; ++i) {
    longitud[i] = static_cast<std::uint8_t>(contexto.Cuenta[0] >> (8 * i));
    longitud[4 + i] = static_cast<std::uint8_t>(contexto.Cuenta[1] >> (8 * i));
  }
  const std::size_t usados = (contexto.Cuenta[0] >> 3) & 0x3F;
  const std::size_t relleno = usados < 56 ? 56 - usados : 120 - usados;
  static const std::uint8_t kRelleno[64] = {0x80};
  ActualizarMD5(contexto, kRelleno, relleno);
  ActualizarMD5(contexto, longitud, 8);

  MD5Digest digesto;
  for (int i = 0; i < 16; ++i) {
    digesto[i] = static_cast<std::uint8_t>(contexto.Estado[i / 4] >> (8 * (i % 4)));
  }
  std::memset(&contexto, 0, sizeof contexto);
  return digesto;
}

MD5Digest MD5Texto(std::string_view texto) {
  ContextoMD5 contexto;
  IniciarMD5(contexto);
  ActualizarMD5(contexto, texto.data(), texto.size());
  return FinalizarMD5(contexto);
}

MD5Digest MD5Fichero(const std::string& ruta) {
  ContextoMD5 contexto;
  IniciarMD5(contexto);
  // Non-blocking so that a named pipe at the path cannot hang the caller.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FinalizarMD5(contexto);

  struct stat info {};
  bool leido = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (leido) {
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // A small file needs no more buffer than its size; reading goes on to the end regardless.
    const std::size_t capacidad =
        std::clamp<std::size_t>(static_cast<std::size_t>(info.st_size), 4096, kReadBuffer);
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(capacidad);
    for (;;) {
      const ssize_t leidos = ::read(fd, buffer.get(), capacidad);
      if (leidos > 0) {
        ActualizarMD5(contexto, buffer.get(), static_cast<std::size_t>(leidos));
      } else if (leidos == 0) {
        break;
      } else if (errno != EINTR) {
        leido = false;
        break;
      }
    }
  }
  ::close(fd);
  // A file that fails part of the way through counts as unreadable, not as a shorter file.
  if (!leido) IniciarMD5(contexto);
  return FinalizarMD5(contexto);
}

std::string MD5Hex(const MD5Digest& digesto) {
  static const char kHex[] = "0123456789abcdef";
  std::string texto(32, '0');
  for (std::size_t i = 0; i < digesto.size(); ++i) {
    texto[2 * i] = kHex[digesto[i] >> 4];
    texto[2 * i + 1] = kHex[digesto[i] & 0x0F];
  }
  return texto;
}

}  // namespace vm
