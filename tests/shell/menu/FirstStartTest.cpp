// A first start without a main INI speaks the desktop's language when the game ships it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "MenuWindowFixture.h"

namespace vm {
namespace {

class FirstStartTest : public ::testing::Test, public test::MenuWindowFixture {
 protected:
  void SetUp() override {
    Escribir("Lenguajes/English.lng", "[Idioma]\r\nBandera=gb\r\n[Mensajes]\r\nm68=EXIT@\r\n");
    ::unsetenv("LC_MESSAGES");
  }
  void TearDown() override { ::setenv("LANG", "C.UTF-8", 1); }
};

TEST_F(FirstStartTest, AnEnglishDesktopGetsTheEnglishTexts) {
  ::setenv("LANG", "en_GB.UTF-8", 1);
  Juego& juego = Crear();
  EXPECT_EQ(juego.Config.General.Idioma, "English");
  EXPECT_EQ(juego.Texts.Mensaje(68), "EXIT");
}

TEST_F(FirstStartTest, OtherDesktopsAndAChosenLanguageKeepTheirs) {
  ::setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(Crear().Config.General.Idioma, "Espa\xF1ol");

  ::setenv("LANG", "en_GB.UTF-8", 1);
  Escribir("Vespermoor Online.ini", "[Configuracion]\r\nIdioma=Espa\xF1ol\r\n");
  EXPECT_EQ(Crear().Config.General.Idioma, "Espa\xF1ol");
}

}  // namespace
}  // namespace vm
