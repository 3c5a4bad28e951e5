/*
 * Shows the game's messages and waits on the desktop. Mensaje first removes any wait window, then
 * fills the one reused message window with the current charset and translucency and returns the
 * pressed button. MostrarEspera replaces any wait with a new window under a wait cursor, and
 * OcultarEspera frees it and restores that cursor.
 */
#include "shell/WindowNotifier.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "shell/MessageWindow.h"
#include "shell/WaitWindow.h"

namespace vm {

WindowNotifier::WindowNotifier(QWidget* principal)
    : principal_(principal), message_(std::make_unique<TF_Mensaje>(principal)) {}

WindowNotifier::~WindowNotifier() { OcultarEspera(); }

void WindowNotifier::SetSound(std::function<void(const std::string&)> sonido) {
  message_->SetSound(std::move(sonido));
}

std::uint16_t WindowNotifier::Mensaje(const std::string& texto, const std::string& boton1,
                                      const std::string& boton2, const std::string& boton3) {
  OcultarEspera();
  message_->Prepare(texto, boton1, boton2, boton3, charset_());
  message_->SetTranslucent(translucent_());
  const std::uint16_t button = message_->Show();
  if (afterMessage_) afterMessage_();
  return button;
}

void WindowNotifier::MostrarEspera(const std::string& texto) {
  OcultarEspera();  // at most one wait window
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  wait_ = std::make_unique<TF_Espera>(principal_);
  wait_->SetText(texto, charset_());
  wait_->SetTranslucent(translucent_());
  wait_->show();
  // The caller goes on working without returning to the event loop: paint the window now.
  QCoreApplication::processEvents();
}

void WindowNotifier::OcultarEspera() {
  if (wait_) {
    // AllowClose comes first because the window otherwise refuses every close.
    wait_->AllowClose();
    wait_.reset();
    QGuiApplication::restoreOverrideCursor();
  }
  // Events are processed even when no wait window existed, so the screen updates before the caller
  // carries on.
  QCoreApplication::processEvents();
}

bool WindowNotifier::BringToFront() {
  if (message_->isVisible()) {
    message_->raise();
    return true;
  }
  if (wait_ && wait_->isVisible()) {
    wait_->raise();
    return true;
  }
  return false;
}

}  // namespace vm
