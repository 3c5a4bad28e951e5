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
  static constexpr int kEsperaTimerParado = 50;

  // `rutas`: where the game reads its data and writes what it makes (UTF-8).
  TF_Principal(const GamePaths& rutas, std::unique_ptr<Mixer> mixer, std::uint64_t semilla,
               GameClock ritmo = RitmoPorDefecto(), QWidget* parent = nullptr);
  // Everything in the program folder (with or without the final `/`).
  TF_Principal(const std::string& carpetaPrograma, std::unique_ptr<Mixer> mixer,
               std::uint64_t semilla, GameClock ritmo = RitmoPorDefecto(),
               QWidget* parent = nullptr);
  ~TF_Principal() override;

  // SDL's clock, with sleeps of at most `kSiestaMaxima`.
  static GameClock RitmoPorDefecto();

  // The start-up: splash, message window, the game's own start-up, the timer. False when the
  // logo is missing or unreadable: the error box has been shown and the program must end.
  bool FormCreate();

  Juego& Partida() { return *juego_; }
  SurfaceView* Vista() const { return vista_; }
  CaptionMenu& Menu() { return menu_; }
  // The game's message and wait windows; null before the start-up made them.
  WindowNotifier* Avisos() const { return avisos_.get(); }
  // The exit sequence has begun: further close requests are refused.
  bool Cerrando() const { return cerrando_; }
  int FrameRate() const { return ritmo_.FrameRate(); }

  // GameWindow
  bool AplicarPantalla(bool pantallaCompleta) override;
  bool PantallaCompleta() const override;
  bool HayModoPanoramico() const override;
  void MostrarCursor(bool visible) override;
  void Cerrar() override;
  void ProcesarEventos() override;
  void AbrirDireccion(const std::string& url) override;
  void MostrarChat(bool visible) override;
  std::pair<int, int> TamanoVista() const override;
  void MoverPuntero(int dx, int dy) override;
  void BotonRaton(int boton, bool pulsado) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Keys typed in the chat line reach the game too: its hotkeys and the cheat entry.
  bool eventFilter(QObject* objeto, QEvent* event) override;

 private:
  // The splash with the logo named in the main INI; false after the error box.
  bool MostrarInicio();
  // One idle pass of the main timer.
  void AlTemporizador();
  void AlCambiarEstadoAplicacion(Qt::ApplicationState estado);
  // The exit question; true when the player confirmed (or it could not be asked).
  bool ConfirmarSalida();
  void Centrar();
  // A key for the game: held, and queued with its modifiers and text unless it repeats.
  void PasarTecla(QKeyEvent* event);

  CaptionMenu menu_;
  ShellInput entrada_;
  std::unique_ptr<Juego> juego_;
  std::unique_ptr<WindowNotifier> avisos_;
  SurfaceView* vista_;
  QLineEdit* chat_ = nullptr;
  QWidget* inicio_ = nullptr;  // the splash, only during the start-up
  QTimer temporizador_;
  GameClock ritmo_;
  bool creado_ = false;
  bool primeraVez_ = true;
  bool cerrando_ = false;
  // A close asked from inside the game waits for its turn; no tick runs meanwhile.
  bool cierrePedido_ = false;
  bool enTick_ = false;
  // The window was asked to close during a tick: the exit sequence follows the tick.
  bool cierreTrasTick_ = false;
  bool timerParado_ = false;
};

}  // namespace vm
