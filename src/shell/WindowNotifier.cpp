#include "shell/WindowNotifier.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "shell/MessageWindow.h"
#include "shell/WaitWindow.h"

namespace vm {

WindowNotifier::WindowNotifier(QWidget* principal)
    : principal_(principal), mensaje_(std::make_unique<TF_Mensaje>(principal)) {}

WindowNotifier::~WindowNotifier() { OcultarEspera(); }

void WindowNotifier::PonerSonido(std::function<void(const std::string&)> sonido) {
  mensaje_->PonerSonido(std::move(sonido));
}

std::uint16_t WindowNotifier::Mensaje(const std::string& texto, const std::string& boton1,
                                      const std::string& boton2, const std::string& boton3) {
  OcultarEspera();
  mensaje_->Preparar(texto, boton1, boton2, boton3, charset_());
  mensaje_->SetTranslucent(transparentes_());
  const std::uint16_t boton = mensaje_->Mostrar();
  if (trasMensaje_) trasMensaje_();
  return boton;
}

void WindowNotifier::MostrarEspera(const std::string& texto) {
  OcultarEspera();  // at most one wait window
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  espera_ = std::make_unique<TF_Espera>(principal_);
  espera_->PonerTexto(texto, charset_());
  espera_->SetTranslucent(transparentes_());
  espera_->show();
  // The caller goes on working without returning to the event loop: paint the window now.
  QCoreApplication::processEvents();
}

void WindowNotifier::OcultarEspera() {
  if (espera_) {
    espera_->PermitirCerrar();
    espera_.reset();
    QGuiApplication::restoreOverrideCursor();
  }
  QCoreApplication::processEvents();
}

bool WindowNotifier::TraerAlFrente() {
  if (mensaje_->isVisible()) {
    mensaje_->raise();
    return true;
  }
  if (espera_ && espera_->isVisible()) {
    espera_->raise();
    return true;
  }
  return false;
}

}  // namespace vm
