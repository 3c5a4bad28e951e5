// Profiles read from `Jugadores`: every key with its default, a missing or unreadable file, and
// the file found by the upper-cased name whatever the case on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "../support/TempFolder.h"
#include "actors/PlayerProfile.h"
#include "common/Latin1.h"

namespace vm::test {
namespace {

auto Fields(const PlayerProfile& p) {
  return std::make_tuple(p.Nombre, p.Contrasenya, p.Pais, p.SubirOffline, p.Teclado, p.Joystick,
                         p.IDJoystick, p.InvertirDireccion, p.TeclaArriba, p.TeclaAbajo,
                         p.TeclaIzquierda, p.TeclaDerecha, p.TeclaArma, p.TeclaSalto,
                         p.TeclaSubArma, p.TeclaArmaJoy, p.TeclaSaltoJoy, p.TeclaSubArmaJoy);
}

PlayerProfile Defaults(const std::string& nombre) {
  PlayerProfile perfil;
  perfil.Nombre = nombre;
  return perfil;
}

TEST(PlayerProfile, DefaultsAreThoseOfANewProfile) {
  EXPECT_EQ(Fields(Defaults("Ana")),
            std::make_tuple(std::string("Ana"), std::string(), std::string("es"), true, true, true,
                            0, false, 38, 40, 37, 39, 17, 18, 32, 1, 2, 3));
}

TEST(PlayerProfile, MissingOrUnreadableFileGivesTheDefaultsUnderTheNameAsked) {
  TempFolder sinCarpeta;
  EXPECT_EQ(Fields(LoadPlayerProfile(sinCarpeta.Path(), "Ana")), Fields(Defaults("Ana")));

  TempFolder otroPerfil;
  otroPerfil.Write("Jugadores/BEA.ini", "[Perfil]\nPais=pt\n");
  EXPECT_EQ(Fields(LoadPlayerProfile(otroPerfil.Path(), "Ana")), Fields(Defaults("Ana")));

  TempFolder carpetaConSuNombre;
  std::filesystem::create_directories(carpetaConSuNombre / "Jugadores/ANA.ini");
  EXPECT_EQ(Fields(LoadPlayerProfile(carpetaConSuNombre.Path(), "Ana")), Fields(Defaults("Ana")));

  EXPECT_EQ(Fields(LoadPlayerProfile(otroPerfil.Path(), "")), Fields(Defaults("")));
}

TEST(PlayerProfile, EveryKeyIsRead) {
  TempFolder juego;
  juego.Write("Jugadores/KAI.ini",
              "[Perfil]\r\nNombre=Kai\r\nContrasenya=secreto\r\nPais=fr\r\nSubirOffline=0\r\n"
              "Teclado=0\r\nJoystick=0\r\nIDJoystick=4\r\nInvertirDireccion=1\r\n"
              "[Teclas]\r\nTeclaArriba=87\r\nTeclaAbajo=83\r\nTeclaIzquierda=65\r\n"
              "TeclaDerecha=68\r\nTeclaArma=74\r\nTeclaSalto=75\r\nTeclaSubArma=76\r\n"
              "TeclaArmaJoy=4\r\nTeclaSaltoJoy=5\r\nTeclaSubArmaJoy=6\r\n");
  EXPECT_EQ(Fields(LoadPlayerProfile(juego.Path(), "Kai")),
            std::make_tuple(std::string("Kai"), std::string("secreto"), std::string("fr"), false,
                            false, false, 4, true, 87, 83, 65, 68, 74, 75, 76, 4, 5, 6));
}

// The account name is the file's to give: a profile without it has none.
TEST(PlayerProfile, KeysMissingFromTheFileTakeTheirDefaults) {
  TempFolder juego;
  juego.Write("Jugadores/KAI.ini", "[Teclas]\nTeclaSalto=90\n");
  PlayerProfile esperado = Defaults("");
  esperado.TeclaSalto = 90;
  EXPECT_EQ(Fields(LoadPlayerProfile(juego.Path(), "Kai")), Fields(esperado));
}

TEST(PlayerProfile, JoystickNumberIsKeptWithinTheSixteenJoysticks) {
  struct Caso {
    const char* valor;
    int esperado;
  };
  const Caso casos[] = {{"7", 7}, {"15", 15}, {"23", 15}, {"-4", 0}, {"dos", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    TempFolder juego;
    juego.Write("Jugadores/KAI.ini", "[Perfil]\nIDJoystick=" + std::string(c.valor) + "\n");
    EXPECT_EQ(LoadPlayerProfile(juego.Path(), "kai").IDJoystick, c.esperado);
  }
}

// Profile files carry the upper-cased name; data made where letter case does not matter may
// spell the folder or the file otherwise.
TEST(PlayerProfile, FileIsFoundByTheUpperCasedNameWhateverItsCase) {
  struct Caso {
    std::string pedido;   // the profile name, in the game's code page
    std::string enDisco;  // the file's path, in the file system's encoding
  };
  const Caso casos[] = {
      {"Ana", "Jugadores/ANA.ini"},
      {"ana", "jugadores/Ana.INI"},
      {Utf8ALatin1("Íñigo"), "Jugadores/ÍÑIGO.ini"},
      {Utf8ALatin1("íñigo"), "JUGADORES/íñigo.ini"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.enDisco);
    TempFolder juego;
    juego.Write(c.enDisco, "[Perfil]\nPais=pt\n");
    EXPECT_EQ(LoadPlayerProfile(juego.Path(), c.pedido).Pais, "pt");
  }

  // Where both spellings exist the upper-cased one is the profile.
  TempFolder ambos;
  ambos.Write("Jugadores/ana.ini", "[Perfil]\nPais=it\n");
  ambos.Write("Jugadores/ANA.ini", "[Perfil]\nPais=pt\n");
  EXPECT_EQ(LoadPlayerProfile(ambos.Path(), "ana").Pais, "pt");
}

}  // namespace
}  // namespace vm::test
