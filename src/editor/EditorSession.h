// EditorSession: the editor's state both of its windows share, and no widget: the game kind and
// its folder, the open stage (its document and the mouse rules on it), Mapwright.ini's settings,
// the recovery copies, the questions and messages, the zoom and the help language. The stage view
// window and every page of the control panel take one session; the pages reach the view only
// through the commands it lends the session (StageViewCommands).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/GamePaths.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorDocument.h"
#include "editor/EditorRules.h"
#include "editor/EditorSettings.h"
#include "editor/MouseEditing.h"
#include "editor/PanelPage.h"
#include "editor/RecoveryStore.h"
#include "platform/ImageList.h"
#include "stage/StageServices.h"

namespace vm {

struct GameKind;

// What the panel's pages ask of the stage view window: the commands that act on the view's own
// state (its scroll, zoom, surface and caption), which the view window implements.
class StageViewCommands {
 public:
  virtual ~StageViewCommands() = default;
  // The game list changed (index into GameKinds, -1 none).
  virtual void cb_NombreJuegoChange(int index) = 0;
  // The game-folder button; true when a folder was chosen and the kind set up again.
  virtual bool sb_GameClick() = 0;
  // Opens a stage of the game folder, offering its recovery copy when there is one.
  virtual bool AbrirMapa(const std::string& id, bool nuevo) = 0;
  virtual void SetScroll(int x, int y) = 0;
  virtual void MostrarFondosPorEventos() = 0;
  virtual void sb_masClick() = 0;
  virtual void sb_menosClick() = 0;
  virtual void UndoEdit() = 0;
  virtual void RedoEdit() = 0;
  // The exit: the question when there are unsaved changes; false when the user stays.
  virtual bool RequestExit() = 0;
  // The drawing surface, in pixels.
  virtual int SurfaceWidth() const = 0;
  virtual int SurfaceHeight() const = 0;
};

// Why a save wrote the stage or did not.
enum class SaveVerdict {
  Saved,
  NoStage,               // no stage is open
  NoAuthor,              // the author is empty or only blanks
  PasswordNotConfirmed,  // the password window was cancelled
  PasswordMismatch,      // the password typed again is another
  WriteFailed,           // the files could not be written; the folder is as it was
};

// A save's verdict and the text the user is told (the deleted resources' summary after a save).
struct SaveOutcome {
  SaveVerdict Verdict = SaveVerdict::Saved;
  std::string Message;
};

// The rules a stage must pass before a save writes anything: an author (blanks alone are none),
// and a password, when it has one, typed again: trimmed, the same as a plain password or matching
// a stored digest. `askPassword` runs only for a stage with a password (nothing: cancelled).
SaveVerdict SaveRules(const TMapa& stage,
                      const std::function<std::optional<std::string>()>& askPassword);
// The message of a verdict that stops a save.
const char* SaveVerdictMessage(SaveVerdict verdict);
// The desktop's thumbnail caches a save deletes: the stage folder's and those of its picture
// folders.
inline constexpr const char* kThumbnailFolders[] = {"",        "Enemigos/",    "Graficos/",
                                                    "Lasers/", "Explosiones/", "Fondos/"};
inline constexpr const char* kThumbnailFile = "Thumbs.db";

class EditorSession : private StageNotices {
 public:
  // `paths`: Mapwright.ini goes to their INI folder, Temp and Recovery to the user's folder; once
  // installed, the kind Vespermoor's folder is the installed data, and its stages are the user's
  // and the shipped ones.
  EditorSession(const GamePaths& paths, std::unique_ptr<EditorDialogs> dialogs);
  // Everything in the folder of the program (portable).
  EditorSession(const std::string& editorFolder, std::unique_ptr<EditorDialogs> dialogs)
      : EditorSession(PortablePaths(editorFolder), std::move(dialogs)) {}
  ~EditorSession() override;
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  // The view window lends its commands to the pages; set before the panel is made.
  void SetView(StageViewCommands* view) { view_ = view; }
  StageViewCommands& View() const { return *view_; }

  // The start-up: a first start beside the game points its kind at this folder; Mapwright.ini
  // read. The index of the kind it names in GameKinds, -1 for none offered.
  int Start();
  // The index of TipoJuegoActual in GameKinds, -1 for none.
  int KindIndex() const;

