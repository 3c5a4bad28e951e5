// A first start without a main INI speaks the desktop's language when the game ships it, and its
// options window says what to do and starts the player in the desktop's country.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "MenuWindowFixture.h"
#include "shell/menu/TF_Opciones.h"

namespace vm {
namespace {

class FirstStartTest : public ::testing::Test, public test::MenuWindowFixture {
 protected:
  void SetUp() override {
    Write("Lenguajes/English.lng", "[Idioma]\r\nBandera=gb\r\n[Mensajes]\r\nm68=EXIT@\r\n");
    ::unsetenv("LC_MESSAGES");
  }
  void TearDown() override {
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
  }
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
  Write("Vespermoor Online.ini", "[Configuracion]\r\nIdioma=Espa\xF1ol\r\n");
  EXPECT_EQ(Crear().Config.General.Idioma, "Espa\xF1ol");
}

TEST_F(FirstStartTest, TheOptionsSayWhatToDoAndTakeTheDesktopsCountry) {
  struct Caso {
    const char* lang;
    const char* lcAll;
    const char* pais;
  };
  const Caso casos[] = {
      {"en_GB.UTF-8", nullptr, "gb"}, {"fr_FR.UTF-8", nullptr, "fr"},
      {"de_DE.UTF-8", nullptr, "xx"},  // no flag for it in this folder
      {"C.UTF-8", nullptr, "xx"},     {"en_GB.UTF-8", "es_ES.UTF-8", "es"},  // LC_ALL wins
  };
  for (const Caso& c : casos) {
    ::setenv("LANG", c.lang, 1);
    if (c.lcAll != nullptr) {
      ::setenv("LC_ALL", c.lcAll, 1);
    } else {
      ::unsetenv("LC_ALL");
    }
    Juego& juego = Crear();
    TF_Opciones ventana(OptionsInputOf(juego));
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    EXPECT_TRUE(ventana.l_Primera->isVisible()) << c.lang;
    EXPECT_EQ(ventana.e_Pais->text().toStdString(), c.pais) << c.lang;
    EXPECT_TRUE(ventana.e_Nombre->hasFocus() || !ventana.isActiveWindow()) << c.lang;
  }
  // With a profile there is nothing to explain.
  Write("Jugadores/ANA.ini", "[Perfil]\r\nNombre=Ana\r\n");
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  ventana.show();
  EXPECT_FALSE(ventana.l_Primera->isVisible());
}

}  // namespace
}  // namespace vm
