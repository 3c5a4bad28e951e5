#include "common/Md5.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "TempFolder.h"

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
};

TEST(Md5, TextDigestsMatchPublishedValues) {
  for (const auto& v : kVectores) EXPECT_EQ(MD5Hex(MD5Texto(v.texto)), v.digesto) << v.texto.size();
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

TEST(Md5, FileDigestEqualsDigestOfItsContent) {
  test::TempFolder carpeta;
  std::string contenido;
  for (int i = 0; i < 100000; ++i) contenido += static_cast<char>(i % 251);
  const std::string ruta = carpeta.Write("datos.bin", contenido);
  EXPECT_EQ(MD5Hex(MD5Fichero(ruta)), MD5Hex(MD5Texto(contenido)));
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
