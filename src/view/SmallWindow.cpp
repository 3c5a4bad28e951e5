/*
 * Gives the game's small windows a black, frameless, always-on-top dialog that centres itself when
 * the program shows it. A left press on the background records the global mouse and window
 * positions; each move then offsets the window by the mouse's travel since the press, and a
 * release, or a move without the left button, ends the drag.
 */
#include "view/SmallWindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>

namespace vm {

SmallWindow::SmallWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  QPalette colores = palette();
  colores.setColor(QPalette::Window, Qt::black);
  colores.setColor(QPalette::WindowText, Qt::white);
  setPalette(colores);
  // Without it the black window colour set above would not be painted behind the children.
  setAutoFillBackground(true);
}

void SmallWindow::SetTranslucent(bool translucent) {
  translucent_ = translucent;
  setWindowOpacity(translucent ? kTranslucentOpacity : 1.0);
}

void SmallWindow::Centre() {
  QRect area;
  if (const QWidget* owner = parentWidget(); owner != nullptr) {
    // The owner's top-level window, so a dialog whose parent is an inner widget still centres on
    // the whole window.
    area = owner->window()->frameGeometry();
  } else if (const QScreen* pantalla = screen(); pantalla != nullptr) {
    area = pantalla->availableGeometry();
  } else if (const QScreen* primaria = QGuiApplication::primaryScreen(); primaria != nullptr) {
    area = primaria->availableGeometry();
  } else {
    return;
  }
  QRect marco = frameGeometry();
  marco.moveCenter(area.center());
  move(marco.topLeft());
}

void SmallWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring from minimized, so a window
  // the user dragged keeps its place then.
  if (!event->spontaneous()) Centre();
}

void SmallWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QDialog::mousePressEvent(event);
    return;
  }
  // Global positions: the window moves under the mouse, so local ones would chase it.
  dragging_ = true;
  dragStartMouse_ = event->globalPosition().toPoint();
  dragStartWindow_ = pos();
  event->accept();
}

void SmallWindow::mouseMoveEvent(QMouseEvent* event) {
  // A move without the left button held means the release was missed; the drag ends here.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
    dragging_ = false;
    QDialog::mouseMoveEvent(event);
    return;
  }
  // Press at (100, 100) with the window at (40, 40), mouse now at (130, 90): the window moves to
  // (70, 30).
  move(dragStartWindow_ + (event->globalPosition().toPoint() - dragStartMouse_));
  event->accept();
}

void SmallWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
  QDialog::mouseReleaseEvent(event);
}

}  // namespace vm
