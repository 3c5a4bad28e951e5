/*
 * Builds the password dialog: a label, a masked field kept in e_Password for the caller to read,
 * and OK and Cancel buttons wired to accept and reject. OK is the default button, so Enter
 * accepts.
 */
#include "editor/TF_Contrasenya.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vm {

TF_Contrasenya::TF_Contrasenya(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Password Required"));
  // The stay-on-top hint is added to the existing flags rather than replacing them.
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  auto* overlays = new QVBoxLayout(this);
  overlays->addWidget(new QLabel(QStringLiteral("Enter password:"), this));
  e_Password = new QLineEdit(this);
  e_Password->setObjectName(QStringLiteral("e_Password"));
  e_Password->setEchoMode(QLineEdit::Password);
  overlays->addWidget(e_Password);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("CancelBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  overlays->addWidget(buttons);
  resize(233, 93);
}

}  // namespace vm
