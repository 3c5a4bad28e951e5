/*
 * Moves the main configuration between an IniFile and the Configuracion sections, and makes the
 * folders the game writes into. Leer pulls every key through the IniFile's typed readers and
 * clamps the ranged values. Write pushes back only the subset the game changes, then a fixed
 * version stamp, and Guardar adds the write to disk. FirstStart compares the stored stamp with the
 * built-in one, so a file last saved by Write reads as no first start.
 */
#include "game/Configuracion.h"

#include <algorithm>

#include "common/Folders.h"
#include "common/Geometry.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/MasterKey.h"

namespace vm {

namespace {

constexpr const char* kScreen = "Pantalla";
constexpr const char* kVolume = "Volumen";
constexpr const char* kKeys = "Teclas";
constexpr const char* kJoystick = "Joystick";
constexpr const char* kConnections = "Conexiones";
constexpr const char* kCheats = "Trucos";
constexpr const char* kFonts = "Fonts";
constexpr const char* kConfiguration = "Configuracion";
constexpr const char* kProfile = "Perfil";
constexpr const char* kVersion = "Version";
constexpr const char* kGraphics = "Graficos";

// The display-surface options that are read and written back as they are.
struct ScreenOption {
  const char* key;
  // Each entry pairs a key name with a pointer to the bool member it maps to. Leer and Write walk
  // the same table through p.*field, so the keys they read and write cannot drift apart.
  bool Configuracion::ScreenSection::*field;
};
constexpr ScreenOption kScreenOptions[] = {
    {"do3D", &Configuracion::ScreenSection::do3D},
    {"doSelectDriver", &Configuracion::ScreenSection::doSelectDriver},
    {"doAllowReboot", &Configuracion::ScreenSection::doAllowReboot},
    {"doWaitVBlank", &Configuracion::ScreenSection::doWaitVBlank},
    {"doAllowPalette256", &Configuracion::ScreenSection::doAllowPalette256},
    {"doRetainedMode", &Configuracion::ScreenSection::doRetainedMode},
    {"doZBuffer", &Configuracion::ScreenSection::doZBuffer},
};

}  // namespace

void CreateDataFolders(const std::string& programFolder) {
  const std::string base = IncluirBarra(programFolder);
  // IncluirBarra supplies the separator before each name, and the loop ignores whatever
  // CrearCarpetas returns, so every entry is attempted.
  for (const char* carpeta : kDataFolders) CrearCarpetas(base + carpeta);
}

void CreateDataFolders(const GamePaths& paths) {
  // A portable layout keeps its writable folders beside the data, so the full list is made.
  // Otherwise the INI folder is made, then only the kUserFolders entries under the user folder.
  if (paths.Mode == FolderMode::Portable) {
    CreateDataFolders(paths.Data);
    return;
  }
  CrearCarpetas(paths.Config);
  for (const char* carpeta : kUserFolders) CrearCarpetas(IncluirBarra(paths.User) + carpeta);
}

// Every read passes the member's present value as its fallback. A missing key therefore keeps
// whatever the object held before the call, which is the struct default on a fresh object.
void Configuracion::Leer(const IniFile& ini, bool hasWideMode) {
  auto& p = Pantalla;
  p.VerFrames = ini.ReadBool(kScreen, "VerFrames", p.VerFrames);
  p.VerMarcadores = ini.ReadBool(kScreen, "VerMarcadores", p.VerMarcadores);
  p.Transparencias = ini.ReadBool(kScreen, "Transparencias", p.Transparencias);
  p.VTransparentes = ini.ReadBool(kScreen, "VTransparentes", p.VTransparentes);
  // Out-of-range numbers are pulled to the nearest limit rather than rejected: CanalAlpha 5
  // becomes 1, and a Zoom of -1 becomes 0.
  p.CanalAlpha = std::clamp(ini.ReadInteger(kScreen, "CanalAlpha", p.CanalAlpha), 0, 1);
  // The display's answer is both the fallback and a gate. A file saying true on a display without
  // the mode still yields false, and a missing key takes the display's answer.
  p.Panoramico = ini.ReadBool(kScreen, "Panoramico", hasWideMode) && hasWideMode;
  p.Zoom = std::clamp(ini.ReadInteger(kScreen, "Zoom", p.Zoom), 0, 2);

  auto& v = Volumen;
  v.MusicaOn = ini.ReadBool(kVolume, "MusicaOn", v.MusicaOn);
  v.SonidosOn = ini.ReadBool(kVolume, "SonidosOn", v.SonidosOn);
  v.Sonido = std::clamp(ini.ReadInteger(kVolume, "Sonido", v.Sonido), 0, 100);
  v.Musica = std::clamp(ini.ReadInteger(kVolume, "Musica", v.Musica), 0, 100);

  for (int i = 0; i < kHotkeyCount; ++i) {
    Teclas[i] = ini.ReadInteger(kKeys, kHotkeyNames[i], Teclas[i]);
  }
  for (int i = 0; i < kHotkeyCount; ++i) {
    Joystick[i] = ini.ReadInteger(kJoystick, kHotkeyNames[i], Joystick[i]);
  }

  auto& c = Conexiones;
  c.TiempoTramas = ini.ReadInteger(kConnections, "TiempoTramas", c.TiempoTramas);
  c.TiempoCaida = ini.ReadInteger(kConnections, "TiempoCaida", c.TiempoCaida);
  c.TiempoSemiCaida = ini.ReadInteger(kConnections, "TiempoSemiCaida", c.TiempoSemiCaida);
  c.URL = ini.ReadString(kConnections, "URL", c.URL);
  // A 16-bit port: a larger number keeps its low 16 bits, as the port field always has.
  c.Puerto = static_cast<std::uint16_t>(ini.ReadInteger(kConnections, "Puerto", c.Puerto));
  c.MaxTiempoParaCaida = ini.ReadInteger(kConnections, "MaxTiempoParaCaida", c.MaxTiempoParaCaida);
  c.ASincrono = ini.ReadBool(kConnections, "ASincrono", c.ASincrono);

  Trucos.Invulnerable = ini.ReadBool(kCheats, "Invulnerable", Trucos.Invulnerable);
  // Life travels in one byte of the session's status message.
  Trucos.NumVidas = std::clamp(ini.ReadInteger(kCheats, "NumVidas", Trucos.NumVidas), 1, 249);
  // Both digests are read with the built-in defaults as fallback rather than the current members.
  MasterKey = ReadMasterKey(ini, kDefaultGameMasterKey);
  Trucos.InvulnerableCode =
      ReadDigestSetting(ini, kCheats, "CodigoInvulnerable", kDefaultInvulnerableCode);

  Fonts.AlfabetoLetras = ini.ReadString(kFonts, "AlfabetoLetras", Fonts.AlfabetoLetras);

  auto& g = General;
  g.Intervalo = std::clamp(ini.ReadInteger(kConfiguration, "Intervalo", g.Intervalo), 0, 50);
  g.Prioridad = ini.ReadBool(kConfiguration, "Prioridad", g.Prioridad);
  g.Skin = ini.ReadString(kConfiguration, "Skin", g.Skin);
  // TipoColision is kept unclamped; the stage load hands it on as it is.
  g.TipoColision = ini.ReadInteger(kConfiguration, "TipoColision", g.TipoColision);

  // Keys the other parts of the start-up, the display and the sessions read at their own time.
  p.PantallaCompleta = ini.ReadBool(kScreen, "PantallaCompleta", p.PantallaCompleta);
  p.AceleracionHardware = ini.ReadBool(kScreen, "AceleracionHardware", p.AceleracionHardware);
  for (const auto& option : kScreenOptions) {
    p.*option.field = ini.ReadBool(kScreen, option.key, p.*option.field);
  }
  c.IP = ini.ReadString(kConnections, "IP", c.IP);
  c.Comprobar = ini.ReadBool(kConnections, "Comprobar", c.Comprobar);
  c.NuncaHaConectado = ini.ReadBool(kConnections, "NuncaHaConectado", c.NuncaHaConectado);
  c.UltimoPuerto = ini.ReadInteger(kConnections, "UltimoPuerto", c.UltimoPuerto);
  c.UltimaConexion = ini.ReadFloat(kConnections, "UltimaConexion", c.UltimaConexion);
  g.Idioma = ini.ReadString(kConfiguration, "Idioma", g.Idioma);
  g.IndiC = ini.ReadInteger(kConfiguration, "IndiC", g.IndiC);
  g.UltMsg = ini.ReadString(kConfiguration, "UltMsg", g.UltMsg);
  Perfil.Nombre = ini.ReadString(kProfile, "Nombre", Perfil.Nombre);
  Version.Version = ini.ReadFloat(kVersion, "Version", Version.Version);
  Version.SubVersion = ini.ReadString(kVersion, "SubVersion", Version.SubVersion);
  Graficos.Logo = ini.ReadString(kGraphics, "Logo", Graficos.Logo);
}

// Connection timings, URL, IP, cheats, fonts, profile and the other start-up keys are never
// written here, so their values in the file survive the exit write.
void Configuracion::Write(IniFile& ini) const {
  const auto& p = Pantalla;
  ini.WriteBool(kScreen, "PantallaCompleta", p.PantallaCompleta);
  ini.WriteBool(kScreen, "VerFrames", p.VerFrames);
  ini.WriteBool(kScreen, "VerMarcadores", p.VerMarcadores);
  ini.WriteBool(kScreen, "Transparencias", p.Transparencias);
  ini.WriteBool(kScreen, "VTransparentes", p.VTransparentes);
  ini.WriteInteger(kScreen, "CanalAlpha", p.CanalAlpha);
  ini.WriteBool(kScreen, "Panoramico", p.Panoramico);
  ini.WriteInteger(kScreen, "Zoom", p.Zoom);
  ini.WriteBool(kScreen, "AceleracionHardware", p.AceleracionHardware);
  for (const auto& option : kScreenOptions) ini.WriteBool(kScreen, option.key, p.*option.field);

  ini.WriteBool(kVolume, "MusicaOn", Volumen.MusicaOn);
  ini.WriteBool(kVolume, "SonidosOn", Volumen.SonidosOn);
  ini.WriteInteger(kVolume, "Sonido", Volumen.Sonido);
  ini.WriteInteger(kVolume, "Musica", Volumen.Musica);

  for (int i = 0; i < kHotkeyCount; ++i) ini.WriteInteger(kKeys, kHotkeyNames[i], Teclas[i]);
  for (int i = 0; i < kHotkeyCount; ++i) ini.WriteInteger(kJoystick, kHotkeyNames[i], Joystick[i]);

  ini.WriteInteger(kConnections, "Puerto", Conexiones.Puerto);
  ini.WriteBool(kConnections, "ASincrono", Conexiones.ASincrono);

  ini.WriteBool(kConfiguration, "Prioridad", General.Prioridad);
  ini.WriteString(kConfiguration, "Skin", General.Skin);
  ini.WriteInteger(kConfiguration, "TipoColision", General.TipoColision);
  // Lowered with the Latin-1 helper, since the language name may hold 8-bit letters.
  ini.WriteString(kConfiguration, "Idioma", LowerLatin1(General.Idioma));

  // The stamp is the built-in constant, not Version.Version. After a saved exit, the next
  // FirstStart is therefore false, whatever version the file held before.
  ini.WriteFloat(kVersion, "Version", kConfigurationVersion);
  ini.WriteString(kVersion, "SubVersion", kConfigurationSubVersion);
}

bool Configuracion::Guardar(IniFile& ini) const {
  Write(ini);
  // The result reports only the file write; Write itself gives no status.
  return ini.UpdateFile();
}

bool Configuracion::FirstStart() const {
  // Both sides are compared as rounded hundredths rather than as doubles: 0.14 read back from text
  // need not equal the constant bit for bit, but both round to 14. A file without the key leaves
  // 0, which counts as a first start.
  return Round(Version.Version * 100) != Round(kConfigurationVersion * 100);
}

}  // namespace vm
