// Profile files written by the game: every key read back, owner-only files, names that stay
// inside `Jugadores`, passwords kept only in their digest form.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "../../support/TempFolder.h"
#include "actors/PlayerProfile.h"
#include "common/IniFile.h"
#include "common/Md5.h"

namespace vm {
namespace {

TEST(ProfileWriteTest, EveryKeyIsReadBackAndTheFileIsTheOwnersOnly) {
  test::TempFolder carpeta;
  PlayerProfile perfil;
  perfil.Nombre = "AnaMaria";
  perfil.Contrasenya = "secreto";
  perfil.Pais = "fr";
  perfil.SubirOffline = false;
  perfil.Teclado = false;
  perfil.Joystick = false;
  perfil.IDJoystick = 7;
  perfil.InvertirDireccion = true;
  perfil.TeclaArriba = 87;
  perfil.TeclaAbajo = 83;
  perfil.TeclaIzquierda = 65;
  perfil.TeclaDerecha = 68;
  perfil.TeclaArma = 74;
  perfil.TeclaSalto = 75;
  perfil.TeclaSubArma = 76;
  perfil.TeclaArmaJoy = 4;
  perfil.TeclaSaltoJoy = 5;
  perfil.TeclaSubArmaJoy = 6;
  // The file name comes from the name argument, not from perfil.Nombre.
  ASSERT_TRUE(SavePlayerProfile(carpeta.Path(), "AnaMaria", perfil));

  // The file is the upper-cased profile name inside Jugadores.
  const std::string ruta = carpeta / "Jugadores/ANAMARIA.ini";
  struct stat datos {};
  ASSERT_EQ(::stat(ruta.c_str(), &datos), 0);
  // Only the owner may read or write the file.
  EXPECT_EQ(datos.st_mode & 0777, 0600u);

  // Loading by the lower-case name finds the same file.
  const PlayerProfile leido = LoadPlayerProfile(carpeta.Path(), "anamaria");
  EXPECT_EQ(leido.Nombre, "AnaMaria");
  // The password is stored as the MD5 hex digest of its text, never as the text itself.
  EXPECT_EQ(leido.Contrasenya, MD5Hex(MD5Texto("secreto")));
  EXPECT_EQ(leido.Pais, "fr");
  EXPECT_FALSE(leido.SubirOffline);
  EXPECT_FALSE(leido.Teclado);
  EXPECT_FALSE(leido.Joystick);
  EXPECT_EQ(leido.IDJoystick, 7);
  EXPECT_TRUE(leido.InvertirDireccion);
  EXPECT_EQ((std::array{leido.TeclaArriba, leido.TeclaAbajo, leido.TeclaIzquierda,
                        leido.TeclaDerecha, leido.TeclaArma, leido.TeclaSalto, leido.TeclaSubArma,
                        leido.TeclaArmaJoy, leido.TeclaSaltoJoy, leido.TeclaSubArmaJoy}),
            (std::array{87, 83, 65, 68, 74, 75, 76, 4, 5, 6}));

  // Written again: the stored digest is kept, not digested twice; other keys survive.
  IniFile otro(ruta);
  // A foreign section is added so the next save can show it keeps keys it does not write.
  otro.WriteString("Extra", "Clave", "se queda");
  ASSERT_TRUE(otro.UpdateFile());
  // The loaded profile already holds a digest; saving it must store that digest unchanged rather
  // than digest it again.
  ASSERT_TRUE(SavePlayerProfile(carpeta.Path(), "ANAMARIA", leido));
  const IniFile final(ruta);
  EXPECT_EQ(final.ReadString("Perfil", "Contrasenya", ""), MD5Hex(MD5Texto("secreto")));
  EXPECT_EQ(final.ReadString("Extra", "Clave", ""), "se queda");
}

TEST(ProfileWriteTest, ANameThatIsNoPlainFileNameIsRefused) {
  test::TempFolder carpeta;
  struct Caso {
    const char* nombre;
    bool valido;
  };
  // Names of one to nine ASCII letters, digits, _ or - are accepted. Empty names, path pieces,
  // spaces, dots, backslashes and a non-ASCII byte are refused.
  const Caso casos[] = {{"Ana", true},         {"a_b-9", true},  {"NUEVECARS", true},
                        {"DIEZCARACT", false}, {"", false},      {"../x", false},
                        {"a/b", false},        {"a b", false},   {"..", false},
                        {"Jos\xE9", false},    {"a.ini", false}, {"a\\b", false}};
  for (const Caso& c : casos) {
    EXPECT_EQ(ValidProfileName(c.nombre), c.valido) << c.nombre;
    // An invalid name makes the save fail as well, and "../x" leaves no file outside Jugadores.
    EXPECT_EQ(SavePlayerProfile(carpeta.Path(), c.nombre, PlayerProfile{}), c.valido) << c.nombre;
  }
  EXPECT_FALSE(std::filesystem::exists(carpeta / "x.ini"));
}

TEST(ProfileWriteTest, AnEmptyPasswordStaysEmpty) {
  test::TempFolder carpeta;
  // A default profile has an empty password, which must stay empty rather than become the digest
  // of "".
  ASSERT_TRUE(SavePlayerProfile(carpeta.Path(), "P", PlayerProfile{}));
  EXPECT_EQ(LoadPlayerProfile(carpeta.Path(), "P").Contrasenya, "");
}

TEST(ProfileWriteTest, ClearPasswordsOfOlderVersionsAreRewrittenAsDigests) {
  test::TempFolder carpeta;
  const std::string digesto = MD5Hex(MD5Texto("abc"));
  carpeta.Write("Jugadores/VIEJO.ini", "[Perfil]\r\nNombre=Viejo\r\nContrasenya=abc\r\n");
  carpeta.Write("Jugadores/NUEVO.ini", "[Perfil]\r\nContrasenya=" + digesto + "\r\n");
  carpeta.Write("Jugadores/SIN.ini", "[Perfil]\r\nNombre=Sin\r\n");
  // Only VIEJO holds a clear password: NUEVO already has a digest and SIN has none. The return
  // value counts the files rewritten, so a second run returns 0.
  EXPECT_EQ(UpgradeClearPasswords(carpeta.Path()), 1);
  EXPECT_EQ(LoadPlayerProfile(carpeta.Path(), "VIEJO").Contrasenya, digesto);
  // The rewrite keeps the profile's other keys.
  EXPECT_EQ(LoadPlayerProfile(carpeta.Path(), "VIEJO").Nombre, "Viejo");
  EXPECT_EQ(LoadPlayerProfile(carpeta.Path(), "NUEVO").Contrasenya, digesto);
  EXPECT_EQ(UpgradeClearPasswords(carpeta.Path()), 0);
}

}  // namespace
}  // namespace vm
