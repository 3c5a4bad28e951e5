// The options window driven as a player drives it: typing, leaving boxes, ticking, pressing keys
// in the key boxes, saving.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QApplication>
#include <QTest>

#include <filesystem>

#include "MenuWindowFixture.h"
#include "actors/PlayerProfile.h"
#include "common/IniFile.h"
#include "game/Language.h"
#include "shell/menu/TF_Opciones.h"

namespace vm {
namespace {

// Each test gets a fresh game folder from MenuWindowFixture. The helpers drive the Qt widgets
// through QTest, so focus changes and key presses reach the window's own handlers. The message
// checks read what ScriptedNotifier recorded.
class OptionsWindowTest : public ::testing::Test, public test::MenuWindowFixture {
 protected:
  // Types into a box and leaves it with Enter, as a player does.
  static void Teclear(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    // Selecting everything first makes the typed text replace what the box held, instead of adding
    // to a default such as the volume.
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    // Enter is what makes the window treat the box as left. Its checks and clamping therefore run
    // before the caller's next assertion.
    QTest::keyClick(caja, Qt::Key_Return);
  }
  // Shown and active, so that the focus moves as on a desktop.
  static void Show(QWidget& ventana) {
    ventana.show();
    ventana.activateWindow();
    // Focus-in and focus-out events only reach an active window. Without this, the tests that
    // watch focus or the leaving of a box would see nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  }
  bool Avisado(int mensaje) { return Times(mensaje) > 0; }
  // How many messages began with text `mensaje`.
  int Times(int mensaje) {
    int veces = 0;
    // The match is by prefix, with rfind at position 0. A message that appends a name or a path
    // after the catalogue text still counts.
    for (const std::string& texto : avisos.Mensajes())
      if (texto.rfind(juego().Texts.Mensaje(mensaje), 0) == 0) ++veces;
    return veces;
  }
};

TEST_F(OptionsWindowTest, ANewProfileTypedInMixedCaseIsStoredUnderItsUpperCasedName) {
  Juego& juego = Crear();
  // A new folder holds no profile files, so the window opens as if the new button had been
  // pressed.
  ASSERT_TRUE(juego.Profiles.empty());
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  EXPECT_TRUE(ventana.IsNewProfile());  // no profile yet: as the new button
  // The first key box starts with the default set's up key, shown by its name.
  EXPECT_EQ(ventana.e_Keys[0]->text(), "up");

  // Leaving the name box ends new-profile mode and makes the upper-cased name the one edited and
  // listed. The stored Nombre keeps the case as typed.
  Teclear(ventana.e_Nombre, "AnaMaria");
  EXPECT_FALSE(ventana.IsNewProfile());
  EXPECT_EQ(ventana.Editing(), "ANAMARIA");
  EXPECT_EQ(ventana.cb_Jugadores->currentText(), "ANAMARIA");
  // Named, not written: only saving makes the file.
  const std::string ruta = Ruta("Jugadores/ANAMARIA.ini");
  EXPECT_FALSE(std::filesystem::exists(ruta));

  // With Remember ticked, the saved profile is expected to hold the password, checked below as
  // PasswordDigest of the typed text.
  ventana.bcb_Recordar->setChecked(true);
  Teclear(ventana.e_Contrasenya, "clave");
  QTest::mouseClick(ventana.sb_Guardar, Qt::LeftButton);
  EXPECT_EQ(ventana.result(), QDialog::Accepted);
  // stat is used for the raw mode bits. 0600 after masking means read and write for the owner and
  // nothing for anyone else.
  struct stat datos {};
  ASSERT_EQ(::stat(ruta.c_str(), &datos), 0);
  EXPECT_EQ(datos.st_mode & 0777, 0600u);
  // The profile is looked up by its upper-cased key, while the Nombre inside keeps "AnaMaria".
  const PlayerProfile perfil = LoadPlayerProfile(Ruta(""), "ANAMARIA");
  EXPECT_EQ(perfil.Nombre, "AnaMaria");
  EXPECT_EQ(perfil.Contrasenya, PasswordDigest("clave"));
  EXPECT_NE(perfil.Contrasenya, "clave");
  // Saving also names the profile in the main INI under its upper-cased key.
  EXPECT_EQ(IniFile(Ruta(kMainIniName)).ReadString("Perfil", "Nombre", ""), "ANAMARIA");
}

TEST_F(OptionsWindowTest, AnInstalledGameKeepsProfilesLanguagesAndSettingsInTheUsersFolders) {
  Write("Lenguajes/English.lng", "[Idioma]\r\nBandera=gb\r\n");
  // The user's side gets a folder of its own, apart from the game folder that Ruta points at.
  test::TempFolder usuario;
  // In Installed mode data is read from the game folder, while settings go under config/ and
  // profiles and languages under data/ of the user's folder.
  const GamePaths rutas{.Mode = FolderMode::Installed,
                        .Data = Ruta(""),
                        .Config = usuario / "config/",
                        .User = usuario / "data/"};
  Juego& juego = Crear(rutas);
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  Teclear(ventana.e_Nombre, "Ana");
  // The language change writes the texts in use back: into the user's languages.
  ventana.ChooseLanguage(LanguageIndex(juego.Lenguajes, "English"));
  QTest::mouseClick(ventana.sb_Guardar, Qt::LeftButton);

  // Every write lands in the user's folder and none in the game folder: the profile, the main INI,
  // and the Spanish texts written back on the language change. The game's own English file keeps
  // exactly the bytes the test wrote.
  EXPECT_EQ(LoadPlayerProfile(usuario / "data/", "ANA").Nombre, "Ana");
  EXPECT_FALSE(std::filesystem::exists(Ruta("Jugadores/ANA.ini")));
  EXPECT_EQ(
      IniFile(usuario / ("config/" + std::string(kMainIniName))).ReadString("Perfil", "Nombre", ""),
      "ANA");
  EXPECT_FALSE(std::filesystem::exists(Ruta(kMainIniName)));
  EXPECT_TRUE(std::filesystem::exists(usuario / "data/Lenguajes/Espa\xC3\xB1ol.lng"));
  EXPECT_EQ(Leer("Lenguajes/English.lng"), "[Idioma]\r\nBandera=gb\r\n");
}

TEST_F(OptionsWindowTest, TheNameRuleIsSaidOnceWhenTheBoxIsLeftAndAgainOnSaving) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  ventana.e_Nombre->setFocus();
  // keyClicks sends the characters one at a time without leaving the box, so no leave check runs
  // yet.
  QTest::keyClicks(ventana.e_Nombre, "a b/../c");
  // Typing is never interrupted: the rule is checked when the name is done.
  EXPECT_EQ(ventana.e_Nombre->text(), "a b/../c");
  EXPECT_TRUE(avisos.Mensajes().empty());
  // Moving the focus away counts as leaving the name box. The rule is given once, and the refused
  // name leaves the window in new-profile mode.
  ventana.e_Pais->setFocus();
  EXPECT_EQ(Times(111), 1);
  EXPECT_TRUE(ventana.IsNewProfile());
  // Going in and out again with the same refused text, or calling LeaveName directly, gives no
  // second message.
  ventana.e_Nombre->setFocus();
  ventana.e_Pais->setFocus();
  ventana.LeaveName();  // the same text left again says nothing new
  EXPECT_EQ(Times(111), 1);
  // Saving checks the name again by itself. The count rises to two, the dialog is not accepted and
  // no profile file appears.
  ventana.Guardar();
  EXPECT_EQ(Times(111), 2);
  EXPECT_NE(ventana.result(), QDialog::Accepted);
  EXPECT_FALSE(std::filesystem::exists(Ruta("x.ini")));
  EXPECT_TRUE(std::filesystem::is_empty(Ruta("Jugadores")));
  // The rule is the message's: letters, digits, _ and -, nine at most; no password in it.
  EXPECT_NE(juego.Texts.Mensaje(111).find("9"), std::string::npos);
  EXPECT_EQ(juego.Texts.Mensaje(111).find("contrase"), std::string::npos);

