/*
 * Opens the language file once and, for each title listed for the section, stores the translated
 * text or its default under the control's name.
 */
#include "game/menu/WindowCaptions.h"

#include "common/IniFile.h"
#include "game/Language.h"

namespace vm {

Captions WindowCaptions(const std::string& programFolder, const std::string& language,
                        const std::string& section) {
  const IniFile fichero(LanguagePath(programFolder, language));
  Captions titles;
  for (const WindowTitle& title : TitlesOfWindow(section)) {
    titles[title.Control] = TranslatedTitle(fichero, title.Seccion, title.Key, title.Default);
  }
  return titles;
}

}  // namespace vm
