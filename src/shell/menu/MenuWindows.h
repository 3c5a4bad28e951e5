// The menu's parts the game program installs into its game: the skinned main menu, the stage
// selection window and the options window. The main window's own tests run without
// them, on the plain parts of `DefaultServices`.
#pragma once

#include "game/menu/SkinMenu.h"
#include "shell/menu/TF_ElegirMapa.h"
#include "shell/menu/TF_Opciones.h"

namespace vm {

class Juego;

class MenuWindows : public QObject {
 public:
  explicit MenuWindows(QWidget* principal);
  // Makes `juego` use these parts from now on (before its start-up); profiles that still keep a
  // password in clear get its digest form.
  void Install(Juego& juego);

 protected:
  // The mouse over the main window's surface goes to the menu, which acts on it in its tick.
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  WindowSelection selection_;
  WindowOptions options_;
  SkinMenu menu_;
  QWidget* principal_;
};

}  // namespace vm
