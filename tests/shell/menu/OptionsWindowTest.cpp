// The options window driven as a player drives it: typing, leaving boxes, ticking, pressing keys
// in the key boxes, saving.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QTest>

#include "MenuWindowFixture.h"
#include "actors/PlayerProfile.h"
#include "common/IniFile.h"
#include "game/Language.h"
#include "shell/menu/TF_Opciones.h"

namespace vm {
namespace {

class OptionsWindowTest : public ::testing::Test, public test::MenuWindowFixture {
 protected:
  // Types into a box and leaves it with Enter, as a player does.
  static void Teclear(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Return);
  }
  // Shown and active, so that the focus moves as on a desktop.
  static void Mostrar(QWidget& ventana) {
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  }
  bool Avisado(int mensaje) {
    for (const std::string& texto : avisos.Mensajes())
      if (texto == juego().Texts.Mensaje(mensaje)) return true;
    return false;
  }
};

TEST_F(OptionsWindowTest, ANewProfileTypedInMixedCaseIsStoredUnderItsUpperCasedName) {
  Juego& juego = Crear();
  ASSERT_TRUE(juego.Perfiles.empty());
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  EXPECT_TRUE(ventana.NuevoPerfil());  // no profile yet: as the new button
  EXPECT_EQ(ventana.e_Teclas[0]->text(), "up");

  Teclear(ventana.e_Nombre, "AnaMaria");
  EXPECT_FALSE(ventana.NuevoPerfil());
  EXPECT_EQ(ventana.Editando(), "ANAMARIA");
  EXPECT_EQ(ventana.cb_Jugadores->currentText(), "ANAMARIA");
  const std::string ruta = Ruta("Jugadores/ANAMARIA.ini");
  struct stat datos {};
  ASSERT_EQ(::stat(ruta.c_str(), &datos), 0);
  EXPECT_EQ(datos.st_mode & 0777, 0600u);

  ventana.bcb_Recordar->setChecked(true);
  Teclear(ventana.e_Contrasenya, "clave");
  QTest::mouseClick(ventana.sb_Guardar, Qt::LeftButton);
  EXPECT_EQ(ventana.result(), QDialog::Accepted);
  const PlayerProfile perfil = LoadPlayerProfile(Ruta(""), "ANAMARIA");
  EXPECT_EQ(perfil.Nombre, "AnaMaria");
  EXPECT_EQ(perfil.Contrasenya, PasswordDigest("clave"));
  EXPECT_NE(perfil.Contrasenya, "clave");
  EXPECT_EQ(IniFile(Ruta(kMainIniName)).ReadString("Perfil", "Nombre", ""), "ANAMARIA");
}

TEST_F(OptionsWindowTest, AnInstalledGameKeepsProfilesLanguagesAndSettingsInTheUsersFolders) {
  Escribir("Lenguajes/English.lng", "[Idioma]\r\nBandera=gb\r\n");
  test::TempFolder usuario;
  const GamePaths rutas{.Mode = FolderMode::Installed,
                        .Data = Ruta(""),
                        .Config = usuario / "config/",
                        .User = usuario / "data/"};
  Juego& juego = Crear(rutas);
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  Teclear(ventana.e_Nombre, "Ana");
  // The language change writes the texts in use back: into the user's languages.
  ventana.ElegirLenguaje(LanguageIndex(juego.Lenguajes, "English"));
  QTest::mouseClick(ventana.sb_Guardar, Qt::LeftButton);

  EXPECT_EQ(LoadPlayerProfile(usuario / "data/", "ANA").Nombre, "Ana");
  EXPECT_FALSE(std::filesystem::exists(Ruta("Jugadores/ANA.ini")));
  EXPECT_EQ(
      IniFile(usuario / ("config/" + std::string(kMainIniName))).ReadString("Perfil", "Nombre", ""),
      "ANA");
  EXPECT_FALSE(std::filesystem::exists(Ruta(kMainIniName)));
  EXPECT_TRUE(std::filesystem::exists(usuario / "data/Lenguajes/Espa\xC3\xB1ol.lng"));
  EXPECT_EQ(Leer("Lenguajes/English.lng"), "[Idioma]\r\nBandera=gb\r\n");
}

TEST_F(OptionsWindowTest, BlanksAndCharactersThatLeaveTheFolderAreRefusedAsTyped) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  ventana.e_Nombre->setFocus();
  QTest::keyClicks(ventana.e_Nombre, "a b/../c");
  EXPECT_EQ(ventana.e_Nombre->text(), "abc");
  EXPECT_TRUE(Avisado(69));
  EXPECT_TRUE(Avisado(79));
  QTest::keyClicks(ventana.e_Contrasenya, "x y");
  EXPECT_EQ(ventana.e_Contrasenya->text(), "xy");
  EXPECT_TRUE(Avisado(70));
  // A pasted name is checked when the box is left.
  ventana.e_Nombre->setText("../../x");
  Teclear(ventana.e_Nueva, "");
  ventana.SalirDeNombre();
  EXPECT_TRUE(ventana.NuevoPerfil());
  EXPECT_FALSE(std::filesystem::exists(Ruta("x.ini")));
}

