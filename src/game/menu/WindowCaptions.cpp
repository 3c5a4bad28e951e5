#include "game/menu/WindowCaptions.h"

#include "common/IniFile.h"
#include "game/Language.h"

namespace vm {

Captions WindowCaptions(const std::string& carpetaPrograma, const std::string& idioma,
                        const std::string& seccion) {
  const IniFile fichero(LanguagePath(carpetaPrograma, idioma));
  Captions titulos;
  for (const WindowTitle& titulo : TitlesOfWindow(seccion)) {
    titulos[titulo.Control] =
        TranslatedTitle(fichero, titulo.Seccion, titulo.Clave, titulo.Defecto);
  }
  return titulos;
}

}  // namespace vm
