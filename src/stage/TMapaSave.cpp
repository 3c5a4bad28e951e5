// Saving a stage opened in the editor: the object map and the event file from the model, then
// Config.ini and Info.ini, whose integrity digest covers the files written before it.
#include <fstream>
#include <stdexcept>

#include "common/DesktopDate.h"
#include "common/IniFile.h"
#include "stage/EventConversion.h"
#include "stage/EventFile.h"
#include "stage/ObjectMapFile.h"
#include "stage/StageDigest.h"
#include "stage/TMapa.h"

namespace vm {
namespace {

bool WriteFile(const std::string& ruta, const std::string& contenido) {
  std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
  salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
  return static_cast<bool>(salida.flush());
}

}  // namespace

bool TMapa::Guardar() {
  if (!ModoEditor) return false;

  // The two text files; a failure here still lets the INI files be written.
  std::string mapa = WriteMapHeader(VersionEditor, TipoJuego);
  for (const TObjetoMapa* objeto : Objetos) {
    ObjectLine linea;
    linea.Columnas = objeto->Columnas;
    linea.Filas = objeto->Filas;
    linea.Z = objeto->Z;
    linea.Imagen = objeto->Imagen;
    linea.Tipo = objeto->Tipo;
    linea.VelocidadAnim = objeto->VelocidadAnim;
    linea.Plano = objeto->Plano;
    linea.Alpha = static_cast<std::int16_t>(objeto->Alpha);
    linea.TipoDraw = objeto->TipoDraw;
    mapa += WriteObjectLine(objeto->XMundo, objeto->YMundo, linea);
    mapa += kLineEnd;
  }
  WriteFile(RutaEnFase("mapa.pmg"), mapa);

  RenumberEnemies(Enemigos, Eventos);
  WriteFile(RutaEnFase("eventos.pme"), WriteEvents(EventsForSaving(Enemigos, Eventos)));

  try {
    EscribirConfig();
    EscribirInfo();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void TMapa::EscribirConfig() const {
  IniFile config(RutaEnFase("Config.ini"));
  config.WriteString("Datos", "Password",
                     PasswordEnClaro ? StoredPasswordForm(Password) : Password);
  config.WriteInteger("Datos", "Version", Version);
  config.WriteInteger("Datos", "Nivel", Nivel);
  config.WriteInteger("Datos", "PrecisionDisparo", PrecisionDisparo);
  config.WriteInteger("Datos", "VelocidadDisparo", VelocidadDisparo);
  config.WriteInteger("Datos", "Tiempo", Tiempo);
  config.WriteInteger("Datos", "NumFondos", NumFondos);
  config.WriteInteger("Datos", "NumMusicas", NumMusicas);
  config.WriteBool("Datos", "Estrellas", Estrellas);
  config.WriteBool("Datos", "Nuves", Nuves);
  config.WriteInteger("Datos", "XOrigen", XOrigen);
  config.WriteInteger("Datos", "YOrigen", YOrigen);
  for (int l = 1; l <= 3; ++l) {
    const std::string seccion = "Laser" + std::to_string(l);
    const PictureCut& laser = Laser[l].Picture;
    config.WriteString(seccion, "Grafico", laser.Grafico);
    config.WriteInteger(seccion, "FramesH", laser.FramesH);
    config.WriteInteger(seccion, "FramesV", laser.FramesV);
    config.WriteInteger(seccion, "AnimSpeed", laser.AnimSpeed);
  }
  for (int n = 1; n <= NumFondos; ++n) {
    const std::string seccion = "Fondo" + std::to_string(n);
    const TInfoFondo& f = Fondos[n];
    config.WriteString(seccion, "Grafico", f.Picture.Grafico);
    config.WriteInteger(seccion, "FramesH", f.Picture.FramesH);
    config.WriteInteger(seccion, "FramesV", f.Picture.FramesV);
    config.WriteInteger(seccion, "AnimSpeed", f.Picture.AnimSpeed);
    config.WriteBool(seccion, "Trasparente", f.Trasparente);
    config.WriteInteger(seccion, "SpeedH", f.SpeedH);
    config.WriteInteger(seccion, "SpeedV", f.SpeedV);
    config.WriteInteger(seccion, "Alpha", f.Alpha);
    config.WriteInteger(seccion, "TipoDraw", f.TipoDraw);
    config.WriteInteger(seccion, "Z", f.Z);
    config.WriteInteger(seccion, "X", f.X);
    config.WriteInteger(seccion, "Y", f.Y);
  }
  for (int n = 1; n <= NumMusicas; ++n) {
    const std::string seccion = "Musica" + std::to_string(n);
    config.WriteString(seccion, "Nombre", Musicas[n].Nombre);
    config.WriteInteger(seccion, "Volumen", Musicas[n].Volumen);
    config.WriteBool(seccion, "Loop", Musicas[n].Loop);
  }
  config.WriteInteger("Configuracion", "VersionEditor", kCurrentEditorVersion);
  config.WriteInteger("Tamanyo", "MaxAncho", MaxAncho);
  config.WriteInteger("Tamanyo", "MaxAlto", MaxAlto);
  for (int n = 1; n <= 8; ++n) {
    const std::string k = std::to_string(n);
    config.WriteInteger("Jugadores", "X" + k, JugadorX[n]);
    config.WriteInteger("Jugadores", "Y" + k, JugadorY[n]);
    config.WriteBool("Jugadores", "ADerechas" + k, JugadorDerecha[n]);
  }
  for (int p = 0; p <= 5; ++p) {
    const std::string k = std::to_string(p);
    config.WriteFloat("Planos", "MultX" + k, MultX[p], ',');
    config.WriteFloat("Planos", "MultY" + k, MultY[p], ',');
    config.WriteInteger("Planos", "MultZ" + k, MultZ[p]);
  }
  if (!config.UpdateFile()) throw std::runtime_error("Config.ini");
}

void TMapa::EscribirInfo() const {
  IniFile info(RutaEnFase("Info.ini"));
  info.WriteString("Datos", "Nombre", Nombre.empty() ? Identificador : Nombre);
  info.WriteInteger("Datos", "FechaCreacion", static_cast<int>(FechaCreacion));
  info.WriteInteger("Datos", "FechaActualizacion", Today());
  info.WriteString("Datos", "Preview", Preview);
  info.WriteString("Autor", "Nombre", Autor);
  info.WriteString("Autor", "email", Email);
  info.WriteString("Info", "URL", URL);
  info.WriteString("Info", "Observaciones", Observaciones);
  info.WriteInteger("Configuracion", "XGrid", XGrid);
  info.WriteInteger("Configuracion", "YGrid", YGrid);
  info.WriteInteger("Configuracion", "XGridDesp", XGridDesp);
  info.WriteInteger("Configuracion", "YGridDesp", YGridDesp);
  // Last: the digest covers every file written before.
  info.WriteString("Configuracion", "CRC", ComputeStageCRC(Carpeta));
  if (!info.UpdateFile()) throw std::runtime_error("Info.ini");
}

}  // namespace vm