TEST_F(OptionsWindowTest, BoxesAreClampedWhenLeft) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  Teclear(ventana.e_Joystick, "23");
  Teclear(ventana.e_Volumen, "150");
  Teclear(ventana.e_Puerto, "-3");
  Teclear(ventana.e_Musica, "abc");
  Teclear(ventana.e_Pais, "ZZ");
  EXPECT_EQ(ventana.e_Joystick->text(), "15");
  EXPECT_EQ(ventana.e_Volumen->text(), "100");
  EXPECT_EQ(ventana.e_Puerto->text(), "0");
  EXPECT_EQ(ventana.e_Musica->text(), "000");
  EXPECT_EQ(ventana.e_Pais->text(), "xx");
  Teclear(ventana.e_Pais, "Fr");
  EXPECT_EQ(ventana.e_Pais->text(), "fr");
}

TEST_F(OptionsWindowTest, UntickingTheOnlyTickedZoomBoxLeavesItTicked) {
  Juego& juego = Crear();
  juego.Config.Pantalla.Zoom = 0;
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  QTest::mouseClick(ventana.bcb_Zoom[0], Qt::LeftButton);
  EXPECT_TRUE(ventana.bcb_Zoom[0]->isChecked());
  QTest::mouseClick(ventana.bcb_Zoom[1], Qt::LeftButton);
  EXPECT_FALSE(ventana.bcb_Zoom[0]->isChecked());
  EXPECT_TRUE(ventana.bcb_Zoom[1]->isChecked());
  EXPECT_FALSE(ventana.bcb_Zoom[2]->isChecked());
  Teclear(ventana.e_Nombre, "Z");
  ventana.Guardar();
  EXPECT_EQ(juego.Config.Pantalla.Zoom, 2);
}

TEST_F(OptionsWindowTest, KeyBoxesTakeTheKeyPressedShowItsNameAndMoveOn) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  ventana.e_Teclas[0]->setFocus();
  QTest::keyClick(ventana.e_Teclas[0], Qt::Key_W);
  EXPECT_EQ(ventana.e_Teclas[0]->Codigo(), 'W');
  EXPECT_EQ(ventana.e_Teclas[0]->text(), "W");
  EXPECT_TRUE(ventana.e_Teclas[1]->hasFocus());
  QTest::keyClick(ventana.e_Teclas[1], Qt::Key_F5);
  EXPECT_EQ(ventana.e_Teclas[1]->text(), "f5");
  Teclear(ventana.e_Nombre, "Teclas");
  ventana.Guardar();
  const PlayerProfile perfil = LoadPlayerProfile(Ruta(""), "TECLAS");
  EXPECT_EQ(perfil.TeclaArriba, 'W');
  EXPECT_EQ(perfil.TeclaAbajo, 0x74);
}

