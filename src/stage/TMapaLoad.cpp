// Loading the object map and the event file into a constructed stage.
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/Geometry.h"
#include "common/IniFile.h"
#include "common/PathResolver.h"
#include "stage/EventConversion.h"
#include "stage/EventFile.h"
#include "stage/ObjectMapFile.h"
#include "stage/TMapa.h"

namespace vm {
namespace {

// A wall line turns into one object per cell in the game; beyond this many cells a line is taken
// for damaged rather than building millions of sprites.
constexpr std::int64_t kMaxWallCells = 65536;

// Reads the whole file as raw bytes. It returns nothing when the file cannot be opened or a read
// fails, and an empty string for an empty file.
std::optional<std::string> ReadFile(const std::string& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  if (entrada.bad()) return std::nullopt;
  return texto;
}

}  // namespace

// The object belongs to the engine; the stage keeps only its pointer, in the list ListaDeTipo
// gives for its kind.
TObjetoMapa& TMapa::CrearObjeto(const ObjectLine& linea, Image& imagen, double x, double y,
                                int columnas, int filas) {
  TObjetoMapa& objeto = Motor.Crear<TObjetoMapa>(this);
  objeto.Imagen = linea.Imagen;
  objeto.SetImage(&imagen);
  objeto.XMundo = x;
  objeto.YMundo = y;
  objeto.Plano = linea.Plano;
  objeto.ActualizarPantalla();
  objeto.Z = linea.Z;
  objeto.Filas = filas;
  objeto.Columnas = columnas;
  objeto.Tipo = linea.Tipo;
  objeto.VelocidadAnim = linea.VelocidadAnim;
  objeto.Width = TiledLength(columnas, imagen.PatternWidth());
  objeto.Height = TiledLength(filas, imagen.PatternHeight());
  objeto.AnimCount = imagen.PatternCount();
  objeto.AnimLooped = objeto.AnimCount > 1;
  objeto.AnimPos = 0;
  objeto.AnimStart = 0;
  // Stored speed is in 1/8192ths of a frame per tick: 4096 gives 0.5.
  objeto.AnimSpeed = linea.VelocidadAnim / 8192.0;
  // With alpha or draw modes switched off, objects load opaque and normally drawn.
  objeto.Alpha = AlphaActivo ? linea.Alpha : 255;
  objeto.TipoDraw = DrawActivo != 0 ? linea.TipoDraw : 0;
  ListaDeTipo(linea.Tipo).push_back(&objeto);
  return objeto;
}

bool TMapa::CargarObjetos() {
  // A stage loaded again must not keep the objects of the load before.
  try {
    // Destruyendo keeps the dying walls silent while they leave.
    Destruyendo = true;
    for (TObjetoMapa* objeto : TodosLosObjetos()) objeto->MarkDead();
    Motor.RemoveDead();
    Destruyendo = false;
  } catch (const std::exception&) {
    Destruyendo = false;
    Estado = kFaseErrorGraficos;
    return false;
  }
  ultimaImagenQueFalta_.clear();

  const auto contenido = ReadFile(RutaEnFase("mapa.pmg"));
  // Objects created before a failing line stay loaded; the solid index is reset so queries see
  // them.
  const auto fallo = [this](std::uint16_t estado) {
    Estado = estado;
    ObjetosCambiados();
    return false;
  };
  if (!contenido) return fallo(kFaseErrorMapa);
  const std::vector<std::string_view> lineas = SplitLines(*contenido);
  if (lineas.empty()) return fallo(kFaseErrorMapa);
  const auto version = ReadMapVersion(lineas[0]);
  if (!version) return fallo(kFaseErrorMapa);
  // A map written by a newer editor than the stage's configuration names is refused.
  if (*version > VersionEditor) return fallo(kFaseEditorNuevo);

  for (std::size_t i = 2; i < lineas.size(); ++i) {
    if (IsBlankLine(lineas[i])) continue;
    LineFields campos(lineas[i]);
    ObjectLine linea;
    if (!ReadObjectHead(campos, linea)) return fallo(kFaseErrorMapa);
    Image* imagen = ImagenesMapa.Find(linea.Imagen);
    if (!imagen) {
      // Only the most recent missing name is remembered: pictures A, A, B, A give three notices.
      // The game skips such lines silently.
      if (ModoEditor && Servicios.Avisos && linea.Imagen != ultimaImagenQueFalta_) {
        Servicios.Avisos->MostrarError("The picture \"" + linea.Imagen +
                                       "\" do not exist in \"Graficos\" folder\r" +
                                       "The object is deleted");
      }
      if (ModoEditor) ultimaImagenQueFalta_ = linea.Imagen;
      continue;
    }
    if (!ReadObjectTail(campos, linea)) return fallo(kFaseErrorMapa);

    TObjetoMapa* ultimo = nullptr;
    // In the game, walls and regenerable walls become one object per cell so each can break alone.
    const bool trocear =
        !ModoEditor && (linea.Tipo == kObjetoMuro || linea.Tipo == kObjetoRegenerable);
    if (trocear) {
      // Each cell of a wall can be broken on its own.
      if (static_cast<std::int64_t>(std::max(0, linea.Columnas)) * std::max(0, linea.Filas) >
          kMaxWallCells) {
        return fallo(kFaseErrorMapa);
      }
      for (int c = 0; c < linea.Columnas; ++c) {
        for (int r = 0; r < linea.Filas; ++r) {
          ultimo = &CrearObjeto(linea, *imagen,
                                linea.X + static_cast<double>(c) * imagen->PatternWidth(),
                                linea.Y + static_cast<double>(r) * imagen->PatternHeight(), 1, 1);
        }
      }
    } else {
      ultimo = &CrearObjeto(linea, *imagen, linea.X, linea.Y, linea.Columnas, linea.Filas);
    }
    // A wall with zero columns or rows creates nothing and leaves the map size alone.
    if (ultimo) {
      // For a split wall the last cell created is the bottom-right one, so the extent covers the
      // whole line.
      AnchoMapa = GrownExtent(AnchoMapa, ultimo->XMundo + ultimo->Width);
      AltoMapa = GrownExtent(AltoMapa, ultimo->YMundo + ultimo->Height);
    }
  }
  ObjetosCambiados();
  return true;
}

// Lines that ReadEventLine rejects are skipped, not failed; only an unreadable file sets a status.
bool TMapa::CargarEventos() {
  Eventos.clear();
  Enemigos.clear();
  const auto contenido = ReadFile(RutaEnFase("eventos.pme"));
  if (!contenido) {
    Estado = kFaseErrorEventos;
    return false;
  }
  const IniFile fase(RutaEnFase("Enemigos.ini"));
  const IniFile comun(ResolvePath(CarpetaJuego(), "Enemigos/Enemigos.ini"));

  for (const std::string_view texto : SplitLines(*contenido)) {
    if (IsBlankLine(texto)) continue;
    auto leida = ReadEventLine(texto);
    if (!leida) continue;
    auto evento = std::make_unique<TEvento>(std::move(leida->Evento));
    if (!evento->EsEnemigo()) {
      Eventos.push_back(std::move(evento));
      continue;
    }
    // MaxId and MaxGrupo only grow; they are not reset by a reload.
    MaxId = std::max(MaxId, evento->Id);
    MaxGrupo = std::max(MaxGrupo, evento->Grupo);
    const std::string seccion = ClassPictureName(evento->Clase, evento->Numero);
    // Only a line that lacks the parameter takes the shared table's value, and an unknown class
    // gives 0.
    if (!leida->ConParam1)
      evento->Param1 = seccion.empty() ? 0 : comun.ReadInteger(seccion, "Parametro1Value", 0);
    if (!leida->ConParam2)
      evento->Param2 = seccion.empty() ? 0 : comun.ReadInteger(seccion, "Parametro2Value", 0);
    PrepararGraficosEnemigo(evento->Clase, evento->Numero, evento->Variante);
    evento->NombreImagen = seccion + evento->Variante;
    const Image* imagen = ImagenesEnemigos.Find(evento->NombreImagen);
    const int ancho = imagen ? imagen->PatternWidth() : 0;
    // Width grows to cover the entry's picture, but height only to the entry's Y.
    AnchoMapa = GrownExtent(AnchoMapa, static_cast<double>(evento->X) + ancho);
    AltoMapa = std::max(AltoMapa, evento->Y);
    Enemigos.push_back(std::move(evento));
  }

  // Older stages of the sibling kind are converted only after every line is read, since the
  // conversion works on both whole lists.
  if (TipoJuego == kOrvantaKind && VersionEditor < 13) {
    ConvertOrvantaEvents(
        Enemigos, Eventos, AnchoMapa,
        OrvantaBackgrounds{Estrellas, Nuves, NumMusicas >= 1 && !Musicas[1].Nombre.empty()});
  }
  return true;
}

}  // namespace vm
