// TF_Principal: the game's main window. It owns the game and shows its surface, runs the start-up
// in its fixed order, paces the main timer on the game clock, and runs the exit sequence when it
// closes. The game's rules live in `Juego`; this window only connects them to the desktop.
#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "common/GamePaths.h"
#include "game/CaptionMenu.h"
#include "game/GameServices.h"
#include "game/ShellInput.h"
#include "platform/GameClock.h"

class QLineEdit;

namespace vm {

class WindowNotifier;
class Juego;
class Mixer;
class SurfaceView;

class TF_Principal : public QWidget, public GameWindow {
  Q_OBJECT

 public:
  // The longest sleep of one idle pass: the configured intervals (up to 50 ms) are slept in one
  // go, while the first second's wait is cut into passes so the window keeps painting.
  static constexpr std::uint32_t kSiestaMaxima = 50;
  // How often a stopped game timer is looked at again.
  static constexpr int kStoppedTimerWait = 50;

  // `paths`: where the game reads its data and writes what it makes (UTF-8).
  TF_Principal(const GamePaths& paths, std::unique_ptr<Mixer> mixer, std::uint64_t seed,
               GameClock clock = DefaultClock(), QWidget* parent = nullptr);
  // Everything in the program folder (with or without the final `/`).
  TF_Principal(const std::string& programFolder, std::unique_ptr<Mixer> mixer, std::uint64_t seed,
               GameClock clock = DefaultClock(), QWidget* parent = nullptr);
  ~TF_Principal() override;

  // SDL's clock, with sleeps of at most `kSiestaMaxima`.
  static GameClock DefaultClock();

  // The start-up: splash, message window, the game's own start-up, the timer. False when the
  // logo is missing or unreadable: the error box has been shown and the program must end.
  bool FormCreate();

  Juego& Game() { return *game_; }
  SurfaceView* Vista() const { return vista_; }
  CaptionMenu& Menu() { return menu_; }
  // The game's message and wait windows; null before the start-up made them.
  WindowNotifier* Notices() const { return notices_.get(); }
  // The exit sequence has begun: further close requests are refused.
  bool Closing() const { return closing_; }
  int FrameRate() const { return clock_.FrameRate(); }

  // GameWindow
  bool AplicarPantalla(bool pantallaCompleta) override;
  bool PantallaCompleta() const override;
  bool HasWideMode() const override;
  void ShowCursor(bool visible) override;
  void Close() override;
  void ProcessEvents() override;
  void OpenAddress(const std::string& url) override;
  void ShowChat(bool visible) override;
  std::pair<int, int> ViewSize() const override;
  void MovePointer(int dx, int dy) override;
  void SetMouseButton(int button, bool pressed) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Keys typed in the chat line reach the game too: its hotkeys and the cheat entry.
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // The splash with the logo named in the main INI; false after the error box.
  bool ShowSplash();
  // One idle pass of the main timer.
  void OnTimer();
  void OnApplicationStateChanged(Qt::ApplicationState state);
  // The exit question; true when the player confirmed (or it could not be asked).
  bool ConfirmExit();
  void Centrar();
  // A key for the game: held, and queued with its modifiers and text unless it repeats.
  void ForwardKey(QKeyEvent* event);

  CaptionMenu menu_;
  ShellInput input_;
  std::unique_ptr<Juego> game_;
  std::unique_ptr<WindowNotifier> notices_;
  SurfaceView* vista_;
  QLineEdit* chat_ = nullptr;
  QWidget* splash_ = nullptr;  // the splash, only during the start-up
  QTimer timer_;
  GameClock clock_;
  bool created_ = false;
  bool firstTime_ = true;
  bool closing_ = false;
  // A close asked from inside the game waits for its turn; no tick runs meanwhile.
  bool closeRequested_ = false;
  bool inTick_ = false;
  // The window was asked to close during a tick: the exit sequence follows the tick.
  bool closeAfterTick_ = false;
  bool timerStopped_ = false;
};

}  // namespace vm
