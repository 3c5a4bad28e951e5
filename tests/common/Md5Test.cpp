#include "common/Md5.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../support/TempFolder.h"

namespace vm {
namespace {

struct Vector {
  std::string texto;
  const char* digesto;
};

// The published test suite, plus lengths around the padding boundary at 56 bytes.
const Vector kVectores[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
};

// The digest as its published description reads: one step at a time, constants from the sine
// formula, the whole padded message built in memory. Slow and plain, to hold the fast one against.
MD5Digest PlainDigest(std::string_view datos) {
  std::uint32_t seno[64];
  for (int i = 0; i < 64; ++i) {
    seno[i] = static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
  }
  const int giros[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

  std::string mensaje(datos);
  mensaje += '\x80';
  while (mensaje.size() % 64 != 56) mensaje += '\0';
  const std::uint64_t bits = static_cast<std::uint64_t>(datos.size()) * 8;
  for (int i = 0; i < 8; ++i) mensaje += static_cast<char>(bits >> (8 * i));

  std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (std::size_t inicio = 0; inicio < mensaje.size(); inicio += 64) {
    std::uint32_t m[16] = {};
    for (int i = 0; i < 64; ++i) {
      m[i / 4] |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(mensaje[inicio + i]))
                  << (8 * (i % 4));
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f;
      int g;
      switch (i / 16) {
        case 0: f = (b & c) | (~b & d), g = i; break;
        case 1: f = (d & b) | (~d & c), g = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d, g = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d), g = (7 * i) % 16; break;
      }
      const std::uint32_t suma = a + f + seno[i] + m[g];
      a = d;
      d = c;
      c = b;
      b += std::rotl(suma, giros[i / 16][i % 4]);
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
  }
  MD5Digest digesto;
  for (int i = 0; i < 16; ++i) digesto[i] = static_cast<std::uint8_t>(h[i / 4] >> (8 * (i % 4)));
  return digesto;
}

// Bytes that differ from word to word and block to block, so a word read from the wrong place or
// a block skipped or repeated changes the digest.
std::string MixedBytes(std::size_t longitud) {
  std::string bytes(longitud, '\0');
  std::uint32_t estado = 2463534242u;
  for (auto& byte : bytes) {
    estado ^= estado << 13;
    estado ^= estado >> 17;
    estado ^= estado << 5;
    byte = static_cast<char>(estado);
  }
  return bytes;
}

TEST(Md5, TextDigestsMatchPublishedValues) {
  for (const auto& v : kVectores) EXPECT_EQ(MD5Hex(MD5Texto(v.texto)), v.digesto) << v.texto.size();
}

TEST(Md5, PlainDigestMatchesPublishedValues) {
  for (const auto& v : kVectores)
    EXPECT_EQ(MD5Hex(PlainDigest(v.texto)), v.digesto) << v.texto.size();
}

// Every length up to three blocks and a long input with a partial last block, each read from
// addresses that are not multiples of four.
TEST(Md5, TextDigestsMatchThePlainDigestAtAnyLengthAndAddress) {
  const std::string bytes = MixedBytes((1 << 20) + 1 + 3);
  std::vector<std::size_t> longitudes = {(1 << 20) + 1};
  for (std::size_t n = 0; n <= 3 * 64 + 1; ++n) longitudes.push_back(n);
  for (const std::size_t longitud : longitudes) {
    for (std::size_t desfase = 0; desfase < 4; ++desfase) {
      const std::string_view texto(bytes.data() + desfase, longitud);
      ASSERT_EQ(MD5Hex(MD5Texto(texto)), MD5Hex(PlainDigest(texto)))
          << "length " << longitud << ", offset " << desfase;
    }
  }
}

TEST(Md5, AnySplitOfTheInputGivesTheSameDigest) {
  std::string texto;
  for (int i = 0; i < 200; ++i) texto += static_cast<char>(i * 37 + 11);
  const std::string entero = MD5Hex(MD5Texto(texto));
  for (std::size_t corte = 0; corte <= texto.size(); ++corte) {
    ContextoMD5 contexto;
    IniciarMD5(contexto);
    ActualizarMD5(contexto, texto.data(), corte);
    ActualizarMD5(contexto, texto.data() + corte, 0);
    ActualizarMD5(contexto, texto.data() + corte, texto.size() - corte);
    EXPECT_EQ(MD5Hex(FinalizarMD5(contexto)), entero) << corte;
  }
}

TEST(Md5, FinalisingClearsTheContext) {
  ContextoMD5 contexto;
  IniciarMD5(contexto);
  ActualizarMD5(contexto, "secret", 6);
  FinalizarMD5(contexto);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&contexto);
  for (std::size_t i = 0; i < sizeof contexto; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

// Files are read through a buffer far smaller than the largest of these, so they take several
// reads, each ending in the middle of a block.
TEST(Md5, FileDigestEqualsDigestOfItsContent) {
  test::TempFolder carpeta;
  const std::size_t longitudes[] = {1, 63, 4097, 100000, (1 << 20) + 1, 3 * (1 << 20) + 37};
  for (const std::size_t longitud : longitudes) {
    const std::string contenido = MixedBytes(longitud);
    const std::string ruta = carpeta.Write("datos.bin", contenido);
    EXPECT_EQ(MD5Hex(MD5Fichero(ruta)), MD5Hex(PlainDigest(contenido))) << longitud;
  }
}

TEST(Md5, UnreadableFilesGiveTheDigestOfEmptyInput) {
  test::TempFolder carpeta;
  const std::string vacio = MD5Hex(MD5Texto(""));
  const std::string fifo = carpeta / "tuberia";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string casos[] = {carpeta / "no-existe.ini", carpeta.Write("vacio.ini", ""),
                               carpeta.Path(), fifo, ""};
  for (const auto& ruta : casos) EXPECT_EQ(MD5Hex(MD5Fichero(ruta)), vacio) << ruta;
}

}  // namespace
}  // namespace vm
