/*
 * Reads and writes the editor's INI keys. One table of section, key and member pointer drives
 * every boolean key in both directions, so Load and SaveAtExit stay in step. Load starts from the
 * struct's defaults, so a missing key keeps its default, and both recovery times are floored at 0.
 * The free functions each open the file, change single keys and call UpdateFile at once.
 */
#include "editor/EditorSettings.h"

#include <algorithm>

#include "common/IniFile.h"

namespace vm {
namespace {

struct BoolKey {
  const char* Seccion;
  const char* Clave;
  bool EditorSettings::*Campo;
};

// A new bool option needs only an entry here to be both read and written.
const BoolKey kBoolKeys[] = {
    {"Ver", "Fondos", &EditorSettings::Fondos},
    {"Ver", "Objetos", &EditorSettings::Objetos},
    {"Ver", "Enemigos", &EditorSettings::Enemigos},
    {"Ver", "Jugadores", &EditorSettings::Jugadores},
    {"Ver", "AreaPantalla", &EditorSettings::AreaPantalla},
    {"Ver", "ObjetoSel", &EditorSettings::ObjetoSel},
    {"Ver", "EnemigoSel", &EditorSettings::EnemigoSel},
    {"Ver", "AreaEnemigo", &EditorSettings::AreaEnemigo},
    {"Ver", "AreaEvento", &EditorSettings::AreaEvento},
    {"Ver", "Animaciones", &EditorSettings::Animaciones},
    {"Ver", "AnimacionesMapa", &EditorSettings::AnimacionesMapa},
    {"Otros", "BorrarNoUsados", &EditorSettings::BorrarNoUsados},
    {"Otros", "StayOnTop", &EditorSettings::StayOnTop},
};

}  // namespace

AutosaveTiming EditorSettings::Autosave() const {
  AutosaveTiming t;
  // An interval of 0 turns the copies off. For example, 180 and 5 give 180000 ms and 5000 ms.
  t.Enabled = AutosaveSeconds > 0;
  t.IntervalMs = static_cast<std::int64_t>(AutosaveSeconds) * 1000;
  t.IdleMs = static_cast<std::int64_t>(AutosaveIdleSeconds) * 1000;
  return t;
}

EditorSettings EditorSettings::Load(const std::string& ini) {
  const IniFile file(ini);
  EditorSettings s;
  s.NombreJuego = file.ReadString("Configuracion", "NombreJuego", "");
  s.VelocidadScroll = file.ReadInteger("Scroll", "VelocidadScroll", s.VelocidadScroll);
  s.MarcoScroll = file.ReadInteger("Scroll", "MarcoScroll", s.MarcoScroll);
  for (const BoolKey& k : kBoolKeys) s.*k.Campo = file.ReadBool(k.Seccion, k.Clave, s.*k.Campo);
  s.AutosaveSeconds =
      std::max(0, file.ReadInteger("Recovery", "IntervalSeconds", s.AutosaveSeconds));
  s.AutosaveIdleSeconds =
      std::max(0, file.ReadInteger("Recovery", "IdleSeconds", s.AutosaveIdleSeconds));
  return s;
}

bool EditorSettings::SaveAtExit(const std::string& ini) const {
  IniFile file(ini);
  file.WriteString("Configuracion", "NombreJuego", NombreJuego);
  file.WriteInteger("Scroll", "VelocidadScroll", VelocidadScroll);
  file.WriteInteger("Scroll", "MarcoScroll", MarcoScroll);
  for (const BoolKey& k : kBoolKeys) file.WriteBool(k.Seccion, k.Clave, this->*k.Campo);
  file.WriteInteger("Recovery", "IntervalSeconds", AutosaveSeconds);
  file.WriteInteger("Recovery", "IdleSeconds", AutosaveIdleSeconds);
  // Returns UpdateFile's result, so false means the file was not written.
  return file.UpdateFile();
}

std::string ReadGameFolder(const std::string& ini, const std::string& kind) {
  return IniFile(ini).ReadString("Path", kind, "");
}

bool WriteGameFolder(const std::string& ini, const std::string& kind, const std::string& folder) {
  IniFile file(ini);
  // Also sets NombreJuego, so the kind whose folder was just chosen is the one the next start
  // picks.
  file.WriteString("Configuracion", "NombreJuego", kind);
  file.WriteString("Path", kind, folder);
  return file.UpdateFile();
}

std::string ReadHelpFile(const std::string& ini, const std::string& kind) {
  // english.ini is the default when the kind has no Help key.
  return IniFile(ini).ReadString(kind, "Help", "english.ini");
}

bool WriteHelpFile(const std::string& ini, const std::string& kind, const std::string& file) {
  IniFile f(ini);
  f.WriteString(kind, "Help", file);
  return f.UpdateFile();
}

}  // namespace vm
