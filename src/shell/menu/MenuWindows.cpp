/*
 * Hands a game this object's menu, stage selection window and options window, and routes mouse
 * input on the main window's surface view to the menu.
 */
#include "shell/menu/MenuWindows.h"

#include "actors/PlayerProfile.h"
#include "game/Juego.h"
#include "view/SurfaceView.h"

#include <QMouseEvent>

namespace vm {

MenuWindows::MenuWindows(QWidget* principal)
    : selection_(principal), options_(principal), principal_(principal) {}

void MenuWindows::Install(Juego& juego) {
  juego.Services.Menu = &menu_;
  juego.Services.Seleccion = &selection_;
  juego.Services.Opciones = &options_;
  UpgradeClearPasswords(juego.CarpetaUsuario);
  // Mouse tracking makes moves arrive without a button held. Without a main window or a
  // SurfaceView child, the menu gets no mouse input from here.
  if (auto* vista = principal_ ? principal_->findChild<SurfaceView*>() : nullptr) {
    vista->setMouseTracking(true);
    vista->installEventFilter(this);
  }
}

bool MenuWindows::eventFilter(QObject* object, QEvent* event) {
  const bool pressed = event->type() == QEvent::MouseButtonPress;
  if (pressed || event->type() == QEvent::MouseMove) {
    auto* vista = static_cast<SurfaceView*>(object);
    // Widget pixels become surface pixels before the menu sees them. The event still goes on to
    // the view, because the menu only watches.
    const QPoint dot = vista->ToSurface(static_cast<QMouseEvent*>(event)->position().toPoint());
    menu_.MouseAt(dot.x(), dot.y(), pressed);
  }
  return QObject::eventFilter(object, event);
}

}  // namespace vm
