/*
 * Builds TF_Mensaje's text label and three button-and-panel pairs. Prepare sets the texts and
 * sizes the window, Show runs it modally, and Pulsar is the single path by which clicks and keys
 * choose a button: it records pressed_ and closes the window. PlaceButtons runs again after every
 * change of size.
 */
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
QString WindowText(const std::string& texto, int charset) {
  // CR LF is replaced first so that a pair becomes one newline, not two.
  QString result = QString::fromStdString(CodePageAUtf8(texto, charset));
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QChar('\r'), QChar('\n'));
  return result;
}

QFont WindowFont() {
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(16);
  return font;
}

constexpr int kTextY = 16;
constexpr int kLowerMargin = 12;  // below the buttons

}  // namespace

TF_Mensaje::TF_Mensaje(QWidget* parent) : SmallWindow(parent) {
  setObjectName(QStringLiteral("F_Mensaje"));
  l_Texto = new QLabel(this);
  l_Texto->setObjectName(QStringLiteral("l_Texto"));
  l_Texto->setFont(WindowFont());
  // Plain text, so the game's texts are never read as rich text.
  l_Texto->setTextFormat(Qt::PlainText);
  QPalette blank = l_Texto->palette();
  blank.setColor(QPalette::WindowText, Qt::white);
  l_Texto->setPalette(blank);
  l_Texto->move(kMargin, kTextY);

  for (int i = 0; i < 3; ++i) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("s_Boton%1").arg(i + 1));
    QPalette gris = panel->palette();
    gris.setColor(QPalette::Window, QColor(kColorPanel, kColorPanel, kColorPanel));
    gris.setColor(QPalette::ButtonText, Qt::white);
    panel->setPalette(gris);
    panel->setAutoFillBackground(true);
    panel->resize(kButtonWidth, kButtonHeight);

    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("sb_Boton%1").arg(i + 1));
    button->setFlat(true);
    button->setPalette(gris);
    // The window answers every key itself, so no button may take the focus or be the default.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->resize(kButtonWidth, kButtonHeight);
    // The button number is captured by value for its click handler.
    const auto numero = static_cast<std::uint16_t>(i + 1);
    connect(button, &QPushButton::clicked, this, [this, numero] { Pulsar(numero); });

    s_Botones[i] = panel;
    sb_Botones[i] = button;
  }
  // Size used until the first Prepare.
  setFixedSize(480, 92);
  PlaceButtons();
}

void TF_Mensaje::Prepare(const std::string& texto, const std::string& boton1,
                         const std::string& boton2, const std::string& boton3, int charset) {
  const std::array<const std::string*, 3> texts{&boton1, &boton2, &boton3};
  int buttonsWidth = 0;
  for (int i = 0; i < 3; ++i) {
    // An empty caption hides both the button and its panel.
    const bool show = !texts[i]->empty();
    sb_Botones[i]->setText(show ? WindowText(*texts[i], charset) : QString());
    sb_Botones[i]->setVisible(show);
    s_Botones[i]->setVisible(show);
    if (show) buttonsWidth += kWidthPerButton;
  }

  l_Texto->setText(WindowText(texto, charset));
  const QSize natural = l_Texto->sizeHint();
  const int textWidth = std::min(
      std::max({natural.width(), kMinTextWidth, buttonsWidth - 2 * kMargin}), kMaxTextWidth);
  l_Texto->setGeometry(kMargin, kTextY, textWidth, natural.height());
  setFixedSize(std::max(buttonsWidth, textWidth + 2 * kMargin),
               natural.height() + kHeightWithoutText);
  PlaceButtons();
}

std::uint16_t TF_Mensaje::Show() {
  // An arrow cursor is shown while the modal loop runs and is restored afterwards.
  QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  exec();
  QGuiApplication::restoreOverrideCursor();
  return pressed_;
}

void TF_Mensaje::Pulsar(std::uint16_t n) {
  // Numbers outside 1..3 and hidden buttons are ignored, so a key that maps to a hidden button
  // does nothing.
  if (n < 1 || n > 3 || !Visible(n)) return;
  // Button 3 plays the cancel sound; the others play the accept sound.
  if (sound_) sound_(n == 3 ? "MenuCancelar" : "MenuAceptar");
  pressed_ = n;
  accept();
}

void TF_Mensaje::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    // Enter presses button 1 when shown, otherwise button 2; Escape prefers button 3 the same way.
    case Qt::Key_Enter: Pulsar(Visible(1) ? 1 : 2); break;
    case Qt::Key_Escape: Pulsar(Visible(3) ? 3 : 2); break;
    case Qt::Key_Space: Pulsar(2); break;
    // Other keys go to the base class and are not accepted here.
    default: SmallWindow::keyPressEvent(event); return;
  }
  event->accept();
}

void TF_Mensaje::resizeEvent(QResizeEvent* event) {
  SmallWindow::resizeEvent(event);
  PlaceButtons();
}

// Buttons sit on the bottom edge: the first on the left, the second in the middle, the third on
// the right, each over its panel.
void TF_Mensaje::PlaceButtons() {
  const int y = height() - kLowerMargin - kButtonHeight;
  std::array<int, 3> xs{kMargin, (width() - kButtonWidth) / 2, width() - kMargin - kButtonWidth};
  // A narrow window (two buttons under a short text) would put one button over another: the
  // shown buttons then share the width evenly instead.
  std::vector<int> visible;
  for (int i = 0; i < 3; ++i) {
    if (!sb_Botones[i]->isHidden()) visible.push_back(i);
  }
  bool overlap = false;
  for (std::size_t k = 1; k < visible.size(); ++k) {
    // Example: width 340 with buttons 1 and 2 puts them at 20 and 100, overlapping; the gap
    // becomes 170 and they move to 15 and 185.
    overlap = overlap || xs[visible[k]] < xs[visible[k - 1]] + kButtonWidth;
  }
  if (overlap) {
    const int gap = width() / static_cast<int>(visible.size());
    for (std::size_t k = 0; k < visible.size(); ++k) {
      xs[visible[k]] = static_cast<int>(k) * gap + (gap - kButtonWidth) / 2;
    }
  }
  // Hidden buttons are moved too; raise keeps each button above its panel.
  for (int i = 0; i < 3; ++i) {
    s_Botones[i]->move(xs[i], y);
    sb_Botones[i]->move(xs[i], y);
    sb_Botones[i]->raise();
  }
}

}  // namespace vm
