/*
 * Turns mouse input on the stage view into edits of the document. Handle is the single entry: it
 * moves the ghost sprite with the pointer and snaps it to the grid. On a press it picks the item
 * under the pointer when no mode is active, or starts a drag; on the release DropDrag commits
 * whatever the current mode calls for. The Start methods set the modes and Cancel leaves them, and
 * each commit reaches the document as one undoable step through doc_.Apply. The ghost lives in the
 * document's engine, so Attach makes it again after every load, and it stays null while no stage
 * is open.
 */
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

// StartPlacingObject refuses to begin a placement once the stage holds this many objects; its
// message repeats the number.
constexpr int kMaxObjects = 10000;
constexpr int kGhostZ = 100;
// The Z value given to every newly placed enemy entry.
constexpr std::int32_t kEntryZ = 7;
// Copies of a grouped enemy stand this far apart beyond each frame.
constexpr int kCopyGap = 8;
// A moved entry wakes from this far left of and above it.
constexpr int kMovedAreaLeft = 650;
constexpr int kMovedAreaUp = 500;

// The bounds are strict, so a point lying exactly on an edge is outside; a sprite at X=10 with
// Width=20 contains x only for 10 < x < 30.
bool Contains(const Sprite& s, double x, double y) {
  return x > s.X && x < s.X + s.Width && y > s.Y && y < s.Y + s.Height;
}

}  // namespace

// Every mode, drag and selection is reset, because the old ghost and item ids belonged to the
// previous stage. The new ghost starts hidden until a Start method shows it.
void MouseEditing::Attach() {
  mode_ = Mode::None;
  dragging_ = false;
  pressed_.clear();
  selectedObject_ = selectedEntry_ = moved_ = 0;
  ghost_ = nullptr;
  if (!doc_.IsOpen()) return;
  ghost_ = &doc_.Motor().Crear<BackgroundSprite>();
  ghost_->Z = kGhostZ;
  ghost_->Visible = false;
}

// With no stage open the grid is reported as 1; otherwise the map's grid passes through ClampGrid.
int MouseEditing::GridX() const { return doc_.IsOpen() ? ClampGrid(doc_.Mapa()->XGrid) : 1; }
int MouseEditing::GridY() const { return doc_.IsOpen() ? ClampGrid(doc_.Mapa()->YGrid) : 1; }

// Cancel runs first, so an item hidden by a move shows again. The pick history that PickNext uses
// is cleared, so picking starts afresh on the new page.
void MouseEditing::SetPage(PanelPage page) {
  Cancel();
  pressed_.clear();
  page_ = page;
}

// The id is stored even with no stage open. Each entry's Seleccionado flag is set true only for
// the chosen one, so an id that matches no entry clears every highlight.
void MouseEditing::SelectEntry(ItemId id) {
  selectedEntry_ = id;
  if (!doc_.IsOpen()) return;
  const TEvento* chosen = doc_.Entry(id);
  for (const auto& e : doc_.Mapa()->Enemigos) {
    if (e->Sprite) e->Sprite->Seleccionado = e.get() == chosen;
  }
}

// The ghost's size is the image's pattern size tiled over columns by rows through TiledLength. A
// null image gives a zero-sized ghost that is not shown.
void MouseEditing::ShowGhost(const Image* image, int columns, int rows) {
  if (!ghost_) return;
  ghost_->SetImage(image);
  ghost_->SetMapSize(columns, rows);
  ghost_->Width = image ? TiledLength(columns, image->PatternWidth()) : 0;
  ghost_->Height = image ? TiledLength(rows, image->PatternHeight()) : 0;
  ghost_->Visible = image != nullptr;
}

void MouseEditing::HideGhost() {
  if (ghost_) ghost_->Visible = false;
}

// Every check runs before Cancel, so a refused start leaves the current mode and the ghost as they
// were.
std::string MouseEditing::StartPlacingObject(const ObjectChoice& choice) {
  if (!doc_.IsOpen()) return "First you has to load a stage.";
  if (static_cast<int>(doc_.Mapa()->Objetos.size()) >= kMaxObjects)
    return "A stage holds at most 10000 objects.";
  const Image* image = doc_.Mapa()->ImagenesMapa.Find(choice.Imagen);
  if (!image) return "First select a graphic.";
  Cancel();
  object_ = choice;
  mode_ = Mode::PlacingObject;
  ShowGhost(image, 1, 1);
  return "";
}

