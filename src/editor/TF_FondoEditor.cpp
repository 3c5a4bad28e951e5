#include "editor/TF_FondoEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/MasterKey.h"
#include "common/PathResolver.h"
#include "editor/EditorDialogs.h"
#include "editor/GameKinds.h"
#include "editor/StageViewFrame.h"
#include "editor/TF_ControlesEditor.h"
#include "stage/StageRender.h"
#include "stage/TSpriteEvento.h"
#include "view/SurfaceView.h"

namespace vm {
namespace {

// The surface never grows past this many pixels in a side.
constexpr int kMaxSurfaceSide = 62000;

QString Q(const std::string& texto) {
  return QString::fromLatin1(texto.data(), static_cast<int>(texto.size()));
}

std::string WithSlash(std::string carpeta) {
  if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
  return carpeta;
}

}  // namespace

TF_FondoEditor::TF_FondoEditor(const std::string& carpetaEditor,
                               std::unique_ptr<EditorDialogs> dialogos, QWidget* parent)
    : QWidget(parent),
      carpetaEditor_(WithSlash(carpetaEditor)),
      ini_(carpetaEditor_ + "Mapwright.ini"),
      dialogos_(dialogos ? std::move(dialogos) : std::make_unique<WindowDialogs>(this)),
      recuperacion_(carpetaEditor_ + "Recovery") {
  setObjectName(QStringLiteral("TF_FondoEditor"));
  setWindowTitle(QStringLiteral("Mapwright"));
  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(0, 0, 0, 0);
  rejilla->setSpacing(0);
  vista_ = new SurfaceView(this);
  vista_->setObjectName(QStringLiteral("vista"));
  vista_->setMinimumSize(kClientWidth, kClientHeight);
  vista_->resize(kClientWidth, kClientHeight);
  vista_->setMouseTracking(true);
  // Keys of the view (scrolling, Delete, undo) go to the window once the stage was clicked.
  vista_->setFocusPolicy(Qt::StrongFocus);
  vista_->installEventFilter(this);
  sb_ScrollH = new QScrollBar(Qt::Horizontal, this);
  sb_ScrollH->setObjectName(QStringLiteral("sb_ScrollH"));
  sb_ScrollV = new QScrollBar(Qt::Vertical, this);
  sb_ScrollV->setObjectName(QStringLiteral("sb_ScrollV"));
  for (QScrollBar* b : {sb_ScrollH, sb_ScrollV}) {
    b->setRange(0, 1);
    b->setSingleStep(16);
    b->setPageStep(256);
  }
  rejilla->addWidget(vista_, 0, 0);
  rejilla->addWidget(sb_ScrollV, 0, 1);
  rejilla->addWidget(sb_ScrollH, 1, 0);
  auto* fila = new QHBoxLayout;
  en_ScrollH = new QSpinBox(this);
  en_ScrollH->setObjectName(QStringLiteral("en_ScrollH"));
  en_ScrollV = new QSpinBox(this);
  en_ScrollV->setObjectName(QStringLiteral("en_ScrollV"));
  for (QSpinBox* s : {en_ScrollH, en_ScrollV}) s->setRange(0, kMaxSurfaceSide * 16);
  l_Posicion = new QLabel(this);
  l_Posicion->setObjectName(QStringLiteral("l_Posicion"));
  l_Zoom = new QLabel(QStringLiteral("100%"), this);
  l_Zoom->setObjectName(QStringLiteral("l_ZoomVista"));
  fila->addWidget(new QLabel(QStringLiteral("Scroll H"), this));
  fila->addWidget(en_ScrollH);
  fila->addWidget(new QLabel(QStringLiteral("V"), this));
  fila->addWidget(en_ScrollV);
  fila->addWidget(l_Posicion, 1);
  fila->addWidget(l_Zoom);
  rejilla->addLayout(fila, 2, 0, 1, 2);

  connect(sb_ScrollH, &QScrollBar::valueChanged, this,
          [this](int v) { SetScroll(v, sb_ScrollV->value()); });
  connect(sb_ScrollV, &QScrollBar::valueChanged, this,
          [this](int v) { SetScroll(sb_ScrollH->value(), v); });
  connect(en_ScrollH, &QSpinBox::editingFinished, this,
          [this] { SetScroll(en_ScrollH->value(), sb_ScrollV->value()); });
  connect(en_ScrollV, &QSpinBox::editingFinished, this,
          [this] { SetScroll(sb_ScrollH->value(), en_ScrollV->value()); });
  for (QSpinBox* s : {en_ScrollH, en_ScrollV})
    connect(s, &QAbstractSpinBox::editingFinished, vista_, [this] { vista_->setFocus(); });

  timer_.setInterval(kTimerMs);
  connect(&timer_, &QTimer::timeout, this, [this] { AlTemporizador(); });
  reloj_.start();
  Reloj = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
}

TF_FondoEditor::~TF_FondoEditor() {
  raton_.reset();
  doc_.reset();
  delete panel_;
}

void TF_FondoEditor::MostrarError(const std::string& texto) { dialogos_->Error(texto); }

void TF_FondoEditor::FormCreate() {
  Arrancando = true;
  Escala = 1.0;
  panel_ = new TF_ControlesEditor(*this);
  panel_->pc_controles->setCurrentIndex(static_cast<int>(PanelPage::LoadSave));
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(panel_)}) {
    auto* deshacer = new QShortcut(QKeySequence::Undo, w);
    connect(deshacer, &QShortcut::activated, this, [this] { UndoEdit(); });
    for (const QKeySequence& k :
         {QKeySequence(QKeySequence::Redo), QKeySequence(Qt::CTRL | Qt::Key_Y),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
      auto* rehacer = new QShortcut(k, w);
      connect(rehacer, &QShortcut::activated, this, [this] { RedoEdit(); });
    }
  }

  // A first start beside the game points its kind at the folder the editor stands in.
  std::error_code error;
  const GameKind* propio = FindGameKind(kVespermoorKind);
  if (!std::filesystem::exists(ini_, error) && FindGameProgram(carpetaEditor_, *propio))
    WriteGameFolder(ini_, propio->Kind, carpetaEditor_);
  tempCreada_ = !std::filesystem::exists(carpetaEditor_ + "Temp", error);

  ajustes_ = EditorSettings::Load(ini_);
  Autoguardado = ajustes_.Autosave();
  panel_->ShowSettings(ajustes_);
  panel_->cb_StayOnTopClick();
  TipoJuegoActual = ajustes_.NombreJuego;
  int indice = -1;
  for (std::size_t i = 0; i < GameKinds().size(); ++i) {
    if (GameKinds()[i].Kind == TipoJuegoActual) indice = static_cast<int>(i);
  }
  panel_->cb_NombreJuego->setCurrentIndex(indice);
  cb_NombreJuegoChange(indice);
}

