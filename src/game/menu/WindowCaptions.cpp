#include "game/menu/WindowCaptions.h"

#include "common/IniFile.h"
#include "game/Juego.h"
#include "game/Language.h"

namespace vm {

Captions WindowCaptions(const Juego& juego, const std::string& seccion) {
  const IniFile fichero(LanguagePath(juego.CarpetaPrograma, juego.Config.General.Idioma));
  Captions titulos;
  for (const WindowTitle& titulo : TitlesOfWindow(seccion)) {
    titulos[titulo.Control] =
        TranslatedTitle(fichero, titulo.Seccion, titulo.Clave, titulo.Defecto);
  }
  return titulos;
}

}  // namespace vm
