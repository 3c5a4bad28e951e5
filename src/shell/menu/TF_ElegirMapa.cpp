/*
 * Builds the stage selection dialog from a SelectionInput and keeps its widgets in step with a
 * StageChooser, which owns the selection, paging and locking rules. Each cell is a coloured frame
 * with a preview, a lock overlay, a cleared overlay and a scrolling name. RefrescarSeleccion
 * rewrites all the cells and the details panel after every change. Buttons, key presses, clicks on
 * a cell and a joystick polled by a 16 ms clock all end in Mover, the page calls, ChangeStage,
 * Continue or Salir. Continue, Salir and a Load verdict close the dialog through Finish, and
 * WindowSelection turns the outcome into a Choice.
 */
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

// Pixel layout of the grid: the first cell's frame sits at (kCellX, kCellY), and each further
// column or row moves it by kStepX or kStepY.
constexpr int kCellX = 40;
constexpr int kCellY = 35;
constexpr int kStepX = 132;
constexpr int kStepY = 124;
constexpr int kFrameWidth = 122;
// The frame is one pixel larger than the preview on each side, so its colour shows as a border
// around the picture.
constexpr int kFrameHeight = 98;
// Interval of the window's clock in milliseconds; each timeout calls Tick with the real time
// elapsed.
constexpr int kClockMs = 16;

// Stage texts are Latin-1 and are turned into UTF-8 before Qt reads them.
QString Texto(const std::string& texto) { return QString::fromStdString(Latin1AUtf8(texto)); }

QFont MakeFont(int pixels, bool bold = false, bool italic = false) {
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// Both text roles are set, so the same call colours labels and buttons, on a black window
// background and a dark grey button background.
void Color(QWidget* control, const QColor& color) {
  QPalette colours = control->palette();
  colours.setColor(QPalette::WindowText, color);
  colours.setColor(QPalette::ButtonText, color);
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::Button, QColor(34, 34, 34));
  control->setPalette(colours);
}

// The overlays are the window's own pictures: a dark veil with a padlock for a stage whose level
// has not been reached, a green seal with a tick for a stage cleared in this game.
QPixmap PictureLocked() {
  // The semi-transparent black fill lets the preview show through the veil. The padlock is drawn
  // at fixed coordinates inside the preview size.
  QPixmap image(StageCatalogue::kPreviewWidth, StageCatalogue::kPreviewHeight);
  image.fill(QColor(0, 0, 0, 150));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(220, 220, 230), 5));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRect(46, 22, 28, 32), 0, 180 * 16);
  painter.drawLine(46, 38, 46, 46);
  painter.drawLine(74, 38, 74, 46);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 170, 60));
  painter.drawRoundedRect(QRect(38, 44, 44, 32), 4, 4);
  painter.setBrush(QColor(40, 30, 10));
  painter.drawEllipse(QPoint(60, 57), 4, 4);
  painter.drawRect(58, 58, 4, 10);
  return image;
}

// The seal's fill is only partly opaque, so the stage underneath stays visible.
QPixmap PictureCleared() {
  QPixmap image(StageCatalogue::kPreviewWidth, StageCatalogue::kPreviewHeight);
  image.fill(QColor(0, 40, 0, 110));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(90, 230, 90), 4));
  painter.setBrush(QColor(0, 90, 0, 160));
  painter.drawEllipse(QPoint(60, 48), 30, 30);
  painter.setPen(QPen(QColor(230, 255, 230), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath seen;
  seen.moveTo(45, 49);
  seen.lineTo(56, 60);
  seen.lineTo(77, 36);
  painter.drawPath(seen);
  return image;
}

// Only the top-left rectangle of the stage image, the size of a preview, is shown.
QPixmap Frame0(const Image& image) {
  const QImage everything = image.ToQImage();
  return QPixmap::fromImage(
      everything.copy(0, 0, StageCatalogue::kPreviewWidth, StageCatalogue::kPreviewHeight));
}

// Grey is also the answer for any value outside the three named frames.
QColor FrameColour(StageChooser::Frame frame) {
  switch (frame) {
    case StageChooser::Frame::Network: return QColor(220, 0, 0);
    case StageChooser::Frame::Yellow: return QColor(255, 255, 0);
    case StageChooser::Frame::Grey: break;
  }
  return QColor(128, 128, 128);
}

QPushButton* Button(QWidget* padre, const char* nombre, const QRect& place) {
  auto* button = new QPushButton(padre);
  button->setObjectName(QString::fromLatin1(nombre));
  button->setFlat(true);
  button->setAutoFillBackground(true);
  // Buttons take no focus, so key presses are not taken by a button and reach the window's
  // keyPressEvent.
  button->setFocusPolicy(Qt::NoFocus);
  button->setFont(MakeFont(13, true));
  button->setGeometry(place);
  Color(button, Qt::white);
  return button;
}

}  // namespace

