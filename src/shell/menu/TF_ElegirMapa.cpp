#include "shell/menu/TF_ElegirMapa.h"

#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/CodePage.h"
#include "common/Latin1.h"
#include "common/NumberText.h"
#include "game/DeviceInput.h"
#include "game/Juego.h"
#include "game/TSonido.h"
#include "game/menu/WindowCaptions.h"
#include "platform/VirtualKeys.h"
#include "shell/QtKeys.h"

namespace vm {

namespace {

constexpr int kXCelda = 40;
constexpr int kYCelda = 35;
constexpr int kPasoX = 132;
constexpr int kPasoY = 124;
constexpr int kAnchoMarco = 122;
constexpr int kAltoMarco = 98;
constexpr int kMsReloj = 16;

QString Texto(const std::string& texto) { return QString::fromStdString(Latin1AUtf8(texto)); }

QFont Fuente(int pixeles, bool negrita = false, bool cursiva = false) {
  QFont fuente(QStringLiteral("Verdana"));
  fuente.setPixelSize(pixeles);
  fuente.setBold(negrita);
  fuente.setItalic(cursiva);
  return fuente;
}

void Color(QWidget* control, const QColor& color) {
  QPalette paleta = control->palette();
  paleta.setColor(QPalette::WindowText, color);
  paleta.setColor(QPalette::ButtonText, color);
  paleta.setColor(QPalette::Window, Qt::black);
  paleta.setColor(QPalette::Button, QColor(34, 34, 34));
  control->setPalette(paleta);
}

// The overlays are the window's own pictures: a dark veil with a padlock for a stage whose level
// has not been reached, a green seal with a tick for a stage cleared in this game.
QPixmap PictureLocked() {
  QPixmap imagen(StageCatalogue::kPreviewWidth, StageCatalogue::kPreviewHeight);
  imagen.fill(QColor(0, 0, 0, 150));
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(QPen(QColor(220, 220, 230), 5));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawArc(QRect(46, 22, 28, 32), 0, 180 * 16);
  pintor.drawLine(46, 38, 46, 46);
  pintor.drawLine(74, 38, 74, 46);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(200, 170, 60));
  pintor.drawRoundedRect(QRect(38, 44, 44, 32), 4, 4);
  pintor.setBrush(QColor(40, 30, 10));
  pintor.drawEllipse(QPoint(60, 57), 4, 4);
  pintor.drawRect(58, 58, 4, 10);
  return imagen;
}

QPixmap PictureCleared() {
  QPixmap imagen(StageCatalogue::kPreviewWidth, StageCatalogue::kPreviewHeight);
  imagen.fill(QColor(0, 40, 0, 110));
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(QPen(QColor(90, 230, 90), 4));
  pintor.setBrush(QColor(0, 90, 0, 160));
  pintor.drawEllipse(QPoint(60, 48), 30, 30);
  pintor.setPen(QPen(QColor(230, 255, 230), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath visto;
  visto.moveTo(45, 49);
  visto.lineTo(56, 60);
  visto.lineTo(77, 36);
  pintor.drawPath(visto);
  return imagen;
}

QPixmap Frame0(const Image& imagen) {
  const QImage todo = imagen.ToQImage();
  return QPixmap::fromImage(
      todo.copy(0, 0, StageCatalogue::kPreviewWidth, StageCatalogue::kPreviewHeight));
}

QColor ColorMarco(StageChooser::Frame marco) {
  switch (marco) {
    case StageChooser::Frame::Red: return QColor(220, 0, 0);
    case StageChooser::Frame::Yellow: return QColor(255, 255, 0);
    case StageChooser::Frame::Grey: break;
  }
  return QColor(128, 128, 128);
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QRect& lugar) {
  auto* boton = new QPushButton(padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setFlat(true);
  boton->setAutoFillBackground(true);
  boton->setFocusPolicy(Qt::NoFocus);
  boton->setFont(Fuente(13, true));
  boton->setGeometry(lugar);
  Color(boton, Qt::white);
  return boton;
}

}  // namespace

MarqueeLabel::MarqueeLabel(QWidget* parent) : QLabel(parent) {}

void MarqueeLabel::PonerTexto(const QString& texto) {
  texto_ = texto;
  setText(texto);
  marquesina_.Poner(fontMetrics().horizontalAdvance(texto), width());
  update();
}

void MarqueeLabel::Tick(int ms) {
  if (!marquesina_.Desplaza()) return;
  marquesina_.Tick(ms);
  update();
}

void MarqueeLabel::paintEvent(QPaintEvent* event) {
  if (!marquesina_.Desplaza()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter pintor(this);
  pintor.fillRect(rect(), Qt::black);
  pintor.setFont(font());
  pintor.setPen(palette().color(QPalette::WindowText));
  const int x = static_cast<int>(std::lround(marquesina_.Offset()));
  pintor.drawText(QRect(x, 0, marquesina_.Offset() < 0 ? width() - x : width() * 4, height()),
                  Qt::AlignLeft | Qt::AlignVCenter, texto_);
}

TF_ElegirMapa::TF_ElegirMapa(SelectionInput entrada, QWidget* parent)
    : SmallWindow(parent),
      input_(std::move(entrada)),
      chooser_(input_.Catalogo.Entradas, input_.Seleccionada, input_.IndiceFaseActual,
               input_.NivelAlcanzado) {
  setObjectName(QStringLiteral("F_ElegirMapa"));
  setFixedSize(kAncho, kAlto);
  SetTranslucent(input_.Config.Pantalla.VTransparentes);
  const Captions titulos = WindowCaptions(
      LanguageHome(input_.CarpetaUsuario, input_.CarpetaPrograma, input_.Config.General.Idioma),
      input_.Config.General.Idioma, "ElegirMapa");
  auto titulo = [&](const char* control) {
    return QString::fromStdString(CodePageAUtf8(titulos.at(control), input_.Texts.Charset()));
  };

  auto* l_titulo = new QLabel(titulo("l_titulo"), this);
  l_titulo->setObjectName(QStringLiteral("l_titulo"));
  l_titulo->setFont(Fuente(16, true));
  l_titulo->setAlignment(Qt::AlignCenter);
  l_titulo->setGeometry(0, 6, kAncho, 22);
  Color(l_titulo, QColor(255, 200, 90));

  const QPixmap bloqueo = PictureLocked();
  const QPixmap superada = PictureCleared();
  for (int n = 0; n < StageChooser::kCells; ++n) {
    const QString numero = QStringLiteral("%1").arg(n + 1, 2, 10, QChar('0'));
    const int x = kXCelda + (n % StageChooser::kColumns) * kPasoX;
    const int y = kYCelda + (n / StageChooser::kColumns) * kPasoY;
    sh_Mapa[n] = new QFrame(this);
    sh_Mapa[n]->setObjectName(QStringLiteral("sh_Mapa") + numero);
    sh_Mapa[n]->setGeometry(x, y, kAnchoMarco, kAltoMarco);
    sh_Mapa[n]->setAutoFillBackground(true);
    i_Mapa[n] = new QLabel(this);
    i_Mapa[n]->setObjectName(QStringLiteral("i_Mapa") + numero);
    i_Mapa[n]->setGeometry(x + 1, y + 1, StageCatalogue::kPreviewWidth,
                           StageCatalogue::kPreviewHeight);
    i_Mascara[n] = new QLabel(this);
    i_Mascara[n]->setObjectName(QStringLiteral("i_Mascara") + numero);
    i_Mascara[n]->setGeometry(i_Mapa[n]->geometry());
    i_Mascara[n]->setPixmap(bloqueo);
    i_Pass[n] = new QLabel(this);
    i_Pass[n]->setObjectName(QStringLiteral("i_Pass") + numero);
    i_Pass[n]->setGeometry(i_Mapa[n]->geometry());
    i_Pass[n]->setPixmap(superada);
    l_Mapa[n + 1] = new MarqueeLabel(this);
    l_Mapa[n + 1]->setObjectName(QStringLiteral("l_Mapa") + numero);
    l_Mapa[n + 1]->setGeometry(x, y + kAltoMarco + 2, kAnchoMarco, 18);
    l_Mapa[n + 1]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (QWidget* control :
         {static_cast<QWidget*>(i_Mapa[n]), static_cast<QWidget*>(i_Mascara[n]),
          static_cast<QWidget*>(i_Pass[n]), static_cast<QWidget*>(l_Mapa[n + 1])}) {
      control->installEventFilter(this);
    }
  }

  // The panel: captions on the left, the selected stage's details beside them.
  const int yPanel = 288;
  auto fila = [&](const char* caption, const char* nombre, int x, int y, int ancho) {
    auto* etiqueta = new QLabel(titulo(caption), this);
    etiqueta->setObjectName(QString::fromLatin1(caption));
    etiqueta->setFont(Fuente(12));
    etiqueta->setGeometry(x, y, 100, 18);
    Color(etiqueta, QColor(160, 160, 170));
    auto* valor = new QLabel(this);
    valor->setObjectName(QString::fromLatin1(nombre));
    valor->setFont(Fuente(12, true));
    valor->setGeometry(x + 100, y, ancho, 18);
    Color(valor, Qt::white);
    return valor;
  };
  l_Nombre = fila("l_LNombre", "l_Nombre", 40, yPanel, 180);
  l_Autor = fila("l_LAutor", "l_Autor", 40, yPanel + 20, 180);
  l_Version = fila("l_LVersion", "l_Version", 330, yPanel, 60);
  l_Nivel = fila("l_LNivel", "l_Nivel", 330, yPanel + 20, 60);
  l_Fecha = fila("l_LFecha", "l_Fecha", 330, yPanel + 40, 100);
  auto* l_LObservaciones = new QLabel(titulo("l_LObservaciones"), this);
  l_LObservaciones->setObjectName(QStringLiteral("l_LObservaciones"));
  l_LObservaciones->setFont(Fuente(12));
  l_LObservaciones->setGeometry(40, yPanel + 40, 100, 18);
  Color(l_LObservaciones, QColor(160, 160, 170));
  l_Mapa[0] = new MarqueeLabel(this);
  l_Mapa[0]->setObjectName(QStringLiteral("l_Mapa00"));
  l_Mapa[0]->setFont(Fuente(12));
  l_Mapa[0]->setGeometry(40, yPanel + 60, 520, 18);
  Color(l_Mapa[0], QColor(230, 230, 200));

  sb_Anterior = Boton(this, "sb_Anterior", QRect(4, kYCelda + 80, 30, 80));
  sb_Anterior->setText(QStringLiteral("<"));
  sb_Siguiente = Boton(this, "sb_Siguiente", QRect(kAncho - 34, kYCelda + 80, 30, 80));
  sb_Siguiente->setText(QStringLiteral(">"));
  sb_Continuar = Boton(this, "sb_Continuar", QRect(40, 372, 160, 30));
  sb_Continuar->setText(titulo("sb_Continuar"));
  sb_CambiarMapa = Boton(this, "sb_CambiarMapa", QRect(220, 372, 160, 30));
  sb_CambiarMapa->setText(titulo("sb_CambiarMapa"));
  sb_Salir = Boton(this, "sb_Salir", QRect(400, 372, 160, 30));
  sb_Salir->setText(titulo("sb_Salir"));
  connect(sb_Anterior, &QPushButton::clicked, this, &TF_ElegirMapa::Anterior);
  connect(sb_Siguiente, &QPushButton::clicked, this, &TF_ElegirMapa::Siguiente);
  connect(sb_Continuar, &QPushButton::clicked, this, &TF_ElegirMapa::Continuar);
  connect(sb_CambiarMapa, &QPushButton::clicked, this, &TF_ElegirMapa::CambiarMapa);
  connect(sb_Salir, &QPushButton::clicked, this, &TF_ElegirMapa::Salir);

  // The joystick of the current profile moves the selection too; its keys come as key events.
  PlayerProfile perfil = LoadPlayerProfile(input_.CarpetaUsuario, input_.PerfilActual);
  perfil.Teclado = false;
  if (perfil.Joystick) mando_ = std::make_unique<DeviceInput>(input_.Keys, perfil);

  RefrescarSeleccion();
  reloj_.setInterval(kMsReloj);
  connect(&reloj_, &QTimer::timeout, this, [this] {
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    Tick(static_cast<int>(std::clamp<qint64>(ahora - ultimoTick_, 0, 200)));
    ultimoTick_ = ahora;
  });
  ultimoTick_ = QDateTime::currentMSecsSinceEpoch();
  reloj_.start();
}

TF_ElegirMapa::~TF_ElegirMapa() = default;

void TF_ElegirMapa::RefrescarSeleccion() {
  const auto& celdas = chooser_.Celdas();
  for (int n = 0; n < StageChooser::kCells; ++n) {
    const StageChooser::Cell& celda = celdas[n];
    QPalette marco = sh_Mapa[n]->palette();
    marco.setColor(QPalette::Window, ColorMarco(celda.Marco));
    sh_Mapa[n]->setPalette(marco);
    MarqueeLabel* etiqueta = l_Mapa[n + 1];
    if (celda.Entrada < 0) {
      i_Mapa[n]->hide();
      i_Mascara[n]->hide();
      i_Pass[n]->hide();
      etiqueta->PonerTexto({});
      continue;
    }
    i_Mapa[n]->setPixmap(Frame0(input_.Catalogo.Preview(celda.Entrada)));
    i_Mapa[n]->show();
    i_Mascara[n]->setVisible(celda.Bloqueada);
    i_Pass[n]->setVisible(celda.Superada);
    switch (celda.Marco) {
      case StageChooser::Frame::Yellow:
        etiqueta->setFont(Fuente(12, true));
        Color(etiqueta, QColor(255, 255, 0));
        break;
      case StageChooser::Frame::Red:
        etiqueta->setFont(Fuente(12, true, true));
        Color(etiqueta, QColor(255, 0, 0));
        break;
      case StageChooser::Frame::Grey:
        etiqueta->setFont(Fuente(12));
        Color(etiqueta, Qt::white);
        break;
    }
    etiqueta->PonerTexto(Texto(input_.Catalogo.Entradas[celda.Entrada].Nombre));
  }
  const TInfoMapa* elegida = chooser_.Elegida();
  l_Nombre->setText(elegida ? Texto(elegida->Nombre) : QString());
  l_Autor->setText(elegida ? Texto(elegida->Autor) : QString());
  l_Version->setText(elegida ? Texto(elegida->Version) : QString());
  l_Nivel->setText(elegida ? QString::number(elegida->Nivel) : QString());
  l_Fecha->setText(elegida ? Texto(FechaTexto(elegida->Fecha)) : QString());
  l_Mapa[0]->PonerTexto(elegida ? Texto(elegida->Observaciones) : QString());
}

void TF_ElegirMapa::Mover(StageChooser::Move direccion) {
  chooser_.Mover(direccion);
  input_.Sonido.ReproducirSonido("MenuMover");
  RefrescarSeleccion();
}

void TF_ElegirMapa::Anterior() {
  chooser_.PaginaAnterior();
  RefrescarSeleccion();
}

void TF_ElegirMapa::Siguiente() {
  chooser_.PaginaSiguiente();
  RefrescarSeleccion();
}

void TF_ElegirMapa::PulsarCelda(int n, bool doble) {
  if (!chooser_.ElegirCelda(n)) return;
  RefrescarSeleccion();
  if (doble) CambiarMapa();
}

void TF_ElegirMapa::CambiarMapa() {
  input_.Sonido.ReproducirSonido("MenuStart");
  switch (chooser_.Aceptar()) {
    case StageChooser::Verdict::Nothing: break;
    case StageChooser::Verdict::Cleared:
      input_.Avisar(input_.Texts.Mensaje(msg::kStageAlreadyCleared));
      break;
    case StageChooser::Verdict::Locked:
      input_.Avisar(input_.Texts.Mensaje(msg::kLevelTooLow));
      break;
    case StageChooser::Verdict::Load: Terminar(StageSelection::Result::Cargar); break;
  }
}

void TF_ElegirMapa::Continuar() {
  input_.Sonido.ReproducirSonido("MenuAceptar");
  Terminar(StageSelection::Result::Continuar);
}

void TF_ElegirMapa::Salir() {
  input_.Sonido.ReproducirSonido("MenuCancelar");
  Terminar(StageSelection::Result::Salir);
}

void TF_ElegirMapa::Terminar(StageSelection::Result resultado) {
  resultado_ = resultado;
  reloj_.stop();
  done(resultado == StageSelection::Result::Cargar ? QDialog::Accepted : QDialog::Rejected);
}

void TF_ElegirMapa::Tick(int ms) {
  for (MarqueeLabel* etiqueta : l_Mapa) etiqueta->Tick(ms);
  if (!mando_) return;
  // A joystick move acts on the tick it starts, as a key press would.
  const PlayerControls estado = mando_->Leer();
  const int bits = (estado.Izquierda ? 1 : 0) | (estado.Derecha ? 2 : 0) | (estado.Arriba ? 4 : 0) |
                   (estado.Abajo ? 8 : 0) | (estado.Arma ? 16 : 0);
  const int nuevos = bits & ~mandoAnterior_;
  mandoAnterior_ = bits;
  if (nuevos & 1) Mover(StageChooser::Move::Left);
  if (nuevos & 2) Mover(StageChooser::Move::Right);
  if (nuevos & 4) Mover(StageChooser::Move::Up);
  if (nuevos & 8) Mover(StageChooser::Move::Down);
  if (nuevos & 16) CambiarMapa();
}

void TF_ElegirMapa::keyPressEvent(QKeyEvent* event) {
  const PlayerProfile perfil = LoadPlayerProfile(input_.CarpetaUsuario, input_.PerfilActual);
  const int tecla = event->key();
  auto es = [&](Qt::Key qt, int virtualKey) {
    return tecla == qt || (perfil.Teclado && TeclaVirtual(tecla) == virtualKey);
  };
  if (event->isAutoRepeat() && tecla != Qt::Key_Left && tecla != Qt::Key_Right &&
      tecla != Qt::Key_Up && tecla != Qt::Key_Down) {
    return;
  }
  if (es(Qt::Key_Left, perfil.TeclaIzquierda)) {
    Mover(StageChooser::Move::Left);
  } else if (es(Qt::Key_Right, perfil.TeclaDerecha)) {
    Mover(StageChooser::Move::Right);
  } else if (es(Qt::Key_Up, perfil.TeclaArriba)) {
    Mover(StageChooser::Move::Up);
  } else if (es(Qt::Key_Down, perfil.TeclaAbajo)) {
    Mover(StageChooser::Move::Down);
  } else if (tecla == Qt::Key_Space) {
    CambiarMapa();
  } else if (tecla == Qt::Key_Escape) {
    Continuar();
  } else if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    Salir();
  }
}

bool TF_ElegirMapa::eventFilter(QObject* objeto, QEvent* evento) {
  const bool pulsado = evento->type() == QEvent::MouseButtonPress;
  const bool doble = evento->type() == QEvent::MouseButtonDblClick;
  if (pulsado || doble) {
    for (int n = 0; n < StageChooser::kCells; ++n) {
      if (objeto == i_Mapa[n] || objeto == i_Mascara[n] || objeto == i_Pass[n] ||
          objeto == l_Mapa[n + 1]) {
        PulsarCelda(n, doble);
        return true;
      }
    }
  }
  return SmallWindow::eventFilter(objeto, evento);
}

StageSelection::Eleccion WindowSelection::Elegir(const SelectionInput& entrada) {
  TF_ElegirMapa ventana(entrada, principal_);
  if (principal_ != nullptr) {
    // Centred across, and placed in the main window's height as the game has always had it.
    const QRect marco = principal_->geometry();
    ventana.move(marco.x() + (marco.width() - ventana.width()) / 2,
                 marco.y() + (marco.height() - ventana.height()) / 2 + 18);
  }
  ventana.exec();
  Eleccion eleccion;
  eleccion.Tipo = ventana.Resultado();
  if (eleccion.Tipo == Result::Cargar) eleccion.Indice = ventana.Chooser().Seleccion();
  return eleccion;
}

}  // namespace vm
