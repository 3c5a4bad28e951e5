#include "stage/TMapa.h"
#include "stage/TSpriteEvento.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>

#include "common/Geometry.h"
#include "common/IniFile.h"

#include "common/Folders.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "stage/SolidIndex.h"
#include "stage/StageDigest.h"

namespace vm {
namespace fs = std::filesystem;
namespace {

// A load step that failed; carries the status the stage ends in.
struct LoadFailure {
  std::uint16_t estado;
};

// Every *.bmp of a folder (any letter case), in name order so that loads are repeatable.
std::vector<std::string> BmpFiles(const std::string& carpeta) {
  std::vector<std::string> nombres;
  std::error_code error;
  for (fs::directory_iterator it(carpeta, error), fin; !error && it != fin; it.increment(error)) {
    const std::string nombre = it->path().filename().string();
    if (nombre.size() > 4 && EqualIgnoringCase(nombre.substr(nombre.size() - 4), ".bmp") &&
        it->is_regular_file(error)) {
      nombres.push_back(nombre);
    }
  }
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

}  // namespace

TMapa::TMapa(SpriteEngine& motor, std::string tipoJuego, bool modoEditor, bool sinComprobacion,
             std::string carpeta, StageServices servicios)
    : Motor(motor),
      Servicios(std::move(servicios)),
      TipoJuego(std::move(tipoJuego)),
      ModoEditor(modoEditor) {
  Carpeta = std::move(carpeta);
  try {
    Construir(sinComprobacion);
  } catch (const LoadFailure& fallo) {
    Estado = fallo.estado;
  } catch (const std::exception&) {
    Estado = kFaseErrorGeneral;
  }
}

TMapa::TMapa(SpriteEngine& motor, std::string tipoJuego, std::int32_t ancho, std::int32_t alto)
    : Motor(motor), TipoJuego(std::move(tipoJuego)), AnchoMapa(ancho), AltoMapa(alto) {}

TMapa::~TMapa() {
  Destruyendo = true;
  for (TObjetoMapa* objeto : TodosLosObjetos()) objeto->MarkDead();
  for (TFondo*& fondo : SpritesFondo) {
    if (fondo) fondo->MarkDead();
    fondo = nullptr;
  }
  for (auto* lista : {&Eventos, &Enemigos}) {
    for (const auto& entrada : *lista) UnlinkEntrySprite(*entrada);
    lista->clear();
  }
  Motor.RemoveDead();
}

void TMapa::Construir(bool sinComprobacion) {
  // The stage is known by its folder's own name; without one, or without a game kind, there is
  // nothing to read.
  for (char& c : Carpeta) {
    if (c == '\\') c = '/';
  }
  Carpeta = IncluirBarra(Carpeta);
  {
    const std::string sinBarra = Carpeta.substr(0, Carpeta.size() - 1);
    const auto barra = sinBarra.find_last_of('/');
    Identificador = Utf8ALatin1(barra == std::string::npos ? sinBarra : sinBarra.substr(barra + 1));
  }
  if (Identificador.empty() || Identificador == "." || Identificador == ".." || TipoJuego.empty()) {
    throw LoadFailure{kFaseErrorGeneral};
  }

  // A stage of the sibling kind is never smaller than its one screen; its objects only widen it.
  if (TipoJuego == kOrvantaKind) {
    AnchoMapa = 720;
    AltoMapa = 480;
  }

  // Config.ini and Info.ini: whatever stops their reading is a configuration error.
  try {
    LeerConfiguracion();
  } catch (const std::exception&) {
    throw LoadFailure{kFaseErrorConfig};
  }

  // Only the editor versions this loader knows are read; an older or a newer stage has its own
  // status, so the player is told which.
  if (VersionEditor < 3) throw LoadFailure{kFaseEditorAntiguo};
  if (VersionEditor > kCurrentEditorVersion) throw LoadFailure{kFaseEditorNuevo};

  // Files that no longer match the stored digest were changed outside the editor.
  CRCCalculado = ComputeStageCRC(Carpeta);
  if (!sinComprobacion && CRCCalculado != CRCAlmacenado) throw LoadFailure{kFaseManipulada};

  // Only an owner that asks gets the missing resource folders: one that only reads writes nothing.
  if (Servicios.CreateMissingFolders) {
    for (const char* sub :
         {"Enemigos", "Graficos", "Lasers", "Musicas", "Sonidos", "Explosiones", "Fondos"}) {
      if (!FindPath(Carpeta, sub)) CrearCarpetas(Carpeta + sub);
    }
  }

  // The stage's own pictures, cut as Graficos.ini says.
  try {
    const IniFile graficos(RutaEnFase("Graficos.ini"));
    const std::string carpetaGraficos = RutaEnFase("Graficos");
    for (const std::string& fichero : BmpFiles(carpetaGraficos)) {
      const std::string nombre = Utf8ALatin1(fichero);
      Image& imagen = ImagenesMapa.Add(nombre);
      if (!imagen.LoadFromFile(carpetaGraficos + "/" + fichero))
        throw LoadFailure{kFaseErrorGraficos};
      PictureCut corte;
      corte.FramesH = graficos.ReadInteger(nombre, "FramesH", 1);
      corte.FramesV = graficos.ReadInteger(nombre, "FramesV", 1);
      // Here the separator is a flag: one pixel or none.
      corte.SeparadorSprite = graficos.ReadInteger(nombre, "SeparadorSprite", 0) != 0 ? 1 : 0;
      CutImage(imagen, corte);
      imagen.PickTransparentColor();
      imagen.SetTransparent(graficos.ReadBool(nombre, "Transparent", true));
      imagen.Restore();
    }
  } catch (const LoadFailure&) {
    throw;
  } catch (const std::exception&) {
    throw LoadFailure{kFaseErrorGraficos};
  }

  // The editor shows enemy pictures from the folder its owner gave for them, filled anew below.
  const std::string temp = ModoEditor ? EditorPictureFolder() : std::string();
  if (!temp.empty()) {
    BorrarCarpeta(temp, true);
    CrearCarpetas(temp);
  }

  // Enemy pictures and tables: the shared values, then the stage's own.
  try {
    CargarTablasEnemigos(temp);
  } catch (const std::exception&) {
    throw LoadFailure{kFaseErrorEnemigos};
  }

  // Background layers come last: they are cut from the stage's pictures read above.
  try {
    for (int n = 1; n <= NumFondos; ++n) PrepararFondo(n);
  } catch (const std::exception&) {
    throw LoadFailure{kFaseErrorFondo};
  }
  Estado = kFaseCorrecta;
}

void TMapa::PrepararFondo(int n) {
  TFondo& capa = Motor.Crear<TFondo>();
  SpritesFondo[n] = &capa;
  const TInfoFondo& info = Fondos[n];
  Image* imagen = info.Picture.Grafico.empty() ? nullptr : ImagenesMapa.Find(info.Picture.Grafico);
  if (!imagen) {
    capa.SetMapSize(0, 0);
    capa.Z = -20;
    capa.Visible = false;
    capa.Tile = false;
    return;
  }
  // The layer's own frame counts replace the ones of Graficos.ini for this image.
  CutImage(*imagen, info.Picture);
  imagen->SetTransparent(info.Trasparente);
  imagen->Restore();
  capa.SetImage(imagen);
  capa.SetMapSize(1, 1);
  capa.X = info.X;
  capa.Y = info.Y;
  capa.Z = info.Z;
  capa.Tile = true;
  capa.Visible = false;
  capa.NumFrames = imagen->PatternCount();
  capa.Animado = capa.NumFrames > 1;
  capa.PosAnim = 0;
  capa.FrameInicio = 0;
  capa.VelocidadFrames = info.Picture.FramesPerMs();
  capa.AlphaMax = info.Alpha;
  capa.TipoDraw = info.TipoDraw;
  capa.AlphaActual = 0;
  capa.VelocidadH = info.SpeedH / 256.0;
  capa.VelocidadV = info.SpeedV / 256.0;
  capa.DesplX = 0;
  capa.DesplY = 0;
  capa.OnDrawCell = [this](BackgroundSprite& sprite, const Rect& celda) {
    DibujarFondo(sprite, celda);
  };
}

void TMapa::DibujarFondo(BackgroundSprite& sprite, const Rect& celda) {
  auto* capa = dynamic_cast<TFondo*>(&sprite);
  Surface* superficie = Motor.GetSurface();
  if (!capa || !capa->GetImage() || !superficie) return;
  const int frame = static_cast<int>(std::trunc(capa->FrameInicio + capa->PosAnim));
  const int alpha = static_cast<int>(Round(capa->AlphaActual));
  BlendMode modo;
  switch (capa->TipoDraw) {
    case 0: modo = BlendMode::Alpha; break;
    case 1: modo = BlendMode::Add; break;
    case 2: modo = BlendMode::Sub; break;
    default: return;
  }
  superficie->StretchDraw(*capa->GetImage(), frame, celda, modo, alpha);
}

std::vector<TObjetoMapa*>& TMapa::ListaDeTipo(int tipo) {
  if (ModoEditor) return Objetos;
  switch (tipo) {
    case kObjetoColision: return ObjetosColision;
    case kObjetoFondo: return ObjetosFondo;
    case kObjetoMuro:
    case kObjetoRegenerable: return ObjetosMuro;
    case kObjetoEscalera: return ObjetosEscalera;
    case kObjetoPlataforma: return ObjetosPlataforma;
    default: return ObjetosMuerte;
  }
}

std::vector<TObjetoMapa*> TMapa::TodosLosObjetos() const {
  if (ModoEditor) return Objetos;
  std::vector<TObjetoMapa*> todos;
  for (const auto* lista : {&ObjetosColision, &ObjetosFondo, &ObjetosMuro, &ObjetosEscalera,
                            &ObjetosPlataforma, &ObjetosMuerte}) {
    todos.insert(todos.end(), lista->begin(), lista->end());
  }
  return todos;
}

void TMapa::ObjetosCambiados() { indiceSolidos_.reset(); }

std::string TMapa::RutaEnFase(const std::string& relativa) const {
  return ResolvePath(Carpeta, relativa);
}

std::string TMapa::CarpetaJuego() const {
  return Servicios.GameFolder.empty() ? Carpeta + "../../" : IncluirBarra(Servicios.GameFolder);
}

std::string TMapa::EditorPictureFolder() const {
  std::string temp = Servicios.EditorTempFolder;
  while (temp.size() > 1 && temp.back() == '/') temp.pop_back();
  if (temp.empty()) return temp;
  // Emptying a folder that holds the stage would take the stage with it.
  const auto completa = [](const std::string& ruta) -> std::optional<fs::path> {
    std::error_code error;
    fs::path absoluta = fs::absolute(ruta, error);
    if (!error) absoluta = fs::weakly_canonical(absoluta, error);
    if (error) return std::nullopt;
    return absoluta;
  };
  const auto carpetaTemp = completa(temp);
  const auto fase = completa(Carpeta);
  if (!carpetaTemp || !fase) return std::string();
  const bool contieneFase =
      std::mismatch(carpetaTemp->begin(), carpetaTemp->end(), fase->begin(), fase->end()).first ==
      carpetaTemp->end();
  return contieneFase ? std::string() : temp;
}

std::int32_t TMapa::Today() const {
  return Servicios.Today ? static_cast<std::int32_t>(std::trunc(Servicios.Today())) : Hoy();
}

}  // namespace vm
