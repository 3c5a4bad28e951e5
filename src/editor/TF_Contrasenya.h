// The password window: asks for the password of a protected stage when it opens and when it is
// saved. The caller shows it modally and reads the text when it closed with OK.
#pragma once

#include <QDialog>

class QLineEdit;

namespace vm {

class TF_Contrasenya : public QDialog {
  Q_OBJECT

 public:
  explicit TF_Contrasenya(QWidget* parent = nullptr);
  QLineEdit* e_Password;
};

}  // namespace vm