void TF_FondoEditor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (Arrancando) {
    Arrancando = false;
    InicializarSuperficie();
    if (panel_) panel_->show();
  }
  timer_.start();
}

void TF_FondoEditor::cb_NombreJuegoChange(int indice) {
  const int actual = [&] {
    for (std::size_t i = 0; i < GameKinds().size(); ++i) {
      if (GameKinds()[i].Kind == TipoJuegoActual) return static_cast<int>(i);
    }
    return -1;
  }();
  if (doc_ && doc_->IsOpen() && !doc_->Guardado() &&
      !dialogos_->Ask("If you change game you will lose the changes in the current stage.\rDo you "
                      "want continue?")) {
    panel_->cb_NombreJuego->setCurrentIndex(actual);
    return;
  }
  CerrarMapa();
  raton_.reset();
  doc_.reset();
  panel_->lb_Mapas->clear();
  const auto sinJuego = [this] {
    panel_->cb_NombreJuego->setCurrentIndex(-1);
    panel_->EnableStageCommands(false);
    TipoJuegoActual.clear();
    CarpetaJuego.clear();
    IdiomaAyuda.clear();
    panel_->FillHelpLanguages();
    ajustes_.NombreJuego.clear();
    panel_->RefillFromStage();
  };
  if (indice < 0 || indice >= static_cast<int>(GameKinds().size())) {
    sinJuego();
    return;
  }
  const GameKind& kind = GameKinds()[static_cast<std::size_t>(indice)];
  panel_->EnableStageCommands(true);
  TipoJuegoActual = kind.Kind;
  ajustes_.NombreJuego = kind.Kind;
  CarpetaJuego = WithSlash(ReadGameFolder(ini_, kind.Kind));
  Escala = kind.InitialEscala;
  panel_->cb_NombreJuego->setCurrentIndex(indice);
  panel_->pc_controles->setTabVisible(static_cast<int>(PanelPage::Lasers), kind.LasersPage);

  if (CarpetaJuego.empty() || !FindGameProgram(CarpetaJuego, kind)) {
    if (!Arrancando && sb_GameClick()) return;
    if (CarpetaJuego.empty() || !FindGameProgram(CarpetaJuego, kind)) {
      sinJuego();
      return;
    }
  }

  StageServices servicios;
  servicios.Avisos = this;
  servicios.EditorTempFolder = carpetaEditor_ + "Temp";
  doc_ = std::make_unique<EditorDocument>(kind.Kind, CarpetaJuego, servicios);
  raton_ = std::make_unique<MouseEditing>(*doc_);
  raton_->SetPage(panel_->CurrentPage());
  marcas_.Clear();
  if (const auto dxg = FindPath(CarpetaJuego, "Graficos/graficos.dxg")) marcas_.LoadFromFile(*dxg);
  doc_->SetMarkerImages(&marcas_);
  const QString zoom = Q(ZoomText(Escala));
  l_Zoom->setText(zoom);
  panel_->l_Zoom->setText(zoom);
  InicializarSuperficie();
  panel_->ListarMapas();
  panel_->FillHelpLanguages();
  panel_->RefillFromStage();
}

