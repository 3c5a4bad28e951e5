/*
 * Builds the editor's control window: a tab widget of panel pages, a help column beside it and a
 * hint label below. Pages are kept in pages_ indexed by PanelPage, and tab indices are used as
 * that enum, so both must stay in the same order. A page's edit or refill signal fans out to
 * Refresh or Refill on every page. Most public methods forward to the load/save, options or
 * enemies page. Tab changes other than to Load/Save or Options are sent back while no stage is
 * open.
 */
#include "editor/TF_ControlesEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/EditorSession.h"
#include "editor/pages/BackgroundsPage.h"
#include "editor/pages/EnemiesPage.h"
#include "editor/pages/EventsPage.h"
#include "editor/pages/HelpColumn.h"
#include "editor/pages/LasersPage.h"
#include "editor/pages/LoadSavePage.h"
#include "editor/pages/MusicsPage.h"
#include "editor/pages/ObjectsPage.h"
#include "editor/pages/OptionsPage.h"
#include "editor/pages/PlayersPage.h"
#include "editor/pages/StageDataPage.h"

namespace vm {
namespace {

// Indexed by PanelPage, so both tables must follow the enum's order.
const char* const kHints[kPanelPageCount] = {"Load/Save/New Stage", "Stage Info",
                                             "Edit Backgrounds",    "Add Objects/Graphics",
                                             "Add Enemies",         "Edit Players position",
                                             "Edit Lasers",         "Add Musics",
                                             "Add Events",          "Stage Editor Options"};
const char* const kPageTitles[kPanelPageCount] = {"Load/Save", "Data",    "Backgrounds", "Objects",
                                                  "Enemies",   "Players", "Lasers",      "Musics",
                                                  "Events",    "Options"};

}  // namespace

TF_ControlesEditor::TF_ControlesEditor(EditorSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("TF_ControlesEditor"));
  setWindowTitle(QStringLiteral("Mapwright - Controls"));
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  column->addLayout(row, 1);
  pc_controles = new QTabWidget(this);
  pc_controles->setObjectName(QStringLiteral("pc_controles"));
  row->addWidget(pc_controles);
  // Pages reached later through members are kept; the others are owned by the tab widget alone.
  loadSave_ = new LoadSavePage(session_, pc_controles);
  stageData_ = new StageDataPage(session_, pc_controles);
  enemies_ = new EnemiesPage(session_, pc_controles);
  events_ = new EventsPage(session_, pc_controles);
  options_ = new OptionsPage(session_, pc_controles);
  // Added in PanelPage order, because ShowPage and CurrentPage treat a tab index as the enum
  // value.
  AddPage(loadSave_, PanelPage::LoadSave);
  AddPage(stageData_, PanelPage::StageData);
  AddPage(new BackgroundsPage(session_, pc_controles), PanelPage::Backgrounds);
  AddPage(new ObjectsPage(session_, pc_controles), PanelPage::Objects);
  AddPage(enemies_, PanelPage::Enemies);
  AddPage(new PlayersPage(session_, pc_controles), PanelPage::Players);
  AddPage(new LasersPage(session_, pc_controles), PanelPage::Lasers);
  AddPage(new MusicsPage(session_, pc_controles), PanelPage::Musics);
  AddPage(events_, PanelPage::Events);
  AddPage(options_, PanelPage::Options);
  // The help column stands beside the pages, hidden until the enemies page's Help button.
  help_ = new HelpColumn(
      session_, [this] { return enemies_->HelpSection(); }, this);
  row->addWidget(help_);
  l_Hint = new QLabel(this);
  l_Hint->setObjectName(QStringLiteral("l_Hint"));
  column->addWidget(l_Hint);