// The graphics for the class, number and variant are prepared before the lookup, so a first use of
// an enemy finds its image. An image with no patterns is refused the same way as a missing one.
std::string MouseEditing::StartPlacingEnemy(const EnemyChoice& choice) {
  if (!doc_.IsOpen()) return "First you has to load a stage.";
  TMapa& stage = *doc_.Mapa();
  stage.PrepararGraficosEnemigo(choice.Clase, choice.Numero, choice.Variante);
  const Image* image =
      stage.ImagenesEnemigos.Find(ClassPictureName(choice.Clase, choice.Numero) + choice.Variante);
  if (!image || image->PatternCount() == 0)
    return "This type of enemy does not have a graph assigned.";
  Cancel();
  enemy_ = choice;
  mode_ = Mode::PlacingEnemy;
  ShowGhost(image, 1, 1);
  return "";
}

// The chosen item is hidden and the ghost takes its place and size, with the grip at the ghost's
// centre. A Ctrl-pick then replaces that grip with the point where the item was caught. For an
// object, the state before the move is recorded now for the undo step; for an enemy, it is read at
// the drop.
bool MouseEditing::StartMovingSelected() {
  if (!doc_.IsOpen()) return false;
  if (page_ == PanelPage::Objects) {
    TObjetoMapa* o = doc_.Object(selectedObject_);
    if (!o) return false;
    Cancel();
    mode_ = Mode::MovingObject;
    moved_ = selectedObject_;
    objectBefore_ = doc_.RecordOf(*o);
    o->Visible = false;
    ShowGhost(o->GetImage(), o->Columnas, o->Filas);
    ghost_->X = o->X;
    ghost_->Y = o->Y;
    gripX_ = ghost_->Width / 2.0;
    gripY_ = ghost_->Height / 2.0;
    return true;
  }
  if (page_ == PanelPage::Enemies) {
    TEvento* e = doc_.Entry(selectedEntry_);
    if (!e || !e->Sprite) return false;
    Cancel();
    mode_ = Mode::MovingEnemy;
    moved_ = selectedEntry_;
    e->Sprite->Visible = false;
    ShowGhost(e->Sprite->GetImage(), 1, 1);
    ghost_->X = e->Sprite->X;
    ghost_->Y = e->Sprite->Y;
    gripX_ = ghost_->Width / 2.0;
    gripY_ = ghost_->Height / 2.0;
    return true;
  }
  return false;
}

// Visibility is restored only in the two moving modes, and only if moved_ still names an existing
// item. Clearing dragging_ means the release that follows calls no DropDrag.
void MouseEditing::Cancel() {
  HideGhost();
  if (mode_ == Mode::MovingObject) {
    if (TObjetoMapa* o = doc_.Object(moved_)) o->Visible = true;
  }
  if (mode_ == Mode::MovingEnemy) {
    if (TEvento* e = doc_.Entry(moved_); e && e->Sprite) e->Sprite->Visible = true;
  }
  mode_ = Mode::None;
  moved_ = 0;
  dragging_ = false;
}

// Three cases: a plain drag while placing an object, which stretches the ghost over whole cells; a
// move, which keeps the grip offset; and every other state, which centres the ghost on the
// pointer.
void MouseEditing::FollowMouse(const MouseState& mouse) {
  if (!ghost_) return;
  const Image* image = ghost_->GetImage();
  if (mode_ == Mode::PlacingObject && dragging_ && !mouse.Ctrl && image) {
    // The ghost covers the drag in whole images, the anchor's cell included. The drag is
    // measured from where the button went down, so a click places one cell whatever the grid.
    const int fw = std::max(1, image->PatternWidth());
    const int fh = std::max(1, image->PatternHeight());
    const auto cells = [](double from, double to, int size) {
      return static_cast<int>(std::trunc(std::fabs(to - from) / size));
    };
    // For example, with a pattern 32 wide, a press at x=100 and the pointer at 170, |70|/32
    // truncates to 2, so the ghost spans 3 columns from the anchor. Dragging left to x=30 also
    // gives 2, and the ghost's X becomes the anchor minus 64, keeping the anchor cell as its
    // right-hand column.
    const int kx = cells(pressedX_, mouse.X, fw);
    const int ky = cells(pressedY_, mouse.Y, fh);
    ghost_->X = mouse.X >= pressedX_ ? anchorX_ : anchorX_ - kx * fw;
    ghost_->Y = mouse.Y >= pressedY_ ? anchorY_ : anchorY_ - ky * fh;
    ShowGhost(image, kx + 1, ky + 1);
    return;
  }
  if (mode_ == Mode::MovingObject || mode_ == Mode::MovingEnemy) {
    ghost_->X = mouse.X - gripX_;
    ghost_->Y = mouse.Y - gripY_;
    return;
  }
  ghost_->X = mouse.X - ghost_->Width / 2.0;
  ghost_->Y = mouse.Y - ghost_->Height / 2.0;
}

