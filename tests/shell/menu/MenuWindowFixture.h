// A game without its main window on a private game folder with flag pictures, for the menu's
// windows: its messages go to a script, its window is the headless one.
#pragma once

#include <memory>
#include <string>

#include "../../support/GameFolderFixture.h"
#include "game/DefaultServices.h"
#include "game/Juego.h"
#include "game/Notifier.h"

namespace vm::test {

class MenuWindowFixture : public GameFolderFixture {
 public:
  MenuWindowFixture() {
    // A one-pixel picture serves every flag.
    const std::string gif(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00"
        "\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
        35);
    for (const char* pais : {"es", "fr", "gb", "xx"})
      Write(std::string("Paises/") + pais + ".gif", gif);
  }

  Juego& Crear() { return Crear(PortablePaths(Ruta(""))); }
  // The data read from the copy, the game's writes going where `rutas` say.
  Juego& Crear(const GamePaths& rutas) {
    GameServices servicios;
    servicios.Window = &escritorio;
    servicios.Notices = &avisos;
    juego_ = std::make_unique<Juego>(rutas, servicios, nullptr, 1234);
    juego_->Crear();
    return *juego_;
  }
  Juego& juego() { return *juego_; }

  HeadlessWindow escritorio;
  ScriptedNotifier avisos;

 private:
  std::unique_ptr<Juego> juego_;
};

}  // namespace vm::test
