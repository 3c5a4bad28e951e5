#include "editor/MouseEditing.h"

#include <algorithm>
#include <cmath>

#include "common/Geometry.h"
#include "common/IniFile.h"
#include "common/PathResolver.h"
#include "editor/EditSteps.h"
#include "editor/EditorRules.h"
#include "stage/EnemyTables.h"
#include "stage/EventConversion.h"
#include "stage/TSpriteEvento.h"

namespace vm {
namespace {

constexpr int kMaxObjects = 10000;
constexpr int kGhostZ = 100;
constexpr std::int32_t kEntryZ = 7;
// Copies of a grouped enemy stand this far apart beyond each frame.
constexpr int kCopyGap = 8;
// A moved entry wakes from this far left of and above it.
constexpr int kMovedAreaLeft = 650;
constexpr int kMovedAreaUp = 500;

bool Contains(const Sprite& s, double x, double y) {
  return x > s.X && x < s.X + s.Width && y > s.Y && y < s.Y + s.Height;
}

}  // namespace

void MouseEditing::Attach() {
  modo_ = Mode::None;
  arrastrando_ = false;
  pulsados_.clear();
  objetoSel_ = entradaSel_ = movido_ = 0;
  fantasma_ = nullptr;
  if (!doc_.IsOpen()) return;
  fantasma_ = &doc_.Motor().Crear<BackgroundSprite>();
  fantasma_->Z = kGhostZ;
  fantasma_->Visible = false;
}

int MouseEditing::GridX() const { return doc_.IsOpen() ? ClampGrid(doc_.Mapa()->XGrid) : 1; }
int MouseEditing::GridY() const { return doc_.IsOpen() ? ClampGrid(doc_.Mapa()->YGrid) : 1; }

void MouseEditing::SetPage(PanelPage pagina) {
  Cancel();
  pulsados_.clear();
  pagina_ = pagina;
}

void MouseEditing::SelectEntry(ItemId id) {
  entradaSel_ = id;
  if (!doc_.IsOpen()) return;
  const TEvento* elegida = doc_.Entry(id);
  for (const auto& e : doc_.Mapa()->Enemigos) {
    if (e->Sprite) e->Sprite->Seleccionado = e.get() == elegida;
  }
}

void MouseEditing::ShowGhost(const Image* imagen, int columnas, int filas) {
  if (!fantasma_) return;
  fantasma_->SetImage(imagen);
  fantasma_->SetMapSize(columnas, filas);
  fantasma_->Width = imagen ? TiledLength(columnas, imagen->PatternWidth()) : 0;
  fantasma_->Height = imagen ? TiledLength(filas, imagen->PatternHeight()) : 0;
  fantasma_->Visible = imagen != nullptr;
}

void MouseEditing::HideGhost() {
  if (fantasma_) fantasma_->Visible = false;
}

std::string MouseEditing::StartPlacingObject(const ObjectChoice& eleccion) {
  if (!doc_.IsOpen()) return "First you has to load a stage.";
  if (static_cast<int>(doc_.Mapa()->Objetos.size()) >= kMaxObjects)
    return "A stage holds at most 10000 objects.";
  const Image* imagen = doc_.Mapa()->ImagenesMapa.Find(eleccion.Imagen);
  if (!imagen) return "First select a graphic.";
  Cancel();
  objeto_ = eleccion;
  modo_ = Mode::PlacingObject;
  ShowGhost(imagen, 1, 1);
  return "";
}

std::string MouseEditing::StartPlacingEnemy(const EnemyChoice& eleccion) {
  if (!doc_.IsOpen()) return "First you has to load a stage.";
  TMapa& mapa = *doc_.Mapa();
  mapa.PrepararGraficosEnemigo(eleccion.Clase, eleccion.Numero, eleccion.Variante);
  const Image* imagen = mapa.ImagenesEnemigos.Find(
      ClassPictureName(eleccion.Clase, eleccion.Numero) + eleccion.Variante);
  if (!imagen || imagen->PatternCount() == 0)
    return "This type of enemy does not have a graph assigned.";
  Cancel();
  enemigo_ = eleccion;
  modo_ = Mode::PlacingEnemy;
  ShowGhost(imagen, 1, 1);
  return "";
}

bool MouseEditing::StartMovingSelected() {
  if (!doc_.IsOpen()) return false;
  if (pagina_ == PanelPage::Objects) {
    TObjetoMapa* o = doc_.Object(objetoSel_);
    if (!o) return false;
    Cancel();
    modo_ = Mode::MovingObject;
    movido_ = objetoSel_;
    antesObjeto_ = doc_.RecordOf(*o);
    o->Visible = false;
    ShowGhost(o->GetImage(), o->Columnas, o->Filas);
    fantasma_->X = o->X;
    fantasma_->Y = o->Y;
    agarreX_ = fantasma_->Width / 2.0;
    agarreY_ = fantasma_->Height / 2.0;
    return true;
  }
  if (pagina_ == PanelPage::Enemies) {
    TEvento* e = doc_.Entry(entradaSel_);
    if (!e || !e->Sprite) return false;
    Cancel();
    modo_ = Mode::MovingEnemy;
    movido_ = entradaSel_;
    e->Sprite->Visible = false;
    ShowGhost(e->Sprite->GetImage(), 1, 1);
    fantasma_->X = e->Sprite->X;
    fantasma_->Y = e->Sprite->Y;
    agarreX_ = fantasma_->Width / 2.0;
    agarreY_ = fantasma_->Height / 2.0;
    return true;
  }
  return false;
}

void MouseEditing::Cancel() {
  HideGhost();
  if (modo_ == Mode::MovingObject) {
    if (TObjetoMapa* o = doc_.Object(movido_)) o->Visible = true;
  }
  if (modo_ == Mode::MovingEnemy) {
    if (TEvento* e = doc_.Entry(movido_); e && e->Sprite) e->Sprite->Visible = true;
  }
  modo_ = Mode::None;
  movido_ = 0;
  arrastrando_ = false;
}

void MouseEditing::FollowMouse(const MouseState& raton) {
  if (!fantasma_) return;
  const Image* imagen = fantasma_->GetImage();
  if (modo_ == Mode::PlacingObject && arrastrando_ && !raton.Ctrl && imagen) {
    // The ghost covers the drag in whole images, the anchor's cell included. The drag is
    // measured from where the button went down, so a click places one cell whatever the grid.
    const int fw = std::max(1, imagen->PatternWidth());
    const int fh = std::max(1, imagen->PatternHeight());
    const auto cells = [](double desde, double hasta, int tam) {
      return static_cast<int>(std::trunc(std::fabs(hasta - desde) / tam));
    };
    const int kx = cells(pulsadoX_, raton.X, fw);
    const int ky = cells(pulsadoY_, raton.Y, fh);
    fantasma_->X = raton.X >= pulsadoX_ ? anclaX_ : anclaX_ - kx * fw;
    fantasma_->Y = raton.Y >= pulsadoY_ ? anclaY_ : anclaY_ - ky * fh;
    ShowGhost(imagen, kx + 1, ky + 1);
    return;
  }
  if (modo_ == Mode::MovingObject || modo_ == Mode::MovingEnemy) {
    fantasma_->X = raton.X - agarreX_;
    fantasma_->Y = raton.Y - agarreY_;
    return;
  }
  fantasma_->X = raton.X - fantasma_->Width / 2.0;
  fantasma_->Y = raton.Y - fantasma_->Height / 2.0;
}

void MouseEditing::Snap() {
  if (!fantasma_ || !doc_.IsOpen()) return;
  const TMapa& m = *doc_.Mapa();
  fantasma_->X = SnapToGrid(fantasma_->X, GridX(), ClampGridOffset(m.XGridDesp, GridX()));
  fantasma_->Y = SnapToGrid(fantasma_->Y, GridY(), ClampGridOffset(m.YGridDesp, GridY()));
}

void MouseEditing::Handle(const MouseState& raton) {
  if (!doc_.IsOpen() || !fantasma_) return;
  if (raton.Right) {
    Cancel();
    return;
  }
  FollowMouse(raton);
  if (raton.Left) {
    if (modo_ == Mode::None && !arrastrando_) {
      if (pagina_ == PanelPage::Objects) PickObject(raton);
      if (pagina_ == PanelPage::Enemies) PickEntry(raton);
    }
    Snap();
    if (!arrastrando_ && !raton.Ctrl) {
      arrastrando_ = true;
      anclaX_ = fantasma_->X;
      anclaY_ = fantasma_->Y;
      pulsadoX_ = raton.X;
      pulsadoY_ = raton.Y;
    }
    return;
  }
  Snap();
  if (arrastrando_) {
    arrastrando_ = false;
    DropDrag();
  }
}

void MouseEditing::PickObject(const MouseState& raton) {
  const auto& objetos = doc_.Mapa()->Objetos;
  std::vector<int> aqui;
  for (std::size_t i = 0; i < objetos.size(); ++i) {
    if (Contains(*objetos[i], raton.X, raton.Y)) aqui.push_back(static_cast<int>(i));
  }
  const int elegido = PickNext(aqui, pulsados_);
  if (elegido < 0) return;
  objetoSel_ = doc_.IdOf(objetos[static_cast<std::size_t>(elegido)]);
  ++pitidos_;
  if (raton.Ctrl) {
    StartMovingSelected();
    // The pointer keeps its hold on the object where it was caught.
    const TObjetoMapa* o = doc_.Object(objetoSel_);
    agarreX_ = raton.X - o->X;
    agarreY_ = raton.Y - o->Y;
  }
}

void MouseEditing::PickEntry(const MouseState& raton) {
  const auto& entradas = doc_.Mapa()->Enemigos;
  std::vector<int> aqui;
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    const TSpriteEvento* s = entradas[i]->Sprite;
    if (s && Contains(*s, raton.X, raton.Y)) aqui.push_back(static_cast<int>(i));
  }
  const int elegido = PickNext(aqui, pulsados_);
  if (elegido < 0) return;
  SelectEntry(doc_.IdOf(entradas[static_cast<std::size_t>(elegido)].get()));
  ++pitidos_;
  if (raton.Ctrl) {
    StartMovingSelected();
    const TEvento* e = doc_.Entry(entradaSel_);
    agarreX_ = raton.X - e->Sprite->X;
    agarreY_ = raton.Y - e->Sprite->Y;
  }
}

