// The menu the game shows until the skinned menu exists: the game's name and the keys that start
// a game or leave, written on the black surface. Starting works as in the plain menu.
#pragma once

#include "game/DefaultServices.h"
#include "game/GameServices.h"

namespace vm {

class Language;

class CaptionMenu : public GameMenu {
 public:
  MenuChoice Tick(const MenuInput& entrada, int ms) override;
  void Reiniciar() override { menu_.Reiniciar(); }

  // The next menu tick starts an offline game.
  void Start() { menu_.Start = true; }

  // The hint line under the name, in the current language.
  static std::string Hint(const Language& lenguaje);

 private:
  void Dibujar(const MenuInput& entrada) const;

  StandInMenu menu_;
};

}  // namespace vm
