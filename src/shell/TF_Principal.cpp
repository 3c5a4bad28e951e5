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

constexpr const char* kTitulo = "Vespermoor Online";

// How long the start-up waits at most for the splash to reach the screen.
constexpr int kStartWaitMs = 300;

}  // namespace

TF_Principal::TF_Principal(const std::string& carpetaPrograma, std::unique_ptr<Mixer> mixer,
                           std::uint64_t semilla, GameClock ritmo, QWidget* parent)
    : TF_Principal(PortablePaths(carpetaPrograma), std::move(mixer), semilla, std::move(ritmo),
                   parent) {}

TF_Principal::TF_Principal(const GamePaths& rutas, std::unique_ptr<Mixer> mixer,
                           std::uint64_t semilla, GameClock ritmo, QWidget* parent)
    : QWidget(parent), ritmo_(std::move(ritmo)) {
  GameServices servicios;
  servicios.Ventana = this;
  servicios.Menu = &menu_;
  servicios.Entrada = &entrada_;
  juego_ = std::make_unique<Juego>(rutas, servicios, std::move(mixer), semilla);

  setObjectName(QStringLiteral("F_Principal"));
  setWindowTitle(QString::fromLatin1(kTitulo));
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::black);
  setPalette(paleta);
  setFocusPolicy(Qt::StrongFocus);

  vista_ = new SurfaceView(this);
  vista_->setFocusPolicy(Qt::NoFocus);
  vista_->SetSurface(&juego_->Superficie);
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->addWidget(vista_);
  resize(juego_->Superficie.Width(), juego_->Superficie.Height());

  // The chat line floats over the surface; hidden until the chat key opens it.
  chat_ = new QLineEdit(this);
  chat_->setObjectName(QStringLiteral("e_chat"));
  chat_->setGeometry(92, 49, 465, 20);
  chat_->setStyleSheet(QStringLiteral(
      "QLineEdit { color: white; background-color: #404040; border: 1px solid #808080; }"));
  chat_->hide();
  chat_->installEventFilter(this);
  connect(chat_, &QLineEdit::returnPressed, this,
          [this] { juego_->EnviarLineaChat(chat_->text().toLatin1().toStdString()); });

  temporizador_.setInterval(0);
  connect(&temporizador_, &QTimer::timeout, this, &TF_Principal::AlTemporizador);
}

TF_Principal::~TF_Principal() {
  temporizador_.stop();
  vista_->SetSurface(nullptr);
  if (avisos_) juego_->SetAnswerer(nullptr);
  delete inicio_;
  avisos_.reset();
  juego_.reset();
}

GameClock TF_Principal::RitmoPorDefecto() {
  return GameClock([] { return static_cast<std::uint32_t>(SDL_GetTicks()); },
                   [](std::uint32_t ms) { SDL_Delay(std::min(ms, kSiestaMaxima)); });
}

bool TF_Principal::FormCreate() {
  primeraVez_ = true;
  cerrando_ = false;
  setWindowTitle(QString::fromLatin1(kTitulo));
  if (!MostrarInicio()) return false;

  // The message window lives until the end; the game's questions go to it from now on.
  avisos_ = std::make_unique<WindowNotifier>(this);
  avisos_->PonerSonido(
      [this](const std::string& nombre) { juego_->Sonido->ReproducirSonido(nombre); });
  juego_->SetAnswerer(avisos_.get());

  // The surface stays hidden while the pictures load; the first showing brings it back.
  vista_->hide();
  juego_->Crear();
  avisos_->SeguirTransparentes([this] { return juego_->Config.Pantalla.VTransparentes; });
  avisos_->SeguirCharset([this] { return juego_->Texts.Charset(); });
  MostrarCursor(false);

  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          &TF_Principal::AlCambiarEstadoAplicacion, Qt::UniqueConnection);

  // The first tick comes after about a second; the reset to the menu then sets the configured
  // interval.
  ritmo_.SetInterval(static_cast<std::uint32_t>(juego_->IntervaloTimer));
  ritmo_.Reiniciar();
  temporizador_.start();

  delete inicio_;
  inicio_ = nullptr;
  resize(juego_->Superficie.Width(), juego_->Superficie.Height());
  Centrar();
  juego_->SalidaConfirmada = false;
  creado_ = true;
  return true;
}

