/*
 * Runs the stage view window: the constructor builds the view, scroll bars, spin boxes and a 30 ms
 * timer, and FormCreate makes the control panel and opens the game kind from the settings. Because
 * the timer tick, keys and mouse use panel_ without checking it, FormCreate has to run before the
 * window is shown. Each tick follows the document's revision, draws the frame and its overlays
 * onto surface_, ticks the panel's previews and autosaves. Mouse events on the view pass through
 * eventFilter to FormMouseMove, which gives the session's mouse editing a position in stage
 * coordinates. The scroll position lives in the engine as negated X and Y, and SetScroll keeps the
 * bars, spin boxes and objects in step with it.
 */
#include "editor/TF_FondoEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "editor/EditorDialogs.h"
#include "editor/GameKinds.h"
#include "editor/StageViewFrame.h"
#include "editor/TF_ControlesEditor.h"
#include "stage/StageRender.h"
#include "stage/TSpriteEvento.h"
#include "view/QtText.h"
#include "view/SurfaceView.h"

namespace vm {
namespace {

// The surface never grows past this many pixels in a side.
constexpr int kMaxSurfaceSide = 62000;

}  // namespace

TF_FondoEditor::TF_FondoEditor(const GamePaths& paths, std::unique_ptr<EditorDialogs> dialogs,
                               QWidget* parent)
    : QWidget(parent),
      session_(paths, dialogs ? std::move(dialogs) : std::make_unique<WindowDialogs>(this)) {
  session_.SetView(this);
  setObjectName(QStringLiteral("TF_FondoEditor"));
  setWindowTitle(QStringLiteral("Mapwright"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  view_ = new SurfaceView(this);
  view_->setObjectName(QStringLiteral("vista"));
  view_->setMinimumSize(kClientWidth, kClientHeight);
  view_->resize(kClientWidth, kClientHeight);
  view_->setMouseTracking(true);
  // Keys of the view (scrolling, Delete, undo) go to the window once the stage was clicked.
  view_->setFocusPolicy(Qt::StrongFocus);
  // The view's mouse events are taken in eventFilter rather than by the view itself.
  view_->installEventFilter(this);
  sb_ScrollH = new QScrollBar(Qt::Horizontal, this);
  sb_ScrollH->setObjectName(QStringLiteral("sb_ScrollH"));
  sb_ScrollV = new QScrollBar(Qt::Vertical, this);
  sb_ScrollV->setObjectName(QStringLiteral("sb_ScrollV"));
  // The range 0..1 holds until a stage opens; SetScroll and UpdateScrollRanges only ever raise the
  // maximum.
  for (QScrollBar* b : {sb_ScrollH, sb_ScrollV}) {
    b->setRange(0, 1);
    b->setSingleStep(16);
    b->setPageStep(256);
  }
  grid->addWidget(view_, 0, 0);
  grid->addWidget(sb_ScrollV, 0, 1);
  grid->addWidget(sb_ScrollH, 1, 0);
  auto* row = new QHBoxLayout;
  en_ScrollH = new QSpinBox(this);
  en_ScrollH->setObjectName(QStringLiteral("en_ScrollH"));
  en_ScrollV = new QSpinBox(this);
  en_ScrollV->setObjectName(QStringLiteral("en_ScrollV"));
  // Both boxes accept 0 to 62000 × 16 = 992000.
  for (QSpinBox* s : {en_ScrollH, en_ScrollV}) s->setRange(0, kMaxSurfaceSide * 16);
  l_Posicion = new QLabel(this);
  l_Posicion->setObjectName(QStringLiteral("l_Posicion"));
  l_Zoom = new QLabel(QStringLiteral("100%"), this);
  l_Zoom->setObjectName(QStringLiteral("l_ZoomVista"));
  row->addWidget(new QLabel(QStringLiteral("Scroll H"), this));
  row->addWidget(en_ScrollH);
  row->addWidget(new QLabel(QStringLiteral("V"), this));
  row->addWidget(en_ScrollV);
  row->addWidget(l_Posicion, 1);
  row->addWidget(l_Zoom);
  grid->addLayout(row, 2, 0, 1, 2);

  // Each bar passes the other bar's current value, so both axes always go through SetScroll
  // together.
  connect(sb_ScrollH, &QScrollBar::valueChanged, this,
          [this](int v) { SetScroll(v, sb_ScrollV->value()); });
  connect(sb_ScrollV, &QScrollBar::valueChanged, this,
          [this](int v) { SetScroll(sb_ScrollH->value(), v); });
  // The spin boxes scroll only when editing finishes (Return or loss of focus), not on each digit
  // typed.
  connect(en_ScrollH, &QSpinBox::editingFinished, this,
          [this] { SetScroll(en_ScrollH->value(), sb_ScrollV->value()); });
  connect(en_ScrollV, &QSpinBox::editingFinished, this,
          [this] { SetScroll(sb_ScrollH->value(), en_ScrollV->value()); });
  // After an edit the focus goes back to the view, so arrow keys scroll the stage again.
  for (QSpinBox* s : {en_ScrollH, en_ScrollV})
    connect(s, &QAbstractSpinBox::editingFinished, view_, [this] { view_->setFocus(); });

  // The timer is only configured here; showEvent starts it.
  timer_.setInterval(kTimerMs);
  connect(&timer_, &QTimer::timeout, this, [this] { OnTimer(); });
  clock_.start();
}

// The panel is a top-level window with no parent, so this window deletes it; the document is freed
// first.
TF_FondoEditor::~TF_FondoEditor() {
  session_.FreeDocument();
  delete panel_;
}

void TF_FondoEditor::FormCreate() {
  // Start returns the index of the game kind that the settings name, used below.
  const int index = session_.Start();
  panel_ = new TF_ControlesEditor(session_);
  panel_->ShowPage(PanelPage::LoadSave);
  // Undo and the three redo sequences are bound on both windows, so they work whichever one has
  // the focus.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(panel_)}) {
    auto* undo = new QShortcut(QKeySequence::Undo, w);
    connect(undo, &QShortcut::activated, this, [this] { UndoEdit(); });
    for (const QKeySequence& k :
         {QKeySequence(QKeySequence::Redo), QKeySequence(Qt::CTRL | Qt::Key_Y),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
      auto* redo = new QShortcut(k, w);
      connect(redo, &QShortcut::activated, this, [this] { RedoEdit(); });
    }
  }
  panel_->ShowSettings(session_.Settings());
  // Applies the stay-on-top option that ShowSettings just loaded.
  panel_->cb_StayOnTopClick();
  panel_->ShowKind(index);
  // While session_.Arrancando is still set, a missing game program does not open the folder
  // chooser (see the check below).
  cb_NombreJuegoChange(index);
}

void TF_FondoEditor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show sizes the surface from the view's real size and brings up the panel; the
  // timer restarts on every show.
  if (session_.Arrancando) {
    session_.Arrancando = false;
    InicializarSuperficie();
    if (panel_) panel_->show();
  }
  timer_.start();
}

void TF_FondoEditor::cb_NombreJuegoChange(int index) {
  EditorDocument* doc = session_.Document();
  // Unsaved changes and a refused question put the kind box back to the current kind and leave the
  // document open.
  if (doc && doc->IsOpen() && !doc->Guardado() &&
      !session_.Dialogs().Ask("If you change game you will lose the changes in the current "
                              "stage.\rDo you want continue?")) {
    panel_->ShowKind(session_.KindIndex());
    return;
  }
  CerrarMapa();
  session_.DropDocument();
  panel_->ClearStageList();
  // Resets to the state with no game kind; used for an out-of-range index and when no game program
  // can be found.
  const auto noKind = [this] {
    panel_->ShowKind(-1);
    panel_->EnableStageCommands(false);
    session_.ClearKind();
    panel_->FillHelpLanguages();
    panel_->RefillFromStage();
  };
  // Index -1 or past the end of GameKinds() means no kind.
  if (index < 0 || index >= static_cast<int>(GameKinds().size())) {
    noKind();
    return;
  }
  const GameKind& kind = GameKinds()[static_cast<std::size_t>(index)];
  panel_->EnableStageCommands(true);
  session_.ChooseKind(kind);
  panel_->ShowKind(index);
  panel_->ShowLasersPage(kind.LasersPage);

  // A folder chosen in sb_GameClick re-enters this method with the new index, which finishes the
  // work, so this call returns. On cancel, or during start-up, the program is checked again and
  // the kind is dropped if it is still missing.
  if (!session_.HasGameProgram()) {
    if (!session_.Arrancando && sb_GameClick()) return;
    if (!session_.HasGameProgram()) {
      noKind();
      return;
    }
  }

  session_.MakeDocument(panel_->CurrentPage());
  ShowZoom();
  InicializarSuperficie();
  panel_->ListarMapas();
  panel_->FillHelpLanguages();
  panel_->RefillFromStage();
}

bool TF_FondoEditor::sb_GameClick() {
  const std::optional<int> index = session_.ChooseGameFolder();
  if (!index) return false;
  cb_NombreJuegoChange(*index);
  return true;
}

void TF_FondoEditor::InicializarSuperficie() {
  const double scale = session_.Escala;
  // The surface is the view's size times Escala, rounded and at least 1: a 720×480 view at 2 gives
  // 1440×960, and at 0.5 gives 360×240.
  const int width = std::max(1, static_cast<int>(std::lround(view_->width() * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(view_->height() * scale)));
  surface_.SetSize(width, height);
  view_->SetSurface(&surface_);
  // The open document's engine draws onto this same surface.
  if (EditorDocument* doc = session_.Document()) doc->Motor().SetSurface(&surface_);
}

void TF_FondoEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  InicializarSuperficie();
}

bool TF_FondoEditor::AbrirMapa(const std::string& id, bool nuevo) {
  if (!session_.Document()) return false;
  // The wait cursor is lifted while the password box is shown and put back afterwards; both paths
  // end in the restore below.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle(QStringLiteral("Mapwright"));
  const bool opened = session_.OpenStage(id, nuevo, [&] {
    QApplication::restoreOverrideCursor();
    auto typed = session_.Dialogs().AskPassword();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return typed;
  });
  QApplication::restoreOverrideCursor();
  if (!opened) {
    // On failure the panel is refilled to match what the session now holds.
    panel_->RefillFromStage();
    return false;
  }
  EditorDocument& doc = *session_.Document();
  doc.Motor().SetSurface(&surface_);
  // A new stage starts at the origin; the ranges are then taken from its size.
  SetScroll(0, 0);
  UpdateScrollRanges();
  panel_->ApplyViewOptionsNow();
  panel_->RefillFromStage();
  panel_->ShowPage(PanelPage::StageData);
  panel_->SetHint(PanelPage::StageData);
  // The caption is set by the first look at the revision; a restored copy shows as changed.
  revisionSeen_ = doc.Revision() - 1;
  FollowRevision();
  session_.RestartAutosave();
  return true;
}

void TF_FondoEditor::CerrarMapa() {
  if (!session_.StageOpen()) return;
  session_.CloseStage();
  setWindowTitle(QStringLiteral("Mapwright"));
}

// x and y are scroll positions in surface pixels; the engine keeps their negatives, so x = 100
// gives engine.X = -100.
void TF_FondoEditor::SetScroll(int x, int y) {
  if (!session_.StageOpen()) return;
  EditorDocument& doc = *session_.Document();
  SpriteEngine& engine = doc.Motor();
  engine.X = -x;
  engine.Y = -y;
  // Signals are blocked so setValue does not re-enter SetScroll through the valueChanged handlers.
  for (QScrollBar* b : {sb_ScrollH, sb_ScrollV}) b->blockSignals(true);
  // The maximum only grows, so a position past the stage (edge scrolling while placing) stays
  // reachable.
  sb_ScrollH->setMaximum(std::max(sb_ScrollH->maximum(), x));
  sb_ScrollV->setMaximum(std::max(sb_ScrollV->maximum(), y));
  sb_ScrollH->setValue(x);
  sb_ScrollV->setValue(y);
  for (QScrollBar* b : {sb_ScrollH, sb_ScrollV}) b->blockSignals(false);
  // setValue does not emit editingFinished, so the spin boxes do not call back either.
  en_ScrollH->setValue(x);
  en_ScrollV->setValue(y);
  // Objects recompute their screen positions from the new offset.
  for (TObjetoMapa* o : doc.Mapa()->Objetos) o->ActualizarPantalla();
  MostrarFondosPorEventos();
}

void TF_FondoEditor::UpdateScrollRanges() {
  if (!session_.StageOpen()) return;
  const TMapa& m = *session_.Document()->Mapa();
  // The range is the stage size, at least 1, widened to reach any enemy placed beyond it and never
  // cut below the current value. For example, AnchoMapa 3000 with an enemy at X 3400 gives a
  // maximum of 3400.
  int width = std::max(1, m.AnchoMapa), height = std::max(1, m.AltoMapa);
  for (const auto& e : m.Enemigos) {
    width = std::max(width, e->X);
    height = std::max(height, e->Y);
  }
  sb_ScrollH->setMaximum(std::max(sb_ScrollH->value(), width));
  sb_ScrollV->setMaximum(std::max(sb_ScrollV->value(), height));
}

void TF_FondoEditor::MostrarFondosPorEventos() {
  if (!session_.StageOpen()) return;
  TMapa& m = *session_.Document()->Mapa();
  // With the Fondos option, events decide which layers show; without it, layers 1..NumFondos are
  // hidden, skipping null entries and leaving index 0 untouched.
  if (session_.Settings().Fondos) {
    vm::MostrarFondosPorEventos(m);
  } else {
    for (int n = 1; n <= m.NumFondos; ++n) {
      if (TFondo* layer = m.SpritesFondo[static_cast<std::size_t>(n)]) layer->Visible = false;
    }
  }
}

void TF_FondoEditor::ShowZoom() {
  const QString zoom = ToQt(ZoomText(session_.Escala));
  l_Zoom->setText(zoom);
  panel_->ShowZoom(zoom);
}

void TF_FondoEditor::sb_masClick() {
  const double before = session_.Escala;
  session_.Escala = ZoomIn(before);
  // An unchanged value means there is no further zoom step, so nothing is rebuilt.
  if (session_.Escala == before) return;
  InicializarSuperficie();
  ShowZoom();
}

void TF_FondoEditor::sb_menosClick() {
  const double before = session_.Escala;
  session_.Escala = ZoomOut(before);
  if (session_.Escala == before) return;
  // The new surface would be view × Escala; if a side passes 62000 the step is refused and Escala
  // is restored. A 720-wide view passes it above about 86.1.
  if (view_->width() * session_.Escala > kMaxSurfaceSide ||
      view_->height() * session_.Escala > kMaxSurfaceSide) {
    session_.Dialogs().Warn("Your graphical card does not admit this zoom.");
    session_.Escala = before;
    return;
  }
  InicializarSuperficie();
  ShowZoom();
}

void TF_FondoEditor::OnTimer() {
  const qint64 now = clock_.elapsed();
  // Milliseconds since the last tick, clamped to 0..200, so a stall advances animation by at most
  // 200 ms. The first tick counts from construction, because clock_ starts in the constructor.
  const int ms = static_cast<int>(std::clamp<qint64>(now - lastTick_, 0, 200));
  lastTick_ = now;
  DXTimerTimer(ms);
}

void TF_FondoEditor::FollowRevision() {
  EditorDocument* doc = session_.Document();
  // The document's revision counter is compared with the last one seen; nothing is done while it
  // is unchanged.
  if (!doc || doc->Revision() == revisionSeen_) return;
  revisionSeen_ = doc->Revision();
  session_.NoteChange();
  UpdateScrollRanges();
  panel_->RefreshLists();
  if (doc->IsOpen()) {
    const TMapa& m = *doc->Mapa();
    // The title is the stage name, or its identifier when the name is empty, with " *" while it is
    // not saved.
    setWindowTitle(ToQt(m.Nombre.empty() ? m.Identificador : m.Nombre) +
                   (doc->Guardado() ? QString() : QStringLiteral(" *")));
  }
}

void TF_FondoEditor::DXTimerTimer(int ms) {
  FollowRevision();
  blink_ += ms;
  while (blink_ >= kBlinkCycle) blink_ -= kBlinkCycle;
  if (EditorDocument* doc = session_.Document()) {
    DrawViewFrame(*doc, surface_, ms, session_.Settings().AnimacionesMapa, Overlays());
  } else {
    // With no document the surface is cleared to black.
    surface_.Fill(Rgb(0, 0, 0));
  }
  view_->update();
  panel_->TickPreviews(ms);
  session_.AutosaveIfDue();
}

ViewOverlays TF_FondoEditor::Overlays() const {
  const EditorSettings& settings = session_.Settings();
  ViewOverlays overlays;
  overlays.ScreenLines = settings.AreaPantalla;
  // Half lines are drawn for every kind except kOrvantaKind.
  overlays.HalfLines = session_.TipoJuegoActual != kOrvantaKind;
  overlays.SelectedColour = BlinkColour(blink_);
  EditorDocument* doc = session_.Document();
  const MouseEditing* mouse = session_.Mouse();
  // Without an open stage or mouse editing, only the lines and the blink colour are set.
  if (!doc || !doc->IsOpen() || !mouse) return overlays;
  const SpriteEngine& engine = doc->Motor();
  const PanelPage page = panel_->CurrentPage();
  // An area is hatched while the panel's focus is in a field that edits it.
  const bool areaField = panel_->AreaFieldHasFocus();
  // The event's start corner is shifted by the engine offset and floored; the size runs from start
  // to end. PosXIni 500 with engine.X -200 gives x 300.
  const auto area = [&](const TEvento& e) {
    return Rect{static_cast<int>(std::floor(e.PosXIni + engine.X)),
                static_cast<int>(std::floor(e.PosYIni + engine.Y)), e.PosXFin - e.PosXIni,
                e.PosYFin - e.PosYIni};
  };
  // The entry's area is green on the Enemies page and the event's area red on the Events page;
  // only one page is current, so at most one applies.
  if (page == PanelPage::Enemies && areaField && settings.AreaEnemigo) {
    if (const TEvento* e = doc->Entry(mouse->SelectedEntry())) {
      overlays.Area = area(*e);
      overlays.AreaColour = Rgb(0, 255, 0);
    }
  }
  if (page == PanelPage::Events && areaField && settings.AreaEvento) {
    if (const TEvento* e = panel_->SelectedEvent()) {
      overlays.Area = area(*e);
      overlays.AreaColour = Rgb(255, 0, 0);
    }
  }
  if (page == PanelPage::Enemies && settings.EnemigoSel) {
    // The selection box is only drawn when the selected entry has a sprite, and it takes the
    // sprite's size.
    if (const TEvento* e = doc->Entry(mouse->SelectedEntry()); e && e->Sprite) {
      overlays.Selected =
          Rect{static_cast<int>(std::floor(e->X + engine.X)),
               static_cast<int>(std::floor(e->Y + engine.Y)), e->Sprite->Width, e->Sprite->Height};
    }
  }
  if (page == PanelPage::Objects && settings.ObjetoSel) {
    if (const TObjetoMapa* o = doc->Object(mouse->SelectedObject())) {
      overlays.Selected = Rect{static_cast<int>(std::floor(o->ScreenX())),
                               static_cast<int>(std::floor(o->ScreenY())), o->Width, o->Height};
    }
  }
  return overlays;
}

bool TF_FondoEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_) {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press gives the view the focus, so its keys reach this window; only move, press and
        // release are consumed.
        if (event->type() == QEvent::MouseButtonPress) view_->setFocus();
        FormMouseMove(mouse->buttons(), mouse->modifiers(), mouse->position().toPoint());
        return true;
      }
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TF_FondoEditor::EdgeScroll(QPoint point) {
  EditorDocument& doc = *session_.Document();
  const TMapa& m = *doc.Mapa();
  SpriteEngine& engine = doc.Motor();
  const int border = session_.Settings().MarcoScroll;
  const int step = session_.Settings().VelocidadScroll;
  // While a mouse mode is active the limit is -62000, so the view can scroll past the stage edge.
  // Otherwise it stops where the stage's right edge meets the surface: surface 720 and map 3000
  // give -2280.
  const bool placing = session_.Mouse()->CurrentMode() != MouseEditing::Mode::None;
  const double limitX = placing ? -kMaxSurfaceSide : surface_.Width() - m.AnchoMapa;
  const double limitY = placing ? -kMaxSurfaceSide : surface_.Height() - m.AltoMapa;
  double x = engine.X, y = engine.Y;
  if (point.x() > view_->width() - border && x > limitX) x -= step;
  // Scrolling back toward the origin never passes 0.
  if (point.x() < border && x < 0) x = std::min(0.0, x + step);
  if (point.y() > view_->height() - border && y > limitY) y -= step;
  if (point.y() < border && y < 0) y = std::min(0.0, y + step);
  if (x != engine.X || y != engine.Y) SetScroll(static_cast<int>(-x), static_cast<int>(-y));
}

void TF_FondoEditor::FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                   QPoint point) {
  MouseEditing* mouse = session_.Mouse();
  if (!session_.StageOpen() || !mouse) return;
  if (session_.ScrollWithMouse) EdgeScroll(point);
  const SpriteEngine& engine = session_.Document()->Motor();
  MouseState state;
  // The view point is scaled to surface pixels and the engine offset is removed: point 100 at
  // scale 2 with engine.X -300 gives 200 + 300 = 500.
  state.X = std::lround(point.x() * session_.Escala) - engine.X;
  state.Y = std::lround(point.y() * session_.Escala) - engine.Y;
  state.Left = buttons.testFlag(Qt::LeftButton);
  state.Right = buttons.testFlag(Qt::RightButton);
  state.Ctrl = modifiers.testFlag(Qt::ControlModifier);
  l_Posicion->setText(QStringLiteral("X : %1   Y : %2").arg(state.X).arg(state.Y));
  const PanelPage page = panel_->CurrentPage();
  // Ctrl shows the move cursor only on the Objects and Enemies pages.
  view_->setCursor(state.Ctrl && (page == PanelPage::Objects || page == PanelPage::Enemies)
                       ? Qt::SizeAllCursor
                       : Qt::ArrowCursor);
  // The beep counter is compared before and after Handle; any change gives one beep per event.
  const int beeps = mouse->Beeps();
  mouse->Handle(state);
  if (mouse->Beeps() != beeps) QApplication::beep();
  FollowRevision();
  panel_->RefreshLists();
}

