/*
 * Ties the editor's shared state together. Start reads Mapwright.ini, or writes its first game
 * folder, and returns the index of the kind it names. ChooseKind and MakeDocument then build the
 * document for a kind and the mouse rules on it. OpenStage, SaveStage and CloseStage take a stage
 * through its life, and every question to the user goes through dialogs_. The stage roots hold the
 * user's folder first and, for the installed game, the installed data after it, so a shipped stage
 * is copied into the first root before it opens. NoteChange and AutosaveIfDue share lastCopy_ and
 * the document's LastEdit to time the recovery copies, which a save or a close removes.
 */
#include "editor/EditorSession.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/MasterKey.h"
#include "common/PathResolver.h"
#include "common/TextHelpers.h"
#include "editor/EnemyHelp.h"
#include "editor/GameKinds.h"
#include "editor/StageCommands.h"
#include "stage/TSpriteEvento.h"

namespace vm {
namespace {

// Appends '/' unless the text already ends in one. An empty folder stays empty, so callers can
// still test it with empty(). For example, "C:/Game" gives "C:/Game/", and "C:/Game/" is
// unchanged. InstalledGame also relies on this to compare folders whatever their trailing slash.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

SaveVerdict SaveRules(const TMapa& stage,
                      const std::function<std::optional<std::string>()>& askPassword) {
  // The checks stop at the first failure, so a blank author returns before any password is asked.
  // A stage whose trimmed password is empty saves without calling askPassword.
  if (Recortar(stage.Autor, " ").empty()) return SaveVerdict::NoAuthor;
  const std::string stored = Recortar(stage.Password, " ");
  if (stored.empty()) return SaveVerdict::Saved;
  const std::optional<std::string> typed = askPassword();
  if (!typed) return SaveVerdict::PasswordNotConfirmed;
  // A plain password compares both sides trimmed. Otherwise the typed text goes untrimmed to
  // PasswordMatches, together with the stored value.
  const bool same = stage.PasswordEnClaro ? Recortar(*typed, " ") == stored
                                          : PasswordMatches(*typed, stage.Password, "");
  return same ? SaveVerdict::Saved : SaveVerdict::PasswordMismatch;
}

const char* SaveVerdictMessage(SaveVerdict verdict) {
  switch (verdict) {
    case SaveVerdict::NoStage: return "First you has to load a stage.";
    case SaveVerdict::NoAuthor: return "You first has to specify the Author of Stage.";
    case SaveVerdict::PasswordNotConfirmed:
      return "It is necessary to confirm the password or delete it.";
    case SaveVerdict::PasswordMismatch: return "The password does not match.";
    case SaveVerdict::WriteFailed: return "Error saving stage";
    case SaveVerdict::Saved: return "The stage have been saved.";
  }
  // Each enumerator has its own case, so this is reached only for a value outside the enum.
  return "";
}

// recovery_ is built from editorFolder_, which works because editorFolder_ is declared before
// recovery_ in the class and is therefore initialised first.
EditorSession::EditorSession(const GamePaths& paths, std::unique_ptr<EditorDialogs> dialogs)
    : paths_(paths),
      editorFolder_(WithSlash(paths.User)),
      ini_(WithSlash(paths.Config) + "Mapwright.ini"),
      dialogs_(std::move(dialogs)),
      recovery_(editorFolder_ + "Recovery") {
  // The default clock gives steady_clock milliseconds, so its values only compare with each other
  // within one run.
  Clock = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
}

// Frees the document without CloseStage, so any recovery copies stay on disk.
EditorSession::~EditorSession() { FreeDocument(); }

void EditorSession::FreeDocument() {
  // The mouse rules were built on *doc_, so they are reset before the document goes.
  mouse_.reset();
  doc_.reset();
}

void EditorSession::MostrarError(const std::string& text) { dialogs_->Error(text); }

int EditorSession::Start() {
  Arrancando = true;
  Escala = 1.0;
  // A first start beside the game points its kind at the folder the editor stands in; an
  // installed one at the installed game.
  std::error_code error;
  const GameKind* own = FindGameKind(kVespermoorKind);
  if (paths_.Mode == FolderMode::Installed) {
    CrearCarpetas(paths_.Config);
    CrearCarpetas(editorFolder_ + "Mapas");
    // An existing ini is left as it is, so a game folder the user chose earlier is kept.
    if (!std::filesystem::exists(ini_, error)) WriteGameFolder(ini_, own->Kind, paths_.Data);
  } else if (!std::filesystem::exists(ini_, error) && FindGameProgram(editorFolder_, *own)) {
    WriteGameFolder(ini_, own->Kind, editorFolder_);
  }
  // Checked before anything creates Temp. A failed check also reads as absent, so tempMade_ is
  // true whenever Temp was not seen, and End removes only a folder this run took for its own.
  tempMade_ = !std::filesystem::exists(editorFolder_ + "Temp", error);
  settings_ = EditorSettings::Load(ini_);
  Autosave = settings_.Autosave();
  TipoJuegoActual = settings_.NombreJuego;
  // Gives -1 when NombreJuego, possibly empty, matches no kind.
  return KindIndex();
}

int EditorSession::KindIndex() const {
  for (std::size_t i = 0; i < GameKinds().size(); ++i) {
    if (GameKinds()[i].Kind == TipoJuegoActual) return static_cast<int>(i);
  }
  return -1;
}

void EditorSession::DropDocument() {
  // CloseStage runs while doc_ still exists, so the stage's recovery copies are removed before the
  // document is freed.
  CloseStage();
  mouse_.reset();
  doc_.reset();
}

void EditorSession::ClearKind() {
  TipoJuegoActual.clear();
  CarpetaJuego.clear();
  IdiomaAyuda.clear();
  settings_.NombreJuego.clear();
}

void EditorSession::ChooseKind(const GameKind& kind) {
  TipoJuegoActual = kind.Kind;
  settings_.NombreJuego = kind.Kind;
  // When the ini has no [Path] entry for the kind, CarpetaJuego stays empty, and HasGameProgram
  // and the help functions treat that as no folder.
  CarpetaJuego = WithSlash(ReadGameFolder(ini_, kind.Kind));
  Escala = kind.InitialEscala;
}

bool EditorSession::HasGameProgram() const {
  const GameKind* kind = FindGameKind(TipoJuegoActual);
  if (!kind || CarpetaJuego.empty()) return false;
  // The installed data counts as a game folder even if the program file is not found there.
  return FindGameProgram(CarpetaJuego, *kind) || InstalledGame();
}

bool EditorSession::InstalledGame() const {
  return paths_.Mode == FolderMode::Installed && TipoJuegoActual == kVespermoorKind &&
         WithSlash(CarpetaJuego) == WithSlash(paths_.Data);
}

std::vector<std::string> EditorSession::StageRoots() const {
  if (InstalledGame()) return paths_.StageRoots();
  return {CarpetaJuego};
}

std::vector<std::string> EditorSession::ListStages() const {
  std::vector<std::string> stages;
  for (const std::string& root : StageRoots()) {
    // Names repeated across roots are dropped case-insensitively, and the earlier root's spelling
    // is kept, so "MyStage" in the user's root hides "mystage" from the installed data.
    for (std::string& id : vm::ListStages(root)) {
      const bool listed = std::any_of(stages.begin(), stages.end(), [&](const std::string& s) {
        return EqualIgnoringCase(s, id);
      });
      if (!listed) stages.push_back(std::move(id));
    }
  }
  // std::sort compares bytes, so the order is case-sensitive even though duplicates were matched
  // without case.
  std::sort(stages.begin(), stages.end());
  return stages;
}

std::string EditorSession::CreateStage(const std::string& id) {
  const std::vector<std::string> roots = StageRoots();
  // The loop starts at 1, so only the roots after the first are searched here. What happens in
  // roots.front() is left to CreateStageFolder, whose text is returned.
  for (std::size_t i = 1; i < roots.size(); ++i) {
    if (FindPath(roots[i], "Mapas/" + id)) return "There is already a stage with the same name.";
  }
  return CreateStageFolder(roots.front(), id);
}

void EditorSession::CopyShippedStage(const std::string& id) {
  const std::vector<std::string> roots = StageRoots();
  // Returns with a single root, or when the user's root already holds the stage, so an edited copy
  // is never overwritten by the shipped one.
  if (roots.size() < 2 || FindPath(roots.front(), "Mapas/" + id)) return;
  const auto shipped = FindPath(roots[1], "Mapas/" + id);
  if (!shipped) return;
  std::error_code error;
  const std::string own = WithSlash(roots.front()) + "Mapas/" + id;
  std::filesystem::copy(*shipped, own, std::filesystem::copy_options::recursive, error);
  // The installed files are read-only; the copy is the user's to change.
  for (const auto& e : std::filesystem::recursive_directory_iterator(own, error)) {
    // Adds owner read and write to every copied entry without taking any permission away. The top
    // folder is handled afterwards, because the iterator lists only its contents.
    std::filesystem::permissions(
        e.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::add, error);
  }
  std::filesystem::permissions(own, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
}

void EditorSession::MakeDocument(PanelPage page) {
  StageServices services;
  // The session receives the document's notices itself, and MostrarError shows them as error
  // dialogs.
  services.Avisos = this;
  services.EditorTempFolder = editorFolder_ + "Temp";
  // A stage opened for editing gets the resource folders it lacks, so its pictures have a place.
  services.CreateMissingFolders = true;
  // The user's stages of an installed game share its enemies.
  services.GameFolder = CarpetaJuego;
  doc_ = std::make_unique<EditorDocument>(TipoJuegoActual, CarpetaJuego, services,
                                          ResolvePath(StageRoots().front(), "Mapas") + "/");
  mouse_ = std::make_unique<MouseEditing>(*doc_);
  mouse_->SetPage(page);
  // The markers are cleared before reloading, so the previous kind's images never remain. Without
  // graficos.dxg the list stays empty.
  markers_.Clear();
  if (const auto dxg = FindPath(CarpetaJuego, "Graficos/graficos.dxg")) markers_.LoadFromFile(*dxg);
  doc_->SetMarkerImages(&markers_);
}

std::optional<int> EditorSession::ChooseGameFolder() {
  const GameKind* kind = FindGameKind(TipoJuegoActual);
  if (!kind) return std::nullopt;
  const auto chosen = dialogs_->ChooseProgram("Select " + kind->ItemText + " EXE.",
                                              kind->ItemText + " (" + kind->Program + " *.exe)",
                                              CarpetaJuego.empty() ? editorFolder_ : CarpetaJuego);
  if (!chosen) return std::nullopt;
  // The folder is the chosen program's parent with a trailing slash. For example,
  // "D:/Games/X/game.exe" gives "D:/Games/X/".
  const std::string folder = WithSlash(std::filesystem::path(*chosen).parent_path().string());
  if (!FindGameProgram(folder, *kind)) {
    dialogs_->Warn("The game not found.");
    return std::nullopt;
  }
  // Only the ini changes here; CarpetaJuego does not. The caller sets the kind up again, and
  // ChooseKind reads this folder back.
  WriteGameFolder(ini_, kind->Kind, folder);
  for (std::size_t i = 0; i < GameKinds().size(); ++i) {
    // The index is found by comparing addresses with the entries of GameKinds().
    if (&GameKinds()[i] == kind) return static_cast<int>(i);
  }
  return std::nullopt;
}

bool EditorSession::OpenStage(const std::string& id, bool nuevo,
                              const EditorDocument::PasswordAsk& askPassword) {
  // Without MakeDocument there is no document, and nothing opens.
  if (!doc_) return false;
  // Closing the previous stage also removes its recovery copies.
  CloseStage();
  CopyShippedStage(id);
  // cancelled records whether the password question was dismissed, which picks one of the two
  // kFaseSinPassword messages.
  bool cancelled = false;
  const std::uint16_t status = doc_->Open(
      id, nuevo,
      [&]() -> std::optional<std::string> {
        auto typed = askPassword();
        cancelled = !typed;
        return typed;
      },
      ReadMasterKey(IniFile(ini_), kDefaultEditorMasterKey));
  if (status == kFaseSinPassword) {
    dialogs_->Warn(cancelled ? "This stage needs password to load."
                             : "The password does not match.");
  } else if (status != kFaseCorrecta) {
    const char* message = StageStatusMessage(status);
    if (message && *message) dialogs_->Error(message);
  }
  if (status != kFaseCorrecta) {
    // Attach runs on every path that returns after Open, whether it failed or succeeded.
    mouse_->Attach();
    return false;
  }
  // The recovery offer comes only after a successful open, because it needs StageFolder() and may
  // open the stage again from the copy.
  OfferRecovery(id);
  mouse_->Attach();
  return doc_->IsOpen();
}

void EditorSession::OfferRecovery(const std::string& id) {
  const auto copy = recovery_.Offer(TipoJuegoActual, id, doc_->StageFolder());
  if (!copy) return;
  if (!dialogs_->Ask("A recovery copy of this stage, kept while it had unsaved changes, is newer "
                     "than its files.\rDo you want to restore it? (No discards the copy.)")) {
    // Declining removes the copy, so it is not offered again.
    recovery_.Remove(TipoJuegoActual, id);
    return;
  }
  // The copy is laid over the saved stage in a scratch folder, which is emptied both before and
  // after. An empty result path counts as kFaseErrorGeneral.
  const std::string work = recovery_.Folder() + "_restore";
  BorrarCarpeta(work, true);
  const std::string stage =
      RecoveryStore::LayOver(*copy, doc_->StageFolder(), CarpetaJuego, work, id);
  const std::uint16_t status =
      stage.empty() ? static_cast<std::uint16_t>(kFaseErrorGeneral) : doc_->OpenFrom(id, stage);
  BorrarCarpeta(work, true);
  if (status != kFaseCorrecta) {
    dialogs_->Error("The recovery copy could not be read; the stage opens as it was saved.");
    // Falls back to the saved files, asking for the password through the dialogs.
    doc_->Open(
        id, false, [this] { return dialogs_->AskPassword(); },
        ReadMasterKey(IniFile(ini_), kDefaultEditorMasterKey));
  }
}

void EditorSession::CloseStage() {
  if (!StageOpen()) return;
  // A mouse action in progress is cancelled before the document closes. Unlike FreeDocument, this
  // deliberately discards the recovery copies.
  if (mouse_) mouse_->Cancel();
  recovery_.Remove(TipoJuegoActual, doc_->Id());
  doc_->Close();
  if (mouse_) mouse_->Attach();
}

SaveOutcome EditorSession::SaveStage(bool offerUnusedDeletion) {
  if (!StageOpen()) return {SaveVerdict::NoStage, SaveVerdictMessage(SaveVerdict::NoStage)};
  TMapa& m = *doc_->Mapa();
  const SaveVerdict verdict = SaveRules(m, [this] { return dialogs_->AskPassword(); });
  if (verdict != SaveVerdict::Saved) return {verdict, SaveVerdictMessage(verdict)};

  // What is unused is listed before anything is written, and deleted only after the save.
  UnusedResources unused;
  bool deleteUnused = false;
  if (offerUnusedDeletion) {
    unused = FindUnusedResources(m, doc_->WorkingCopy("Enemigos_temp.ini"));
    if (!unused.Empty())
      deleteUnused = dialogs_->AskWithList(
          "You are sure to delete all resources (graphics, enemies, lasers and musics) not used ?",
          DescribeResources(unused, m.Carpeta));
  }
  const WriteOutcome written = doc_->Save();
  // A failed write returns before the recovery copies and thumbnails are touched, so the copies
  // still hold the unsaved work. The writer's error text follows after '\r'.
  if (!written.Ok) {
    return {SaveVerdict::WriteFailed,
            std::string(SaveVerdictMessage(SaveVerdict::WriteFailed)) + "\r" + written.Error};
  }
  recovery_.Remove(doc_->TipoJuego(), doc_->Id());
  for (const char* folder : kThumbnailFolders) {
    std::error_code error;
    // Missing Thumbs.db files are ignored, because failures go to error.
    std::filesystem::remove(m.Carpeta + folder + kThumbnailFile, error);
  }
  std::string summary;
  // Deletion happens only after a successful write. When nothing was deleted, the message ends in
  // a bare '\r'.
  if (deleteUnused) summary = DeleteResources(unused);
  return {SaveVerdict::Saved, std::string(SaveVerdictMessage(SaveVerdict::Saved)) + "\r" + summary};
}

void EditorSession::ApplyViewOptions() {
  if (!StageOpen()) return;
  TMapa& m = *doc_->Mapa();
  // This only sets visibility. Enemies without a sprite, and markers the document returns as null,
  // are skipped.
  for (TObjetoMapa* o : m.Objetos) o->Visible = settings_.Objetos;
  for (const auto& e : m.Enemigos) {
    if (e->Sprite) e->Sprite->Visible = settings_.Enemigos;
  }
  for (int n = 1; n <= 8; ++n) {
    if (Sprite* s = doc_->Marker(n)) s->Visible = settings_.Jugadores;
  }
}

void EditorSession::NoteChange() {
  if (!StageOpen() || doc_->Guardado()) return;
  const std::int64_t now = Clock();
  // A LastEdit of 0 restarts the interval at this change. For example, with 180 s and 5 s, a first
  // edit at 10 s and another at 40 s make a copy due from about 190 s.
  if (doc_->LastEdit == 0) lastCopy_ = now;
  doc_->LastEdit = now;
}

bool EditorSession::AutosaveIfDue() {
  // The check uses Clock, but the stamp given to recovery_.Write comes from system_clock, because
  // steady Clock values mean nothing outside this run.
  if (!StageOpen() || !AutosaveDue(Autosave, !doc_->Guardado(), Clock(), doc_->LastEdit, lastCopy_))
    return false;
  lastCopy_ = Clock();
  recovery_.Write(TipoJuegoActual, doc_->Id(), doc_->FilesToSave(),
                  std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count());
  return true;
}

std::vector<std::string> EditorSession::HelpLanguages() const {
  // With no game folder the list is empty, instead of the english.ini that vm::HelpLanguages falls
  // back to.
  if (CarpetaJuego.empty()) return {};
  return vm::HelpLanguages(CarpetaJuego);
}

std::string EditorSession::HelpFileOfKind() const { return ReadHelpFile(ini_, TipoJuegoActual); }

void EditorSession::ChooseHelpLanguage(const std::string& file) {
  IdiomaAyuda = file;
  // With no kind, the choice is kept in memory only.
  if (!TipoJuegoActual.empty()) WriteHelpFile(ini_, TipoJuegoActual, IdiomaAyuda);
}

std::string EditorSession::EnemyHelpText(const std::string& section) const {
  if (CarpetaJuego.empty() || IdiomaAyuda.empty()) return {};
  return ReadEnemyHelp(HelpFilePath(CarpetaJuego, IdiomaAyuda), section);
}

bool EditorSession::SaveEnemyHelp(const std::string& section, const std::string& text) const {
  // With no folder or help file, nothing is written and true is returned.
  if (CarpetaJuego.empty() || IdiomaAyuda.empty()) return true;
  return WriteEnemyHelp(HelpFilePath(CarpetaJuego, IdiomaAyuda), section, text);
}

void EditorSession::End() {
  CloseStage();
  // Only a Temp folder this run made goes; one that was there before is someone else's.
  if (tempMade_) BorrarCarpeta(editorFolder_ + "Temp", true);
  // The ini then names the kind in use, or is left empty after ClearKind.
  settings_.NombreJuego = TipoJuegoActual;
  settings_.SaveAtExit(ini_);
}

}  // namespace vm