  // A name inside the rule is accepted without any message.
  Teclear(ventana.e_Nombre, "Ana_2-b");
  EXPECT_EQ(Times(111), 2);
  EXPECT_FALSE(ventana.IsNewProfile());
  // Blanks in passwords are still refused as typed.
  QTest::keyClicks(ventana.e_Contrasenya, "x y");
  // The blank is dropped as it is typed, and message 70 is given at once rather than on leaving.
  EXPECT_EQ(ventana.e_Contrasenya->text(), "xy");
  EXPECT_TRUE(Avisado(70));
}

TEST_F(OptionsWindowTest, BoxesAreClampedWhenLeft) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  // Each box is corrected when left. The joystick goes down to 15, the volume to 100 and the port
  // up to 0. Text that is not a number in the music box becomes 000. A country with no flag
  // picture becomes xx, because the fixture only writes es, fr, gb and xx.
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
  // The country is lower-cased, so "Fr" finds the fr flag.
  Teclear(ventana.e_Pais, "Fr");
  EXPECT_EQ(ventana.e_Pais->text(), "fr");
}

TEST_F(OptionsWindowTest, UntickingTheOnlyTickedZoomBoxLeavesItTicked) {
  Juego& juego = Crear();
  // With zoom 0, the first zoom box is the only one ticked.
  juego.Config.Pantalla.Zoom = 0;
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  // Unticking the only ticked box would leave none, so it stays ticked.
  QTest::mouseClick(ventana.bcb_Zoom[0], Qt::LeftButton);
  EXPECT_TRUE(ventana.bcb_Zoom[0]->isChecked());
  // Ticking another box clears the first, so the boxes behave as a single choice.
  QTest::mouseClick(ventana.bcb_Zoom[1], Qt::LeftButton);
  EXPECT_FALSE(ventana.bcb_Zoom[0]->isChecked());
  EXPECT_TRUE(ventana.bcb_Zoom[1]->isChecked());
  EXPECT_FALSE(ventana.bcb_Zoom[2]->isChecked());
  // A name is needed before Guardar accepts. After saving, the second box has set the running
  // game's Zoom to 2.
  Teclear(ventana.e_Nombre, "Z");
  ventana.Guardar();
  EXPECT_EQ(juego.Config.Pantalla.Zoom, 2);
}

TEST_F(OptionsWindowTest, KeyBoxesTakeTheKeyPressedShowItsNameAndMoveOn) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  // A key box takes a single press, stores the virtual-key code ('W' for W), shows the key's name
  // and hands the focus to the next key box.
  ventana.e_Keys[0]->setFocus();
  QTest::keyClick(ventana.e_Keys[0], Qt::Key_W);
  EXPECT_EQ(ventana.e_Keys[0]->Code(), 'W');
  EXPECT_EQ(ventana.e_Keys[0]->text(), "W");
  EXPECT_TRUE(ventana.e_Keys[1]->hasFocus());
  // With the keypad modifier, 8 is read as the keypad key. It is shown as "num 8" and saved as
  // 0x68 for the down action.
  QTest::keyClick(ventana.e_Keys[1], Qt::Key_8, Qt::KeypadModifier);
  EXPECT_EQ(ventana.e_Keys[1]->text(), "num 8");
  EXPECT_TRUE(ventana.e_Keys[2]->hasFocus());
  Teclear(ventana.e_Nombre, "Teclas");
  ventana.Guardar();
  const PlayerProfile perfil = LoadPlayerProfile(Ruta(""), "TECLAS");
  EXPECT_EQ(perfil.TeclaArriba, 'W');
  EXPECT_EQ(perfil.TeclaAbajo, 0x68);
}