bool TF_FondoEditor::sb_GameClick() {
  const GameKind* kind = FindGameKind(TipoJuegoActual);
  if (!kind) return false;
  const auto elegido = dialogos_->ChooseProgram(
      "Select " + kind->ItemText + " EXE.", kind->ItemText + " (" + kind->Program + " *.exe)",
      CarpetaJuego.empty() ? carpetaEditor_ : CarpetaJuego);
  if (!elegido) return false;
  const std::string carpeta = WithSlash(std::filesystem::path(*elegido).parent_path().string());
  if (!FindGameProgram(carpeta, *kind)) {
    dialogos_->Warn("The game not found.");
    return false;
  }
  WriteGameFolder(ini_, kind->Kind, carpeta);
  for (std::size_t i = 0; i < GameKinds().size(); ++i) {
    if (&GameKinds()[i] == kind) cb_NombreJuegoChange(static_cast<int>(i));
  }
  return true;
}

void TF_FondoEditor::InicializarSuperficie() {
  const int ancho = std::max(1, static_cast<int>(std::lround(vista_->width() * Escala)));
  const int alto = std::max(1, static_cast<int>(std::lround(vista_->height() * Escala)));
  superficie_.SetSize(ancho, alto);
  vista_->SetSurface(&superficie_);
  if (doc_) doc_->Motor().SetSurface(&superficie_);
}

void TF_FondoEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  InicializarSuperficie();
}

