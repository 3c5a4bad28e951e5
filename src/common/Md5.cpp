#include "Md5.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace vm {
namespace {

inline std::uint32_t Rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

inline std::uint32_t LeerPalabra(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

#define MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
#define MD5_G(x, y, z) ((y) ^ ((z) & ((x) ^ (y))))
#define MD5_H(x, y, z) ((x) ^ (y) ^ (z))
#define MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))
#define MD5_PASO(f, a, b, c, d, x, t, s) \
  (a) += f((b), (c), (d)) + (x) + (t);   \
  (a) = Rotl((a), (s)) + (b)

// One 64-byte block; the four rounds unrolled so the compiler keeps every word in a register.
void Transformar(std::uint32_t estado[4], const std::uint8_t* bloque) {
  std::uint32_t x[16];
  for (int i = 0; i < 16; ++i) x[i] = LeerPalabra(bloque + 4 * i);
  std::uint32_t a = estado[0], b = estado[1], c = estado[2], d = estado[3];

  MD5_PASO(MD5_F, a, b, c, d, x[0], 0xd76aa478, 7);
  MD5_PASO(MD5_F, d, a, b, c, x[1], 0xe8c7b756, 12);
  MD5_PASO(MD5_F, c, d, a, b, x[2], 0x242070db, 17);
  MD5_PASO(MD5_F, b, c, d, a, x[3], 0xc1bdceee, 22);
  MD5_PASO(MD5_F, a, b, c, d, x[4], 0xf57c0faf, 7);
  MD5_PASO(MD5_F, d, a, b, c, x[5], 0x4787c62a, 12);
  MD5_PASO(MD5_F, c, d, a, b, x[6], 0xa8304613, 17);
  MD5_PASO(MD5_F, b, c, d, a, x[7], 0xfd469501, 22);
  MD5_PASO(MD5_F, a, b, c, d, x[8], 0x698098d8, 7);
  MD5_PASO(MD5_F, d, a, b, c, x[9], 0x8b44f7af, 12);
  MD5_PASO(MD5_F, c, d, a, b, x[10], 0xffff5bb1, 17);
  MD5_PASO(MD5_F, b, c, d, a, x[11], 0x895cd7be, 22);
  MD5_PASO(MD5_F, a, b, c, d, x[12], 0x6b901122, 7);
  MD5_PASO(MD5_F, d, a, b, c, x[13], 0xfd987193, 12);
  MD5_PASO(MD5_F, c, d, a, b, x[14], 0xa679438e, 17);
  MD5_PASO(MD5_F, b, c, d, a, x[15], 0x49b40821, 22);

  MD5_PASO(MD5_G, a, b, c, d, x[1], 0xf61e2562, 5);
  MD5_PASO(MD5_G, d, a, b, c, x[6], 0xc040b340, 9);
  MD5_PASO(MD5_G, c, d, a, b, x[11], 0x265e5a51, 14);
  MD5_PASO(MD5_G, b, c, d, a, x[0], 0xe9b6c7aa, 20);
  MD5_PASO(MD5_G, a, b, c, d, x[5], 0xd62f105d, 5);
  MD5_PASO(MD5_G, d, a, b, c, x[10], 0x02441453, 9);
  MD5_PASO(MD5_G, c, d, a, b, x[15], 0xd8a1e681, 14);
  MD5_PASO(MD5_G, b, c, d, a, x[4], 0xe7d3fbc8, 20);
  MD5_PASO(MD5_G, a, b, c, d, x[9], 0x21e1cde6, 5);
  MD5_PASO(MD5_G, d, a, b, c, x[14], 0xc33707d6, 9);
  MD5_PASO(MD5_G, c, d, a, b, x[3], 0xf4d50d87, 14);
  MD5_PASO(MD5_G, b, c, d, a, x[8], 0x455a14ed, 20);
  MD5_PASO(MD5_G, a, b, c, d, x[13], 0xa9e3e905, 5);
  MD5_PASO(MD5_G, d, a, b, c, x[2], 0xfcefa3f8, 9);
  MD5_PASO(MD5_G, c, d, a, b, x[7], 0x676f02d9, 14);
  MD5_PASO(MD5_G, b, c, d, a, x[12], 0x8d2a4c8a, 20);

  MD5_PASO(MD5_H, a, b, c, d, x[5], 0xfffa3942, 4);
  MD5_PASO(MD5_H, d, a, b, c, x[8], 0x8771f681, 11);
  MD5_PASO(MD5_H, c, d, a, b, x[11], 0x6d9d6122, 16);
  MD5_PASO(MD5_H, b, c, d, a, x[14], 0xfde5380c, 23);
  MD5_PASO(MD5_H, a, b, c, d, x[1], 0xa4beea44, 4);
  MD5_PASO(MD5_H, d, a, b, c, x[4], 0x4bdecfa9, 11);
  MD5_PASO(MD5_H, c, d, a, b, x[7], 0xf6bb4b60, 16);
  MD5_PASO(MD5_H, b, c, d, a, x[10], 0xbebfbc70, 23);
  MD5_PASO(MD5_H, a, b, c, d, x[13], 0x289b7ec6, 4);
  MD5_PASO(MD5_H, d, a, b, c, x[0], 0xeaa127fa, 11);
  MD5_PASO(MD5_H, c, d, a, b, x[3], 0xd4ef3085, 16);
  MD5_PASO(MD5_H, b, c, d, a, x[6], 0x04881d05, 23);
  MD5_PASO(MD5_H, a, b, c, d, x[9], 0xd9d4d039, 4);
  MD5_PASO(MD5_H, d, a, b, c, x[12], 0xe6db99e5, 11);
  MD5_PASO(MD5_H, c, d, a, b, x[15], 0x1fa27cf8, 16);
  MD5_PASO(MD5_H, b, c, d, a, x[2], 0xc4ac5665, 23);

  MD5_PASO(MD5_I, a, b, c, d, x[0], 0xf4292244, 6);
  MD5_PASO(MD5_I, d, a, b, c, x[7], 0x432aff97, 10);
  MD5_PASO(MD5_I, c, d, a, b, x[14], 0xab9423a7, 15);
  MD5_PASO(MD5_I, b, c, d, a, x[5], 0xfc93a039, 21);
  MD5_PASO(MD5_I, a, b, c, d, x[12], 0x655b59c3, 6);
  MD5_PASO(MD5_I, d, a, b, c, x[3], 0x8f0ccc92, 10);
  MD5_PASO(MD5_I, c, d, a, b, x[10], 0xffeff47d, 15);
  MD5_PASO(MD5_I, b, c, d, a, x[1], 0x85845dd1, 21);
  MD5_PASO(MD5_I, a, b, c, d, x[8], 0x6fa87e4f, 6);
  MD5_PASO(MD5_I, d, a, b, c, x[15], 0xfe2ce6e0, 10);
  MD5_PASO(MD5_I, c, d, a, b, x[6], 0xa3014314, 15);
  MD5_PASO(MD5_I, b, c, d, a, x[13], 0x4e0811a1, 21);
  MD5_PASO(MD5_I, a, b, c, d, x[4], 0xf7537e82, 6);
  MD5_PASO(MD5_I, d, a, b, c, x[11], 0xbd3af235, 10);
  MD5_PASO(MD5_I, c, d, a, b, x[2], 0x2ad7d2bb, 15);
  MD5_PASO(MD5_I, b, c, d, a, x[9], 0xeb86d391, 21);

  estado[0] += a;
  estado[1] += b;
  estado[2] += c;
  estado[3] += d;
}

#undef MD5_F
#undef MD5_G
#undef MD5_H
#undef MD5_I
#undef MD5_PASO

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
    Transformar(contexto.Estado, contexto.Buffer);
    entrada += falta;
    longitud -= falta;
  }
  for (; longitud >= 64; entrada += 64, longitud -= 64) Transformar(contexto.Estado, entrada);
  if (longitud > 0) std::memcpy(contexto.Buffer, entrada, longitud);
}

