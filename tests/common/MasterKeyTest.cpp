#include "common/MasterKey.h"

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "common/IniFile.h"
#include "common/Md5.h"

namespace vm {
namespace {

TEST(MasterKey, MatchesOnlyTheTextWhoseDigestIsTheKey) {
  const std::string clave = MD5Hex(MD5Texto("Sesamo"));
  EXPECT_TRUE(CoincideConClave("Sesamo", clave));
  EXPECT_FALSE(CoincideConClave("sesamo", clave));
  EXPECT_FALSE(CoincideConClave("", clave));
  EXPECT_FALSE(CoincideConClave("Sesamo", clave.substr(0, 31)));
  EXPECT_FALSE(CoincideConClave("Sesamo", ""));
}

TEST(MasterKey, BuiltInDefaultsAreDigests) {
  for (const char* defecto : {kDefaultGameMasterKey, kDefaultEditorMasterKey}) {
    EXPECT_EQ(std::string(defecto).find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(std::string(defecto).size(), 32u);
  }
}

TEST(MasterKey, ProgramSettingReplacesTheDefault) {
  test::TempFolder carpeta;
  const std::string digesto = MD5Hex(MD5Texto("Otra"));
  std::string mayusculas = digesto;
  for (char& c : mayusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  struct Caso {
    const char* contenido;
    std::string esperado;
  };
  const Caso casos[] = {{"", kDefaultEditorMasterKey},
                        {"[Seguridad]\r\nClaveMaestra=corta\r\n", kDefaultEditorMasterKey},
                        {"[Seguridad]\r\nClaveMaestra=zz0f3bd97a2e4e18a95d04c1f7b3e8a2\r\n",
                         kDefaultEditorMasterKey}};
  for (const auto& c : casos) {
    IniFile ini(carpeta.Write("a.ini", c.contenido));
    EXPECT_EQ(ReadMasterKey(ini, kDefaultEditorMasterKey), c.esperado) << c.contenido;
  }
  IniFile ini(carpeta.Write("b.ini", "[seguridad]\r\nclavemaestra=" + mayusculas + "\r\n"));
  const std::string leida = ReadMasterKey(ini, kDefaultGameMasterKey);
  EXPECT_EQ(leida, digesto);
  EXPECT_TRUE(CoincideConClave("Otra", leida));
}

}  // namespace
}  // namespace vm
