// TF_Opciones: the options window. It edits the player profiles (`Jugadores/<NAME>.ini`: the
// account, the country, the controls) and the game-wide options (sound, display, port,
// language). Nothing is written before saving: the profiles edited (a new one included) wait in
// the window, so cancelling leaves every file as it was; a file that cannot be written is named
// in a message and the rest is saved all the same.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "actors/PlayerProfile.h"
#include "game/GameServices.h"
#include "game/menu/OptionRules.h"
#include "game/menu/ProfileKeys.h"
#include "view/SmallWindow.h"

namespace vm {

class Juego;

// A box that offers the next key pressed in it to the window, which binds it (the box then
// shows the key's name) or refuses it. Only a click puts the focus in it, so a key typed for
// another box never rebinds a control.
class KeyBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit KeyBox(QWidget* parent = nullptr);
  void SetCode(int code);
  int Code() const { return code_; }

 signals:
  void Pulsada(int code);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int code_ = 0;
};

class TF_Opciones : public SmallWindow {
  Q_OBJECT

 public:
  explicit TF_Opciones(OptionsInput entrada, QWidget* parent = nullptr);

  // Loading a profile into the window and the window into a profile; nothing and true for an
  // empty name, false (values kept, no message) when the file cannot be read or written.
  bool LoadProfile(const std::string& fichero);
  bool SaveProfile(const std::string& fichero);

  // The buttons and the boxes' handlers, also for the tests.
  void CreateProfile();
  void LeaveName();
  void ChooseProfile(int index);
  void Guardar();
  void Cancel();
  void ChangePassword();
  void SignUp();
  void ChooseLanguage(int n);
  void MarkZoom(int box, bool checked);
  void LeaveCountry();
  // A key pressed in key box `accion`: bound, or refused with a short message.
  void TeclaEnCaja(int accion, int code);
  // The keys of the first key set no other profile uses (the first set when all are used).
  void TeclasPorDefecto();
  // Whether a flag picture was missing (the window closed and the game ends).
  bool Fatal() const { return fatal_; }

  const std::string& Editing() const { return editing_; }
  bool IsNewProfile() const { return newProfile_; }

  QComboBox* cb_Jugadores;
  QPushButton* sb_Nuevo;
  QLineEdit* e_Nombre;
  QLineEdit* e_Contrasenya;
  QCheckBox* bcb_Recordar;
  QLineEdit* e_Pais;
  QLabel* i_Pais;
  QLineEdit* e_Nueva;
  QLineEdit* e_Confirmar;
  QPushButton* sb_Cambiar;
  QPushButton* sb_Registrarse;
  QCheckBox* bcb_Joystick;
  QLineEdit* e_Joystick;
  QCheckBox* bcb_Invertir;
  QCheckBox* bcb_Teclado;
  std::array<KeyBox*, 7> e_Keys{};  // up, down, left, right, weapon, jump, sub-weapon
  QCheckBox* bcb_Subir;
  QCheckBox* bcb_Musica;
  QLineEdit* e_Musica;
  QCheckBox* bcb_Sonidos;
  QLineEdit* e_Volumen;
  QCheckBox* bcb_do3D;
  QCheckBox* bcb_Alpha;
  QCheckBox* bcb_Transparencias;
  QCheckBox* bcb_VTransparentes;
  QCheckBox* bcb_Prioridad;
  QCheckBox* bcb_Panoramico;
  std::array<QCheckBox*, 3> bcb_Zoom{};  // auto, 2X, 1X
  QLineEdit* e_Puerto;
  std::array<QLabel*, 9> i_Bandera{};
  std::array<QLabel*, 9> l_Bandera{};
  QPushButton* sb_Guardar;
  QPushButton* sb_Cancelar;
  QPushButton* sb_Defecto;
  // What to do, shown on a first start (no profile yet).
  QLabel* l_Primera;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Translate();
  void ShowGeneralOptions();
  bool ShowFlags();
  bool ShowFlag(QLabel* destino, const std::string& code);
  void ShowKeys();
  void FlagMissing(const std::string& path);
  // The window's values as a profile, and a profile into the window.
  PlayerProfile PerfilDeVentana() const;
  void MostrarPerfil(const PlayerProfile& profile);
  // The name box against the profile name rule; the rule's message when it fails, unless that
  // text was already refused (`avisar` false: never).
  bool NombreValido(bool avisar);
  // The keys of every profile but the one being edited (files and profiles waiting to be saved).
  std::vector<ActionKeys> TeclasDeOtros() const;
  // Writes every profile waiting; the paths that failed.
  std::vector<std::string> EscribirPerfiles();
  // A message with the single button `b1`.
  void Notify(const std::string& texto);
  QLabel* Label(const char* nombre, const char* fallback, int x, int y, int width = 150);
  QCheckBox* CheckBox(const char* nombre, int x, int y);
  QLineEdit* LineEdit(const char* nombre, int x, int y, int width);
  QPushButton* Button(const char* nombre, const char* fallback, const QRect& place);

  OptionsInput input_;
  std::string editing_;  // file name (upper case) of the profile being edited
  // Profiles edited in this window, by file name, written on saving only.
  std::map<std::string, PlayerProfile> pendientes_;
  // Profiles named in this window that have no file yet.
  std::vector<std::string> creados_;
  // The name text whose rule message was shown last: leaving the box again says it once.
  QString nombreAvisado_;
  bool newProfile_ = false;
  bool fatal_ = false;
  bool loading_ = false;
  bool notifying_ = false;
  std::array<int, 3> joystickButtons_{1, 2, 3};
  ZoomChoice zoom_;
  std::vector<std::string> flags_;                // the languages the flags stand for
  std::map<std::string, QWidget*> translatable_;  // captions by control name
};

// The options window the main window installs: shown modally, the cursor shown meanwhile.
class WindowOptions : public GameOptions {
 public:
  explicit WindowOptions(QWidget* principal) : principal_(principal) {}
  bool ShowOptions(const OptionsInput& entrada) override;

 private:
  QWidget* principal_;
};

}  // namespace vm