DigestoMD5 FinalizarMD5(ContextoMD5& contexto) {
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

  DigestoMD5 digesto;
  for (int i = 0; i < 16; ++i) {
    digesto[i] = static_cast<std::uint8_t>(contexto.Estado[i / 4] >> (8 * (i % 4)));
  }
  std::memset(&contexto, 0, sizeof contexto);
  return digesto;
}

DigestoMD5 MD5Texto(std::string_view texto) {
  ContextoMD5 contexto;
  IniciarMD5(contexto);
  ActualizarMD5(contexto, texto.data(), texto.size());
  return FinalizarMD5(contexto);
}

DigestoMD5 MD5Fichero(const std::string& ruta) {
  ContextoMD5 contexto;
  IniciarMD5(contexto);
  // Non-blocking so that a named pipe at the path cannot hang the caller.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
      const auto tamanyo = static_cast<std::size_t>(info.st_size);
      void* vista = ::mmap(nullptr, tamanyo, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (vista != MAP_FAILED) {
        ::madvise(vista, tamanyo, MADV_SEQUENTIAL);
        ActualizarMD5(contexto, vista, tamanyo);
        ::munmap(vista, tamanyo);
      }
    }
    ::close(fd);
  }
  return FinalizarMD5(contexto);
}

std::string MD5Hex(const DigestoMD5& digesto) {
  static const char kHex[] = "0123456789abcdef";
  std::string texto(32, '0');
  for (std::size_t i = 0; i < digesto.size(); ++i) {
    texto[2 * i] = kHex[digesto[i] >> 4];
    texto[2 * i + 1] = kHex[digesto[i] & 0x0F];
  }
  return texto;
}

}  // namespace vm