TEST_F(OptionsWindowTest, AKeyBoxRefusesEnterEscapeHotkeysAndAKeyOfAnotherAction) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  struct Caso {
    Qt::Key tecla;
    int mensaje;
  };
  const Caso casos[] = {
      {Qt::Key_Return, 114}, {Qt::Key_Escape, 114},  // Escape does not cancel from a key box
      {Qt::Key_Up, 115},                             // the up box's key
      {Qt::Key_P, 116},      {Qt::Key_H, 116},       // pause, help
      {Qt::Key_F2, 116},                             // brings in player 2
  };
  // In the default set the left box holds code 37, shown as "left". Every refused key must leave
  // it that way.
  KeyBox* izquierda = ventana.e_Keys[2];
  for (const Caso& c : casos) {
    // Counting from the messages already given lets each case check that exactly one new message
    // came.
    const std::size_t antes = avisos.Mensajes().size();
    izquierda->setFocus();
    QTest::keyClick(izquierda, c.tecla);
    ASSERT_EQ(avisos.Mensajes().size(), antes + 1) << c.tecla;
    EXPECT_EQ(avisos.Mensajes().back().rfind(juego.Texts.Mensaje(c.mensaje), 0), 0u) << c.tecla;
    EXPECT_EQ(izquierda->Code(), 37) << c.tecla;
    EXPECT_EQ(izquierda->text(), "left") << c.tecla;
    EXPECT_TRUE(ventana.isVisible()) << c.tecla;
  }
  // The other action is named.
  izquierda->setFocus();
  // Space belongs to another action. The message is text 115 followed by that action's name.
  QTest::keyClick(izquierda, Qt::Key_Space);
  EXPECT_EQ(avisos.Mensajes().back(), juego.Texts.Mensaje(115) + "subarma");
  // Its own key again is no change at all.
  QTest::keyClick(izquierda, Qt::Key_Left);
  EXPECT_EQ(izquierda->Code(), 37);
  EXPECT_TRUE(ventana.e_Keys[3]->hasFocus());
}