  // The kind changes: the open stage is closed and the document of the old kind goes.
  void DropDocument();
  // The document goes without closing its stage: its recovery copies stay for the next run.
  void FreeDocument();
  // No kind: TipoJuegoActual, CarpetaJuego and IdiomaAyuda cleared.
  void ClearKind();
  // A kind chosen: its folder from Mapwright.ini and its first zoom.
  void ChooseKind(const GameKind& kind);
  // The game folder holds the kind's program, or is the installed game's data.
  bool HasGameProgram() const;
  // The folders whose `Mapas` hold the kind's stages: the user's first and the installed data's
  // when the game folder is the installed game, else the game folder alone. New stages and saves
  // go to the first.
  std::vector<std::string> StageRoots() const;
  // The stages of every root, each name once, in name order.
  std::vector<std::string> ListStages() const;
  // A new stage folder in the first root: the error text, empty when it was made. A name a shipped
  // stage has is taken.
  std::string CreateStage(const std::string& id);
  // The document of the chosen kind, the mouse on it (starting on `page`), the editor's markers.
  void MakeDocument(PanelPage page);
  // The game-folder choice: the index of the kind set up in Mapwright.ini, nothing when no folder
  // with its program was chosen (the user was told).
  std::optional<int> ChooseGameFolder();

  // Opens a stage (the password asked through `askPassword`), telling the user why it could not,
  // and offers its recovery copy. True when the stage is open.
  bool OpenStage(const std::string& id, bool nuevo, const EditorDocument::PasswordAsk& askPassword);
  // Closes the open stage; its recovery copies go.
  void CloseStage();
  bool StageOpen() const { return doc_ && doc_->IsOpen(); }

  // The save command: the rules, the unused resources offered for deletion when
  // `offerUnusedDeletion`, the files written, the recovery copies and thumbnail caches removed.
  SaveOutcome SaveStage(bool offerUnusedDeletion);

  // The view options of the settings applied to the open stage's sprites.
  void ApplyViewOptions();

  // A change of the stage was seen: the autosave interval runs from the first change since the
  // stage was last saved or copied.
  void NoteChange();
  // The autosave interval starts again now (a stage opened).
  void RestartAutosave() { lastCopy_ = Clock(); }
  // Writes a recovery copy when one is due; true when written.
  bool AutosaveIfDue();

  // The enemy help files of the game folder; the one Mapwright.ini names for the kind.
  std::vector<std::string> HelpLanguages() const;
  std::string HelpFileOfKind() const;
  // A help language chosen: kept as IdiomaAyuda and written for the kind at once.
  void ChooseHelpLanguage(const std::string& file);
  // The help text of a class section ("Enemy01") in the help file in use.
  std::string EnemyHelpText(const std::string& section) const;
  bool SaveEnemyHelp(const std::string& section, const std::string& text) const;

  // The end of the run: the stage closed, a Temp folder this run made removed, the settings
  // written.
  void End();

  EditorDocument* Document() const { return doc_.get(); }
  MouseEditing* Mouse() const { return mouse_.get(); }
  EditorDialogs& Dialogs() { return *dialogs_; }
  EditorSettings& Settings() { return settings_; }
  const EditorSettings& Settings() const { return settings_; }
  RecoveryStore& Recovery() { return recovery_; }
  const std::string& IniPath() const { return ini_; }
  const std::string& EditorFolder() const { return editorFolder_; }

  std::string TipoJuegoActual;
  std::string CarpetaJuego;
  std::string IdiomaAyuda;  // the enemy help file in use
  double Escala = 1.0;
  bool Arrancando = true;
  bool ScrollWithMouse = false;
  // The clock autosave measures with; tests set their own.
  std::function<std::int64_t()> Clock;
  AutosaveTiming Autosave;

 private:
  void MostrarError(const std::string& text) override;
  void OfferRecovery(const std::string& id);

  // An installed stage is edited as the user's own copy: copied over before it opens.
  void CopyShippedStage(const std::string& id);
  // The game folder is the installed game's data: read only, its stages beside the user's.
  bool InstalledGame() const;

  GamePaths paths_;
  std::string editorFolder_;
  std::string ini_;
  std::unique_ptr<EditorDialogs> dialogs_;
  EditorSettings settings_;
  RecoveryStore recovery_;
  bool tempMade_ = false;  // the Temp folder beside the program was made by this run
  std::unique_ptr<EditorDocument> doc_;
  std::unique_ptr<MouseEditing> mouse_;
  ImageList markers_;
  StageViewCommands* view_ = nullptr;
  std::int64_t lastCopy_ = 0;
};

}  // namespace vm
