// StageDataPage: the stage-data page of the control panel: the items of StageDataFields in a
// list, the value field each takes (a text, a list or a date), the stage's preview picture.
#pragma once

#include "editor/pages/PageWidget.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;

namespace vm {

class StageDataPage : public PageWidget {
  Q_OBJECT

 public:
  StageDataPage(EditorSession& session, QWidget* parent);

  void cb_datosClick(int row);
  void e_datosExit();
  // Selects the item of that row; `focus`: its value field takes the focus.
  void ShowItem(int row, bool focus);
  void Refill() override;

 signals:
  // A value stored: the labels of the Load/Save page show it.
  void LabelsChanged();

 private:
  QListWidget* lb_datos;
  QLineEdit* e_datos;
  QComboBox* cb_datosValor;
  QDateEdit* de_datos;
  QLabel* i_Preview;
  bool filling_ = false;
};

}  // namespace vm
