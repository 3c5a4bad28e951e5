// The captions of one of the game's translated windows in the current language: for each
// control of the window's section, the language file's text or the control's design caption.
#pragma once

#include <map>
#include <string>

namespace vm {

// Control name (`sb_Salir`) to caption, 8-bit text.
using Captions = std::map<std::string, std::string>;

// The captions of the window of section `section` in the language `language` of the game folder
// `programFolder`.
Captions WindowCaptions(const std::string& programFolder, const std::string& language,
                        const std::string& section);

}  // namespace vm