bool TF_FondoEditor::AbrirMapa(const std::string& id, bool nuevo) {
  if (!doc_) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CerrarMapa();
  bool cancelada = false;
  const std::string clave = ReadMasterKey(IniFile(ini_), kDefaultEditorMasterKey);
  const std::uint16_t estado = doc_->Open(
      id, nuevo,
      [&]() -> std::optional<std::string> {
        QApplication::restoreOverrideCursor();
        auto t = dialogos_->AskPassword();
        cancelada = !t;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return t;
      },
      clave);
  QApplication::restoreOverrideCursor();
  if (estado == kFaseSinPassword) {
    dialogos_->Warn(cancelada ? "This stage needs password to load."
                              : "The password does not match.");
  } else if (estado != kFaseCorrecta) {
    const char* mensaje = StageStatusMessage(estado);
    if (mensaje && *mensaje) dialogos_->Error(mensaje);
  }
  if (estado != kFaseCorrecta) {
    raton_->Attach();
    panel_->RefillFromStage();
    return false;
  }
  OfferRecovery(id);
  raton_->Attach();
  if (!doc_->IsOpen()) {
    panel_->RefillFromStage();
    return false;
  }
  doc_->Motor().SetSurface(&superficie_);
  SetScroll(0, 0);
  UpdateScrollRanges();
  panel_->ApplyViewOptionsNow();
  panel_->RefillFromStage();
  panel_->pc_controles->setCurrentIndex(static_cast<int>(PanelPage::StageData));
  panel_->SetHint(PanelPage::StageData);
  // The caption is set by the first look at the revision; a restored copy shows as changed.
  revisionVista_ = doc_->Revision() - 1;
  FollowRevision();
  ultimaCopia_ = Reloj();
  return true;
}

void TF_FondoEditor::OfferRecovery(const std::string& id) {
  const auto copia = recuperacion_.Offer(TipoJuegoActual, id, doc_->CarpetaFase());
  if (!copia) return;
  if (!dialogos_->Ask("A recovery copy of this stage, kept while it had unsaved changes, is newer "
                      "than its files.\rDo you want to restore it? (No discards the copy.)")) {
    recuperacion_.Remove(TipoJuegoActual, id);
    return;
  }
  const std::string trabajo = recuperacion_.Folder() + "_restore";
  BorrarCarpeta(trabajo, true);
  const std::string fase =
      RecoveryStore::LayOver(*copia, doc_->CarpetaFase(), CarpetaJuego, trabajo, id);
  const std::uint16_t estado =
      fase.empty() ? static_cast<std::uint16_t>(kFaseErrorGeneral) : doc_->OpenFrom(id, fase);
  BorrarCarpeta(trabajo, true);
  if (estado != kFaseCorrecta) {
    dialogos_->Error("The recovery copy could not be read; the stage opens as it was saved.");
    doc_->Open(
        id, false, [this] { return dialogos_->AskPassword(); },
        ReadMasterKey(IniFile(ini_), kDefaultEditorMasterKey));
  }
}

void TF_FondoEditor::CerrarMapa() {
  if (!doc_ || !doc_->IsOpen()) return;
  if (raton_) raton_->Cancel();
  recuperacion_.Remove(TipoJuegoActual, doc_->Id());
  doc_->Close();
  if (raton_) raton_->Attach();
  setWindowTitle(QStringLiteral("Mapwright"));
}

void TF_FondoEditor::SetScroll(int x, int y) {
  if (!doc_ || !doc_->IsOpen()) return;
  SpriteEngine& motor = doc_->Motor();
  motor.X = -x;
  motor.Y = -y;
  for (QScrollBar* b : {sb_ScrollH, sb_ScrollV}) b->blockSignals(true);
  sb_ScrollH->setMaximum(std::max(sb_ScrollH->maximum(), x));
  sb_ScrollV->setMaximum(std::max(sb_ScrollV->maximum(), y));
  sb_ScrollH->setValue(x);
  sb_ScrollV->setValue(y);
  for (QScrollBar* b : {sb_ScrollH, sb_ScrollV}) b->blockSignals(false);
  en_ScrollH->setValue(x);
  en_ScrollV->setValue(y);
  for (TObjetoMapa* o : doc_->Mapa()->Objetos) o->ActualizarPantalla();
  MostrarFondosPorEventos();
}

