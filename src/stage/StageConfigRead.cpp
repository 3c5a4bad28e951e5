// Reading Config.ini and Info.ini into the stage.
#include <algorithm>
#include <cstdio>

#include "common/IniFile.h"
#include "common/Latin1.h"
#include "stage/TMapa.h"

namespace vm {
namespace {

// Dates of stages from editors before version 12 are texts in a day/month/year short form
// ("25/12/2004", "25-12-04"); anything else leaves the date at today.
TDateTime ReadTextDate(const std::string& texto, TDateTime hoy) {
  int d = 0, m = 0, a = 0;
  char s1 = 0, s2 = 0;
  int consumidos = 0;
  // All five conversions must succeed. %c takes any single byte as a separator, which is checked
  // next, and %n records where the year ended without counting in the result.
  if (std::sscanf(texto.c_str(), "%d%c%d%c%d%n", &d, &s1, &m, &s2, &a, &consumidos) != 5)
    return hoy;
  // Both separators must be the same byte, either slash, hyphen or dot.
  if (s1 != s2 || (s1 != '/' && s1 != '-' && s1 != '.')) return hoy;
  // Only spaces may follow the year; any other trailing text falls back to today.
  if (texto.find_first_not_of(" ", static_cast<std::size_t>(consumidos)) != std::string::npos)
    return hoy;
  // Years below 100 pivot at 50, so 49 becomes 2049 and 50 becomes 1950.
  if (a < 100) a += a < 50 ? 2000 : 1900;
  if (!ValidDate(a, m, d)) return hoy;
  return EncodeDate(a, m, d);
}

}  // namespace

// Reads Config.ini, then Info.ini, from the stage folder into the stage's fields, and each read
// names its own default. TipoJuego must already be set, since the player starts depend on it.
void TMapa::LeerConfiguracion() {
  const IniFile config(RutaEnFase("Config.ini"));
  const IniFile info(RutaEnFase("Info.ini"));

  VersionEditor = config.ReadInteger("Configuracion", "VersionEditor", 1);
  Password = config.ReadString("Datos", "Password", "");
  // Version and Nivel are raised to at least 1 before the 16-bit cast. The other 16-bit fields are
  // cast unchecked, so a value beyond 16 bits keeps its low bits (Tiempo 70000 gives 4464).
  Version = static_cast<std::int16_t>(std::max(1, config.ReadInteger("Datos", "Version", 1)));
  Nivel = static_cast<std::int16_t>(std::max(1, config.ReadInteger("Datos", "Nivel", 1)));
  PrecisionDisparo = static_cast<std::int16_t>(config.ReadInteger("Datos", "PrecisionDisparo", 64));
  VelocidadDisparo = static_cast<std::int16_t>(config.ReadInteger("Datos", "VelocidadDisparo", 8));
  Tiempo = static_cast<std::int16_t>(config.ReadInteger("Datos", "Tiempo", 300));
  Estrellas = config.ReadBool("Datos", "Estrellas", true);
  Nuves = config.ReadBool("Datos", "Nuves", true);
  XOrigen = config.ReadInteger("Datos", "XOrigen", 0);
  YOrigen = config.ReadInteger("Datos", "YOrigen", 0);
  MaxAncho = config.ReadInteger("Tamanyo", "MaxAncho", 999999);
  MaxAlto = config.ReadInteger("Tamanyo", "MaxAlto", 999999);

  // Only slots 1 to 3 are filled; keys other than these four keep whatever Laser already held.
  for (int l = 1; l <= 3; ++l) {
    const std::string seccion = "Laser" + std::to_string(l);
    PictureCut& laser = Laser[l].Picture;
    laser.Grafico = config.ReadString(seccion, "Grafico", "");
    laser.FramesH = config.ReadInteger(seccion, "FramesH", 1);
    laser.FramesV = config.ReadInteger(seccion, "FramesV", 1);
    laser.AnimSpeed = config.ReadInteger(seccion, "AnimSpeed", 200);
  }

  // Backgrounds and musics by count, or, with a count of 0, up to the highest slot in use.
  NumFondos =
      static_cast<std::int16_t>(std::clamp(config.ReadInteger("Datos", "NumFondos", 0), 0, 99));
  // The scan reads all 99 slots and keeps the highest one with a Grafico, so gaps stay. With only
  // Fondo2 and Fondo5 set the count is 5, and slots 1, 3 and 4 load with an empty Grafico.
  if (NumFondos == 0) {
    for (int n = 1; n <= 99; ++n) {
      if (!config.ReadString("Fondo" + std::to_string(n), "Grafico", "").empty())
        NumFondos = static_cast<std::int16_t>(n);
    }
  }
  for (int n = 1; n <= NumFondos; ++n) {
    const std::string seccion = "Fondo" + std::to_string(n);
    TInfoFondo& f = Fondos[n];
    f.Picture.Grafico = config.ReadString(seccion, "Grafico", "");
    f.Picture.FramesH = config.ReadInteger(seccion, "FramesH", 1);
    f.Picture.FramesV = config.ReadInteger(seccion, "FramesV", 1);
    f.Picture.AnimSpeed = config.ReadInteger(seccion, "AnimSpeed", 200);
    f.Trasparente = config.ReadBool(seccion, "Trasparente", false);
    // An older stage with only Speed=3 gets SpeedH -3, with the sign reversed; a SpeedH key, when
    // present, overrides it.
    const int antigua = config.ReadInteger(seccion, "Speed", 0);
    f.SpeedH = config.ReadInteger(seccion, "SpeedH", -antigua);
    f.SpeedV = config.ReadInteger(seccion, "SpeedV", 0);
    f.Alpha = static_cast<std::int16_t>(config.ReadInteger(seccion, "Alpha", 255));
    f.TipoDraw = static_cast<std::int16_t>(config.ReadInteger(seccion, "TipoDraw", 0));
    f.Z = static_cast<std::int16_t>(config.ReadInteger(seccion, "Z", -10));
    f.X = config.ReadInteger(seccion, "X", 0);
    f.Y = config.ReadInteger(seccion, "Y", 0);
  }

  // A music name comes from the Musica<n> section's Nombre, or else from the older Datos key
  // Musica<n>. The same lookup serves both the count and the fill.
  const auto nombreMusica = [&](int n) {
    const std::string antiguo = config.ReadString("Datos", "Musica" + std::to_string(n), "");
    return config.ReadString("Musica" + std::to_string(n), "Nombre", antiguo);
  };
  NumMusicas =
      static_cast<std::int16_t>(std::clamp(config.ReadInteger("Datos", "NumMusicas", 0), 0, 99));
  if (NumMusicas == 0) {
    for (int n = 1; n <= 99; ++n) {
      if (!nombreMusica(n).empty()) NumMusicas = static_cast<std::int16_t>(n);
    }
  }
  for (int n = 1; n <= NumMusicas; ++n) {
    const std::string seccion = "Musica" + std::to_string(n);
    Musicas[n].Nombre = nombreMusica(n);
    Musicas[n].Volumen = config.ReadInteger(seccion, "Volumen", 80);
    Musicas[n].Loop = config.ReadBool(seccion, "Loop", true);
  }

  // For kOrvantaKind the Jugadores keys are not read: player n starts at x 0, y 40n+80 (player 1
  // at 120, player 8 at 400), facing right.
  const bool orvanta = TipoJuego == kOrvantaKind;
  for (int n = 1; n <= 8; ++n) {
    const std::string k = std::to_string(n);
    if (orvanta) {
      JugadorX[n] = 0;
      JugadorY[n] = 40 * n + 80;
      JugadorDerecha[n] = true;
    } else {
      JugadorX[n] = config.ReadInteger("Jugadores", "X" + k, 50 * n);
      JugadorY[n] = config.ReadInteger("Jugadores", "Y" + k, 100);
      JugadorDerecha[n] = config.ReadBool("Jugadores", "ADerechas" + k, true);
    }
  }

  // Depth-plane factors are stored with a comma whatever the locale.
  for (int p = 0; p <= 5; ++p) {
    const std::string k = std::to_string(p);
    // By default MultX grows by a quarter per plane (plane 0 at 0, plane 5 at 1.25) and MultY
    // stays at 0. SolidIndex then treats plane 0 objects as fixed on both axes and the others as
    // fixed along y.
    MultX[p] = config.ReadFloat("Planos", "MultX" + k, p / 4.0, ',');
    MultY[p] = config.ReadFloat("Planos", "MultY" + k, 0.0, ',');
    MultZ[p] = static_cast<std::int16_t>(config.ReadInteger("Planos", "MultZ" + k, -p));
  }

  Nombre = info.ReadString("Datos", "Nombre", "");
  NombreMayusculas = UpperLatin1(Nombre);
  Preview = info.ReadString("Datos", "Preview", "");
  Autor = info.ReadString("Autor", "Nombre", "");
  Email = info.ReadString("Autor", "email", "");
  URL = info.ReadString("Info", "URL", "");
  Observaciones = info.ReadString("Info", "Observaciones", "");
  CRCAlmacenado = info.ReadString("Configuracion", "CRC", "");
  XGrid = info.ReadInteger("Configuracion", "XGrid", 1);
  YGrid = info.ReadInteger("Configuracion", "YGrid", 1);
  XGridDesp = info.ReadInteger("Configuracion", "XGridDesp", 0);
  YGridDesp = info.ReadInteger("Configuracion", "YGridDesp", 0);
  const TDateTime hoy = Today();
  // Editors after version 11 store dates as integers, defaulting to the whole-day part of today.
  // Older ones store text, parsed by ReadTextDate with today as the fallback.
  if (VersionEditor > 11) {
    FechaCreacion = info.ReadInteger("Datos", "FechaCreacion", static_cast<int>(hoy));
    FechaActualizacion = info.ReadInteger("Datos", "FechaActualizacion", static_cast<int>(hoy));
  } else {
    FechaCreacion = ReadTextDate(info.ReadString("Datos", "FechaCreacion", ""), hoy);
    FechaActualizacion = ReadTextDate(info.ReadString("Datos", "FechaActualizacion", ""), hoy);
  }
}

}  // namespace vm