// The grid offset is passed through ClampGridOffset with the clamped grid size before snapping
// each axis.
void MouseEditing::Snap() {
  if (!ghost_ || !doc_.IsOpen()) return;
  const TMapa& m = *doc_.Mapa();
  ghost_->X = SnapToGrid(ghost_->X, GridX(), ClampGridOffset(m.XGridDesp, GridX()));
  ghost_->Y = SnapToGrid(ghost_->Y, GridY(), ClampGridOffset(m.YGridDesp, GridY()));
}

// A right button cancels any mode before anything else is done with the event.
void MouseEditing::Handle(const MouseState& mouse) {
  if (!doc_.IsOpen() || !ghost_) return;
  if (mouse.Right) {
    Cancel();
    return;
  }
  FollowMouse(mouse);
  if (mouse.Left) {
    // Picking happens only when no mode is active and no drag is running, so holding the button
    // while moving does not pick again.
    if (mode_ == Mode::None && !dragging_) {
      if (page_ == PanelPage::Objects) PickObject(mouse);
      if (page_ == PanelPage::Enemies) PickEntry(mouse);
    }
    Snap();
    // Snap has already run, so the anchor is a grid position. With Ctrl held no drag starts, so
    // that release drops nothing: a Ctrl-pick begins a move, and a later plain press and release
    // drops it.
    if (!dragging_ && !mouse.Ctrl) {
      dragging_ = true;
      anchorX_ = ghost_->X;
      anchorY_ = ghost_->Y;
      pressedX_ = mouse.X;
      pressedY_ = mouse.Y;
    }
    return;
  }
  // A move or a release ends up here. If a drag was running it ends and is dropped; in Mode::None
  // the drop does nothing, so a plain click only picks.
  Snap();
  if (dragging_) {
    dragging_ = false;
    DropDrag();
  }
}

// Every object under the pointer is collected by index in list order, and PickNext chooses among
// them using the pick history. A negative result means there was nothing to pick.
void MouseEditing::PickObject(const MouseState& mouse) {
  const auto& objects = doc_.Mapa()->Objetos;
  std::vector<int> here;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (Contains(*objects[i], mouse.X, mouse.Y)) here.push_back(static_cast<int>(i));
  }
  const int chosen = PickNext(here, pressed_);
  if (chosen < 0) return;
  selectedObject_ = doc_.IdOf(objects[static_cast<std::size_t>(chosen)]);
  ++beeps_;
  if (mouse.Ctrl) {
    StartMovingSelected();
    // The pointer keeps its hold on the object where it was caught.
    const TObjetoMapa* o = doc_.Object(selectedObject_);
    gripX_ = mouse.X - o->X;
    gripY_ = mouse.Y - o->Y;
  }
}

// Entries without a sprite cannot be hit and are skipped.
void MouseEditing::PickEntry(const MouseState& mouse) {
  const auto& entries = doc_.Mapa()->Enemigos;
  std::vector<int> here;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TSpriteEvento* s = entries[i]->Sprite;
    if (s && Contains(*s, mouse.X, mouse.Y)) here.push_back(static_cast<int>(i));
  }
  const int chosen = PickNext(here, pressed_);
  if (chosen < 0) return;
  SelectEntry(doc_.IdOf(entries[static_cast<std::size_t>(chosen)].get()));
  ++beeps_;
  if (mouse.Ctrl) {
    StartMovingSelected();
    const TEvento* e = doc_.Entry(selectedEntry_);
    gripX_ = mouse.X - e->Sprite->X;
    gripY_ = mouse.Y - e->Sprite->Y;
  }
}