void TF_FondoEditor::keyPressEvent(QKeyEvent* event) {
  if (!session_.StageOpen()) {
    QWidget::keyPressEvent(event);
    return;
  }
  const auto mods = event->modifiers();
  // The arrow step is 2000 with Ctrl, 500 with Shift and 50 otherwise.
  const int step = mods.testFlag(Qt::ControlModifier) ? 2000
                   : mods.testFlag(Qt::ShiftModifier) ? 500
                                                      : 50;
  EditorDocument& doc = *session_.Document();
  const TMapa& m = *doc.Mapa();
  const SpriteEngine& engine = doc.Motor();
  // minX is at most 0, so the clamp range stays valid; a stage narrower than the surface cannot
  // scroll at all.
  const double minX = std::min(0, surface_.Width() - m.AnchoMapa);
  const double minY = std::min(0, surface_.Height() - m.AltoMapa);
  double x = engine.X, y = engine.Y;
  switch (event->key()) {
    case Qt::Key_Left: x = std::clamp(x + step, minX, 0.0); break;
    case Qt::Key_Right: x = std::clamp(x - step, minX, 0.0); break;
    case Qt::Key_Up: y = std::clamp(y + step, minY, 0.0); break;
    case Qt::Key_Down: y = std::clamp(y - step, minY, 0.0); break;
    case Qt::Key_Delete:
      // Delete reaches the panel only without modifiers and never scrolls.
      if (mods == Qt::NoModifier) panel_->DeleteClick();
      return;
    default:
      // Other unmodified keys go to the panel's focused field first; if none takes them, the base
      // class handles them.
      if (!mods.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) &&
          panel_->TakeKey(event))
        return;
      QWidget::keyPressEvent(event);
      return;
  }
  // The engine values are negated back into scroll positions.
  SetScroll(static_cast<int>(-x), static_cast<int>(-y));
}

