#include "shell/WaitWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QString>
#include <algorithm>

#include "common/CodePage.h"

namespace vm {

TF_Espera::TF_Espera(QWidget* parent) : SmallWindow(parent) {
  setObjectName(QStringLiteral("F_Espera"));
  l_Texto = new QLabel(this);
  l_Texto->setObjectName(QStringLiteral("l_Texto"));
  // Qt fonts take the language's character set from the text itself, so only size and face.
  QFont fuente(QStringLiteral("Verdana"));
  fuente.setPixelSize(16);
  l_Texto->setFont(fuente);
  l_Texto->setTextFormat(Qt::PlainText);
  QPalette blanco = l_Texto->palette();
  blanco.setColor(QPalette::WindowText, Qt::white);
  l_Texto->setPalette(blanco);
  setFixedSize(258, 80);
}

void TF_Espera::PonerTexto(const std::string& texto, int charset) {
  QString visible = QString::fromStdString(CodePageAUtf8(texto, charset));
  visible.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  visible.replace(QChar('\r'), QChar('\n'));
  l_Texto->setText(visible);
  const QSize natural = l_Texto->sizeHint();
  const int ancho = std::clamp(natural.width(), kAnchoMinimoTexto, kAnchoMaximoTexto);
  // The text sits halfway down the extra height.
  l_Texto->setGeometry(kMargen, kAltoSinTexto / 2, ancho, natural.height());
  setFixedSize(ancho + 2 * kMargen, natural.height() + kAltoSinTexto);
}

void TF_Espera::reject() {
  if (puedeCerrarse_) SmallWindow::reject();
}

void TF_Espera::closeEvent(QCloseEvent* event) {
  if (puedeCerrarse_) {
    SmallWindow::closeEvent(event);
  } else {
    event->ignore();
  }
}

void TF_Espera::changeEvent(QEvent* event) {
  SmallWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !puedeCerrarse_ &&
      isVisible()) {
    raise();
  }
}

}  // namespace vm
