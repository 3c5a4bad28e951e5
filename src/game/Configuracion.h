// The running values of the game's main INI file (`Vespermoor Online.ini` beside the program):
// every key with its default, read with its limits, and the keys written back at exit. Values
// that the display, the timer or the sound manager apply are only kept here; the parts that own
// them take them from here and hand them back before the exit write.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/DesktopDate.h"
#include "common/GamePaths.h"
#include "common/MasterKey.h"

namespace vm {

class IniFile;

inline constexpr const char* kMainIniName = "Vespermoor Online.ini";

// The data folders beside the program, in the order they are created at start.
inline constexpr std::array<const char*, 13> kDataFolders = {
    "Enemigos",  "Fonts",   "Graficos", "Lenguajes", "Mapas",      "Musica",   "Paises",
    "SnapShots", "Sonidos", "Skins",    "Armas",     "Personajes", "Jugadores"};

// Creates every data folder (with missing parents) below the program folder; failures are
// silent, as the game starts anyway and reports the files it then misses.
void CreateDataFolders(const std::string& programFolder);
// The folders the game writes into: every data folder when portable; once installed, the user's
// folders for what the game writes (profiles, snapshots, languages, stages) and the INI folder.
void CreateDataFolders(const GamePaths& paths);
inline constexpr std::array<const char*, 4> kUserFolders = {"Jugadores", "SnapShots", "Lenguajes",
                                                            "Mapas"};

// The ten hotkeys, in the order of their keys in `[Teclas]` and `[Joystick]`.
enum Hotkey : int {
  kHotkeyPause,
  kHotkeyHelp,
  kHotkeyVChat,
  kHotkeyChat,
  kHotkeyZoom,
  kHotkeyShowFrames,
  kHotkeySnapshot,
  kHotkeyNextPlayer,
  kHotkeyPreviousPlayer,
  kHotkeyExit,
  kHotkeyCount
};
inline constexpr std::array<const char*, kHotkeyCount> kHotkeyNames = {
    "Pause",           "Ayuda", "VChat", "Chat", "Zoom", "VerFrames", "Captura", "JugadorSiguiente",
    "JugadorAnterior", "Salir"};

// The version the exit write stamps; a configuration without it makes the start-up treat the run
// as a first start.
inline constexpr double kConfigurationVersion = 0.14;
inline constexpr const char* kConfigurationSubVersion = "A";

// The web service's default base address; only its path is fixed by the service.
inline constexpr const char* kDefaultServiceUrl = "http://localhost/vespermoor/online/";

// The digest the invulnerability code is compared with when the main INI names none.
inline constexpr const char* kDefaultInvulnerableCode = "e5479bab43017471455325d3af3284fd";

class Configuracion {
 public:
  struct ScreenSection {
    bool PantallaCompleta = true;
    bool VerFrames = false;
    bool VerMarcadores = true;
    bool Transparencias = true;
    bool VTransparentes = true;
    int CanalAlpha = 1;  // 0..1
    // Effective wide mode: false whenever the display lacks the 720x480 mode.
    bool Panoramico = false;
    int Zoom = 0;  // 0 automatic, 1 one-to-one, 2 double
    bool AceleracionHardware = true;
    bool do3D = true;
    bool doSelectDriver = true;
    bool doAllowReboot = true;
    bool doWaitVBlank = false;
    bool doAllowPalette256 = true;
    bool doRetainedMode = false;
    bool doZBuffer = false;
  };
  struct VolumeSection {
    bool MusicaOn = true;
    bool SonidosOn = true;
    int Sonido = 25;   // 0..100
    int Musica = 100;  // 0..100
  };
  struct ConnectionsSection {
    int TiempoTramas = 80;
    int TiempoCaida = 60000;
    int TiempoSemiCaida = 20000;
    int MaxTiempoParaCaida = 30000;
    std::string URL = kDefaultServiceUrl;
    std::uint16_t Puerto = 6500;
    bool ASincrono = true;
    std::string IP;
    bool Comprobar = true;
    bool NuncaHaConectado = true;
    int UltimoPuerto = 6500;
    TDateTime UltimaConexion = 0;
  };
  struct CheatsSection {
    bool Invulnerable = false;
    int NumVidas = 25;
    // Digest of the code that, typed and followed by Enter, makes the players invulnerable.
    std::string InvulnerableCode = kDefaultInvulnerableCode;
  };
  struct FontsSection {
    // The glyph order of the bitmap font (8-bit text: the two inverted marks are single bytes).
    std::string AlfabetoLetras =
        "^ -0123456789:=.@ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz,\xBF?+\xA1!";
  };
  // The keys of `[Configuracion]`.
  struct GeneralSection {
    int Intervalo = 15;  // 0..50 ms
    bool Prioridad = false;
    std::string Skin = "Default";
    int TipoColision = 3;
    std::string Idioma = "Espa\xF1ol";
    int IndiC = 0;
    std::string UltMsg;
  };
  struct ProfileSection {
    std::string Nombre;
  };
  struct VersionSection {
    double Version = 0;
    std::string SubVersion;
  };
  struct GraphicsSection {
    std::string Logo = "Logo.bmp";
  };

  ScreenSection Pantalla;
  VolumeSection Volumen;
  std::array<int, kHotkeyCount> Teclas = {80, 72, 67, 120, 121, 122, 123, 34, 33, 27};
  // Joystick button numbers; 0 = none.
  std::array<int, kHotkeyCount> Joystick = {5, 13, 6, 7, 4, 8, 9, 10, 11, 12};
  ConnectionsSection Conexiones;
  CheatsSection Trucos;
  FontsSection Fonts;
  GeneralSection General;
  ProfileSection Perfil;
  VersionSection Version;
  GraphicsSection Graficos;
  // Digest of the master key: chat from a name that matches it always shows.
  std::string MasterKey = kDefaultGameMasterKey;

  // Every key of the file; a missing or unreadable value keeps its default, and the limited
  // values are brought within their limits. Wide mode is kept only when the display offers it
  // (`hasWideMode`, tested once before), and defaults to that answer.
  void Leer(const IniFile& ini, bool hasWideMode);

  // The keys written back at exit, from the running values, then the version stamp. Every other
  // key of the file is left as it is. The file is not flushed here.
  void Write(IniFile& ini) const;
  // Write, then the file is written; false when it could not be.
  bool Guardar(IniFile& ini) const;

  // True when the stored version is not this one's (no file yet, or one written by another
  // version): the start-up then runs its first-start steps.
  bool FirstStart() const;
};

}  // namespace vm