  connect(help_, &HelpColumn::HideWanted, this, [this] { bb_HideClick(); });
  connect(enemies_, &EnemiesPage::HelpWanted, this, [this] { bb_ShowClick(); });
  connect(enemies_, &EnemiesPage::HelpTextChanged, help_, [this] { help_->ShowHelpText(); });
  // A load/save request for a data item switches to the Data tab first, then selects the item.
  connect(loadSave_, &LoadSavePage::DataItemWanted, this, [this](int item, bool focus) {
    ShowPage(PanelPage::StageData);
    stageData_->ShowItem(item, focus);
  });
  connect(loadSave_, &LoadSavePage::PageWanted, this, [this](PanelPage p) { ShowPage(p); });
  connect(stageData_, &StageDataPage::LabelsChanged, loadSave_,
          [this] { loadSave_->FillLabels(); });
  connect(pc_controles, &QTabWidget::currentChanged, this,
          [this](int p) { pc_controlesChange(p); });
  // The first addTab already emitted currentChanged before the connection existed, so the first
  // hint is set here.
  SetHint(PanelPage::LoadSave);
  resize(640, 520);
}

void TF_ControlesEditor::AddPage(PageWidget* page, PanelPage kind) {
  pages_[static_cast<int>(kind)] = page;
  pc_controles->addTab(page, QString::fromLatin1(kPageTitles[static_cast<int>(kind)]));
  // Every page reports edits and refills here so all pages stay in step.
  connect(page, &PageWidget::StageEdited, this, [this] { RefreshLists(); });
  connect(page, &PageWidget::StageRefilled, this, [this] { RefillFromStage(); });
}

PageWidget* TF_ControlesEditor::Page(PanelPage page) const {
  return pages_[static_cast<int>(page)];
}

void TF_ControlesEditor::ShowPage(PanelPage page) {
  pc_controles->setCurrentIndex(static_cast<int>(page));
}

PanelPage TF_ControlesEditor::CurrentPage() const {
  // currentIndex is -1 with no tabs; raising it to 0 yields LoadSave.
  return static_cast<PanelPage>(std::max(0, pc_controles->currentIndex()));
}

void TF_ControlesEditor::SetHint(PanelPage page) {
  l_Hint->setText(QString::fromLatin1(kHints[static_cast<int>(page)]));
}

void TF_ControlesEditor::ShowLasersPage(bool shown) {
  // Hiding a tab keeps the indices, so the enum mapping still holds.
  pc_controles->setTabVisible(static_cast<int>(PanelPage::Lasers), shown);
}

void TF_ControlesEditor::pc_controlesChange(int page) {
  // The mouse handler learns the page even when the switch is then refused.
  if (session_.Mouse()) session_.Mouse()->SetPage(static_cast<PanelPage>(page));
  const auto p = static_cast<PanelPage>(page);
  // Switching back re-enters this slot with LoadSave, which passes the check.
  if (!session_.StageOpen() && p != PanelPage::LoadSave && p != PanelPage::Options) {
    ShowPage(PanelPage::LoadSave);
    session_.Dialogs().Warn("First you has to load a stage.");
    return;
  }
  SetHint(p);
  // The range check guards the enum cast, e.g. for -1 when there is no current tab.
  if (page >= 0 && page < kPanelPageCount) Page(p)->Entered();
}

void TF_ControlesEditor::RefillFromStage() {
  // Every page is refilled before any is refreshed.
  for (PageWidget* page : pages_) page->Refill();
  RefreshLists();
}

void TF_ControlesEditor::RefreshLists() {
  for (PageWidget* page : pages_) page->Refresh();
}

void TF_ControlesEditor::ShowKind(int index) { loadSave_->ShowKind(index); }

void TF_ControlesEditor::ClearStageList() { loadSave_->ClearStageList(); }

void TF_ControlesEditor::ListarMapas() { loadSave_->ListarMapas(); }

void TF_ControlesEditor::EnableStageCommands(bool enabled) {
  loadSave_->EnableStageCommands(enabled);
}

void TF_ControlesEditor::ShowSettings(const EditorSettings& settings) {
  options_->ShowSettings(settings);
  loadSave_->ShowSettings(settings);
}

void TF_ControlesEditor::ReadSettings(EditorSettings& settings) const {
  options_->ReadSettings(settings);
  loadSave_->ReadSettings(settings);
}

void TF_ControlesEditor::cb_StayOnTopClick() { options_->cb_StayOnTopClick(); }

void TF_ControlesEditor::ApplyViewOptionsNow() { options_->ApplyViewOptions(); }

void TF_ControlesEditor::ShowZoom(const QString& text) { options_->ShowZoom(text); }

void TF_ControlesEditor::FillHelpLanguages() { enemies_->FillHelpLanguages(); }