void TF_FondoEditor::UpdateScrollRanges() {
  if (!doc_ || !doc_->IsOpen()) return;
  const TMapa& m = *doc_->Mapa();
  int ancho = std::max(1, m.AnchoMapa), alto = std::max(1, m.AltoMapa);
  for (const auto& e : m.Enemigos) {
    ancho = std::max(ancho, e->X);
    alto = std::max(alto, e->Y);
  }
  sb_ScrollH->setMaximum(std::max(sb_ScrollH->value(), ancho));
  sb_ScrollV->setMaximum(std::max(sb_ScrollV->value(), alto));
}

void TF_FondoEditor::MostrarFondosPorEventos() {
  if (!doc_ || !doc_->IsOpen()) return;
  TMapa& m = *doc_->Mapa();
  if (panel_->cb_Fondos->isChecked()) {
    vm::MostrarFondosPorEventos(m);
  } else {
    for (int n = 1; n <= m.NumFondos; ++n) {
      if (TFondo* capa = m.SpritesFondo[static_cast<std::size_t>(n)]) capa->Visible = false;
    }
  }
}

void TF_FondoEditor::sb_masClick() {
  const double anterior = Escala;
  Escala = ZoomIn(Escala);
  if (Escala == anterior) return;
  InicializarSuperficie();
  l_Zoom->setText(Q(ZoomText(Escala)));
  panel_->l_Zoom->setText(Q(ZoomText(Escala)));
}

void TF_FondoEditor::sb_menosClick() {
  const double anterior = Escala;
  Escala = ZoomOut(Escala);
  if (Escala == anterior) return;
  if (vista_->width() * Escala > kMaxSurfaceSide || vista_->height() * Escala > kMaxSurfaceSide) {
    dialogos_->Warn("Your graphical card does not admit this zoom.");
    Escala = anterior;
    return;
  }
  InicializarSuperficie();
  l_Zoom->setText(Q(ZoomText(Escala)));
  panel_->l_Zoom->setText(Q(ZoomText(Escala)));
}

void TF_FondoEditor::AlTemporizador() {
  const qint64 ahora = reloj_.elapsed();
  const int ms = static_cast<int>(std::clamp<qint64>(ahora - ultimoTick_, 0, 200));
  ultimoTick_ = ahora;
  DXTimerTimer(ms);
}

void TF_FondoEditor::FollowRevision() {
  if (!doc_ || doc_->Revision() == revisionVista_) return;
  revisionVista_ = doc_->Revision();
  if (doc_->IsOpen() && !doc_->Guardado()) {
    const std::int64_t ahora = Reloj();
    // The interval runs from the first change since the stage was last saved or copied.
    if (doc_->UltimaEdicion == 0) ultimaCopia_ = ahora;
    doc_->UltimaEdicion = ahora;
  }
  UpdateScrollRanges();
  panel_->RefreshLists();
  if (doc_->IsOpen()) {
    const TMapa& m = *doc_->Mapa();
    setWindowTitle(Q(m.Nombre.empty() ? m.Identificador : m.Nombre) +
                   (doc_->Guardado() ? QString() : QStringLiteral(" *")));
  }
}

void TF_FondoEditor::DXTimerTimer(int ms) {
  FollowRevision();
  parpadeo_ += ms;
  while (parpadeo_ >= kBlinkCycle) parpadeo_ -= kBlinkCycle;
  if (doc_) {
    DrawViewFrame(*doc_, superficie_, ms, panel_->cb_AnimacionesMapa->isChecked(), Overlays());
  } else {
    superficie_.Fill(Rgb(0, 0, 0));
  }
  vista_->update();
  panel_->TickPreviews(ms);

  const bool abierto = doc_ && doc_->IsOpen();
  if (abierto &&
      AutosaveDue(Autoguardado, !doc_->Guardado(), Reloj(), doc_->UltimaEdicion, ultimaCopia_)) {
    ultimaCopia_ = Reloj();
    recuperacion_.Write(TipoJuegoActual, doc_->Id(), doc_->FilesToSave(),
                        std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count());
  }
}