void MouseEditing::DropDrag() {
  switch (mode_) {
    case Mode::PlacingObject: PlaceObject(); break;
    case Mode::PlacingEnemy: PlaceEnemy(); break;
    // The plane is clamped to 0..5 to index MultX and MultY. The world position is the ghost's
    // position plus the engine scroll times that plane's multiplier; if MultX were 0.5 with an
    // engine X of 400 and a ghost X of 100, XMundo would be 300. Only the world position differs
    // from the record taken when the move began.
    case Mode::MovingObject: {
      TObjetoMapa* o = doc_.Object(moved_);
      if (!o) break;
      ObjectRecord after = objectBefore_;
      const int p = std::clamp<int>(after.Plano, 0, 5);
      after.XMundo = ghost_->X + doc_.Motor().X * doc_.Mapa()->MultX[static_cast<std::size_t>(p)];
      after.YMundo = ghost_->Y + doc_.Motor().Y * doc_.Mapa()->MultY[static_cast<std::size_t>(p)];
      mode_ = Mode::None;
      HideGhost();
      doc_.Apply(std::make_unique<ChangeObjectStep>("Move object", moved_, objectBefore_, after));
      moved_ = 0;
      ++beeps_;
      break;
    }
    // The entry's area keeps its width and height but is placed again relative to the new
    // position, with each edge clamped at 0. For example, dropped at X=400 with an area 1000 wide,
    // PosXIni is max(0, -250) = 0 and PosXFin is 1000; at Y=800 with an area 600 high, they are
    // 300 and 900.
    case Mode::MovingEnemy: {
      TEvento* e = doc_.Entry(moved_);
      if (!e) break;
      const TEvento before = EditorDocument::RecordOf(*e);
      TEvento after = before;
      after.X = static_cast<std::int32_t>(std::lround(ghost_->X));
      after.Y = static_cast<std::int32_t>(std::lround(ghost_->Y));
      const std::int32_t width = before.PosXFin - before.PosXIni;
      const std::int32_t height = before.PosYFin - before.PosYIni;
      after.PosXIni = std::max(0, after.X - kMovedAreaLeft);
      after.PosYIni = std::max(0, after.Y - kMovedAreaUp);
      after.PosXFin = std::max(0, after.PosXIni + width);
      after.PosYFin = std::max(0, after.PosYIni + height);
      mode_ = Mode::None;
      HideGhost();
      doc_.Apply(std::make_unique<ChangeEntriesStep>(
          "Move enemy", std::vector<ChangeEntriesStep::Item>{{moved_, before, after}}));
      moved_ = 0;
      ++beeps_;
      break;
    }
    case Mode::None: break;
  }
}

// Columns and rows come from the ghost's tiled size, so one drag places one object covering every
// cell it swept, at least 1 by 1. Z comes from the plane's MultZ, and the new object is appended
// at the end of the list. The mode stays PlacingObject and the ghost shrinks back to a single
// cell, ready for the next placement.
void MouseEditing::PlaceObject() {
  TMapa& m = *doc_.Mapa();
  const int p = std::clamp<int>(object_.Plano, 0, 5);
  ObjectRecord r;
  r.Imagen = object_.Imagen;
  r.Plano = static_cast<std::int16_t>(p);
  r.XMundo = ghost_->X + doc_.Motor().X * m.MultX[static_cast<std::size_t>(p)];
  r.YMundo = ghost_->Y + doc_.Motor().Y * m.MultY[static_cast<std::size_t>(p)];
  r.Z = m.MultZ[static_cast<std::size_t>(p)];
  r.Columnas = std::max(1, ghost_->MapWidth());
  r.Filas = std::max(1, ghost_->MapHeight());
  r.Tipo = object_.Tipo;
  r.VelocidadAnim = object_.VelocidadAnim;
  const ItemId id = doc_.NewItemId();
  doc_.Apply(std::make_unique<AddObjectsStep>(
      "Place object",
      std::vector<AddObjectsStep::Item>{{id, r, static_cast<int>(m.Objetos.size())}}));
  selectedObject_ = id;
  ++beeps_;
  ShowGhost(ghost_->GetImage(), 1, 1);
}

