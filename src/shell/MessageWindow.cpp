#include "shell/MessageWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

#include "common/CodePage.h"

namespace vm {

namespace {

// Line breaks are carriage returns in the game's texts.
QString TextoVentana(const std::string& texto, int charset) {
  QString resultado = QString::fromStdString(CodePageAUtf8(texto, charset));
  resultado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  resultado.replace(QChar('\r'), QChar('\n'));
  return resultado;
}

QFont WindowFont() {
  QFont fuente(QStringLiteral("Verdana"));
  fuente.setPixelSize(16);
  return fuente;
}

constexpr int kYTexto = 16;
constexpr int kLowerMargin = 12;  // below the buttons

}  // namespace

TF_Mensaje::TF_Mensaje(QWidget* parent) : SmallWindow(parent) {
  setObjectName(QStringLiteral("F_Mensaje"));
  l_Texto = new QLabel(this);
  l_Texto->setObjectName(QStringLiteral("l_Texto"));
  l_Texto->setFont(WindowFont());
  l_Texto->setTextFormat(Qt::PlainText);
  QPalette blanco = l_Texto->palette();
  blanco.setColor(QPalette::WindowText, Qt::white);
  l_Texto->setPalette(blanco);
  l_Texto->move(kMargen, kYTexto);

  for (int i = 0; i < 3; ++i) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("s_Boton%1").arg(i + 1));
    QPalette gris = panel->palette();
    gris.setColor(QPalette::Window, QColor(kColorPanel, kColorPanel, kColorPanel));
    gris.setColor(QPalette::ButtonText, Qt::white);
    panel->setPalette(gris);
    panel->setAutoFillBackground(true);
    panel->resize(kAnchoBoton, kAltoBoton);

    auto* boton = new QPushButton(this);
    boton->setObjectName(QStringLiteral("sb_Boton%1").arg(i + 1));
    boton->setFlat(true);
    boton->setPalette(gris);
    // The window answers every key itself, so no button may take the focus or be the default.
    boton->setFocusPolicy(Qt::NoFocus);
    boton->setAutoDefault(false);
    boton->resize(kAnchoBoton, kAltoBoton);
    const auto numero = static_cast<std::uint16_t>(i + 1);
    connect(boton, &QPushButton::clicked, this, [this, numero] { Pulsar(numero); });

    s_Botones[i] = panel;
    sb_Botones[i] = boton;
  }
  setFixedSize(480, 92);
  ColocarBotones();
}

void TF_Mensaje::Preparar(const std::string& texto, const std::string& boton1,
                          const std::string& boton2, const std::string& boton3, int charset) {
  const std::array<const std::string*, 3> textos{&boton1, &boton2, &boton3};
  int sumaBotones = 0;
  for (int i = 0; i < 3; ++i) {
    const bool mostrar = !textos[i]->empty();
    sb_Botones[i]->setText(mostrar ? TextoVentana(*textos[i], charset) : QString());
    sb_Botones[i]->setVisible(mostrar);
    s_Botones[i]->setVisible(mostrar);
    if (mostrar) sumaBotones += kAnchoPorBoton;
  }

  l_Texto->setText(TextoVentana(texto, charset));
  const QSize natural = l_Texto->sizeHint();
  const int anchoTexto = std::min(
      std::max({natural.width(), kAnchoMinimoTexto, sumaBotones - 2 * kMargen}), kAnchoMaximoTexto);
  l_Texto->setGeometry(kMargen, kYTexto, anchoTexto, natural.height());
  setFixedSize(std::max(sumaBotones, anchoTexto + 2 * kMargen), natural.height() + kAltoSinTexto);
  ColocarBotones();
}

std::uint16_t TF_Mensaje::Mostrar() {
  QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  exec();
  QGuiApplication::restoreOverrideCursor();
  return pulsado_;
}

void TF_Mensaje::Pulsar(std::uint16_t n) {
  if (n < 1 || n > 3 || !Visible(n)) return;
  if (sonido_) sonido_(n == 3 ? "MenuCancelar" : "MenuAceptar");
  pulsado_ = n;
  accept();
}

void TF_Mensaje::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Pulsar(Visible(1) ? 1 : 2); break;
    case Qt::Key_Escape: Pulsar(Visible(3) ? 3 : 2); break;
    case Qt::Key_Space: Pulsar(2); break;
    default: SmallWindow::keyPressEvent(event); return;
  }
  event->accept();
}

void TF_Mensaje::resizeEvent(QResizeEvent* event) {
  SmallWindow::resizeEvent(event);
  ColocarBotones();
}

// Buttons sit on the bottom edge: the first on the left, the second in the middle, the third on
// the right, each over its panel.
void TF_Mensaje::ColocarBotones() {
  const int y = height() - kLowerMargin - kAltoBoton;
  std::array<int, 3> xs{kMargen, (width() - kAnchoBoton) / 2, width() - kMargen - kAnchoBoton};
  // A narrow window (two buttons under a short text) would put one button over another: the
  // shown buttons then share the width evenly instead.
  std::vector<int> visibles;
  for (int i = 0; i < 3; ++i) {
    if (!sb_Botones[i]->isHidden()) visibles.push_back(i);
  }
  bool solapan = false;
  for (std::size_t k = 1; k < visibles.size(); ++k) {
    solapan = solapan || xs[visibles[k]] < xs[visibles[k - 1]] + kAnchoBoton;
  }
  if (solapan) {
    const int hueco = width() / static_cast<int>(visibles.size());
    for (std::size_t k = 0; k < visibles.size(); ++k) {
      xs[visibles[k]] = static_cast<int>(k) * hueco + (hueco - kAnchoBoton) / 2;
    }
  }
  for (int i = 0; i < 3; ++i) {
    s_Botones[i]->move(xs[i], y);
    sb_Botones[i]->move(xs[i], y);
    sb_Botones[i]->raise();
  }
}

}  // namespace vm