ViewOverlays TF_FondoEditor::Overlays() const {
  ViewOverlays capas;
  capas.ScreenLines = panel_->cb_AreaPantalla->isChecked();
  capas.HalfLines = TipoJuegoActual != kOrvantaKind;
  capas.SelectedColour = BlinkColour(parpadeo_);
  if (!doc_ || !doc_->IsOpen() || !raton_) return capas;
  const SpriteEngine& motor = doc_->Motor();
  const PanelPage pagina = panel_->CurrentPage();
  // An area is hatched while the panel's focus is in a field that edits it.
  const QWidget* foco = panel_->focusWidget();
  const bool campoDeArea = foco && foco->property(kTagProperty).toInt() == kAreaFieldTag;
  const auto area = [&](const TEvento& e) {
    return Rect{static_cast<int>(std::floor(e.PosXIni + motor.X)),
                static_cast<int>(std::floor(e.PosYIni + motor.Y)), e.PosXFin - e.PosXIni,
                e.PosYFin - e.PosYIni};
  };
  if (pagina == PanelPage::Enemies && campoDeArea && panel_->cb_AreaEnemigo->isChecked()) {
    if (const TEvento* e = doc_->Entry(raton_->SelectedEntry())) {
      capas.Area = area(*e);
      capas.AreaColour = Rgb(0, 255, 0);
    }
  }
  if (pagina == PanelPage::Events && campoDeArea && panel_->cb_AreaEvento->isChecked()) {
    if (const TEvento* e = panel_->SelectedEvent()) {
      capas.Area = area(*e);
      capas.AreaColour = Rgb(255, 0, 0);
    }
  }
  if (pagina == PanelPage::Enemies && panel_->cb_EnemigoSel->isChecked()) {
    if (const TEvento* e = doc_->Entry(raton_->SelectedEntry()); e && e->Sprite) {
      capas.Selected =
          Rect{static_cast<int>(std::floor(e->X + motor.X)),
               static_cast<int>(std::floor(e->Y + motor.Y)), e->Sprite->Width, e->Sprite->Height};
    }
  }
  if (pagina == PanelPage::Objects && panel_->cb_ObjetoSel->isChecked()) {
    if (const TObjetoMapa* o = doc_->Object(raton_->SelectedObject())) {
      capas.Selected = Rect{static_cast<int>(std::floor(o->ScreenX())),
                            static_cast<int>(std::floor(o->ScreenY())), o->Width, o->Height};
    }
  }
  return capas;
}

bool TF_FondoEditor::eventFilter(QObject* objeto, QEvent* event) {
  if (objeto == vista_) {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease: {
        auto* raton = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) vista_->setFocus();
        FormMouseMove(raton->buttons(), raton->modifiers(), raton->position().toPoint());
        return true;
      }
      default: break;
    }
  }
  return QWidget::eventFilter(objeto, event);
}

void TF_FondoEditor::EdgeScroll(QPoint punto) {
  const TMapa& m = *doc_->Mapa();
  SpriteEngine& motor = doc_->Motor();
  const int marco = ajustes_.MarcoScroll;
  const int paso = ajustes_.VelocidadScroll;
  const bool colocando = raton_->CurrentMode() != MouseEditing::Mode::None;
  const double limiteX = colocando ? -kMaxSurfaceSide : superficie_.Width() - m.AnchoMapa;
  const double limiteY = colocando ? -kMaxSurfaceSide : superficie_.Height() - m.AltoMapa;
  double x = motor.X, y = motor.Y;
  if (punto.x() > vista_->width() - marco && x > limiteX) x -= paso;
  if (punto.x() < marco && x < 0) x = std::min(0.0, x + paso);
  if (punto.y() > vista_->height() - marco && y > limiteY) y -= paso;
  if (punto.y() < marco && y < 0) y = std::min(0.0, y + paso);
  if (x != motor.X || y != motor.Y) SetScroll(static_cast<int>(-x), static_cast<int>(-y));
}