void MouseEditing::DropDrag() {
  switch (modo_) {
    case Mode::PlacingObject: PlaceObject(); break;
    case Mode::PlacingEnemy: PlaceEnemy(); break;
    case Mode::MovingObject: {
      TObjetoMapa* o = doc_.Object(movido_);
      if (!o) break;
      ObjectRecord despues = antesObjeto_;
      const int p = std::clamp<int>(despues.Plano, 0, 5);
      despues.XMundo =
          fantasma_->X + doc_.Motor().X * doc_.Mapa()->MultX[static_cast<std::size_t>(p)];
      despues.YMundo =
          fantasma_->Y + doc_.Motor().Y * doc_.Mapa()->MultY[static_cast<std::size_t>(p)];
      modo_ = Mode::None;
      HideGhost();
      doc_.Apply(std::make_unique<ChangeObjectStep>("Move object", movido_, antesObjeto_, despues));
      movido_ = 0;
      ++pitidos_;
      break;
    }
    case Mode::MovingEnemy: {
      TEvento* e = doc_.Entry(movido_);
      if (!e) break;
      const TEvento antes = EditorDocument::RecordOf(*e);
      TEvento despues = antes;
      despues.X = static_cast<std::int32_t>(std::lround(fantasma_->X));
      despues.Y = static_cast<std::int32_t>(std::lround(fantasma_->Y));
      const std::int32_t ancho = antes.PosXFin - antes.PosXIni;
      const std::int32_t alto = antes.PosYFin - antes.PosYIni;
      despues.PosXIni = std::max(0, despues.X - kMovedAreaLeft);
      despues.PosYIni = std::max(0, despues.Y - kMovedAreaUp);
      despues.PosXFin = std::max(0, despues.PosXIni + ancho);
      despues.PosYFin = std::max(0, despues.PosYIni + alto);
      modo_ = Mode::None;
      HideGhost();
      doc_.Apply(std::make_unique<ChangeEntriesStep>(
          "Move enemy", std::vector<ChangeEntriesStep::Item>{{movido_, antes, despues}}));
      movido_ = 0;
      ++pitidos_;
      break;
    }
    case Mode::None: break;
  }
}

