// TF_ControlesEditor: the editor's control panel, a page control that owns its ten pages (one
// class each, in pages/) and the help column beside them. It changes pages as the stage allows,
// fills and refreshes every page when the stage opened or changed, draws the current page's
// preview every 500 ms, and hands the stage view's typed keys to its focused field.
#pragma once

#include <QWidget>
#include <string>

#include "editor/PanelPage.h"
#include "editor/PanelPreview.h"

class QKeyEvent;
class QLabel;
class QTabWidget;

namespace vm {

class EditorSession;
class EnemiesPage;
class EventsPage;
class HelpColumn;
class LoadSavePage;
class OptionsPage;
class PageWidget;
class StageDataPage;
struct EditorSettings;
struct TEvento;

class TF_ControlesEditor : public QWidget {
  Q_OBJECT

 public:
  explicit TF_ControlesEditor(EditorSession& session, QWidget* parent = nullptr);

  // Page change: modes left; without a stage only Load/Save and Options.
  void pc_controlesChange(int page);
  void ShowPage(PanelPage page);
  PanelPage CurrentPage() const;
  void SetHint(PanelPage page);
  void ShowLasersPage(bool shown);
  // Everything the panel shows of the open stage, after it opened or was undone.
  void RefillFromStage();
  // Only the lists of objects, entries and events and the labels, after an edit.
  void RefreshLists();
  // The Load/Save page's game list, stage list and commands.
  void ShowKind(int index);
  void ClearStageList();
  void ListarMapas();
  void EnableStageCommands(bool enabled);
  // The options to and from the settings.
  void ShowSettings(const EditorSettings& settings);
  void ReadSettings(EditorSettings& settings) const;
  void cb_StayOnTopClick();
  void ApplyViewOptionsNow();
  void ShowZoom(const QString& text);
  void FillHelpLanguages();
  void bb_ShowClick();
  void bb_HideClick();
  // The Delete button of the current page (objects or enemies).
  void DeleteClick();
  // The focus is in a field whose area the stage view hatches.
  bool AreaFieldHasFocus() const;
  // The event chosen in the events page's list; null when none.
  const TEvento* SelectedEvent() const;
  // The view's tick: every 500 ms the preview of the current page shows its next frame.
  void TickPreviews(int ms);
  // Times a preview was drawn; the view ticks 33 times a second, the previews far less.
  int PreviewDraws() const { return previewDraws_; }
  // A key typed in the stage view that belongs to the panel: the panel comes forward, its field
  // with the focus takes the focus again (a numeric field with all its text selected) and gets
  // the key. False when no field of the panel had the focus.
  bool TakeKey(const QKeyEvent* key);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddPage(PageWidget* page, PanelPage kind);
  PageWidget* Page(PanelPage page) const;

  EditorSession& session_;
  QTabWidget* pc_controles;
  QLabel* l_Hint;
  HelpColumn* help_;
  PageWidget* pages_[kPanelPageCount] = {};
  LoadSavePage* loadSave_;
  StageDataPage* stageData_;
  EnemiesPage* enemies_;
  EventsPage* events_;
  OptionsPage* options_;
  PanelPreview preview_;
  int previewDraws_ = 0;
};

}  // namespace vm