// Builds the entry from the choice and from the shared table Enemigos/Enemigos.ini, whose section
// gives Param1 and Param2 (0 when absent or when the section name is empty). The new entry takes
// its Id from the document's counter and is marked as the level end when its class is M.
void MouseEditing::PlaceEnemy() {
  TMapa& m = *doc_.Mapa();
  const Image* image = ghost_->GetImage();
  if (!image) return;
  const bool isOrvanta = m.TipoJuego == kOrvantaKind;
  const std::string section = ClassPictureName(enemy_.Clase, enemy_.Numero);
  const IniFile shared(ResolvePath(doc_.CarpetaJuego(), "Enemigos/Enemigos.ini"));

  TEvento e;
  e.NombreImagen = section + enemy_.Variante;
  e.X = static_cast<std::int32_t>(std::lround(ghost_->X));
  e.Y = static_cast<std::int32_t>(std::lround(ghost_->Y));
  e.Z = kEntryZ;
  e.Tipo = 0;
  e.Numero = static_cast<std::int16_t>(enemy_.Numero);
  e.Variante = enemy_.Variante;
  e.Clase = enemy_.Clase;
  e.Velocidad = enemy_.Velocidad;
  e.Disparo = enemy_.Disparo;
  e.Capsula = 0;
  if (!isOrvanta && e.Clase == "B" && e.Numero == 3) e.Capsula = 2;  // a Heart
  if (isOrvanta && e.Clase == "N" && (e.Variante == "B" || e.Variante == "D") &&
      enemy_.Instancias == 0)
    e.Capsula = 1;  // a Capsule
  e.FinNivel = e.Clase == "M";
  e.Id = ++doc_.SiguienteId;
  const EntryArea area =
      NewEntryArea(m.TipoJuego, e.X, e.Y, image->PatternWidth(), image->PatternHeight());
  e.PosXIni = area.XIni;
  e.PosXFin = area.XFin;
  e.PosYIni = area.YIni;
  e.PosYFin = area.YFin;
  e.Cada = 0;
  e.Cantidad = 1;
  e.VariacionX = e.VariacionY = 0;
  e.Extra = 0;
  e.Param1 = section.empty() ? 0 : shared.ReadInteger(section, "Parametro1Value", 0);
  e.Param2 = section.empty() ? 0 : shared.ReadInteger(section, "Parametro2Value", 0);
  e.Grupo = 0;
  // A class N choice with one or more instances gets a new group number, and every copy shares it.
  if (e.Clase == "N" && enemy_.Instancias >= 1) e.Grupo = ++doc_.SiguienteGrupo;

  std::vector<AddEntriesStep::Item> items;
  // The new entries take consecutive indexes starting at the current end of the enemy list.
  int index = static_cast<int>(m.Enemigos.size());
  items.push_back({doc_.NewItemId(), e, index++});
  if (e.Clase == "N") {
    // Instancias minus one copies are placed to the right, each a pattern width plus kCopyGap
    // further on. With a pattern 40 wide and 3 instances, the copies stand at X+48 and X+96, and
    // for number 7 they carry Extra 1 and 2. Each copy gets its own Id and no capsule.
    for (int j = 1; j < enemy_.Instancias; ++j) {
      TEvento copy = e;
      copy.X = e.X + j * (image->PatternWidth() + kCopyGap);
      copy.Id = ++doc_.SiguienteId;
      copy.Capsula = 0;
      if (e.Numero == 7) copy.Extra = j;
      items.push_back({doc_.NewItemId(), copy, index++});
    }
  }
  // The last item added, which is the rightmost copy when there are copies, is the one selected
  // afterwards.
  const ItemId last = items.back().Id;
  if (isOrvanta && e.Clase == "M") {
    // The scroll stops before the boss until it is killed; the stop goes with the boss on undo.
    TEvento stop;
    stop.Tipo = kEnemyKillEvent;
    stop.Id = e.Id;
    // The stop begins at the largest of 0, the area start plus 2, and the boss's right edge minus
    // 620. For a boss at X=3000, 200 wide, with its area starting at 2500, that is max(0, 2502,
    // 2580) = 2580.
    stop.PosXIni = std::max({0, e.PosXIni + 2, e.X + image->PatternWidth() - 620});
    stop.PosXFin = e.PosXFin;
    stop.PosYIni = e.PosYIni;
    stop.PosYFin = e.PosYFin;
    stop.NombreImagen.clear();
    std::vector<std::unique_ptr<EditStep>> steps;
    steps.push_back(std::make_unique<AddEntriesStep>("Place enemy", std::move(items)));
    steps.push_back(std::make_unique<AddEventsStep>(
        "Scroll stop", std::vector<AddEventsStep::Item>{
                           {doc_.NewItemId(), stop, static_cast<int>(m.Eventos.size())}}));
    doc_.Apply(std::make_unique<StepGroup>("Place boss", std::move(steps)));
  } else {
    doc_.Apply(std::make_unique<AddEntriesStep>("Place enemy", std::move(items)));
  }
  SelectEntry(last);
  ++beeps_;
}

}  // namespace vm
