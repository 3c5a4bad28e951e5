#include "shell/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {

int RegisterFonts(const std::string& carpetaPrograma) {
  const auto carpeta = FindPath(carpetaPrograma, "Fonts");
  if (!carpeta) return 0;
  int registradas = 0;
  std::error_code error;
  for (const auto& entrada : std::filesystem::directory_iterator(*carpeta, error)) {
    if (!entrada.is_regular_file(error)) continue;
    const std::string extension = entrada.path().extension().string();
    if (!EqualIgnoringCase(Utf8ALatin1(extension), ".ttf")) continue;
    const QString ruta = QString::fromStdString(entrada.path().string());
    if (QFontDatabase::addApplicationFont(ruta) >= 0) ++registradas;
  }
  return registradas;
}

bool SubstituteIfMissing(const QString& familia, const QString& sustituta) {
  if (QFontDatabase::families().contains(familia, Qt::CaseInsensitive)) return false;
  QFont::insertSubstitution(familia, sustituta);
  return true;
}

}  // namespace vm