TEST_F(OptionsWindowTest, TheFocusNeverWalksIntoAKeyBox) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  // Enter moves on from box to box; after a message the focus goes back where it was.
  ventana.e_Nombre->setFocus();
  for (int i = 0; i < 40; ++i) {
    // focusWidget follows the real focus, which is why Show activates the window first.
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    EXPECT_EQ(qobject_cast<KeyBox*>(foco), nullptr) << foco->objectName().toStdString();
    // Enter and Tab alternate over forty steps, and every widget reached must not be a KeyBox.
    QTest::keyClick(foco, i % 2 == 0 ? Qt::Key_Return : Qt::Key_Tab);
  }
}

TEST_F(OptionsWindowTest, NewProfilesTakeAKeySetNobodyHasAndTheDefaultsButtonRestoresIt) {
  // UNO exists and is the current profile in the main INI, so its set is in use.
  Write("Jugadores/UNO.ini", "[Perfil]\r\nNombre=Uno\r\n");  // the arrows' set
  Write("Vespermoor Online.ini", "[Perfil]\r\nNombre=UNO\r\n");
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  ASSERT_EQ(ventana.Editing(), "UNO");
  // A new profile takes the next set nobody uses: W S A D F G R.
  ventana.CreateProfile();
  const char* wasd[] = {"W", "S", "A", "D", "F", "G", "R"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ventana.e_Keys[i]->text(), wasd[i]) << i;
  ventana.e_Keys[4]->setFocus();
  QTest::keyClick(ventana.e_Keys[4], Qt::Key_Q);
  EXPECT_EQ(ventana.e_Keys[4]->text(), "Q");
  // The defaults button restores the set picked for this profile, not the arrows.
  QTest::mouseClick(ventana.sb_Defecto, Qt::LeftButton);
  EXPECT_EQ(ventana.e_Keys[4]->text(), "F");
  Teclear(ventana.e_Nombre, "Dos");
  ventana.Guardar();
  ASSERT_EQ(ventana.result(), QDialog::Accepted);
  EXPECT_EQ(LoadPlayerProfile(Ruta(""), "DOS").TeclaArriba, 'W');
  // Made for another player, it is not the profile the game starts with.
  EXPECT_EQ(juego.Config.Perfil.Nombre, "UNO");
  EXPECT_EQ(IniFile(Ruta(kMainIniName)).ReadString("Perfil", "Nombre", ""), "UNO");

  // The third profile gets the third set, the next one after both.
  juego.ListProfiles();
  TF_Opciones otra(OptionsInputOf(juego));
  otra.CreateProfile();
  EXPECT_EQ(otra.e_Keys[0]->text(), "I");
  EXPECT_EQ(otra.e_Keys[4]->text(), "B");
}

