#include "shell/menu/MenuWindows.h"

#include "actors/PlayerProfile.h"
#include "game/Juego.h"
#include "view/SurfaceView.h"

#include <QMouseEvent>

namespace vm {

MenuWindows::MenuWindows(QWidget* principal)
    : seleccion_(principal), opciones_(principal), principal_(principal) {}

void MenuWindows::Instalar(Juego& juego) {
  juego.Servicios.Menu = &menu_;
  juego.Servicios.Seleccion = &seleccion_;
  juego.Servicios.Opciones = &opciones_;
  UpgradeClearPasswords(juego.CarpetaUsuario);
  if (auto* vista = principal_ ? principal_->findChild<SurfaceView*>() : nullptr) {
    vista->setMouseTracking(true);
    vista->installEventFilter(this);
  }
}

bool MenuWindows::eventFilter(QObject* objeto, QEvent* evento) {
  const bool pulsado = evento->type() == QEvent::MouseButtonPress;
  if (pulsado || evento->type() == QEvent::MouseMove) {
    auto* vista = static_cast<SurfaceView*>(objeto);
    const QPoint punto = vista->ToSurface(static_cast<QMouseEvent*>(evento)->position().toPoint());
    menu_.Raton(punto.x(), punto.y(), pulsado);
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace vm
