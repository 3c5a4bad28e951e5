/*
 * Handles the enemy help files in the game's Enemigos folder. It lists the language INIs and reads
 * or writes one class section's help. That help is stored as a single INI value in which '|' ends
 * each line.
 */
#include "editor/EnemyHelp.h"

#include <algorithm>
#include <filesystem>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {

std::vector<std::string> HelpLanguages(const std::string& gameFolder) {
  std::vector<std::string> names;
  std::error_code error;
  if (const auto folder = FindPath(gameFolder, "Enemigos")) {
    for (const auto& e : std::filesystem::directory_iterator(*folder, error)) {
      if (!e.is_regular_file(error)) continue;
      // File names on disk are UTF-8; the list shows them in the code page.
      const std::string name = LowerLatin1(Utf8ALatin1(e.path().filename().string()));
      // The size test excludes a bare ".ini", and enemigos.ini is excluded by name. Names are
      // lowercased, so case variants of one file list alike.
      if (name.size() > 4 && name.ends_with(".ini") && name != "enemigos.ini")
        names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  // The list is never empty: with no help file, english.ini is offered.
  if (names.empty()) names.push_back("english.ini");
  return names;
}

std::string HelpFilePath(const std::string& gameFolder, const std::string& language) {
  // The name is kept in the code page and converted back to UTF-8 for the disk.
  return ResolvePath(gameFolder, "Enemigos/" + Latin1AUtf8(language));
}

std::string ReadEnemyHelp(const std::string& file, const std::string& section) {
  std::string text = IniFile(file).ReadString(section, "Help", "");
  // The last line's '|' ends it; it starts no empty line.
  if (!text.empty() && text.back() == '|') text.pop_back();
  std::replace(text.begin(), text.end(), '|', '\n');
  return text;
}

// '\r' is dropped and every line gets a closing '|'. For example, "a\r\nb" is stored as "a|b|" and
// reads back as "a\nb". A trailing empty line is not kept.
bool WriteEnemyHelp(const std::string& file, const std::string& section, const std::string& text) {
  std::string value;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      value += line + '|';
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) value += line + '|';
  IniFile ini(file);
  ini.WriteString(section, "Help", value);
  return ini.UpdateFile();
}

}  // namespace vm
