// Saving a stage opened in the editor: the object map and the event file from the model, then
// Config.ini and Info.ini, whose integrity digest covers the files written before it. The bytes
// are made first, so the editor can write them all or none.
#include <fstream>
#include <iterator>

#include "common/AtomicFile.h"
#include "common/DesktopDate.h"
#include "common/IniFile.h"
#include "common/Md5.h"
#include "stage/EventConversion.h"
#include "stage/EventFile.h"
#include "stage/ObjectMapFile.h"
#include "stage/StageDigest.h"
#include "stage/TMapa.h"

namespace vm {
namespace {

// A missing file reads as empty, as the digest counts it.
std::string ReadWhole(const std::string& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
}

}  // namespace

// Builds every file's bytes first, then writes them one at a time in that order, so Info.ini goes
// last; it returns false at the first failed write without trying the rest. The empty sources make
// each source the stage folder's own file.
bool TMapa::Guardar() {
  if (!ModoEditor) return false;
  for (const SavedFile& fichero : ContenidoAGuardar({})) {
    // The enemy and picture tables are the stage's own, unchanged: they stay as they are.
    if (fichero.Nombre == "Enemigos.ini" || fichero.Nombre == "Graficos.ini") continue;
    if (!WriteFileAtomically(RutaEnFase(fichero.Nombre), fichero.Bytes)) return false;
  }
  return true;
}

std::vector<TMapa::SavedFile> TMapa::ContenidoAGuardar(const SaveSources& fuentes) {
  std::vector<SavedFile> ficheros;
  // Outside the editor there is no model to save: an empty list, which Guardar then writes nothing
  // from.
  if (!ModoEditor) return ficheros;

  // The map text is the header with the editor version and game kind, then one line per object in
  // the order of Objetos, each ended by kLineEnd.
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
    // The stored alpha is narrowed to 16 bits for the line.
    linea.Alpha = static_cast<std::int16_t>(objeto->Alpha);
    linea.TipoDraw = objeto->TipoDraw;
    mapa += WriteObjectLine(objeto->XMundo, objeto->YMundo, linea);
    mapa += kLineEnd;
  }
  ficheros.push_back({"mapa.pmg", std::move(mapa)});

  // Runs before EventsForSaving, so the events written carry the numbering it leaves in the model;
  // building the bytes therefore changes Enemigos and Eventos even when nothing is written.
  RenumberEnemies(Enemigos, Eventos);
  ficheros.push_back({"eventos.pme", WriteEvents(EventsForSaving(Enemigos, Eventos))});

  // A given path overrides the stage's file: with fuentes.Config empty, Config.ini is read from
  // RutaEnFase("Config.ini").
  const auto origen = [&](const std::string& dado, const char* propio) {
    return dado.empty() ? RutaEnFase(propio) : dado;
  };
  // Config starts from the source's text, and EscribirConfig writes its keys into it before the
  // text is taken.
  IniFile config(origen(fuentes.Config, "Config.ini"));
  EscribirConfig(config);
  ficheros.push_back({"Config.ini", config.Texto()});
  // These two are read byte for byte only so that the digest counts them; Guardar skips them when
  // writing.
  ficheros.push_back({"Enemigos.ini", ReadWhole(origen(fuentes.Enemigos, "Enemigos.ini"))});
  ficheros.push_back({"Graficos.ini", ReadWhole(origen(fuentes.Graficos, "Graficos.ini"))});

  // Last: the digest covers every file before it, as the folder will hold them.
  std::string juntos;
  // Each file's digest in hex is joined in list order, and the digest of that joined text is the
  // CRC; reordering the pushes above changes the value.
  for (const SavedFile& fichero : ficheros) juntos += MD5Hex(MD5Texto(fichero.Bytes));
  // Info.ini is always read from the stage folder, whatever the sources say.
  IniFile info(RutaEnFase("Info.ini"));
  EscribirInfo(info, MD5Hex(MD5Texto(juntos)));
  ficheros.push_back({"Info.ini", info.Texto()});
  return ficheros;
}

void TMapa::EscribirConfig(IniFile& config) const {
  // A password held in clear is stored in its stored form; otherwise it is written as held.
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
  // Lasers, backgrounds and music are numbered from 1, so element 0 of each table is never
  // written; with NumFondos or NumMusicas at 0 no such section is written.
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
  // The constant current editor version, not VersionEditor, which the map header carries.
  config.WriteInteger("Configuracion", "VersionEditor", kCurrentEditorVersion);
  config.WriteInteger("Tamanyo", "MaxAncho", MaxAncho);
  config.WriteInteger("Tamanyo", "MaxAlto", MaxAlto);
  // Eight players, keys X1..X8, Y1..Y8 and ADerechas1..ADerechas8.
  for (int n = 1; n <= 8; ++n) {
    const std::string k = std::to_string(n);
    config.WriteInteger("Jugadores", "X" + k, JugadorX[n]);
    config.WriteInteger("Jugadores", "Y" + k, JugadorY[n]);
    config.WriteBool("Jugadores", "ADerechas" + k, JugadorDerecha[n]);
  }
  // Six planes 0..5, the range TObjetoMapa clamps Plano to.
  for (int p = 0; p <= 5; ++p) {
    const std::string k = std::to_string(p);
    config.WriteFloat("Planos", "MultX" + k, MultX[p], ',');
    config.WriteFloat("Planos", "MultY" + k, MultY[p], ',');
    config.WriteInteger("Planos", "MultZ" + k, MultZ[p]);
  }
}

void TMapa::EscribirInfo(IniFile& info, const std::string& crc) const {
  // An unnamed stage is saved under its identifier.
  info.WriteString("Datos", "Nombre", Nombre.empty() ? Identificador : Nombre);
  // The creation date is kept as loaded, while the update date is today's on every save.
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
  info.WriteString("Configuracion", "CRC", crc);
}

}  // namespace vm
