#include "editor/EnemyHelp.h"

#include <algorithm>
#include <filesystem>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {

std::vector<std::string> HelpLanguages(const std::string& carpetaJuego) {
  std::vector<std::string> nombres;
  std::error_code error;
  if (const auto carpeta = FindPath(carpetaJuego, "Enemigos")) {
    for (const auto& e : std::filesystem::directory_iterator(*carpeta, error)) {
      if (!e.is_regular_file(error)) continue;
      // File names on disk are UTF-8; the list shows them in the code page.
      const std::string nombre = LowerLatin1(Utf8ALatin1(e.path().filename().string()));
      if (nombre.size() > 4 && nombre.ends_with(".ini") && nombre != "enemigos.ini")
        nombres.push_back(nombre);
    }
  }
  std::sort(nombres.begin(), nombres.end());
  if (nombres.empty()) nombres.push_back("english.ini");
  return nombres;
}

std::string HelpFilePath(const std::string& carpetaJuego, const std::string& idioma) {
  return ResolvePath(carpetaJuego, "Enemigos/" + Latin1AUtf8(idioma));
}

std::string ReadEnemyHelp(const std::string& fichero, const std::string& seccion) {
  std::string texto = IniFile(fichero).ReadString(seccion, "Help", "");
  // The last line's '|' ends it; it starts no empty line.
  if (!texto.empty() && texto.back() == '|') texto.pop_back();
  std::replace(texto.begin(), texto.end(), '|', '\n');
  return texto;
}

bool WriteEnemyHelp(const std::string& fichero, const std::string& seccion,
                    const std::string& texto) {
  std::string valor;
  std::string linea;
  for (char c : texto) {
    if (c == '\r') continue;
    if (c == '\n') {
      valor += linea + '|';
      linea.clear();
    } else {
      linea += c;
    }
  }
  if (!linea.empty()) valor += linea + '|';
  IniFile ini(fichero);
  ini.WriteString(seccion, "Help", valor);
  return ini.UpdateFile();
}

}  // namespace vm