TEST_F(OptionsWindowTest, CancellingWritesNothingWhateverWasTypedOrSwitched) {
  Write("Jugadores/UNO.ini", "[Perfil]\r\nNombre=Uno\r\n");
  const std::string antes = Leer("Jugadores/UNO.ini");
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  // The tick is made on the profile being edited when the window opens, before a new one is
  // created and named.
  ventana.bcb_Invertir->setChecked(true);
  ventana.CreateProfile();
  Teclear(ventana.e_Nombre, "Nuevo");
  ASSERT_EQ(ventana.Editing(), "NUEVO");
  ventana.ChooseProfile(ventana.cb_Jugadores->findText("UNO"));
  EXPECT_TRUE(ventana.bcb_Invertir->isChecked());  // the edit waits with its profile
  // Escape on the dialog itself rejects it. The new profile is not written, and UNO's file keeps
  // its bytes.
  QTest::keyClick(&ventana, Qt::Key_Escape);
  EXPECT_EQ(ventana.result(), QDialog::Rejected);
  EXPECT_FALSE(std::filesystem::exists(Ruta("Jugadores/NUEVO.ini")));
  EXPECT_EQ(Leer("Jugadores/UNO.ini"), antes);
}

TEST_F(OptionsWindowTest, AProfileThatCannotBeWrittenIsNamedAndTheOtherOptionsAreSaved) {
  Juego& juego = Crear();
  // The profiles' folder is a file: nothing can be written into it.
  std::filesystem::remove_all(Ruta("Jugadores"));
  Write("Jugadores", "not a folder");
  juego.Config.Pantalla.Zoom = 0;
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  Teclear(ventana.e_Nombre, "Ana");
  QTest::mouseClick(ventana.bcb_Zoom[1], Qt::LeftButton);
  ventana.Guardar();
  // The dialog is still accepted: a failed profile write does not stop the other options from
  // being saved.
  EXPECT_EQ(ventana.result(), QDialog::Accepted);
  // Message 112 is given once, names the path it failed on and also carries text 113.
  ASSERT_EQ(Times(112), 1);
  EXPECT_NE(avisos.Mensajes().back().find("Jugadores/ANA.ini"), std::string::npos);
  EXPECT_NE(avisos.Mensajes().back().find(juego.Texts.Mensaje(113)), std::string::npos);
  // The zoom from the second box reached the main INI despite the failed profile.
  EXPECT_EQ(IniFile(Ruta(kMainIniName)).ReadInteger("Pantalla", "Zoom", -1), 2);
  // No file, so the game keeps the profile it had.
  EXPECT_TRUE(juego.Config.Perfil.Nombre.empty());
}

TEST_F(OptionsWindowTest, SwitchingProfilesKeepsTheEditsUntilSaving) {
  Write("Jugadores/UNO.ini", "[Perfil]\r\nNombre=Uno\r\n");
  Write("Jugadores/DOS.ini", "[Perfil]\r\nNombre=Dos\r\nPais=fr\r\n");
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  ASSERT_EQ(ventana.Editing(), "DOS");  // no current profile: the first of the list
  EXPECT_EQ(ventana.e_Pais->text(), "fr");
  // Switching away keeps DOS's tick in the window only. UNO shows its stored values, and DOS's
  // file is still unchanged.
  ventana.bcb_Invertir->setChecked(true);
  ventana.ChooseProfile(ventana.cb_Jugadores->findText("UNO"));
  EXPECT_EQ(ventana.Editing(), "UNO");
  EXPECT_EQ(ventana.e_Nombre->text(), "Uno");
  EXPECT_FALSE(ventana.bcb_Invertir->isChecked());
  EXPECT_FALSE(LoadPlayerProfile(Ruta(""), "DOS").InvertirDireccion);
  // Switching back shows the pending tick again.
  ventana.ChooseProfile(ventana.cb_Jugadores->findText("DOS"));
  EXPECT_TRUE(ventana.bcb_Invertir->isChecked());

  // A new name that exists already selects that profile instead.
  ventana.CreateProfile();
  // An existing name typed in another case, in new-profile mode, selects that profile and gives
  // one message.
  Teclear(ventana.e_Nombre, "uno");
  EXPECT_EQ(ventana.Editing(), "UNO");
  EXPECT_FALSE(ventana.IsNewProfile());
  EXPECT_EQ(avisos.Mensajes().size(), 1u);

  // Saving writes DOS's pending tick as well. UNO, the profile left selected, becomes the game's
  // current one.
  ventana.Guardar();
  EXPECT_TRUE(LoadPlayerProfile(Ruta(""), "DOS").InvertirDireccion);
  EXPECT_EQ(juego.Config.Perfil.Nombre, "UNO");
}

