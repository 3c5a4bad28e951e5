/*
 * Registers with Qt's application font database every .ttf file in the Fonts folder found under
 * the program folder, and installs a font substitution when a family is not installed.
 */
#include "shell/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {

int RegisterFonts(const std::string& programFolder) {
  const auto carpeta = FindPath(programFolder, "Fonts");
  if (!carpeta) return 0;
  int registered = 0;
  std::error_code error;
  // With an error_code, a folder that cannot be read ends the loop without throwing.
  for (const auto& entrada : std::filesystem::directory_iterator(*carpeta, error)) {
    if (!entrada.is_regular_file(error)) continue;
    const std::string extension = entrada.path().extension().string();
    if (!EqualIgnoringCase(Utf8ALatin1(extension), ".ttf")) continue;
    const QString path = QString::fromStdString(entrada.path().string());
    // addApplicationFont returns -1 for a file Qt cannot load.
    if (QFontDatabase::addApplicationFont(path) >= 0) ++registered;
  }
  return registered;
}

bool SubstituteIfMissing(const QString& family, const QString& substitute) {
  if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return false;
  QFont::insertSubstitution(family, substitute);
  return true;
}

}  // namespace vm
