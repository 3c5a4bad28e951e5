// The help texts of the enemies page: one text per enemy class and number, kept as the key Help
// of the section Enemy<NN>, Boss_<NN> or Base_<NN> in a language file of the game's Enemigos
// folder, which serves every stage of that game kind. The lines of a text are stored joined by
// '|', one after every line.
#pragma once

#include <string>
#include <vector>

namespace vm {

// The language files a game folder offers: the lower-case names of the .ini files of its
// Enemigos folder other than the shared table enemigos.ini, sorted; english.ini when there are
// none.
std::vector<std::string> HelpLanguages(const std::string& gameFolder);

// The path of a language file of the game folder, found whatever its letter case (a new file
// when there is none yet).
std::string HelpFilePath(const std::string& gameFolder, const std::string& language);

// The text of a section with its lines split at '|' and joined by '\n'; empty when absent.
std::string ReadEnemyHelp(const std::string& file, const std::string& section);
// Writes the text's lines each followed by '|'; false when the file cannot be written.
bool WriteEnemyHelp(const std::string& file, const std::string& section, const std::string& text);

}  // namespace vm