MarqueeLabel::MarqueeLabel(QWidget* parent) : QLabel(parent) {}

void MarqueeLabel::SetText(const QString& texto) {
  text_ = texto;
  setText(texto);
  // The marquee gets the text's width in pixels and the label's width, and Scrolls() answers from
  // those. text_ keeps a copy of the text for paintEvent.
  marquee_.Set(fontMetrics().horizontalAdvance(texto), width());
  update();
}

void MarqueeLabel::Tick(int ms) {
  // A label whose text fits does no work and is not repainted.
  if (!marquee_.Scrolls()) return;
  marquee_.Tick(ms);
  update();
}

void MarqueeLabel::paintEvent(QPaintEvent* event) {
  // Text that fits is drawn by QLabel itself, with the label's own alignment.
  if (!marquee_.Scrolls()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  // The text is drawn from the marquee's rounded offset. With a negative offset, the rectangle
  // starts left of the label, and its width, width() - x, ends it at the right edge: an offset of
  // -30 on a 122-pixel label gives a rectangle from -30 that is 152 wide. Otherwise the rectangle
  // is four label widths wide.
  const int x = static_cast<int>(std::lround(marquee_.Offset()));
  painter.drawText(QRect(x, 0, marquee_.Offset() < 0 ? width() - x : width() * 4, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text_);
}

// chooser_ is built from input_'s fields, so input_ must stay declared before chooser_ in the
// class.
TF_ElegirMapa::TF_ElegirMapa(SelectionInput entrada, QWidget* parent)
    : SmallWindow(parent),
      input_(std::move(entrada)),
      chooser_(input_.Catalogue.Entries, input_.Selected, input_.IndiceFaseActual,
               input_.NivelAlcanzado) {
  setObjectName(QStringLiteral("F_ElegirMapa"));
  setFixedSize(kWidth, kHeight);
  SetTranslucent(input_.Config.Pantalla.VTransparentes);
  const Captions titles = WindowCaptions(
      LanguageHome(input_.CarpetaUsuario, input_.ProgramFolder, input_.Config.General.Idioma),
      input_.Config.General.Idioma, "ElegirMapa");
  // Captions come from the window's caption table for the configured language, looked up by
  // control name and converted from the language's character set.
  auto title = [&](const char* control) {
    return QString::fromStdString(CodePageAUtf8(titles.at(control), input_.Texts.Charset()));
  };

  auto* l_titulo = new QLabel(title("l_titulo"), this);
  l_titulo->setObjectName(QStringLiteral("l_titulo"));
  l_titulo->setFont(MakeFont(16, true));
  l_titulo->setAlignment(Qt::AlignCenter);
  l_titulo->setGeometry(0, 6, kWidth, 22);
  Color(l_titulo, QColor(255, 200, 90));

  const QPixmap lockPicture = PictureLocked();
  const QPixmap cleared = PictureCleared();
  // Cell n lies in column n % kColumns and row n / kColumns. Its object names are numbered from 1
  // with two digits, so cell 0 gets "sh_Mapa01".
  for (int n = 0; n < StageChooser::kCells; ++n) {
    const QString numero = QStringLiteral("%1").arg(n + 1, 2, 10, QChar('0'));
    const int x = kCellX + (n % StageChooser::kColumns) * kStepX;
    const int y = kCellY + (n / StageChooser::kColumns) * kStepY;
    // The frame is created before the preview, so the preview stacks above it and the frame only
    // shows around it.
    sh_Mapa[n] = new QFrame(this);
    sh_Mapa[n]->setObjectName(QStringLiteral("sh_Mapa") + numero);
    sh_Mapa[n]->setGeometry(x, y, kFrameWidth, kFrameHeight);
    sh_Mapa[n]->setAutoFillBackground(true);
    i_Mapa[n] = new QLabel(this);
    i_Mapa[n]->setObjectName(QStringLiteral("i_Mapa") + numero);
    i_Mapa[n]->setGeometry(x + 1, y + 1, StageCatalogue::kPreviewWidth,
                           StageCatalogue::kPreviewHeight);
    // The overlays share the preview's geometry and are created after it, so they stack above it.
    // Each picture is drawn once and shared by all cells.
    i_Mascara[n] = new QLabel(this);
    i_Mascara[n]->setObjectName(QStringLiteral("i_Mascara") + numero);
    i_Mascara[n]->setGeometry(i_Mapa[n]->geometry());
    i_Mascara[n]->setPixmap(lockPicture);
    i_Pass[n] = new QLabel(this);
    i_Pass[n]->setObjectName(QStringLiteral("i_Pass") + numero);
    i_Pass[n]->setGeometry(i_Mapa[n]->geometry());
    i_Pass[n]->setPixmap(cleared);
    // l_Mapa is shifted by one because slot 0 holds the panel's remarks.
    l_Mapa[n + 1] = new MarqueeLabel(this);
    l_Mapa[n + 1]->setObjectName(QStringLiteral("l_Mapa") + numero);
    l_Mapa[n + 1]->setGeometry(x, y + kFrameHeight + 2, kFrameWidth, 18);
    l_Mapa[n + 1]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // A click on any of the four widgets of a cell reaches eventFilter.
    for (QWidget* control :
         {static_cast<QWidget*>(i_Mapa[n]), static_cast<QWidget*>(i_Mascara[n]),
          static_cast<QWidget*>(i_Pass[n]), static_cast<QWidget*>(l_Mapa[n + 1])}) {
      control->installEventFilter(this);
    }
  }

  // The panel: captions on the left, the selected stage's details beside them.
  const int yPanel = 288;
  // Each row makes a grey caption 100 pixels wide with a white value label right after it, and
  // returns the value label.
  auto row = [&](const char* caption, const char* nombre, int x, int y, int width) {
    auto* label = new QLabel(title(caption), this);
    label->setObjectName(QString::fromLatin1(caption));
    label->setFont(MakeFont(12));
    label->setGeometry(x, y, 100, 18);
    Color(label, QColor(160, 160, 170));
    auto* valor = new QLabel(this);
    valor->setObjectName(QString::fromLatin1(nombre));
    valor->setFont(MakeFont(12, true));
    valor->setGeometry(x + 100, y, width, 18);
    Color(valor, Qt::white);
    return valor;
  };
  l_Nombre = row("l_LNombre", "l_Nombre", 40, yPanel, 180);
  l_Autor = row("l_LAutor", "l_Autor", 40, yPanel + 20, 180);
  l_Version = row("l_LVersion", "l_Version", 330, yPanel, 60);
  l_Nivel = row("l_LNivel", "l_Nivel", 330, yPanel + 20, 60);
  l_Fecha = row("l_LFecha", "l_Fecha", 330, yPanel + 40, 100);
  auto* l_LObservaciones = new QLabel(title("l_LObservaciones"), this);
  l_LObservaciones->setObjectName(QStringLiteral("l_LObservaciones"));
  l_LObservaciones->setFont(MakeFont(12));
  l_LObservaciones->setGeometry(40, yPanel + 40, 100, 18);
  Color(l_LObservaciones, QColor(160, 160, 170));
  // The remarks are a marquee too, so long remarks scroll like the cell names.
  l_Mapa[0] = new MarqueeLabel(this);
  l_Mapa[0]->setObjectName(QStringLiteral("l_Mapa00"));
  l_Mapa[0]->setFont(MakeFont(12));
  l_Mapa[0]->setGeometry(40, yPanel + 60, 520, 18);
  Color(l_Mapa[0], QColor(230, 230, 200));

  // The page buttons sit on the left and right edges, level with the grid.
  sb_Anterior = Button(this, "sb_Anterior", QRect(4, kCellY + 80, 30, 80));
  sb_Anterior->setText(QStringLiteral("<"));
  sb_Siguiente = Button(this, "sb_Siguiente", QRect(kWidth - 34, kCellY + 80, 30, 80));
  sb_Siguiente->setText(QStringLiteral(">"));
  sb_Continuar = Button(this, "sb_Continuar", QRect(40, 372, 160, 30));
  sb_Continuar->setText(title("sb_Continuar"));
  sb_CambiarMapa = Button(this, "sb_CambiarMapa", QRect(220, 372, 160, 30));
  sb_CambiarMapa->setText(title("sb_CambiarMapa"));
  sb_Salir = Button(this, "sb_Salir", QRect(400, 372, 160, 30));
  sb_Salir->setText(title("sb_Salir"));
  // Each button calls the same member that the keys, the joystick and the tests use.
  connect(sb_Anterior, &QPushButton::clicked, this, &TF_ElegirMapa::Anterior);
  connect(sb_Siguiente, &QPushButton::clicked, this, &TF_ElegirMapa::Next);
  connect(sb_Continuar, &QPushButton::clicked, this, &TF_ElegirMapa::Continue);
  connect(sb_CambiarMapa, &QPushButton::clicked, this, &TF_ElegirMapa::ChangeStage);
  connect(sb_Salir, &QPushButton::clicked, this, &TF_ElegirMapa::Salir);

  // The joystick of the current profile moves the selection too; its keys come as key events.
  PlayerProfile profile = LoadPlayerProfile(input_.CarpetaUsuario, input_.CurrentProfile);
  // The keyboard is switched off in the copy handed to DeviceInput, because keys reach the window
  // through keyPressEvent. Without a joystick, pad_ stays null and Tick only moves the marquees.
  profile.Teclado = false;
  if (profile.Joystick) pad_ = std::make_unique<DeviceInput>(input_.Keys, profile);

  // The cells are filled before the window is shown.
  RefrescarSeleccion();
  clock_.setInterval(kClockMs);
  connect(&clock_, &QTimer::timeout, this, [this] {
    // Each tick gets the wall-clock time since the last one, clamped to 0..200 ms. After a 500 ms
    // stall the marquees advance 200 ms, and a clock set backwards advances them by 0.
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    Tick(static_cast<int>(std::clamp<qint64>(ahora - lastTick_, 0, 200)));
    lastTick_ = ahora;
  });
  // lastTick_ is set just before the start, so the first tick measures from here rather than from
  // 0.
  lastTick_ = QDateTime::currentMSecsSinceEpoch();
  clock_.start();
}

TF_ElegirMapa::~TF_ElegirMapa() = default;

// Every cell is rewritten from chooser_'s cells, so a change to the chooser shows only after this
// call.
void TF_ElegirMapa::RefrescarSeleccion() {
  const auto& cells = chooser_.Cells();
  for (int n = 0; n < StageChooser::kCells; ++n) {
    const StageChooser::Cell& cell = cells[n];
    QPalette frame = sh_Mapa[n]->palette();
    frame.setColor(QPalette::Window, FrameColour(cell.Marco));
    sh_Mapa[n]->setPalette(frame);
    MarqueeLabel* label = l_Mapa[n + 1];
    // A negative Entrada marks an empty slot on the page. Its pictures are hidden and its name
    // cleared, while the frame still takes its colour.
    if (cell.Entrada < 0) {
      i_Mapa[n]->hide();
      i_Mascara[n]->hide();
      i_Pass[n]->hide();
      label->SetText({});
      continue;
    }
    i_Mapa[n]->setPixmap(Frame0(input_.Catalogue.Preview(cell.Entrada)));
    i_Mapa[n]->show();
    i_Mascara[n]->setVisible(cell.Locked);
    i_Pass[n]->setVisible(cell.Superada);
    // The name's style follows the frame: bold yellow, bold italic red, or plain white.
    switch (cell.Marco) {
      case StageChooser::Frame::Yellow:
        label->setFont(MakeFont(12, true));
        Color(label, QColor(255, 255, 0));
        break;
      case StageChooser::Frame::Network:
        label->setFont(MakeFont(12, true, true));
        Color(label, QColor(255, 0, 0));
        break;
      case StageChooser::Frame::Grey:
        label->setFont(MakeFont(12));
        Color(label, Qt::white);
        break;
    }
    // SetText comes after the font change, so the marquee measures the text in the new font.
    label->SetText(Texto(input_.Catalogue.Entries[cell.Entrada].Nombre));
  }
  // With no chosen stage, every detail field is blanked.
  const TInfoMapa* chosen = chooser_.Elegida();
  l_Nombre->setText(chosen ? Texto(chosen->Nombre) : QString());
  l_Autor->setText(chosen ? Texto(chosen->Autor) : QString());
  l_Version->setText(chosen ? Texto(chosen->Version) : QString());
  l_Nivel->setText(chosen ? QString::number(chosen->Nivel) : QString());
  l_Fecha->setText(chosen ? Texto(DateText(chosen->Fecha)) : QString());
  l_Mapa[0]->SetText(chosen ? Texto(chosen->Observaciones) : QString());
}

void TF_ElegirMapa::Mover(StageChooser::Move direccion) {
  // The move sound plays whatever the chooser did with the move.
  chooser_.Mover(direccion);
  input_.Sonido.ReproducirSonido("MenuMover");
  RefrescarSeleccion();
}

// Page changes play no sound.
void TF_ElegirMapa::Anterior() {
  chooser_.PreviousPage();
  RefrescarSeleccion();
}

void TF_ElegirMapa::Next() {
  chooser_.NextPage();
  RefrescarSeleccion();
}

void TF_ElegirMapa::ClickCell(int n, bool doubleClick) {
  // When the chooser refuses the cell, nothing is refreshed or loaded.
  if (!chooser_.ChooseCell(n)) return;
  RefrescarSeleccion();
  // A double click first selects the cell, then tries to load it as the change button would.
  if (doubleClick) ChangeStage();
}

void TF_ElegirMapa::ChangeStage() {
  // The start sound plays before the verdict, also when the verdict is a refusal. Cleared and
  // Locked leave the window open after their notice.
  input_.Sonido.ReproducirSonido("MenuStart");
  switch (chooser_.Accept()) {
    case StageChooser::Verdict::Nothing: break;
    case StageChooser::Verdict::Cleared:
      input_.Notify(input_.Texts.Mensaje(msg::kStageAlreadyCleared));
      break;
    case StageChooser::Verdict::Locked:
      input_.Notify(input_.Texts.Mensaje(msg::kLevelTooLow));
      break;
    case StageChooser::Verdict::Load: Finish(StageSelection::Result::Load); break;
  }
}

void TF_ElegirMapa::Continue() {
  input_.Sonido.ReproducirSonido("MenuAceptar");
  Finish(StageSelection::Result::Continue);
}

void TF_ElegirMapa::Salir() {
  input_.Sonido.ReproducirSonido("MenuCancelar");
  Finish(StageSelection::Result::Salir);
}

void TF_ElegirMapa::Finish(StageSelection::Result result) {
  result_ = result;
  // The clock is stopped before done, so no tick runs on a closing window. Only Load is reported
  // as Accepted; Continue and Salir both leave as Rejected and are told apart by Outcome().
  clock_.stop();
  done(result == StageSelection::Result::Load ? QDialog::Accepted : QDialog::Rejected);
}

void TF_ElegirMapa::Tick(int ms) {
  // The marquees tick first, so they move also without a joystick.
  for (MarqueeLabel* label : l_Mapa) label->Tick(ms);
  if (!pad_) return;
  // A joystick move acts on the tick it starts, as a key press would.
  const PlayerControls state = pad_->Leer();
  // Packs the five controls into bits: left 1, right 2, up 4, down 8, weapon 16.
  const int bits = (state.Left ? 1 : 0) | (state.Right ? 2 : 0) | (state.Up ? 4 : 0) |
                   (state.Down ? 8 : 0) | (state.Arma ? 16 : 0);
  // Only controls pressed since the last tick count. With right held (2) and the weapon then
  // pressed too (18), newBits is 16, so only ChangeStage runs. Holding a direction moves once.
  const int newBits = bits & ~previousPad_;
  previousPad_ = bits;
  if (newBits & 1) Mover(StageChooser::Move::Left);
  if (newBits & 2) Mover(StageChooser::Move::Right);
  if (newBits & 4) Mover(StageChooser::Move::Up);
  if (newBits & 8) Mover(StageChooser::Move::Down);
  if (newBits & 16) ChangeStage();
}

void TF_ElegirMapa::keyPressEvent(QKeyEvent* event) {
  // The profile is read again from disk on every key press.
  const PlayerProfile profile = LoadPlayerProfile(input_.CarpetaUsuario, input_.CurrentProfile);
  const int key = event->key();
  // A key matches either its fixed Qt arrow or, when the profile uses the keyboard, the profile's
  // own key for that direction.
  auto es = [&](Qt::Key qt, int virtualKey) {
    return key == qt || (profile.Teclado && VirtualKey(key) == virtualKey);
  };
  // Held arrows keep moving the selection. Repeats of any other key are dropped, so holding Space
  // does not retry the load.
  if (event->isAutoRepeat() && key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up &&
      key != Qt::Key_Down) {
    return;
  }
  if (es(Qt::Key_Left, profile.TeclaIzquierda)) {
    Mover(StageChooser::Move::Left);
  } else if (es(Qt::Key_Right, profile.TeclaDerecha)) {
    Mover(StageChooser::Move::Right);
  } else if (es(Qt::Key_Up, profile.TeclaArriba)) {
    Mover(StageChooser::Move::Up);
  } else if (es(Qt::Key_Down, profile.TeclaAbajo)) {
    Mover(StageChooser::Move::Down);
  } else if (key == Qt::Key_Space) {
    ChangeStage();
  } else if (key == Qt::Key_Escape) {
    Continue();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Salir();
  }
}

bool TF_ElegirMapa::eventFilter(QObject* object, QEvent* event) {
  const bool pressed = event->type() == QEvent::MouseButtonPress;
  const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
  // Qt sends a press before a double click on the same widget, so the cell is chosen first and
  // then loaded.
  if (pressed || doubleClick) {
    for (int n = 0; n < StageChooser::kCells; ++n) {
      if (object == i_Mapa[n] || object == i_Mascara[n] || object == i_Pass[n] ||
          object == l_Mapa[n + 1]) {
        ClickCell(n, doubleClick);
        // Returning true keeps the click from the widget itself.
        return true;
      }
    }
  }
  return SmallWindow::eventFilter(object, event);
}

StageSelection::Choice WindowSelection::Choose(const SelectionInput& entrada) {
  // The window lives only for this call; exec blocks until Finish calls done.
  TF_ElegirMapa window(entrada, principal_);
  if (principal_ != nullptr) {
    // Centred across, and placed in the main window's height as the game has always had it.
    const QRect frame = principal_->geometry();
    // The window is centred across the main window and placed 18 pixels below the vertical centre.
    // In an 800 by 600 main window at (0, 0), the 600 by 413 window goes to (100, 111).
    window.move(frame.x() + (frame.width() - window.width()) / 2,
                frame.y() + (frame.height() - window.height()) / 2 + 18);
  }
  window.exec();
  Choice choice;
  choice.Tipo = window.Outcome();
  // Index is filled only for Load.
  if (choice.Tipo == Result::Load) choice.Index = window.Chooser().Seleccion();
  return choice;
}

}  // namespace vm
