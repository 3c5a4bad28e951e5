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
  t.Enabled = AutosaveSeconds > 0;
  t.IntervalMs = static_cast<std::int64_t>(AutosaveSeconds) * 1000;
  t.IdleMs = static_cast<std::int64_t>(AutosaveIdleSeconds) * 1000;
  return t;
}

EditorSettings EditorSettings::Load(const std::string& ini) {
  const IniFile fichero(ini);
  EditorSettings s;
  s.NombreJuego = fichero.ReadString("Configuracion", "NombreJuego", "");
  s.VelocidadScroll = fichero.ReadInteger("Scroll", "VelocidadScroll", s.VelocidadScroll);
  s.MarcoScroll = fichero.ReadInteger("Scroll", "MarcoScroll", s.MarcoScroll);
  for (const BoolKey& k : kBoolKeys) s.*k.Campo = fichero.ReadBool(k.Seccion, k.Clave, s.*k.Campo);
  s.AutosaveSeconds =
      std::max(0, fichero.ReadInteger("Recovery", "IntervalSeconds", s.AutosaveSeconds));
  s.AutosaveIdleSeconds =
      std::max(0, fichero.ReadInteger("Recovery", "IdleSeconds", s.AutosaveIdleSeconds));
  return s;
}

bool EditorSettings::SaveAtExit(const std::string& ini) const {
  IniFile fichero(ini);
  fichero.WriteString("Configuracion", "NombreJuego", NombreJuego);
  fichero.WriteInteger("Scroll", "VelocidadScroll", VelocidadScroll);
  fichero.WriteInteger("Scroll", "MarcoScroll", MarcoScroll);
  for (const BoolKey& k : kBoolKeys) fichero.WriteBool(k.Seccion, k.Clave, this->*k.Campo);
  fichero.WriteInteger("Recovery", "IntervalSeconds", AutosaveSeconds);
  fichero.WriteInteger("Recovery", "IdleSeconds", AutosaveIdleSeconds);
  return fichero.UpdateFile();
}

std::string ReadGameFolder(const std::string& ini, const std::string& kind) {
  return IniFile(ini).ReadString("Path", kind, "");
}

bool WriteGameFolder(const std::string& ini, const std::string& kind, const std::string& folder) {
  IniFile fichero(ini);
  fichero.WriteString("Configuracion", "NombreJuego", kind);
  fichero.WriteString("Path", kind, folder);
  return fichero.UpdateFile();
}

std::string ReadHelpFile(const std::string& ini, const std::string& kind) {
  return IniFile(ini).ReadString(kind, "Help", "english.ini");
}

bool WriteHelpFile(const std::string& ini, const std::string& kind, const std::string& fichero) {
  IniFile f(ini);
  f.WriteString(kind, "Help", fichero);
  return f.UpdateFile();
}

}  // namespace vm