TEST_F(OptionsWindowTest, SavingWithoutANameAndChangingThePasswordAreRefused) {
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  // With no name, saving gives message 6 and the dialog stays open.
  ventana.Guardar();
  EXPECT_TRUE(Avisado(6));
  EXPECT_FALSE(ventana.result() == QDialog::Accepted);

  // Without a name, changing the password gives message 2. With a name, a confirmation that
  // differs gives 5 and puts the focus back in the confirm box.
  ventana.ChangePassword();
  EXPECT_TRUE(Avisado(2));
  Teclear(ventana.e_Nombre, "Clave");
  Teclear(ventana.e_Contrasenya, "vieja");
  Teclear(ventana.e_Nueva, "nueva");
  Teclear(ventana.e_Confirmar, "otra");
  ventana.ChangePassword();
  EXPECT_TRUE(Avisado(5));
  EXPECT_TRUE(ventana.e_Confirmar->hasFocus());
  Teclear(ventana.e_Confirmar, "nueva");
  // When all the boxes agree, the change goes as far as asking the web service, and message 76 is
  // given.
  ventana.ChangePassword();
  EXPECT_TRUE(Avisado(76));  // no web service to ask yet

  // The sign-up page is opened through the headless window, which records the address.
  ventana.SignUp();
  ASSERT_EQ(escritorio.Addresses.size(), 1u);
  EXPECT_EQ(escritorio.Addresses[0], "http://localhost/vespermoor/registro.php");
}

TEST_F(OptionsWindowTest, AFlagLoadsItsLanguageAndTranslatesTheWindow) {
  // English has the flag gb and a Save caption. The Spanish language is the second of the two.
  Write("Lenguajes/English.lng", "[Idioma]\r\nBandera=gb\r\n[Opciones]\r\nb1=save@\r\n");
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  // Only as many flag slots are shown as there are languages.
  ASSERT_EQ(juego.Lenguajes.size(), 2u);
  EXPECT_TRUE(ventana.i_Bandera[1]->isVisible());
  EXPECT_FALSE(ventana.i_Bandera[2]->isVisible());
  // Labels show the language name in lower case. Before any click the captions are the Spanish
  // ones.
  EXPECT_EQ(ventana.l_Bandera[0]->text(), "english");
  EXPECT_EQ(ventana.sb_Guardar->text(), "guardar");
  // Clicking the first flag loads English. The caption drops its trailing @, and the config
  // records the language.
  QTest::mouseClick(ventana.i_Bandera[0], Qt::LeftButton);
  EXPECT_EQ(ventana.sb_Guardar->text(), "save");
  EXPECT_EQ(juego.Config.General.Idioma, "english");
  EXPECT_FALSE(avisos.IsWaiting());
}

TEST_F(OptionsWindowTest, ALanguageInACyrillicCharacterSetShowsItsCaptionsInCyrillic) {
  // "Сохранить" in the Cyrillic Windows code page.
  Write("Lenguajes/Russian.lng",
        "[Idioma]\r\nCharSet=RUSSIAN_CHARSET\r\n[Opciones]\r\n"
        "b1=\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC@\r\n");
  Juego& juego = Crear();
  TF_Opciones ventana(OptionsInputOf(juego));
  Show(ventana);
  ASSERT_EQ(juego.Lenguajes.size(), 2u);
  ASSERT_EQ(ventana.l_Bandera[1]->text(), "russian");
  // The caption is decoded through the character set named in the file, so the Cyrillic bytes
  // become Cyrillic letters.
  QTest::mouseClick(ventana.i_Bandera[1], Qt::LeftButton);
  EXPECT_EQ(ventana.sb_Guardar->text(),
            QString::fromUtf8("\u0421\u043e\u0445\u0440\u0430\u043d\u0438\u0442\u044c"));
}

}  // namespace
}  // namespace vm
