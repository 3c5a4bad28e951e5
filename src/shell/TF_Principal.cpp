#include "shell/TF_Principal.h"

#include <SDL.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "common/Folders.h"
#include "common/WebAddress.h"
#include "game/Juego.h"
#include "game/Language.h"
#include "game/Mixer.h"
#include "platform/VirtualKeys.h"
#include "shell/QtKeys.h"
#include "shell/SplashWindow.h"
#include "shell/WindowNotifier.h"
#include "stage/TMapa.h"
#include "view/SurfaceView.h"

namespace vm {

namespace {

constexpr const char* kTitle = "Vespermoor Online";

// How long the start-up waits at most for the splash to reach the screen.
constexpr int kStartWaitMs = 300;

}  // namespace

TF_Principal::TF_Principal(const std::string& programFolder, std::unique_ptr<Mixer> mixer,
                           std::uint64_t seed, GameClock clock, QWidget* parent)
    : TF_Principal(PortablePaths(programFolder), std::move(mixer), seed, std::move(clock), parent) {
}

TF_Principal::TF_Principal(const GamePaths& paths, std::unique_ptr<Mixer> mixer, std::uint64_t seed,
                           GameClock clock, QWidget* parent)
    : QWidget(parent), clock_(std::move(clock)) {
  GameServices services;
  services.Window = this;
  services.Menu = &menu_;
  services.Entrada = &input_;
  game_ = std::make_unique<Juego>(paths, services, std::move(mixer), seed);

  setObjectName(QStringLiteral("F_Principal"));
  setWindowTitle(QString::fromLatin1(kTitle));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  setPalette(colours);
  setFocusPolicy(Qt::StrongFocus);

  vista_ = new SurfaceView(this);
  vista_->setFocusPolicy(Qt::NoFocus);
  vista_->SetSurface(&game_->Screen);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(vista_);
  resize(game_->Screen.Width(), game_->Screen.Height());

  // The chat line floats over the surface; hidden until the chat key opens it.
  chat_ = new QLineEdit(this);
  chat_->setObjectName(QStringLiteral("e_chat"));
  chat_->setGeometry(92, 49, 465, 20);
  chat_->setStyleSheet(QStringLiteral(
      "QLineEdit { color: white; background-color: #404040; border: 1px solid #808080; }"));
  chat_->hide();
  chat_->installEventFilter(this);
  connect(chat_, &QLineEdit::returnPressed, this,
          [this] { game_->SendChatLine(chat_->text().toLatin1().toStdString()); });

  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &TF_Principal::OnTimer);
}

TF_Principal::~TF_Principal() {
  timer_.stop();
  vista_->SetSurface(nullptr);
  if (notices_) game_->SetAnswerer(nullptr);
  delete splash_;
  notices_.reset();
  game_.reset();
}

GameClock TF_Principal::DefaultClock() {
  return GameClock([] { return static_cast<std::uint32_t>(SDL_GetTicks()); },
                   [](std::uint32_t ms) { SDL_Delay(std::min(ms, kSiestaMaxima)); });
}

bool TF_Principal::FormCreate() {
  firstTime_ = true;
  closing_ = false;
  setWindowTitle(QString::fromLatin1(kTitle));
  if (!ShowSplash()) return false;

  // The message window lives until the end; the game's questions go to it from now on.
  notices_ = std::make_unique<WindowNotifier>(this);
  notices_->SetSound(
      [this](const std::string& nombre) { game_->Sonido->ReproducirSonido(nombre); });
  game_->SetAnswerer(notices_.get());

  // The surface stays hidden while the pictures load; the first showing brings it back.
  vista_->hide();
  game_->Crear();
  notices_->FollowTranslucency([this] { return game_->Config.Pantalla.VTransparentes; });
  notices_->FollowCharset([this] { return game_->Texts.Charset(); });
  ShowCursor(false);

  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          &TF_Principal::OnApplicationStateChanged, Qt::UniqueConnection);

  // The first tick comes after about a second; the reset to the menu then sets the configured
  // interval.
  clock_.SetInterval(static_cast<std::uint32_t>(game_->TimerInterval));
  clock_.Reiniciar();
  timer_.start();

  delete splash_;
  splash_ = nullptr;
  resize(game_->Screen.Width(), game_->Screen.Height());
  Centrar();
  game_->ExitConfirmed = false;
  created_ = true;
  return true;
}