void TF_ControlesEditor::bb_ShowClick() {
  help_->ShowHelpText();
  if (!help_->isVisible()) {
    const int width = this->width();
    help_->show();
    // The window grows by the column's width plus one pixel, so the pages keep their width.
    resize(width + help_->width() + 1, height());
  }
  enemies_->EnableHelpButton(false);
  help_->TextBox()->setFocus();
}

void TF_ControlesEditor::bb_HideClick() {
  if (help_->isVisible()) {
    // It shrinks by the same amount, but never below the layout's minimum size hint.
    const int width = this->width() - help_->width() - 1;
    help_->hide();
    resize(std::max(minimumSizeHint().width(), width), height());
  }
  enemies_->EnableHelpButton(true);
  help_->TextBox()->setFocus();
}

void TF_ControlesEditor::DeleteClick() {
  if (!session_.StageOpen()) return;
  // Delete acts only on the Objects and Enemies pages; elsewhere it just refreshes the lists.
  switch (CurrentPage()) {
    case PanelPage::Objects:
      static_cast<ObjectsPage*>(Page(PanelPage::Objects))->bb_BorrarObjetoClick();
      break;
    case PanelPage::Enemies: enemies_->bb_BorrarEnemigoClick(); break;
    default: RefreshLists(); break;
  }
}

bool TF_ControlesEditor::AreaFieldHasFocus() const {
  const QWidget* focus = focusWidget();
  // Area fields are recognised by an integer tag property rather than by widget type.
  return focus && focus->property(kTagProperty).toInt() == kAreaFieldTag;
}

const TEvento* TF_ControlesEditor::SelectedEvent() const { return events_->SelectedEvent(); }

void TF_ControlesEditor::TickPreviews(int ms) {
  // Tick reports whether a new frame is due; nothing is drawn when none is due or the page has no
  // label to draw in.
  const PreviewTarget target = Page(CurrentPage())->Preview();
  if (!preview_.Tick(ms, target.Picture, target.Name, session_.Settings().Animaciones,
                     target.Frames) ||
      !target.Label)
    return;
  ++previewDraws_;
  // A missing picture clears the label; otherwise the frame is scaled to the label's minimum size,
  // keeping its aspect ratio.
  const QImage frame =
      target.Picture ? PanelPreview::FrameOf(*target.Picture, preview_.Frame(), target.Transparent)
                     : QImage();
  target.Label->setPixmap(frame.isNull() ? QPixmap()
                                         : QPixmap::fromImage(frame.scaled(
                                               target.Label->minimumSize(), Qt::KeepAspectRatio)));
}

bool TF_ControlesEditor::TakeKey(const QKeyEvent* key) {
  QWidget* field = focusWidget();
  // Only fields take typed keys; a button would be pressed and never released.
  if (!field || !field->isEnabled() || !field->isVisible() || qobject_cast<QAbstractButton*>(field))
    return false;
  // The window is raised only when shown, so a hidden window is not brought up.
  if (isVisible()) {
    raise();
    activateWindow();
  }
  field->setFocus(Qt::OtherFocusReason);
  // Selecting a spin box's text lets the typed digit replace its value rather than add to it.
  if (auto* number = qobject_cast<QAbstractSpinBox*>(field)) number->selectAll();
  // The key is rebuilt from type, key, modifiers, text, repeat and count, then delivered at once
  // to the field.
  QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                 static_cast<ushort>(key->count()));
  QApplication::sendEvent(field, &copy);
  return true;
}

void TF_ControlesEditor::closeEvent(QCloseEvent* event) {
  // Closing is decided by the view's RequestExit; when it declines, the close is ignored and the
  // window stays open.
  if (!session_.View().RequestExit()) event->ignore();
}

void TF_ControlesEditor::keyPressEvent(QKeyEvent* event) {
  // In number fields, line edits and the help text, Delete edits text; anywhere else it deletes
  // the current page's selected item.
  if (event->key() == Qt::Key_Delete && !qobject_cast<QSpinBox*>(focusWidget()) &&
      !qobject_cast<QLineEdit*>(focusWidget()) && focusWidget() != help_->TextBox()) {
    DeleteClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace vm
