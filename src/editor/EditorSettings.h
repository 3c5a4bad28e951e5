// The editor's own INI, Mapwright.ini beside the program: the last game kind, the game folder and
// help file of each kind, scrolling and view options, the timing of the recovery copies. Read once
// at start; the options are written at exit, the game folder and the help file when chosen.
#pragma once

#include <string>

#include "editor/EditorRules.h"

namespace vm {

struct EditorSettings {
  std::string NombreJuego;  // last game kind; may name no kind offered
  int VelocidadScroll = 16;
  int MarcoScroll = 20;
  bool Fondos = true, Objetos = true, Enemigos = true, Jugadores = true;
  bool AreaPantalla = true, ObjetoSel = true, EnemigoSel = true, AreaEnemigo = true,
       AreaEvento = true;
  bool Animaciones = true, AnimacionesMapa = true;
  bool BorrarNoUsados = false;
  bool StayOnTop = true;
  // [Recovery]: how often a stage with unsaved changes is copied aside, and how long the editor
  // must have been idle first. An interval of 0 switches the copies off.
  int AutosaveSeconds = 180;
  int AutosaveIdleSeconds = 5;

  // The autosave timing these keys give.
  AutosaveTiming Autosave() const;

  // A missing file or key gives the default.
  static EditorSettings Load(const std::string& ini);
  // What the exit writes: NombreJuego and the Scroll, Ver and Otros keys.
  bool SaveAtExit(const std::string& ini) const;
};

// [Path] <kind>: the game folder of a kind ("" when none).
std::string ReadGameFolder(const std::string& ini, const std::string& kind);
// Writes NombreJuego and [Path] <kind> at once.
bool WriteGameFolder(const std::string& ini, const std::string& kind, const std::string& folder);
// [<kind>] Help, english.ini by default.
std::string ReadHelpFile(const std::string& ini, const std::string& kind);
bool WriteHelpFile(const std::string& ini, const std::string& kind, const std::string& file);

}  // namespace vm