bool TF_Principal::ShowSplash() {
  const std::string nombre = LogoName(game_->Ini);
  auto* start = new TF_Inicio();
  const auto path = LogoPath(game_->ProgramFolder, nombre);
  if (!path || !start->LoadLogo(*path)) {
    delete start;
    QMessageBox::critical(nullptr, QString::fromLatin1(kTitle),
                          QString::fromLatin1(LogoNotFoundText(nombre).c_str()));
    return false;
  }
  splash_ = start;
  start->show();
  // The start-up blocks the event loop: give the display its chance to show the logo first.
  QElapsedTimer espera;
  espera.start();
  while (start->windowHandle() != nullptr && !start->windowHandle()->isExposed() &&
         espera.elapsed() < kStartWaitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  start->repaint();
  QCoreApplication::processEvents();
  return true;
}

void TF_Principal::OnTimer() {
  // A tick that opens a window lets the event loop run; the tick in progress finishes first.
  if (inTick_ || closing_ || closeRequested_) return;
  if (!game_->TimerActive) {
    if (!timerStopped_) {
      timerStopped_ = true;
      timer_.setInterval(kStoppedTimerWait);
    }
    return;
  }
  if (timerStopped_) {
    timerStopped_ = false;
    timer_.setInterval(0);
    clock_.Reiniciar();
  }
  clock_.SetInterval(static_cast<std::uint32_t>(std::max(game_->TimerInterval, 0)));
  const std::uint32_t ms = clock_.Paso();
  if (ms == 0) return;
  inTick_ = true;
  game_->Tick(static_cast<int>(ms));
  inTick_ = false;
  if (closeAfterTick_) {
    closeAfterTick_ = false;
    Close();
  }
  vista_->update();
}

void TF_Principal::OnApplicationStateChanged(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive && notices_) notices_->BringToFront();
}

void TF_Principal::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!firstTime_) return;
  firstTime_ = false;
  vista_->show();
  game_->World().Motor.X = 0;
  game_->World().Motor.Y = 0;
}

bool TF_Principal::ConfirmExit() {
  try {
    return game_->Notify(game_->Texts.Mensaje(msg::kQuitGame), button::kYes, button::kNo,
                         button::kNone) == 1;
  } catch (...) {
    return true;  // a question that cannot be asked does not keep the player in
  }
}

void TF_Principal::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->ignore();
    return;
  }
  if (inTick_) {
    // The exit question waits for the tick (and whatever window it opened) to end.
    event->ignore();
    closeAfterTick_ = true;
    return;
  }
  if (!created_) {
    event->accept();
    return;
  }
  if (!game_->ExitConfirmed) game_->ExitConfirmed = ConfirmExit();
  if (!game_->ExitConfirmed) {
    event->ignore();
    return;
  }
  // A log that cannot be written is lost; the configuration is still saved.
  if (!game_->Console().Log.empty())
    GuardarLog(game_->CarpetaUsuario + "log.txt", game_->Console().Log);

  closing_ = true;
  timer_.stop();
  QCoreApplication::processEvents();
  game_->Shutdown();
  // A wait window still shown would keep the application running after its main window.
  if (notices_) notices_->OcultarEspera();
  event->accept();
}

