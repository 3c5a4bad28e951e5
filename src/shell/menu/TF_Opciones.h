// TF_Opciones: the options window. It edits the player profiles (`Jugadores/<NAME>.ini`: the
// account, the country, the controls) and the game-wide options (sound, display, port,
// language). Profiles are written when another is chosen, when a new name is confirmed and on
// saving; the game-wide options only on saving.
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
#include "view/SmallWindow.h"

namespace vm {

class Juego;

// A box that takes the next key pressed in it: it keeps the key's virtual-key code and shows
// its name.
class KeyBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit KeyBox(QWidget* parent = nullptr);
  void PonerCodigo(int codigo);
  int Codigo() const { return codigo_; }

 signals:
  void Capturada();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int codigo_ = 0;
};

class TF_Opciones : public SmallWindow {
  Q_OBJECT

 public:
  explicit TF_Opciones(OptionsInput entrada, QWidget* parent = nullptr);

  // Loading a profile into the window and the window into a profile; nothing and true for an
  // empty name, false (values kept, no message) when the file cannot be read or written.
  bool CargarPerfil(const std::string& fichero);
  bool GuardarPerfil(const std::string& fichero);

  // The buttons and the boxes' handlers, also for the tests.
  void Nuevo();
  void SalirDeNombre();
  void ElegirPerfil(int indice);
  void Guardar();
  void Cancelar();
  void CambiarContrasenya();
  void Registrarse();
  void ElegirLenguaje(int n);
  void MarcarZoom(int caja, bool marcada);
  void SalirDePais();
  // Whether a flag picture was missing (the window closed and the game ends).
  bool Fatal() const { return fatal_; }

  const std::string& Editando() const { return editando_; }
  bool NuevoPerfil() const { return nuevo_; }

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
  std::array<KeyBox*, 7> e_Teclas{};  // up, down, left, right, weapon, jump, sub-weapon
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Traducir();
  void MostrarOpcionesGenerales();
  bool MostrarBanderas();
  bool MostrarBandera(QLabel* destino, const std::string& codigo);
  void MostrarTeclas();
  void FatalBandera(const std::string& ruta);
  // A message with the single button `b1`.
  void Avisar(const std::string& texto);
  QLabel* Etiqueta(const char* nombre, const char* defecto, int x, int y, int ancho = 150);
  QCheckBox* Caja(const char* nombre, int x, int y);
  QLineEdit* Linea(const char* nombre, int x, int y, int ancho);
  QPushButton* Boton(const char* nombre, const char* defecto, const QRect& lugar);

  OptionsInput input_;
  std::string editando_;  // file name (upper case) of the profile being edited
  bool nuevo_ = false;
  bool fatal_ = false;
  bool cargando_ = false;
  bool avisando_ = false;
  std::array<int, 3> botonesJoystick_{1, 2, 3};
  ZoomChoice zoom_;
  std::vector<std::string> banderas_;            // the languages the flags stand for
  std::map<std::string, QWidget*> traducibles_;  // captions by control name
};

// The options window the main window installs: shown modally, the cursor shown meanwhile.
class WindowOptions : public GameOptions {
 public:
  explicit WindowOptions(QWidget* principal) : principal_(principal) {}
  bool MostrarOpciones(const OptionsInput& entrada) override;

 private:
  QWidget* principal_;
};

}  // namespace vm