TEST_F(OptionsWindowTest, SwitchingProfilesSavesTheEditedOneFirst) {
  Escribir("Jugadores/UNO.ini", "[Perfil]\r\nNombre=Uno\r\n");
  Escribir("Jugadores/DOS.ini", "[Perfil]\r\nNombre=Dos\r\nPais=fr\r\n");
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  ASSERT_EQ(ventana.Editando(), "DOS");  // the first of the list
  EXPECT_EQ(ventana.e_Pais->text(), "fr");
  ventana.bcb_Invertir->setChecked(true);
  ventana.ElegirPerfil(ventana.cb_Jugadores->findText("UNO"));
  EXPECT_EQ(ventana.Editando(), "UNO");
  EXPECT_EQ(ventana.e_Nombre->text(), "Uno");
  EXPECT_FALSE(ventana.bcb_Invertir->isChecked());
  EXPECT_TRUE(LoadPlayerProfile(Ruta(""), "DOS").InvertirDireccion);

  // A new name that exists already selects that profile instead.
  ventana.Nuevo();
  Teclear(ventana.e_Nombre, "dos");
  EXPECT_EQ(ventana.Editando(), "DOS");
  EXPECT_FALSE(ventana.NuevoPerfil());
  EXPECT_EQ(avisos.Mensajes().size(), 1u);
}

TEST_F(OptionsWindowTest, SavingWithoutANameAndChangingThePasswordAreRefused) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  ventana.Guardar();
  EXPECT_TRUE(Avisado(6));
  EXPECT_FALSE(ventana.result() == QDialog::Accepted);

  ventana.CambiarContrasenya();
  EXPECT_TRUE(Avisado(2));
  Teclear(ventana.e_Nombre, "Clave");
  Teclear(ventana.e_Contrasenya, "vieja");
  Teclear(ventana.e_Nueva, "nueva");
  Teclear(ventana.e_Confirmar, "otra");
  ventana.CambiarContrasenya();
  EXPECT_TRUE(Avisado(5));
  EXPECT_TRUE(ventana.e_Confirmar->hasFocus());
  Teclear(ventana.e_Confirmar, "nueva");
  ventana.CambiarContrasenya();
  EXPECT_TRUE(Avisado(76));  // no web service to ask yet

  ventana.Registrarse();
  ASSERT_EQ(escritorio.Direcciones.size(), 1u);
  EXPECT_EQ(escritorio.Direcciones[0], "http://localhost/vespermoor/registro.php");
}

TEST_F(OptionsWindowTest, AFlagLoadsItsLanguageAndTranslatesTheWindow) {
  Escribir("Lenguajes/English.lng", "[Idioma]\r\nBandera=gb\r\n[Opciones]\r\nb1=save@\r\n");
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  ASSERT_EQ(juego.Lenguajes.size(), 2u);
  EXPECT_TRUE(ventana.i_Bandera[1]->isVisible());
  EXPECT_FALSE(ventana.i_Bandera[2]->isVisible());
  EXPECT_EQ(ventana.l_Bandera[0]->text(), "english");
  EXPECT_EQ(ventana.sb_Guardar->text(), "guardar");
  QTest::mouseClick(ventana.i_Bandera[0], Qt::LeftButton);
  EXPECT_EQ(ventana.sb_Guardar->text(), "save");
  EXPECT_EQ(juego.Config.General.Idioma, "english");
  EXPECT_FALSE(avisos.HayEspera());
}

TEST_F(OptionsWindowTest, ALanguageInACyrillicCharacterSetShowsItsCaptionsInCyrillic) {
  // "Сохранить" in the Cyrillic Windows code page.
  Escribir("Lenguajes/Russian.lng",
           "[Idioma]\r\nCharSet=RUSSIAN_CHARSET\r\n[Opciones]\r\n"
           "b1=\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC@\r\n");
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Mostrar(ventana);
  ASSERT_EQ(juego.Lenguajes.size(), 2u);
  ASSERT_EQ(ventana.l_Bandera[1]->text(), "russian");
  QTest::mouseClick(ventana.i_Bandera[1], Qt::LeftButton);
  EXPECT_EQ(ventana.sb_Guardar->text(),
            QString::fromUtf8("\u0421\u043e\u0445\u0440\u0430\u043d\u0438\u0442\u044c"));
}

}  // namespace
}  // namespace vm
