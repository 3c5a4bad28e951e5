/*
 * Keeps one stage open for editing. Open or OpenFrom load a TMapa into the document's own sprite
 * engine and copy its three INI files to working copies. AfterLoad then sorts the lists and gives
 * every object, enemy entry and event a fresh ItemId, kept in three maps of raw pointers. The
 * Insert/Set/Remove methods keep those maps, the stage's vectors and the sprites in step; edit
 * steps call them through Apply, Undo and Redo. revision_ rises on every change a view must
 * notice, Save writes the model with the working copies, and Close undoes all of this before each
 * open and on destruction.
 */
#include "editor/EditorDocument.h"

#include "common/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/Folders.h"
#include "common/Geometry.h"
#include "common/Latin1.h"
#include "common/MasterKey.h"
#include "common/Md5.h"
#include "common/PathResolver.h"
#include "common/SortComparisons.h"
#include "stage/EnemyTables.h"
#include "stage/StageLoad.h"
#include "stage/TSpriteEvento.h"

namespace vm {
namespace {

// Enemy entries animate at this many frames per 8192 ms in the view.
constexpr double kEntryAnimSpeed = 25.0 / 8192.0;

}  // namespace

// The hex digest of the trimmed typed text must equal the trimmed stored value; failing that,
// CoincideConClave decides against the master key.
bool PasswordMatches(const std::string& typed, const std::string& stored,
                     const std::string& masterKey) {
  const std::string t = Recortar(typed);
  return MD5Hex(MD5Texto(t)) == Recortar(stored) || CoincideConClave(typed, masterKey);
}

// Folders are normalised here: a non-empty gameFolder_ gains a trailing '/', and stagesFolder_
// defaults to gameFolder_ + "Mapas/" and always ends in '/'. Example: ("k", "/g", {}, "") gives
// "/g/" and "/g/Mapas/".
EditorDocument::EditorDocument(std::string gameKind, std::string gameFolder, StageServices services,
                               std::string stagesFolder)
    : gameKind_(std::move(gameKind)),
      gameFolder_(std::move(gameFolder)),
      stagesFolder_(std::move(stagesFolder)),
      services_(std::move(services)) {
  if (!gameFolder_.empty() && gameFolder_.back() != '/') gameFolder_ += '/';
  if (stagesFolder_.empty()) stagesFolder_ = gameFolder_ + "Mapas/";
  if (stagesFolder_.back() != '/') stagesFolder_ += '/';
}

// Closing here removes the working copies from disk along with the stage.
EditorDocument::~EditorDocument() { Close(); }

// Depends on id_: with stagesFolder_ "/g/Mapas/" and id_ "A1" this is "/g/Mapas/A1/".
std::string EditorDocument::StageFolder() const { return stagesFolder_ + id_ + "/"; }

std::string EditorDocument::WorkingCopy(const std::string& name) const {
  return StageFolder() + name;
}

std::uint16_t EditorDocument::Open(const std::string& id, bool nuevo, const PasswordAsk& question,
                                   const std::string& masterKey) {
  // Close must run before id_ changes, because it deletes the working copies through
  // StageFolder(), which is built from id_.
  Close();
  id_ = id;
  StageLoadOptions options;
  options.Kind = gameKind_;
  options.Mode = StageMode::Editor;
  options.SkipIntegrityCheck = nuevo;
  options.Folder = StageFolder();
  options.Services = services_;
  // A stage just made has no object map or events yet: only its folder is read.
  stage_ = nuevo ? std::make_unique<TMapa>(engine_, gameKind_, true, true, StageFolder(), services_)
                 : LoadStage(engine_, options);
  std::uint16_t state = stage_->Estado;
  // The password is asked only when the load succeeded and the stored password is not blank once
  // trimmed. An empty question callback counts as a refusal.
  if (state == kFaseCorrecta && !Recortar(stage_->Password).empty()) {
    const std::optional<std::string> typed = question ? question() : std::optional<std::string>();
    if (!typed || !PasswordMatches(*typed, stage_->Password, masterKey)) {
      state = kFaseSinPassword;
    } else {
      // On a match the trimmed typed text replaces the stored value, and PasswordEnClaro is set.
      stage_->Password = Recortar(*typed);
      stage_->PasswordEnClaro = true;
    }
  }
  // On any failure the stage is closed, so IsOpen() is false and the caller gets the load status
  // or kFaseSinPassword.
  if (state != kFaseCorrecta) {
    Close();
    return state;
  }
  MakeWorkingCopies();
  AfterLoad();
  return kFaseCorrecta;
}

std::uint16_t EditorDocument::OpenFrom(const std::string& id, const std::string& filesFolder) {
  Close();
  id_ = id;
  StageLoadOptions options;
  options.Kind = gameKind_;
  options.Mode = StageMode::Editor;
  // The digest is not checked, and CreateMissingFolders is turned off for this load only;
  // services_ keeps its own setting for later loads.
  options.SkipIntegrityCheck = true;
  options.Folder = filesFolder;
  options.Services = services_;
  options.Services.CreateMissingFolders = false;
  stage_ = LoadStage(engine_, options);
  if (stage_->Estado != kFaseCorrecta) {
    const std::uint16_t state = stage_->Estado;
    Close();
    return state;
  }
  // From here on the stage lives in its own folder; its working copies come from the copy.
  stage_->Carpeta = StageFolder();
  for (const auto& pair : kWorkingCopies) {
    std::error_code error;
    std::filesystem::copy_file(ResolvePath(IncluirBarra(filesFolder), pair[0]),
                               WorkingCopy(pair[1]),
                               std::filesystem::copy_options::overwrite_existing, error);
  }
  AfterLoad();
  // This runs after AfterLoad has cleared the history, so the document counts as unsaved until the
  // next Save.
  history_.ForgetSaved();
  return kFaseCorrecta;
}

void EditorDocument::AfterLoad() {
  // Stable sorts keep file order among items that compare equal. Ids are handed out afterwards, in
  // the sorted order.
  std::stable_sort(
      stage_->Objetos.begin(), stage_->Objetos.end(),
      [](const TObjetoMapa* a, const TObjetoMapa* b) { return CompararZ(*a, *b) < 0; });
  std::stable_sort(stage_->Enemigos.begin(), stage_->Enemigos.end(),
                   [](const auto& a, const auto& b) { return CompararEventos(*a, *b) < 0; });
  // Ids come from lastId_, which starts at 0, is pre-incremented and is never reset by Close. So 0
  // never names an item, and ids from an earlier stage are not reused.
  for (TObjetoMapa* object : stage_->Objetos) objects_[NewItemId()] = object;
  for (const auto& entry : stage_->Enemigos) {
    entries_[NewItemId()] = entry.get();
    MakeEntrySprite(*entry);
  }
  for (const auto& event : stage_->Eventos) events_[NewItemId()] = event.get();
  // New entries continue from the highest Id and group that the load found.
  SiguienteId = stage_->MaxId;
  SiguienteGrupo = stage_->MaxGrupo;
  // Does nothing until SetMarkerImages has supplied the pictures.
  PlaceMarkers();
  history_.Clear();
  changedOutside_ = false;
  LastEdit = 0;
  ++revision_;
}

void EditorDocument::Close() {
  // Nothing is open: a repeated Close does nothing and leaves revision_ alone.
  if (!stage_) return;
  DeleteWorkingCopies();
  // The id maps and markerSprites_ hold raw pointers into the stage and the engine, so they are
  // emptied before the stage is freed and the engine cleared.
  for (Sprite* m : markerSprites_) m->MarkDead();
  markerSprites_.clear();
  objects_.clear();
  entries_.clear();
  events_.clear();
  stage_.reset();
  engine_.RemoveDead();
  engine_.Clear();
  history_.Clear();
  changedOutside_ = false;
  ++revision_;
}

// The old copy is removed first because copy_file without overwrite fails on an existing target. A
// source that FindPath cannot locate leaves no working copy.
void EditorDocument::MakeWorkingCopies() {
  for (const auto& pair : kWorkingCopies) {
    std::error_code error;
    std::filesystem::remove(WorkingCopy(pair[1]), error);
    const auto source = FindPath(StageFolder(), pair[0]);
    if (source) std::filesystem::copy_file(*source, WorkingCopy(pair[1]), error);
  }
}

void EditorDocument::DeleteWorkingCopies() {
  // A failed remove, for example of a copy never made, is ignored.
  for (const auto& pair : kWorkingCopies) std::remove(WorkingCopy(pair[1]).c_str());
}

void EditorDocument::SetMarkerImages(const ImageList* markers) {
  markers_ = markers;
  PlaceMarkers();
}

// The previous markers always go first, so repeated calls keep at most eight. Eight sprites are
// then made, even when a "JugadorN" image is missing; marker n sits at markerSprites_[n-1].
void EditorDocument::PlaceMarkers() {
  for (Sprite* m : markerSprites_) m->MarkDead();
  markerSprites_.clear();
  engine_.RemoveDead();
  if (!stage_ || !markers_) return;
  const bool vespermoor = gameKind_ != kOrvantaKind;
  for (std::size_t n = 1; n <= 8; ++n) {
    const Image* image = markers_->Find("Jugador" + std::to_string(n));
    auto& marker = engine_.Crear<ImageSprite>();
    marker.Z = 10;
    marker.SetImage(image);
    if (image) {
      // The game's player sheet walks over its first eight frames; a left start shows the
      // mirrored half.
      marker.AnimCount = vespermoor ? std::min(8, image->PatternCount()) : image->PatternCount();
      // A start facing left begins at the middle of the sheet: with 16 patterns that is frame 8.
      marker.AnimStart = stage_->JugadorDerecha[n] ? 0 : image->PatternCount() / 2;
      marker.AnimSpeed = 1.0 / 128.0;
      marker.AnimLooped = true;
    }
    // Outside kOrvantaKind a start is the foot point, so the sprite rises by its height: JugadorY
    // 300 and Height 48 give Y 252. For kOrvantaKind the start is offset by the stage origin.
    if (vespermoor) {
      marker.X = stage_->JugadorX[n];
      marker.Y = stage_->JugadorY[n] - marker.Height;
    } else {
      marker.X = stage_->JugadorX[n] + stage_->XOrigen;
      marker.Y = stage_->JugadorY[n] + stage_->YOrigen;
    }
    markerSprites_.push_back(&marker);
  }
}

Sprite* EditorDocument::Marker(int n) const {
  // Numbers run 1..8; 0, a number past the count, or no markers at all give nullptr.
  return n >= 1 && n <= static_cast<int>(markerSprites_.size()) ? markerSprites_[n - 1] : nullptr;
}

// With no stage the step is dropped unrun. Otherwise Redo applies it before it is stored, so the
// history only holds steps whose effect is present.
void EditorDocument::Apply(std::unique_ptr<EditStep> step) {
  if (!stage_) return;
  step->Redo(*this);
  history_.Push(std::move(step));
  ++revision_;
}

bool EditorDocument::Undo() {
  // False when no stage is open or the history has nothing to undo; only a real change moves
  // revision_.
  const bool done = stage_ && history_.Undo(*this);
  if (done) ++revision_;
  return done;
}

bool EditorDocument::Redo() {
  const bool done = stage_ && history_.Redo(*this);
  if (done) ++revision_;
  return done;
}

// This is not const: the model is written through the working copies and its entry order is
// re-sorted.
std::vector<TMapa::SavedFile> EditorDocument::FilesToSave() {
  if (!stage_) return {};
  TMapa::SaveSources sources;
  sources.Config = WorkingCopy("Config_temp.ini");
  sources.Enemigos = WorkingCopy("Enemigos_temp.ini");
  sources.Graficos = WorkingCopy("Graficos_temp.ini");
  auto files = stage_->ContenidoAGuardar(sources);
  // The save renumbered the entries in their class order; the list shows them by position.
  std::stable_sort(stage_->Enemigos.begin(), stage_->Enemigos.end(),
                   [](const auto& a, const auto& b) { return CompararEventos(*a, *b) < 0; });
  return files;
}

WriteOutcome EditorDocument::Save() {
  if (!stage_) return {false, "First you has to load a stage."};
  // On failure nothing about the saved state changes, and the outcome carries the message.
  WriteOutcome outcome = WriteStageFiles(StageFolder(), FilesToSave());
  if (outcome.Ok) {
    stage_->FechaActualizacion = stage_->Today();  // as the save stamped it
    // The history's current point becomes the saved one, so Guardado() holds until the next edit.
    history_.MarkSaved();
    changedOutside_ = false;
    LastEdit = 0;
    ++revision_;
  }
  return outcome;
}

TObjetoMapa* EditorDocument::Object(ItemId id) const {
  const auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : it->second;
}

// Linear scan over the map; 0 means the pointer belongs to no object.
ItemId EditorDocument::IdOf(const TObjetoMapa* object) const {
  for (const auto& [id, o] : objects_) {
    if (o == object) return id;
  }
  return 0;
}

TEvento* EditorDocument::Entry(ItemId id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : it->second;
}

TEvento* EditorDocument::Event(ItemId id) const {
  const auto it = events_.find(id);
  return it == events_.end() ? nullptr : it->second;
}

ItemId EditorDocument::IdOf(const TEvento* entryOrEvent) const {
  // Entries are searched before events; both share one id count, so no id appears in both maps.
  for (const auto* stage : {&entries_, &events_}) {
    for (const auto& [id, e] : *stage) {
      if (e == entryOrEvent) return id;
    }
  }
  return 0;
}

// Finds the position by pointer in Objetos, so the result follows the current draw order.
int EditorDocument::ObjectIndex(ItemId id) const {
  const TObjetoMapa* object = Object(id);
  if (!object || !stage_) return -1;
  const auto it = std::find(stage_->Objetos.begin(), stage_->Objetos.end(), object);
  return it == stage_->Objetos.end() ? -1 : static_cast<int>(it - stage_->Objetos.begin());
}

int EditorDocument::EntryIndex(ItemId id) const {
  const TEvento* entry = Entry(id);
  if (!entry || !stage_) return -1;
  for (std::size_t i = 0; i < stage_->Enemigos.size(); ++i) {
    if (stage_->Enemigos[i].get() == entry) return static_cast<int>(i);
  }
  return -1;
}

// Copies the editable fields only, none of the sprite's animation or screen state.
ObjectRecord EditorDocument::RecordOf(const TObjetoMapa& o) const {
  ObjectRecord r;
  r.Imagen = o.Imagen;
  r.XMundo = o.XMundo;
  r.YMundo = o.YMundo;
  r.Plano = o.Plano;
  r.Z = o.Z;
  r.Columnas = o.Columnas;
  r.Filas = o.Filas;
  r.Tipo = o.Tipo;
  r.VelocidadAnim = o.VelocidadAnim;
  r.Alpha = o.Alpha;
  r.TipoDraw = o.TipoDraw;
  return r;
}

bool EditorDocument::InsertObject(ItemId id, const ObjectRecord& r, int index) {
  // The image must exist in ImagenesMapa; otherwise nothing is created and false is returned.
  if (!stage_) return false;
  const Image* image = stage_->ImagenesMapa.Find(r.Imagen);
  if (!image) return false;
  TObjetoMapa& o = engine_.Crear<TObjetoMapa>(stage_.get());
  o.SetImage(image);
  o.AnimCount = image->PatternCount();
  o.AnimLooped = o.AnimCount > 1;
  objects_[id] = &o;
  auto& list = stage_->Objetos;
  // The index is clamped: -1 inserts at the front, and 9 in a list of 5 appends at position 5.
  list.insert(list.begin() + std::clamp<int>(index, 0, static_cast<int>(list.size())), &o);
  // SetObject fills in the fields, size and extent, so a new object and an edited one follow one
  // path.
  SetObject(id, r);
  stage_->ObjetosCambiados();
  return true;
}

void EditorDocument::SetObject(ItemId id, const ObjectRecord& r) {
  TObjetoMapa* o = Object(id);
  if (!o) return;
  // The picture is swapped only when the name changes and the new name is found; Imagen takes the
  // new name either way.
  if (o->Imagen != r.Imagen) {
    if (const Image* image = stage_->ImagenesMapa.Find(r.Imagen)) {
      o->SetImage(image);
      o->AnimCount = image->PatternCount();
      o->AnimLooped = o->AnimCount > 1;
    }
  }
  o->Imagen = r.Imagen;
  o->XMundo = r.XMundo;
  o->YMundo = r.YMundo;
  o->Plano = r.Plano;
  o->Z = r.Z;
  o->Columnas = r.Columnas;
  o->Filas = r.Filas;
  o->Tipo = r.Tipo;
  o->VelocidadAnim = r.VelocidadAnim;
  // The animation speed is the stored value over 8192: 25 gives 25/8192.
  o->AnimSpeed = r.VelocidadAnim / 8192.0;
  o->Alpha = r.Alpha;
  o->TipoDraw = r.TipoDraw;
  if (const Image* image = o->GetImage()) {
    // The size covers the tiled pattern, from Columnas across and Filas down.
    o->Width = TiledLength(r.Columnas, image->PatternWidth());
    o->Height = TiledLength(r.Filas, image->PatternHeight());
  }
  o->Visible = true;
  o->ActualizarPantalla();
  // The stage extent is widened to take in the object's right and bottom edges.
  GrowExtent(o->XMundo + o->Width, o->YMundo + o->Height);
}

void EditorDocument::RemoveObject(ItemId id) {
  TObjetoMapa* o = Object(id);
  if (!o) return;
  objects_.erase(id);
  // Its destructor takes it out of the stage's lists.
  o->MarkDead();
  engine_.RemoveDead();
}

TEvento EditorDocument::RecordOf(const TEvento& entry) {
  // The sprite pointer is cleared so a stored record never refers to a sprite that may be freed.
  TEvento r = entry;
  r.Sprite = nullptr;
  return r;
}

void EditorDocument::MakeEntrySprite(TEvento& entry) {
  // The enemy graphics are prepared first so that the lookup below can find the image. An entry
  // with no image name takes the class picture name plus its variant, stored back into the entry.
  stage_->PrepararGraficosEnemigo(entry.Clase, entry.Numero, entry.Variante);
  if (entry.NombreImagen.empty())
    entry.NombreImagen = ClassPictureName(entry.Clase, entry.Numero) + entry.Variante;
  auto& sprite = engine_.Crear<TSpriteEvento>();
  const Image* image = stage_->ImagenesEnemigos.Find(entry.NombreImagen);
  sprite.SetImage(image);
  if (image) {
    sprite.AnimCount = image->PatternCount();
    sprite.AnimLooped = true;
    sprite.AnimSpeed = kEntryAnimSpeed;
  }
  sprite.X = entry.X;
  sprite.Y = entry.Y;
  sprite.Z = entry.Z;
  LinkEntrySprite(entry, sprite);
}

// The stage's Enemigos list owns the new entry; entries_ keeps a raw pointer to it.
void EditorDocument::InsertEntry(ItemId id, const TEvento& record, int index) {
  if (!stage_) return;
  auto entry = std::make_unique<TEvento>(RecordOf(record));
  // The reference is taken before the move, because entry is empty after it.
  TEvento& e = *entry;
  auto& list = stage_->Enemigos;
  list.insert(list.begin() + std::clamp<int>(index, 0, static_cast<int>(list.size())),
              std::move(entry));
  entries_[id] = &e;
  MakeEntrySprite(e);
  if (e.Sprite) GrowExtent(e.X + e.Sprite->Width, e.Y + e.Sprite->Height);
}

void EditorDocument::SetEntry(ItemId id, const TEvento& record) {
  TEvento* e = Entry(id);
  if (!e) return;
  // The sprite is held across the whole-record assignment, since RecordOf clears it. It is rebuilt
  // only when the image name changed or no sprite exists.
  TSpriteEvento* sprite = e->Sprite;
  const bool otherImage = e->NombreImagen != record.NombreImagen;
  *e = RecordOf(record);
  e->Sprite = sprite;
  if (otherImage || !sprite) {
    UnlinkEntrySprite(*e);
    engine_.RemoveDead();
    MakeEntrySprite(*e);
  }
  e->Sprite->X = e->X;
  e->Sprite->Y = e->Y;
  e->Sprite->Z = e->Z;
  e->Sprite->Visible = true;
  GrowExtent(e->X + e->Sprite->Width, e->Y + e->Sprite->Height);
}

void EditorDocument::RemoveEntry(ItemId id) {
  TEvento* e = Entry(id);
  if (!e) return;
  entries_.erase(id);
  // The sprite is unlinked while the entry still exists; erase_if then destroys the entry, and
  // RemoveDead frees the sprite.
  UnlinkEntrySprite(*e);
  std::erase_if(stage_->Enemigos, [e](const auto& p) { return p.get() == e; });
  engine_.RemoveDead();
}

void EditorDocument::InsertEvent(ItemId id, const TEvento& record, int index) {
  if (!stage_) return;
  // Events have no sprite; only the id map and the Eventos list change.
  auto event = std::make_unique<TEvento>(RecordOf(record));
  events_[id] = event.get();
  auto& list = stage_->Eventos;
  list.insert(list.begin() + std::clamp<int>(index, 0, static_cast<int>(list.size())),
              std::move(event));
}

void EditorDocument::RemoveEvent(ItemId id) {
  TEvento* e = Event(id);
  if (!e) return;
  events_.erase(id);
  std::erase_if(stage_->Eventos, [e](const auto& p) { return p.get() == e; });
}

void EditorDocument::GrowExtent(double right, double bottom) {
  if (!stage_) return;
  stage_->AnchoMapa = GrownExtent(stage_->AnchoMapa, right);
  stage_->AltoMapa = GrownExtent(stage_->AltoMapa, bottom);
}

// Example: dx 32 moves an object's XMundo from 100 to 132, raises AnchoMapa and XOrigen by 32 and
// moves both ends of each entry's and event's range. The markers are placed again at the end.
void EditorDocument::Displace(int dx, int dy) {
  if (!stage_) return;
  TMapa& m = *stage_;
  for (TObjetoMapa* o : m.Objetos) {
    o->XMundo += dx;
    o->YMundo += dy;
    o->ActualizarPantalla();
  }
  for (const auto& e : m.Enemigos) {
    e->X += dx;
    e->PosXIni += dx;
    e->PosXFin += dx;
    e->Y += dy;
    e->PosYIni += dy;
    e->PosYFin += dy;
    if (e->Sprite) {
      e->Sprite->X = e->X;
      e->Sprite->Y = e->Y;
    }
  }
  for (const auto& ev : m.Eventos) {
    ev->PosXIni += dx;
    ev->PosXFin += dx;
    ev->PosYIni += dy;
    ev->PosYFin += dy;
  }
  // An Orvanta start is relative to the origin, which moves below.
  if (gameKind_ != kOrvantaKind) {
    for (std::size_t n = 1; n <= 8; ++n) {
      m.JugadorX[n] += dx;
      m.JugadorY[n] += dy;
    }
  }
  // Layers are numbered 1..NumFondos. Each one's settings and its layer sprite, when there is one,
  // move by the same amount.
  for (int n = 1; n <= m.NumFondos; ++n) {
    m.Fondos[static_cast<std::size_t>(n)].X += dx;
    m.Fondos[static_cast<std::size_t>(n)].Y += dy;
    if (TFondo* layer = m.SpritesFondo[static_cast<std::size_t>(n)]) {
      layer->X += dx;
      layer->Y += dy;
      layer->DesplX += dx;
      layer->DesplY += dy;
    }
  }
  m.AnchoMapa += dx;
  m.AltoMapa += dy;
  m.XOrigen += dx;
  m.YOrigen += dy;
  PlaceMarkers();
}

}  // namespace vm