bool TF_Principal::MostrarInicio() {
  const std::string nombre = LogoName(juego_->Ini);
  auto* inicio = new TF_Inicio();
  const auto ruta = RutaLogo(juego_->CarpetaPrograma, nombre);
  if (!ruta || !inicio->CargarLogo(*ruta)) {
    delete inicio;
    QMessageBox::critical(nullptr, QString::fromLatin1(kTitulo),
                          QString::fromLatin1(LogoNotFoundText(nombre).c_str()));
    return false;
  }
  inicio_ = inicio;
  inicio->show();
  // The start-up blocks the event loop: give the display its chance to show the logo first.
  QElapsedTimer espera;
  espera.start();
  while (inicio->windowHandle() != nullptr && !inicio->windowHandle()->isExposed() &&
         espera.elapsed() < kStartWaitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  inicio->repaint();
  QCoreApplication::processEvents();
  return true;
}

void TF_Principal::AlTemporizador() {
  // A tick that opens a window lets the event loop run; the tick in progress finishes first.
  if (enTick_ || cerrando_ || cierrePedido_) return;
  if (!juego_->TimerActivo) {
    if (!timerParado_) {
      timerParado_ = true;
      temporizador_.setInterval(kEsperaTimerParado);
    }
    return;
  }
  if (timerParado_) {
    timerParado_ = false;
    temporizador_.setInterval(0);
    ritmo_.Reiniciar();
  }
  ritmo_.SetInterval(static_cast<std::uint32_t>(std::max(juego_->IntervaloTimer, 0)));
  const std::uint32_t ms = ritmo_.Paso();
  if (ms == 0) return;
  enTick_ = true;
  juego_->Tick(static_cast<int>(ms));
  enTick_ = false;
  if (cierreTrasTick_) {
    cierreTrasTick_ = false;
    Cerrar();
  }
  vista_->update();
}

void TF_Principal::AlCambiarEstadoAplicacion(Qt::ApplicationState estado) {
  if (estado == Qt::ApplicationActive && avisos_) avisos_->TraerAlFrente();
}

void TF_Principal::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!primeraVez_) return;
  primeraVez_ = false;
  vista_->show();
  juego_->World().Motor.X = 0;
  juego_->World().Motor.Y = 0;
}

bool TF_Principal::ConfirmarSalida() {
  try {
    return juego_->Avisar(juego_->Texts.Mensaje(msg::kQuitGame), button::kYes, button::kNo,
                          button::kNone) == 1;
  } catch (...) {
    return true;  // a question that cannot be asked does not keep the player in
  }
}

void TF_Principal::closeEvent(QCloseEvent* event) {
  if (cerrando_) {
    event->ignore();
    return;
  }
  if (enTick_) {
    // The exit question waits for the tick (and whatever window it opened) to end.
    event->ignore();
    cierreTrasTick_ = true;
    return;
  }
  if (!creado_) {
    event->accept();
    return;
  }
  if (!juego_->SalidaConfirmada) juego_->SalidaConfirmada = ConfirmarSalida();
  if (!juego_->SalidaConfirmada) {
    event->ignore();
    return;
  }
  // A log that cannot be written is lost; the configuration is still saved.
  if (!juego_->Console().Log.empty())
    GuardarLog(juego_->CarpetaUsuario + "log.txt", juego_->Console().Log);

  cerrando_ = true;
  temporizador_.stop();
  QCoreApplication::processEvents();
  juego_->Finalizar();
  // A wait window still shown would keep the application running after its main window.
  if (avisos_) avisos_->OcultarEspera();
  event->accept();
}

