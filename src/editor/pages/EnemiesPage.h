// EnemiesPage: the enemies page of the control panel: what the mouse places (class, number,
// variant, instances, speed, shot), the Add, Move and Delete buttons, the list of the stage's
// entries, the selected entry's area, the chosen variant's picture replaced from a file, and the
// language of the enemy help texts (shown in the panel's help column).
#pragma once

#include "editor/pages/PageWidget.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace vm {

class EnemiesPage : public PageWidget {
  Q_OBJECT

 public:
  EnemiesPage(EditorSession& session, QWidget* parent);

  void bb_AnyadirEnemigoClick();
  void bb_BorrarEnemigoClick();
  void sb_UpdateAuxClick();
  void FillHelpLanguages();
  void cb_LenguajeChange();
  // The help section of the chosen class and number ("Enemy01", "Base_02", "Boss_03").
  std::string HelpSection() const;
  // The Help button is off while the help column is out.
  void EnableHelpButton(bool enabled);
  void Refill() override;
  void Refresh() override;
  PreviewTarget Preview() override;

 signals:
  // The help text to show changed (another class, number or language).
  void HelpTextChanged();
  // The Help button: the help column comes out.
  void HelpWanted();

 private:
  void AreaFieldExit(QSpinBox* field);
  void FillAreaFields();
  std::string ChosenVariant() const;

  QLabel* i_PreviewEnemigo;
  QComboBox *cb_Clase, *cb_GraficoEnemigo, *cb_enemigo;
  QRadioButton *rb_a, *rb_b, *rb_c, *rb_d;
  QSpinBox *en_IEnemigoDefecto, *en_VelocidadEnemigo, *en_DisparoDefecto;
  QPushButton *sb_AddEnemigo, *sb_MoverEnemigo, *sb_BorrarEnemigo;
  // The chosen variant's picture replaced from a file of the stage's Enemigos folder (first
  // entry: the shared picture).
  QComboBox* cb_GraficoAux;
  QCheckBox* cb_Separador;
  QPushButton* sb_UpdateAux;
  QComboBox* cb_Lenguaje;
  QPushButton* bb_Show;
  // The selected entry's area; the stage view hatches it while one of them has the focus.
  QSpinBox *en_CIXEnemigo, *en_CFXEnemigo, *en_CIYEnemigo, *en_CFYEnemigo;
};

}  // namespace vm
