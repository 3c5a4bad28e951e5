#include "game/Configuracion.h"

#include <algorithm>

#include "common/Folders.h"
#include "common/Geometry.h"
#include "common/IniFile.h"
#include "common/Latin1.h"

namespace vm {

namespace {

constexpr const char* kPantalla = "Pantalla";
constexpr const char* kVolumen = "Volumen";
constexpr const char* kTeclas = "Teclas";
constexpr const char* kJoystick = "Joystick";
constexpr const char* kConexiones = "Conexiones";
constexpr const char* kTrucos = "Trucos";
constexpr const char* kFonts = "Fonts";
constexpr const char* kConfiguracion = "Configuracion";
constexpr const char* kPerfil = "Perfil";
constexpr const char* kVersion = "Version";
constexpr const char* kGraficos = "Graficos";

// The display-surface options that are read and written back as they are.
struct OpcionPantalla {
  const char* clave;
  bool Configuracion::SeccionPantalla::*campo;
};
constexpr OpcionPantalla kOpcionesPantalla[] = {
    {"do3D", &Configuracion::SeccionPantalla::do3D},
    {"doSelectDriver", &Configuracion::SeccionPantalla::doSelectDriver},
    {"doAllowReboot", &Configuracion::SeccionPantalla::doAllowReboot},
    {"doWaitVBlank", &Configuracion::SeccionPantalla::doWaitVBlank},
    {"doAllowPalette256", &Configuracion::SeccionPantalla::doAllowPalette256},
    {"doRetainedMode", &Configuracion::SeccionPantalla::doRetainedMode},
    {"doZBuffer", &Configuracion::SeccionPantalla::doZBuffer},
};

}  // namespace

void CrearCarpetasDatos(const std::string& carpetaPrograma) {
  const std::string base = IncluirBarra(carpetaPrograma);
  for (const char* carpeta : kCarpetasDatos) CrearCarpetas(base + carpeta);
}

void Configuracion::Leer(const IniFile& ini, bool hayModoPanoramico) {
  auto& p = Pantalla;
  p.VerFrames = ini.ReadBool(kPantalla, "VerFrames", p.VerFrames);
  p.VerMarcadores = ini.ReadBool(kPantalla, "VerMarcadores", p.VerMarcadores);
  p.Transparencias = ini.ReadBool(kPantalla, "Transparencias", p.Transparencias);
  p.VTransparentes = ini.ReadBool(kPantalla, "VTransparentes", p.VTransparentes);
  p.CanalAlpha = std::clamp(ini.ReadInteger(kPantalla, "CanalAlpha", p.CanalAlpha), 0, 1);
  p.Panoramico = ini.ReadBool(kPantalla, "Panoramico", hayModoPanoramico) && hayModoPanoramico;
  p.Zoom = std::clamp(ini.ReadInteger(kPantalla, "Zoom", p.Zoom), 0, 2);

  auto& v = Volumen;
  v.MusicaOn = ini.ReadBool(kVolumen, "MusicaOn", v.MusicaOn);
  v.SonidosOn = ini.ReadBool(kVolumen, "SonidosOn", v.SonidosOn);
  v.Sonido = std::clamp(ini.ReadInteger(kVolumen, "Sonido", v.Sonido), 0, 100);
  v.Musica = std::clamp(ini.ReadInteger(kVolumen, "Musica", v.Musica), 0, 100);

  for (int i = 0; i < kNumAtajos; ++i) {
    Teclas[i] = ini.ReadInteger(kTeclas, kNombresAtajos[i], Teclas[i]);
  }
  for (int i = 0; i < kNumAtajos; ++i) {
    Joystick[i] = ini.ReadInteger(kJoystick, kNombresAtajos[i], Joystick[i]);
  }

  auto& c = Conexiones;
  c.TiempoTramas = ini.ReadInteger(kConexiones, "TiempoTramas", c.TiempoTramas);
  c.TiempoCaida = ini.ReadInteger(kConexiones, "TiempoCaida", c.TiempoCaida);
  c.TiempoSemiCaida = ini.ReadInteger(kConexiones, "TiempoSemiCaida", c.TiempoSemiCaida);
  c.URL = ini.ReadString(kConexiones, "URL", c.URL);
  // A 16-bit port: a larger number keeps its low 16 bits, as the port field always has.
  c.Puerto = static_cast<std::uint16_t>(ini.ReadInteger(kConexiones, "Puerto", c.Puerto));
  c.MaxTiempoParaCaida = ini.ReadInteger(kConexiones, "MaxTiempoParaCaida", c.MaxTiempoParaCaida);
  c.ASincrono = ini.ReadBool(kConexiones, "ASincrono", c.ASincrono);

  Trucos.Invulnerable = ini.ReadBool(kTrucos, "Invulnerable", Trucos.Invulnerable);
  Trucos.NumVidas = ini.ReadInteger(kTrucos, "NumVidas", Trucos.NumVidas);

  Fonts.AlfabetoLetras = ini.ReadString(kFonts, "AlfabetoLetras", Fonts.AlfabetoLetras);

  auto& g = General;
  g.Intervalo = std::clamp(ini.ReadInteger(kConfiguracion, "Intervalo", g.Intervalo), 0, 50);
  g.Prioridad = ini.ReadBool(kConfiguracion, "Prioridad", g.Prioridad);
  g.Skin = ini.ReadString(kConfiguracion, "Skin", g.Skin);
  g.TipoColision = ini.ReadInteger(kConfiguracion, "TipoColision", g.TipoColision);

  // Keys the other parts of the start-up, the display and the sessions read at their own time.
  p.PantallaCompleta = ini.ReadBool(kPantalla, "PantallaCompleta", p.PantallaCompleta);
  p.AceleracionHardware = ini.ReadBool(kPantalla, "AceleracionHardware", p.AceleracionHardware);
  for (const auto& opcion : kOpcionesPantalla) {
    p.*opcion.campo = ini.ReadBool(kPantalla, opcion.clave, p.*opcion.campo);
  }
  c.IP = ini.ReadString(kConexiones, "IP", c.IP);
  c.Comprobar = ini.ReadBool(kConexiones, "Comprobar", c.Comprobar);
  c.NuncaHaConectado = ini.ReadBool(kConexiones, "NuncaHaConectado", c.NuncaHaConectado);
  c.UltimoPuerto = ini.ReadInteger(kConexiones, "UltimoPuerto", c.UltimoPuerto);
  c.UltimaConexion = ini.ReadFloat(kConexiones, "UltimaConexion", c.UltimaConexion);
  g.Idioma = ini.ReadString(kConfiguracion, "Idioma", g.Idioma);
  g.IndiC = ini.ReadInteger(kConfiguracion, "IndiC", g.IndiC);
  g.UltMsg = ini.ReadString(kConfiguracion, "UltMsg", g.UltMsg);
  Perfil.Nombre = ini.ReadString(kPerfil, "Nombre", Perfil.Nombre);
  Version.Version = ini.ReadFloat(kVersion, "Version", Version.Version);
  Version.SubVersion = ini.ReadString(kVersion, "SubVersion", Version.SubVersion);
  Graficos.Logo = ini.ReadString(kGraficos, "Logo", Graficos.Logo);
}

void Configuracion::Escribir(IniFile& ini) const {
  const auto& p = Pantalla;
  ini.WriteBool(kPantalla, "PantallaCompleta", p.PantallaCompleta);
  ini.WriteBool(kPantalla, "VerFrames", p.VerFrames);
  ini.WriteBool(kPantalla, "VerMarcadores", p.VerMarcadores);
  ini.WriteBool(kPantalla, "Transparencias", p.Transparencias);
  ini.WriteBool(kPantalla, "VTransparentes", p.VTransparentes);
  ini.WriteInteger(kPantalla, "CanalAlpha", p.CanalAlpha);
  ini.WriteBool(kPantalla, "Panoramico", p.Panoramico);
  ini.WriteInteger(kPantalla, "Zoom", p.Zoom);
  ini.WriteBool(kPantalla, "AceleracionHardware", p.AceleracionHardware);
  for (const auto& opcion : kOpcionesPantalla)
    ini.WriteBool(kPantalla, opcion.clave, p.*opcion.campo);

  ini.WriteBool(kVolumen, "MusicaOn", Volumen.MusicaOn);
  ini.WriteBool(kVolumen, "SonidosOn", Volumen.SonidosOn);
  ini.WriteInteger(kVolumen, "Sonido", Volumen.Sonido);
  ini.WriteInteger(kVolumen, "Musica", Volumen.Musica);

  for (int i = 0; i < kNumAtajos; ++i) ini.WriteInteger(kTeclas, kNombresAtajos[i], Teclas[i]);
  for (int i = 0; i < kNumAtajos; ++i) ini.WriteInteger(kJoystick, kNombresAtajos[i], Joystick[i]);

  ini.WriteInteger(kConexiones, "Puerto", Conexiones.Puerto);
  ini.WriteBool(kConexiones, "ASincrono", Conexiones.ASincrono);

  ini.WriteBool(kConfiguracion, "Prioridad", General.Prioridad);
  ini.WriteString(kConfiguracion, "Skin", General.Skin);
  ini.WriteInteger(kConfiguracion, "TipoColision", General.TipoColision);
  ini.WriteString(kConfiguracion, "Idioma", MinusculasLatin1(General.Idioma));

  ini.WriteFloat(kVersion, "Version", kVersionConfiguracion);
  ini.WriteString(kVersion, "SubVersion", kSubVersionConfiguracion);
}

bool Configuracion::Guardar(IniFile& ini) const {
  Escribir(ini);
  return ini.UpdateFile();
}

bool Configuracion::PrimerInicio() const {
  return Redondear(Version.Version * 100) != Redondear(kVersionConfiguracion * 100);
}

}  // namespace vm
