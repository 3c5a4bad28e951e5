#include "editor/TF_Contrasenya.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vm {

TF_Contrasenya::TF_Contrasenya(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Password Required"));
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  auto* capas = new QVBoxLayout(this);
  capas->addWidget(new QLabel(QStringLiteral("Enter password:"), this));
  e_Password = new QLineEdit(this);
  e_Password->setObjectName(QStringLiteral("e_Password"));
  e_Password->setEchoMode(QLineEdit::Password);
  capas->addWidget(e_Password);
  auto* botones = new QDialogButtonBox(this);
  QPushButton* ok = botones->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  botones->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("CancelBtn"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  capas->addWidget(botones);
  resize(233, 93);
}

}  // namespace vm
