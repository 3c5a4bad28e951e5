/*
 * Builds the wait window: a label in white 16-pixel Verdana whose text, converted from the game's
 * code page, decides the window's size. While canClose_ is false, reject() and close events are
 * ignored, and the window raises itself again whenever it loses activation.
 */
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
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(16);
  l_Texto->setFont(font);
  l_Texto->setTextFormat(Qt::PlainText);
  QPalette blank = l_Texto->palette();
  blank.setColor(QPalette::WindowText, Qt::white);
  l_Texto->setPalette(blank);
  setFixedSize(258, 80);
}

void TF_Espera::SetText(const std::string& texto, int charset) {
  QString visible = QString::fromStdString(CodePageAUtf8(texto, charset));
  // Windows line ends are replaced first, so "\r\n" becomes one break rather than two.
  visible.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  visible.replace(QChar('\r'), QChar('\n'));
  l_Texto->setText(visible);
  const QSize natural = l_Texto->sizeHint();
  // The label keeps its natural width held within 250–580. A 100-pixel line becomes 250 wide,
  // giving a window 290 wide (250 + 2 × 20) and the natural height + 64 tall.
  const int width = std::clamp(natural.width(), kMinTextWidth, kMaxTextWidth);
  // The text sits halfway down the extra height.
  l_Texto->setGeometry(kMargin, kHeightWithoutText / 2, width, natural.height());
  setFixedSize(width + 2 * kMargin, natural.height() + kHeightWithoutText);
}

void TF_Espera::reject() {
  if (canClose_) SmallWindow::reject();
}

void TF_Espera::closeEvent(QCloseEvent* event) {
  if (canClose_) {
    SmallWindow::closeEvent(event);
  } else {
    event->ignore();
  }
}

void TF_Espera::changeEvent(QEvent* event) {
  SmallWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !canClose_ && isVisible()) {
    raise();
  }
}

}  // namespace vm
