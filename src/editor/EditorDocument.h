// The stage open in the editor: its model and sprite engine, the working copies of its three INI
// files, the stable identities of its map objects and enemy entries, the undo history and the
// saved state. Windows call it; it knows nothing of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/StageWriter.h"
#include "editor/UndoHistory.h"
#include "platform/ImageList.h"
#include "platform/SpriteEngine.h"
#include "stage/StageServices.h"
#include "stage/TMapa.h"

namespace vm {

class TSpriteEvento;

// An object or entry as long as the stage is open, whatever becomes of its pointer.
using ItemId = std::uint32_t;

// What a map object is made of: enough to make it again exactly as it was.
struct ObjectRecord {
  std::string Imagen;
  double XMundo = 0, YMundo = 0;
  std::int16_t Plano = 0;
  int Z = 0;
  std::int32_t Columnas = 1, Filas = 1;
  std::int16_t Tipo = 0;
  std::int16_t VelocidadAnim = 0;
  int Alpha = 255;
  std::int16_t TipoDraw = 0;
};

// The working copies the panels write per-image and per-enemy settings into.
inline constexpr const char* kWorkingCopies[][2] = {{"Config.ini", "Config_temp.ini"},
                                                    {"Enemigos.ini", "Enemigos_temp.ini"},
                                                    {"Graficos.ini", "Graficos_temp.ini"}};

class EditorDocument {
 public:
  // `gameFolder` ends in '/'. `services` go to every stage load (notices, the picture folder,
  // the date). The stages are the folders of `stagesFolder` (empty: the game folder's `Mapas`).
  EditorDocument(std::string gameKind, std::string gameFolder, StageServices services = {},
                 std::string stagesFolder = {});
  ~EditorDocument();
  EditorDocument(const EditorDocument&) = delete;
  EditorDocument& operator=(const EditorDocument&) = delete;

  // The password of a protected stage: the typed text, or nothing when the window was cancelled.
  using PasswordAsk = std::function<std::optional<std::string>()>;
  // Opens <stages folder>/<id> (`nuevo`: a stage just made, whose digest is not checked). Closes
  // the open stage first. The status of the load, kFaseSinPassword when the password was refused;
  // on success the working copies are made and the history is empty.
  std::uint16_t Open(const std::string& id, bool nuevo, const PasswordAsk& question = {},
                     const std::string& masterKey = "");
  // Opens the stage from another folder that holds its files (a recovery copy laid over the
  // stage), then takes the stage's own folder as its home; the result counts as unsaved.
  std::uint16_t OpenFrom(const std::string& id, const std::string& filesFolder);
  // Deletes the working copies, frees the stage and its sprites.
  void Close();

  bool IsOpen() const { return stage_ != nullptr; }
  TMapa* Mapa() const { return stage_.get(); }
  SpriteEngine& Motor() { return engine_; }
  const std::string& TipoJuego() const { return gameKind_; }
  const std::string& CarpetaJuego() const { return gameFolder_; }
  std::string StageFolder() const;
  std::string Id() const { return id_; }
  std::string WorkingCopy(const std::string& name) const;

  // The editor's own pictures (player markers "Jugador1".."Jugador8"); not owned.
  void SetMarkerImages(const ImageList* markers);
  // Player markers at the stage's starts (after loading and after a change of the starts).
  void PlaceMarkers();
  Sprite* Marker(int n) const;

  // Edits. Apply runs the step and keeps it in the history.
  void Apply(std::unique_ptr<EditStep> step);
  bool Undo();
  bool Redo();
  UndoHistory& History() { return history_; }
  // No change since the stage was opened or saved (or the history came back to that state).
  bool Guardado() const { return history_.AtSaved() && !changedOutside_; }
  // A change outside the history: the stage counts as unsaved until the next save.
  void MarkChanged() {
    changedOutside_ = true;
    ++revision_;
  }
  // Rises with every change, undo and redo; views refresh when it moved.
  std::uint64_t Revision() const { return revision_; }
  // Milliseconds of the clock the window gives at the last edit; 0 when none since the save.
  std::int64_t LastEdit = 0;

  // Writes every file of the stage, all or none: the files made from the model and the working
  // copies go to temporary files in the stage folder and replace the old ones only when all are
  // written. On success the state is the saved one.
  WriteOutcome Save();
  // The files a save would write now, for a recovery copy.
  std::vector<TMapa::SavedFile> FilesToSave();

  // Items by identity (null when not in the stage) and back (0 for an unknown pointer).
  TObjetoMapa* Object(ItemId id) const;
  ItemId IdOf(const TObjetoMapa* object) const;
  TEvento* Entry(ItemId id) const;
  // Stage events (Eventos) have identities of their own, from the same count.
  TEvento* Event(ItemId id) const;
  ItemId IdOf(const TEvento* entryOrEvent) const;
  int ObjectIndex(ItemId id) const;  // in Objetos; -1 when absent
  int EntryIndex(ItemId id) const;   // in Enemigos; -1 when absent
  ItemId NewItemId() { return ++lastId_; }

  // The raw changes the steps are made of; they do not touch the history.
  ObjectRecord RecordOf(const TObjetoMapa& object) const;
  // Makes the object at `index` of Objetos (clamped) under identity `id`; false when its image is
  // not in the stage.
  bool InsertObject(ItemId id, const ObjectRecord& record, int index);
  void RemoveObject(ItemId id);
  void SetObject(ItemId id, const ObjectRecord& record);
  // An entry as a plain record: no sprite.
  static TEvento RecordOf(const TEvento& entry);
  void InsertEntry(ItemId id, const TEvento& record, int index);
  void RemoveEntry(ItemId id);
  void SetEntry(ItemId id, const TEvento& record);
  void InsertEvent(ItemId id, const TEvento& record, int index);
  void RemoveEvent(ItemId id);
  // Moves everything in the stage by (dx, dy), the extent and origin too.
  void Displace(int dx, int dy);
  // Grows the stage extent to hold the rectangle.
  void GrowExtent(double right, double bottom);

  // Next enemy Id and group for new entries (from MaxId and MaxGrupo at load).
  std::int32_t SiguienteId = 0;
  std::int32_t SiguienteGrupo = 0;

 private:
  void MakeEntrySprite(TEvento& entry);
  void MakeWorkingCopies();
  void DeleteWorkingCopies();
  void AfterLoad();

  std::string gameKind_;
  std::string gameFolder_;
  std::string stagesFolder_;  // ends in '/'
  StageServices services_;
  SpriteEngine engine_;
  std::unique_ptr<TMapa> stage_;
  std::string id_;
  const ImageList* markers_ = nullptr;
  std::vector<Sprite*> markerSprites_;  // 1..8 at 0..7
  UndoHistory history_;
  bool changedOutside_ = false;
  std::uint64_t revision_ = 0;
  ItemId lastId_ = 0;
  std::unordered_map<ItemId, TObjetoMapa*> objects_;
  std::unordered_map<ItemId, TEvento*> entries_;
  std::unordered_map<ItemId, TEvento*> events_;
};

// The password rule of a protected stage: the typed text (trimmed) matches when its digest is the
// stored one, or when it is the master text.
bool PasswordMatches(const std::string& typed, const std::string& stored,
                     const std::string& masterKey);

}  // namespace vm