void TF_FondoEditor::FormMouseMove(Qt::MouseButtons botones, Qt::KeyboardModifiers teclas,
                                   QPoint punto) {
  if (!doc_ || !doc_->IsOpen() || !raton_) return;
  if (MoverScrollConRaton) EdgeScroll(punto);
  const SpriteEngine& motor = doc_->Motor();
  MouseState estado;
  estado.X = std::lround(punto.x() * Escala) - motor.X;
  estado.Y = std::lround(punto.y() * Escala) - motor.Y;
  estado.Left = botones.testFlag(Qt::LeftButton);
  estado.Right = botones.testFlag(Qt::RightButton);
  estado.Ctrl = teclas.testFlag(Qt::ControlModifier);
  l_Posicion->setText(QStringLiteral("X : %1   Y : %2").arg(estado.X).arg(estado.Y));
  const PanelPage pagina = panel_->CurrentPage();
  vista_->setCursor(estado.Ctrl && (pagina == PanelPage::Objects || pagina == PanelPage::Enemies)
                        ? Qt::SizeAllCursor
                        : Qt::ArrowCursor);
  const int pitidos = raton_->Beeps();
  raton_->Handle(estado);
  if (raton_->Beeps() != pitidos) QApplication::beep();
  FollowRevision();
  panel_->RefreshLists();
}

void TF_FondoEditor::keyPressEvent(QKeyEvent* event) {
  if (!doc_ || !doc_->IsOpen()) {
    QWidget::keyPressEvent(event);
    return;
  }
  const auto mods = event->modifiers();
  const int paso = mods.testFlag(Qt::ControlModifier) ? 2000
                   : mods.testFlag(Qt::ShiftModifier) ? 500
                                                      : 50;
  const TMapa& m = *doc_->Mapa();
  const SpriteEngine& motor = doc_->Motor();
  const double minX = std::min(0, superficie_.Width() - m.AnchoMapa);
  const double minY = std::min(0, superficie_.Height() - m.AltoMapa);
  double x = motor.X, y = motor.Y;
  switch (event->key()) {
    case Qt::Key_Left: x = std::clamp(x + paso, minX, 0.0); break;
    case Qt::Key_Right: x = std::clamp(x - paso, minX, 0.0); break;
    case Qt::Key_Up: y = std::clamp(y + paso, minY, 0.0); break;
    case Qt::Key_Down: y = std::clamp(y - paso, minY, 0.0); break;
    case Qt::Key_Delete:
      if (mods == Qt::NoModifier) panel_->DeleteClick();
      return;
    default:
      if (!mods.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) &&
          panel_->TakeKey(event))
        return;
      QWidget::keyPressEvent(event);
      return;
  }
  SetScroll(static_cast<int>(-x), static_cast<int>(-y));
}

void TF_FondoEditor::UndoEdit() {
  if (!doc_ || !raton_) return;
  raton_->Cancel();
  if (doc_->Undo()) {
    FollowRevision();
    panel_->RefillFromStage();
  }
}

void TF_FondoEditor::RedoEdit() {
  if (!doc_ || !raton_) return;
  raton_->Cancel();
  if (doc_->Redo()) {
    FollowRevision();
    panel_->RefillFromStage();
  }
}

bool TF_FondoEditor::RequestExit() {
  if (cerrado_) return true;
  if (doc_ && doc_->IsOpen() && !doc_->Guardado() &&
      !dialogos_->Ask("Exit without saving the stage ?"))
    return false;
  cerrado_ = true;
  FormClose();
  if (panel_) panel_->close();
  close();
  return true;
}

void TF_FondoEditor::closeEvent(QCloseEvent* event) {
  if (!RequestExit()) event->ignore();
}

void TF_FondoEditor::FormClose() {
  timer_.stop();
  CerrarMapa();
  // Only a Temp folder this run made goes; one that was there before is someone else's.
  if (tempCreada_) BorrarCarpeta(carpetaEditor_ + "Temp", true);
  if (panel_) panel_->ReadSettings(ajustes_);
  ajustes_.NombreJuego = TipoJuegoActual;
  ajustes_.SaveAtExit(ini_);
}

}  // namespace vm