void TF_Principal::ForwardKey(QKeyEvent* event) {
  const int key = VirtualKey(event->key(), event->modifiers());
  if (key != 0) game_->Keys().Down(key);
  if (event->isAutoRepeat()) return;
  KeyModifiers modifiers;
  modifiers.Ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  modifiers.Shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  modifiers.Alt = (event->modifiers() & Qt::AltModifier) != 0;
  std::string texto = event->text().toLatin1().toStdString();
  // Control characters other than Enter are not typing.
  texto.erase(
      std::remove_if(texto.begin(), texto.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\r'; }),
      texto.end());
  if (key != 0 || !texto.empty()) game_->Keys().Queue(key, modifiers, std::move(texto));
}

void TF_Principal::keyPressEvent(QKeyEvent* event) {
  // Keys are the game's to act on, in its next tick: a key pressed while a tick, a stage load or
  // one of the game's windows runs never starts anything in the middle of it.
  if (!created_) {
    QWidget::keyPressEvent(event);
    return;
  }
  ForwardKey(event);
  // The open chat line takes what is typed even when the focus went elsewhere.
  if (chat_->isVisible() && !chat_->hasFocus() && isActiveWindow()) chat_->setFocus();
}

bool TF_Principal::eventFilter(QObject* object, QEvent* event) {
  if (object == chat_ && created_) {
    if (event->type() == QEvent::KeyPress) {
      ForwardKey(static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::KeyRelease) {
      keyReleaseEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  return QWidget::eventFilter(object, event);
}

void TF_Principal::keyReleaseEvent(QKeyEvent* event) {
  if (const int key = VirtualKey(event->key(), event->modifiers()); key != 0 && created_) {
    // A held key repeats as release and press pairs; only the real release lets go.
    if (!event->isAutoRepeat()) game_->Keys().Up(key);
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void TF_Principal::focusOutEvent(QFocusEvent* event) {
  // Keys released while another window has the focus never reach us.
  if (created_) game_->Keys().ReleaseAll();
  QWidget::focusOutEvent(event);
}

void TF_Principal::mouseDoubleClickEvent(QMouseEvent* event) {
  if (created_ && !PantallaCompleta()) game_->AplicarPantalla(true);
  QWidget::mouseDoubleClickEvent(event);
}

bool TF_Principal::AplicarPantalla(bool pantallaCompleta) {
  if (pantallaCompleta) {
    showFullScreen();
  } else {
    showNormal();
    resize(game_->Screen.Width(), game_->Screen.Height());
    Centrar();
  }
  vista_->update();
  // The rebuilt display starts the timer's count again.
  clock_.Reiniciar();
  return PantallaCompleta();
}

bool TF_Principal::PantallaCompleta() const { return isFullScreen(); }

bool TF_Principal::HasWideMode() const {
  const QScreen* pantalla = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (pantalla == nullptr) return false;
  const QSize size = pantalla->size();
  return size.width() >= 720 && size.height() >= 480;
}

void TF_Principal::ShowCursor(bool visible) {
  if (visible) {
    unsetCursor();
    vista_->unsetCursor();
  } else {
    setCursor(Qt::BlankCursor);
    vista_->setCursor(Qt::BlankCursor);
  }
}

void TF_Principal::Close() {
  // The game asks from inside a tick: the exit sequence runs once that tick is over.
  closeRequested_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        closeRequested_ = false;
        close();
      },
      Qt::QueuedConnection);
}

void TF_Principal::ProcessEvents() { QCoreApplication::processEvents(); }

void TF_Principal::ShowChat(bool visible) {
  chat_->clear();
  chat_->setVisible(visible);
  if (visible) {
    chat_->raise();
    chat_->setFocus();
  } else {
    setFocus();
  }
}

std::pair<int, int> TF_Principal::ViewSize() const { return {vista_->width(), vista_->height()}; }

void TF_Principal::MovePointer(int dx, int dy) { QCursor::setPos(QCursor::pos() + QPoint(dx, dy)); }

void TF_Principal::SetMouseButton(int button, bool pressed) {
  // The press goes to whatever lies under the pointer: a button of the menu or of a message.
  const QPoint global = QCursor::pos();
  QWidget* destino = QApplication::widgetAt(global);
  if (destino == nullptr) return;
  const Qt::MouseButton which = button == 2 ? Qt::RightButton : Qt::LeftButton;
  const QPointF local = destino->mapFromGlobal(QPointF(global));
  QMouseEvent event(pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local,
                    QPointF(global), which, pressed ? which : Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(destino, &event);
}

void TF_Principal::OpenAddress(const std::string& url) {
  if (!IsOpenableWebAddress(url)) return;
  QDesktopServices::openUrl(
      QUrl(QString::fromLatin1(url.data(), static_cast<qsizetype>(url.size()))));
}

void TF_Principal::Centrar() {
  const QScreen* pantalla = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (pantalla == nullptr) return;
  const QRect area = pantalla->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace vm