void MouseEditing::PlaceObject() {
  TMapa& m = *doc_.Mapa();
  const int p = std::clamp<int>(objeto_.Plano, 0, 5);
  ObjectRecord r;
  r.Imagen = objeto_.Imagen;
  r.Plano = static_cast<std::int16_t>(p);
  r.XMundo = fantasma_->X + doc_.Motor().X * m.MultX[static_cast<std::size_t>(p)];
  r.YMundo = fantasma_->Y + doc_.Motor().Y * m.MultY[static_cast<std::size_t>(p)];
  r.Z = m.MultZ[static_cast<std::size_t>(p)];
  r.Columnas = std::max(1, fantasma_->MapWidth());
  r.Filas = std::max(1, fantasma_->MapHeight());
  r.Tipo = objeto_.Tipo;
  r.VelocidadAnim = objeto_.VelocidadAnim;
  const ItemId id = doc_.NewItemId();
  doc_.Apply(std::make_unique<AddObjectsStep>(
      "Place object",
      std::vector<AddObjectsStep::Item>{{id, r, static_cast<int>(m.Objetos.size())}}));
  objetoSel_ = id;
  ++pitidos_;
  ShowGhost(fantasma_->GetImage(), 1, 1);
}

void MouseEditing::PlaceEnemy() {
  TMapa& m = *doc_.Mapa();
  const Image* imagen = fantasma_->GetImage();
  if (!imagen) return;
  const bool orvanta = m.TipoJuego == kOrvantaKind;
  const std::string seccion = ClassPictureName(enemigo_.Clase, enemigo_.Numero);
  const IniFile comun(ResolvePath(doc_.CarpetaJuego(), "Enemigos/Enemigos.ini"));

  TEvento e;
  e.NombreImagen = seccion + enemigo_.Variante;
  e.X = static_cast<std::int32_t>(std::lround(fantasma_->X));
  e.Y = static_cast<std::int32_t>(std::lround(fantasma_->Y));
  e.Z = kEntryZ;
  e.Tipo = 0;
  e.Numero = static_cast<std::int16_t>(enemigo_.Numero);
  e.Variante = enemigo_.Variante;
  e.Clase = enemigo_.Clase;
  e.Velocidad = enemigo_.Velocidad;
  e.Disparo = enemigo_.Disparo;
  e.Capsula = 0;
  if (!orvanta && e.Clase == "B" && e.Numero == 3) e.Capsula = 2;  // a Heart
  if (orvanta && e.Clase == "N" && (e.Variante == "B" || e.Variante == "D") &&
      enemigo_.Instancias == 0)
    e.Capsula = 1;  // a Capsule
  e.FinNivel = e.Clase == "M";
  e.Id = ++doc_.SiguienteId;
  const EntryArea area =
      NewEntryArea(m.TipoJuego, e.X, e.Y, imagen->PatternWidth(), imagen->PatternHeight());
  e.PosXIni = area.XIni;
  e.PosXFin = area.XFin;
  e.PosYIni = area.YIni;
  e.PosYFin = area.YFin;
  e.Cada = 0;
  e.Cantidad = 1;
  e.VariacionX = e.VariacionY = 0;
  e.Extra = 0;
  e.Param1 = seccion.empty() ? 0 : comun.ReadInteger(seccion, "Parametro1Value", 0);
  e.Param2 = seccion.empty() ? 0 : comun.ReadInteger(seccion, "Parametro2Value", 0);
  e.Grupo = 0;
  if (e.Clase == "N" && enemigo_.Instancias >= 1) e.Grupo = ++doc_.SiguienteGrupo;

  std::vector<AddEntriesStep::Item> items;
  int indice = static_cast<int>(m.Enemigos.size());
  items.push_back({doc_.NewItemId(), e, indice++});
  if (e.Clase == "N") {
    for (int j = 1; j < enemigo_.Instancias; ++j) {
      TEvento copia = e;
      copia.X = e.X + j * (imagen->PatternWidth() + kCopyGap);
      copia.Id = ++doc_.SiguienteId;
      copia.Capsula = 0;
      if (e.Numero == 7) copia.Extra = j;
      items.push_back({doc_.NewItemId(), copia, indice++});
    }
  }
  const ItemId ultima = items.back().Id;
  if (orvanta && e.Clase == "M") {
    // The scroll stops before the boss until it is killed; the stop goes with the boss on undo.
    TEvento parada;
    parada.Tipo = kEnemyKillEvent;
    parada.Id = e.Id;
    parada.PosXIni = std::max({0, e.PosXIni + 2, e.X + imagen->PatternWidth() - 620});
    parada.PosXFin = e.PosXFin;
    parada.PosYIni = e.PosYIni;
    parada.PosYFin = e.PosYFin;
    parada.NombreImagen.clear();
    std::vector<std::unique_ptr<EditStep>> pasos;
    pasos.push_back(std::make_unique<AddEntriesStep>("Place enemy", std::move(items)));
    pasos.push_back(std::make_unique<AddEventsStep>(
        "Scroll stop", std::vector<AddEventsStep::Item>{
                           {doc_.NewItemId(), parada, static_cast<int>(m.Eventos.size())}}));
    doc_.Apply(std::make_unique<StepGroup>("Place boss", std::move(pasos)));
  } else {
    doc_.Apply(std::make_unique<AddEntriesStep>("Place enemy", std::move(items)));
  }
  SelectEntry(ultima);
  ++pitidos_;
}

}  // namespace vm
