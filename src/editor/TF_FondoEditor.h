// TF_FondoEditor: the editor's stage view and main window. It owns the editor's session (the
// state both windows share), the surface the stage is drawn on every 30 ms with its overlays,
// the scroll bars, the mouse and keys of the view, and the control panel; it lends the panel's
// pages the commands that act on the view (StageViewCommands).
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "editor/EditorSession.h"
#include "editor/StageViewFrame.h"
#include "platform/Surface.h"

class QLabel;
class QScrollBar;
class QSpinBox;

namespace vm {

class SurfaceView;
class TF_ControlesEditor;

class TF_FondoEditor : public QWidget, public StageViewCommands {
  Q_OBJECT

 public:
  static constexpr int kTimerMs = 30;
  static constexpr int kClientWidth = 720;
  static constexpr int kClientHeight = 480;

  // `paths`: where Mapwright.ini, Temp and Recovery go and the installed game is (GamePaths.h).
  // `dialogs` null: the desktop's boxes.
  explicit TF_FondoEditor(const GamePaths& paths, std::unique_ptr<EditorDialogs> dialogs = nullptr,
                          QWidget* parent = nullptr);
  // Everything in the folder of the program.
  explicit TF_FondoEditor(const std::string& editorFolder,
                          std::unique_ptr<EditorDialogs> dialogs = nullptr,
                          QWidget* parent = nullptr)
      : TF_FondoEditor(PortablePaths(editorFolder), std::move(dialogs), parent) {}
  ~TF_FondoEditor() override;

  // The start-up: the panel, Mapwright.ini, the game kind it names.
  void FormCreate();
  void cb_NombreJuegoChange(int index) override;
  bool sb_GameClick() override;
  bool AbrirMapa(const std::string& id, bool nuevo) override;
  void CerrarMapa();
  // One view tick of `ms` milliseconds: animation, drawing, overlays, autosave.
  void DXTimerTimer(int ms);
  void sb_masClick() override;
  void sb_menosClick() override;
  void SetScroll(int x, int y) override;
  void MostrarFondosPorEventos() override;
  bool RequestExit() override;
  void UndoEdit() override;
  void RedoEdit() override;
  int SurfaceWidth() const override { return surface_.Width(); }
  int SurfaceHeight() const override { return surface_.Height(); }

  EditorSession& Session() { return session_; }
  TF_ControlesEditor* Panel() const { return panel_; }
  SurfaceView* View() const { return view_; }
  Surface& ViewSurface() { return surface_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InicializarSuperficie();
  void OnTimer();
  void FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint point);
  void EdgeScroll(QPoint point);
  ViewOverlays Overlays() const;
  void FollowRevision();
  void UpdateScrollRanges();
  void ShowZoom();
  void FormClose();

  EditorSession session_;
  Surface surface_;
  SurfaceView* view_ = nullptr;
  QScrollBar* sb_ScrollH = nullptr;
  QScrollBar* sb_ScrollV = nullptr;
  QSpinBox* en_ScrollH = nullptr;
  QSpinBox* en_ScrollV = nullptr;
  QLabel* l_Posicion = nullptr;
  QLabel* l_Zoom = nullptr;
  TF_ControlesEditor* panel_ = nullptr;
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 lastTick_ = 0;
  int blink_ = 0;
  std::uint64_t revisionSeen_ = 0;
  bool closed_ = false;
};

}  // namespace vm