void TF_Principal::PasarTecla(QKeyEvent* event) {
  const int tecla = TeclaVirtual(event->key(), event->modifiers());
  if (tecla != 0) juego_->Keys().Down(tecla);
  if (event->isAutoRepeat()) return;
  KeyModifiers modificadores;
  modificadores.Ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  modificadores.Shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  modificadores.Alt = (event->modifiers() & Qt::AltModifier) != 0;
  std::string texto = event->text().toLatin1().toStdString();
  // Control characters other than Enter are not typing.
  texto.erase(
      std::remove_if(texto.begin(), texto.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\r'; }),
      texto.end());
  if (tecla != 0 || !texto.empty()) juego_->Keys().Queue(tecla, modificadores, std::move(texto));
}

void TF_Principal::keyPressEvent(QKeyEvent* event) {
  // Keys are the game's to act on, in its next tick: a key pressed while a tick, a stage load or
  // one of the game's windows runs never starts anything in the middle of it.
  if (!creado_) {
    QWidget::keyPressEvent(event);
    return;
  }
  PasarTecla(event);
  // The open chat line takes what is typed even when the focus went elsewhere.
  if (chat_->isVisible() && !chat_->hasFocus() && isActiveWindow()) chat_->setFocus();
}

bool TF_Principal::eventFilter(QObject* objeto, QEvent* event) {
  if (objeto == chat_ && creado_) {
    if (event->type() == QEvent::KeyPress) {
      PasarTecla(static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::KeyRelease) {
      keyReleaseEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  return QWidget::eventFilter(objeto, event);
}

void TF_Principal::keyReleaseEvent(QKeyEvent* event) {
  if (const int tecla = TeclaVirtual(event->key(), event->modifiers()); tecla != 0 && creado_) {
    // A held key repeats as release and press pairs; only the real release lets go.
    if (!event->isAutoRepeat()) juego_->Keys().Up(tecla);
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void TF_Principal::focusOutEvent(QFocusEvent* event) {
  // Keys released while another window has the focus never reach us.
  if (creado_) juego_->Keys().ReleaseAll();
  QWidget::focusOutEvent(event);
}

void TF_Principal::mouseDoubleClickEvent(QMouseEvent* event) {
  if (creado_ && !PantallaCompleta()) juego_->AplicarPantalla(true);
  QWidget::mouseDoubleClickEvent(event);
}

bool TF_Principal::AplicarPantalla(bool pantallaCompleta) {
  if (pantallaCompleta) {
    showFullScreen();
  } else {
    showNormal();
    resize(juego_->Superficie.Width(), juego_->Superficie.Height());
    Centrar();
  }
  vista_->update();
  // The rebuilt display starts the timer's count again.
  ritmo_.Reiniciar();
  return PantallaCompleta();
}

bool TF_Principal::PantallaCompleta() const { return isFullScreen(); }

bool TF_Principal::HayModoPanoramico() const {
  const QScreen* pantalla = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (pantalla == nullptr) return false;
  const QSize tamano = pantalla->size();
  return tamano.width() >= 720 && tamano.height() >= 480;
}

void TF_Principal::MostrarCursor(bool visible) {
  if (visible) {
    unsetCursor();
    vista_->unsetCursor();
  } else {
    setCursor(Qt::BlankCursor);
    vista_->setCursor(Qt::BlankCursor);
  }
}

void TF_Principal::Cerrar() {
  // The game asks from inside a tick: the exit sequence runs once that tick is over.
  cierrePedido_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        cierrePedido_ = false;
        close();
      },
      Qt::QueuedConnection);
}

void TF_Principal::ProcesarEventos() { QCoreApplication::processEvents(); }

void TF_Principal::MostrarChat(bool visible) {
  chat_->clear();
  chat_->setVisible(visible);
  if (visible) {
    chat_->raise();
    chat_->setFocus();
  } else {
    setFocus();
  }
}

std::pair<int, int> TF_Principal::TamanoVista() const {
  return {vista_->width(), vista_->height()};
}

void TF_Principal::MoverPuntero(int dx, int dy) {
  QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
}

void TF_Principal::BotonRaton(int boton, bool pulsado) {
  // The press goes to whatever lies under the pointer: a button of the menu or of a message.
  const QPoint global = QCursor::pos();
  QWidget* destino = QApplication::widgetAt(global);
  if (destino == nullptr) return;
  const Qt::MouseButton cual = boton == 2 ? Qt::RightButton : Qt::LeftButton;
  const QPointF local = destino->mapFromGlobal(QPointF(global));
  QMouseEvent evento(pulsado ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local,
                     QPointF(global), cual, pulsado ? cual : Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(destino, &evento);
}

void TF_Principal::AbrirDireccion(const std::string& url) {
  if (!IsOpenableWebAddress(url)) return;
  QDesktopServices::openUrl(
      QUrl(QString::fromLatin1(url.data(), static_cast<qsizetype>(url.size()))));
}

void TF_Principal::Centrar() {
  const QScreen* pantalla = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (pantalla == nullptr) return;
  const QRect zona = pantalla->availableGeometry();
  move(zona.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace vm