void TF_FondoEditor::UndoEdit() {
  EditorDocument* doc = session_.Document();
  if (!doc || !session_.Mouse()) return;
  session_.Mouse()->Cancel();
  if (doc->Undo()) {
    FollowRevision();
    // After an undo or redo the whole panel is refilled, not just its lists.
    panel_->RefillFromStage();
  }
}

void TF_FondoEditor::RedoEdit() {
  EditorDocument* doc = session_.Document();
  if (!doc || !session_.Mouse()) return;
  session_.Mouse()->Cancel();
  if (doc->Redo()) {
    FollowRevision();
    panel_->RefillFromStage();
  }
}

bool TF_FondoEditor::RequestExit() {
  // close() below sends a closeEvent back here; closed_ makes that second call succeed at once.
  if (closed_) return true;
  EditorDocument* doc = session_.Document();
  if (doc && doc->IsOpen() && !doc->Guardado() &&
      !session_.Dialogs().Ask("Exit without saving the stage ?"))
    return false;
  closed_ = true;
  // FormClose stops the timer, closes the stage and copies the panel's options back into the
  // settings before session_.End().
  FormClose();
  if (panel_) panel_->close();
  close();
  return true;
}

void TF_FondoEditor::closeEvent(QCloseEvent* event) {
  // A refused exit keeps the window open.
  if (!RequestExit()) event->ignore();
}

void TF_FondoEditor::FormClose() {
  timer_.stop();
  CerrarMapa();
  if (panel_) panel_->ReadSettings(session_.Settings());
  session_.End();
}

}  // namespace vm
