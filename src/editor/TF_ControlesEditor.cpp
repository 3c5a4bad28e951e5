#include "editor/TF_ControlesEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <filesystem>

#include "common/DesktopDate.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "editor/EditSteps.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorDocument.h"
#include "editor/EditorRules.h"
#include "editor/EditorSettings.h"
#include "editor/EnemyHelp.h"
#include "editor/GameKinds.h"
#include "editor/StageCommands.h"
#include "editor/StageDataFields.h"
#include "editor/TF_FondoEditor.h"
#include "stage/EnemyTables.h"
#include "stage/TSpriteEvento.h"
#include "stage/Vocabulary.h"

namespace vm {
namespace {

const char* const kHints[kPanelPageCount] = {"Load/Save/New Stage", "Stage Info",
                                             "Edit Backgrounds",    "Add Objects/Graphics",
                                             "Add Enemies",         "Edit Players position",
                                             "Edit Lasers",         "Add Musics",
                                             "Add Events",          "Stage Editor Options"};
const char* const kPageTitles[kPanelPageCount] = {"Load/Save", "Data",    "Backgrounds", "Objects",
                                                  "Enemies",   "Players", "Lasers",      "Musics",
                                                  "Events",    "Options"};

QString Q(const std::string& texto) {
  return QString::fromLatin1(texto.data(), static_cast<int>(texto.size()));
}
std::string L(const QString& texto) { return texto.toLatin1().toStdString(); }

template <class W>
W* Named(W* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

QSpinBox* Spin(QWidget* padre, const char* nombre, int minimo, int maximo, int valor) {
  auto* s = Named(new QSpinBox(padre), nombre);
  s->setRange(minimo, maximo);
  s->setValue(valor);
  return s;
}

QPushButton* Button(QWidget* padre, const char* nombre, const char* texto) {
  return Named(new QPushButton(QString::fromLatin1(texto), padre), nombre);
}

QCheckBox* Check(QWidget* padre, const char* nombre, const char* texto) {
  return Named(new QCheckBox(QString::fromLatin1(texto), padre), nombre);
}

// A desktop date from a day number, and back.
QDate DateOf(long long dia) { return QDate(1899, 12, 30).addDays(dia); }
long long DayOf(const QDate& fecha) { return QDate(1899, 12, 30).daysTo(fecha); }

}  // namespace

TF_ControlesEditor::TF_ControlesEditor(TF_FondoEditor& fondo, QWidget* parent)
    : QWidget(parent, Qt::Window), fondo_(fondo) {
  setObjectName(QStringLiteral("TF_ControlesEditor"));
  setWindowTitle(QStringLiteral("Mapwright - Controls"));
  auto* capas = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  capas->addLayout(fila, 1);
  pc_controles = Named(new QTabWidget(this), "pc_controles");
  fila->addWidget(pc_controles);
  // The help box stands beside the pages, hidden until the enemies page's Help button.
  p_Ayuda = Named(new QWidget(this), "p_Ayuda");
  auto* ayuda = new QVBoxLayout(p_Ayuda);
  ayuda->setContentsMargins(0, 0, 0, 0);
  m_Ayuda = Named(new QPlainTextEdit(p_Ayuda), "m_Ayuda");
  bb_SaveHelp = Button(p_Ayuda, "bb_SaveHelp", "Save help");
  bb_Hide = Button(p_Ayuda, "bb_Hide", "<<");
  ayuda->addWidget(m_Ayuda, 1);
  auto* botonesAyuda = new QHBoxLayout;
  botonesAyuda->addWidget(bb_Hide);
  botonesAyuda->addWidget(bb_SaveHelp);
  ayuda->addLayout(botonesAyuda);
  p_Ayuda->setFixedWidth(260);
  p_Ayuda->hide();
  fila->addWidget(p_Ayuda);
  connect(bb_Hide, &QPushButton::clicked, this, [this] { bb_HideClick(); });
  connect(bb_SaveHelp, &QPushButton::clicked, this, [this] { bb_SaveHelpClick(); });
  pc_controles->addTab(PaginaCargar(), QString::fromLatin1(kPageTitles[0]));
  pc_controles->addTab(PaginaDatos(), QString::fromLatin1(kPageTitles[1]));
  pc_controles->addTab(new QWidget(pc_controles), QString::fromLatin1(kPageTitles[2]));
  pc_controles->addTab(PaginaObjetos(), QString::fromLatin1(kPageTitles[3]));
  pc_controles->addTab(PaginaEnemigos(), QString::fromLatin1(kPageTitles[4]));
  for (int p = 5; p <= 7; ++p)
    pc_controles->addTab(new QWidget(pc_controles), QString::fromLatin1(kPageTitles[p]));
  pc_controles->addTab(PaginaEventos(), QString::fromLatin1(kPageTitles[8]));
  pc_controles->addTab(PaginaOpciones(), QString::fromLatin1(kPageTitles[9]));
  l_Hint = Named(new QLabel(this), "l_Hint");
  capas->addWidget(l_Hint);
  connect(pc_controles, &QTabWidget::currentChanged, this,
          [this](int p) { pc_controlesChange(p); });
  SetHint(PanelPage::LoadSave);
  resize(640, 520);
}

QWidget* TF_ControlesEditor::PaginaCargar() {
  auto* pagina = new QWidget(pc_controles);
  auto* capas = new QVBoxLayout(pagina);
  cb_NombreJuego = Named(new QComboBox(pagina), "cb_NombreJuego");
  for (const GameKind& k : GameKinds()) cb_NombreJuego->addItem(Q(k.ItemText));
  cb_NombreJuego->setCurrentIndex(-1);
  sb_Game = Button(pagina, "sb_Game", "Game folder...");
  auto* fila = new QHBoxLayout;
  fila->addWidget(cb_NombreJuego, 1);
  fila->addWidget(sb_Game);
  capas->addLayout(fila);
  lb_Mapas = Named(new QListWidget(pagina), "lb_Mapas");
  capas->addWidget(lb_Mapas, 1);
  auto* botones = new QGridLayout;
  sb_cargar = Button(pagina, "sb_cargar", "Load");
  sb_Grabar = Button(pagina, "sb_Grabar", "Save");
  sb_crear = Button(pagina, "sb_crear", "New");
  sb_BuscarGraficos = Button(pagina, "sb_BuscarGraficos", "Scan");
  sb_Deshacer = Button(pagina, "sb_Deshacer", "Undo");
  sb_Rehacer = Button(pagina, "sb_Rehacer", "Redo");
  botones->addWidget(sb_cargar, 0, 0);
  botones->addWidget(sb_Grabar, 0, 1);
  botones->addWidget(sb_crear, 0, 2);
  botones->addWidget(sb_BuscarGraficos, 1, 0);
  botones->addWidget(sb_Deshacer, 1, 1);
  botones->addWidget(sb_Rehacer, 1, 2);
  capas->addLayout(botones);
  cb_BorrarNoUsados = Check(pagina, "cb_BorrarNoUsados", "Delete all resources not used");
  capas->addWidget(cb_BorrarNoUsados);
  auto* desplazar = new QHBoxLayout;
  en_DesplazarX = Spin(pagina, "en_DesplazarX", -999999, 999999, 0);
  en_DesplazarY = Spin(pagina, "en_DesplazarY", -999999, 999999, 0);
  sb_Desplazar = Button(pagina, "sb_Desplazar", "Displace");
  desplazar->addWidget(new QLabel(QStringLiteral("H:"), pagina));
  desplazar->addWidget(en_DesplazarX);
  desplazar->addWidget(new QLabel(QStringLiteral("V:"), pagina));
  desplazar->addWidget(en_DesplazarY);
  desplazar->addWidget(sb_Desplazar);
  capas->addLayout(desplazar);
  l_Nombre = Named(new QLabel(pagina), "l_Nombre");
  l_Nivel = Named(new QLabel(pagina), "l_Nivel");
  l_Version = Named(new QLabel(pagina), "l_Version");
  l_Autor = Named(new QLabel(pagina), "l_Autor");
  l_Actualizado = Named(new QLabel(pagina), "l_Actualizado");
  for (QLabel* l : {l_Nombre, l_Nivel, l_Version, l_Autor, l_Actualizado}) capas->addWidget(l);
  l_VersionEditor =
      Named(new QLabel(QString("V %1").arg(1.5, 0, 'f', 1), pagina), "l_VersionEditor");
  capas->addWidget(l_VersionEditor);

  connect(cb_NombreJuego, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { fondo_.cb_NombreJuegoChange(i); });
  connect(sb_Game, &QPushButton::clicked, this, [this] { fondo_.sb_GameClick(); });
  connect(sb_cargar, &QPushButton::clicked, this, [this] { sb_cargarClick(); });
  connect(lb_Mapas, &QListWidget::itemDoubleClicked, this, [this] { sb_cargarClick(); });
  connect(sb_Grabar, &QPushButton::clicked, this, [this] { sb_GrabarClick(); });
  connect(sb_crear, &QPushButton::clicked, this, [this] { sb_crearClick(); });
  connect(sb_BuscarGraficos, &QPushButton::clicked, this, [this] { sb_BuscarGraficosClick(); });
  connect(sb_Desplazar, &QPushButton::clicked, this, [this] { sb_DesplazarClick(); });
  connect(sb_Deshacer, &QPushButton::clicked, this, [this] { fondo_.UndoEdit(); });
  connect(sb_Rehacer, &QPushButton::clicked, this, [this] { fondo_.RedoEdit(); });
  return pagina;
}

QWidget* TF_ControlesEditor::PaginaDatos() {
  auto* pagina = new QWidget(pc_controles);
  auto* capas = new QVBoxLayout(pagina);
  lb_datos = Named(new QListWidget(pagina), "lb_datos");
  lb_datos->addItem(QStringLiteral("Identifying"));
  capas->addWidget(lb_datos, 1);
  e_datos = Named(new QLineEdit(pagina), "e_datos");
  cb_datosValor = Named(new QComboBox(pagina), "cb_datosValor");
  de_datos = Named(new QDateEdit(pagina), "de_datos");
  de_datos->setCalendarPopup(true);
  capas->addWidget(e_datos);
  capas->addWidget(cb_datosValor);
  capas->addWidget(de_datos);
  i_Preview = Named(new QLabel(pagina), "i_Preview");
  i_Preview->setMinimumSize(160, 120);
  i_Preview->setScaledContents(true);
  capas->addWidget(i_Preview);
  connect(lb_datos, &QListWidget::currentRowChanged, this, [this](int f) { cb_datosClick(f); });
  connect(e_datos, &QLineEdit::editingFinished, this, [this] { e_datosExit(); });
  connect(cb_datosValor, qOverload<int>(&QComboBox::activated), this, [this] { e_datosExit(); });
  connect(de_datos, &QDateEdit::editingFinished, this, [this] { e_datosExit(); });
  // Enter stores the value and goes on to the next item's field.
  connect(e_datos, &QLineEdit::returnPressed, this, [this] {
    if (lb_datos->currentRow() + 1 < lb_datos->count())
      lb_datos->setCurrentRow(lb_datos->currentRow() + 1);
  });
  return pagina;
}

QWidget* TF_ControlesEditor::PaginaObjetos() {
  auto* pagina = new QWidget(pc_controles);
  auto* forma = new QFormLayout(pagina);
  cb_ImagenObjeto = Named(new QComboBox(pagina), "cb_ImagenObjeto");
  cb_TipoDefecto = Named(new QComboBox(pagina), "cb_TipoDefecto");
  cb_Plano = Named(new QComboBox(pagina), "cb_Plano");
  for (int p = 0; p <= 5; ++p) cb_Plano->addItem(QString::number(p));
  cb_Plano->setCurrentIndex(0);
  en_VelocidadDefecto = Spin(pagina, "en_VelocidadDefecto", 0, 32767, 0);
  forma->addRow(QStringLiteral("Graphic"), cb_ImagenObjeto);
  forma->addRow(QStringLiteral("Default type"), cb_TipoDefecto);
  forma->addRow(QStringLiteral("Depth"), cb_Plano);
  forma->addRow(QStringLiteral("Default speed"), en_VelocidadDefecto);
  auto* botones = new QHBoxLayout;
  sb_AddObjeto = Button(pagina, "sb_AddObjeto", "Add");
  sb_MoverObjeto = Button(pagina, "sb_MoverObjeto", "Move");
  sb_BorrarObjeto = Button(pagina, "sb_BorrarObjeto", "Delete");
  for (QPushButton* b : {sb_AddObjeto, sb_MoverObjeto, sb_BorrarObjeto}) botones->addWidget(b);
  forma->addRow(botones);
  cb_objeto = Named(new QComboBox(pagina), "cb_objeto");
  forma->addRow(QStringLiteral("Object"), cb_objeto);
  i_PreviewObjeto = Named(new QLabel(pagina), "i_PreviewObjeto");
  i_PreviewObjeto->setMinimumSize(96, 96);
  i_PreviewObjeto->setAlignment(Qt::AlignCenter);
  forma->addRow(QStringLiteral("Preview"), i_PreviewObjeto);
  connect(sb_AddObjeto, &QPushButton::clicked, this, [this] { AddObjectClick(); });
  connect(sb_MoverObjeto, &QPushButton::clicked, this,
          [this] { fondo_.Raton()->StartMovingSelected(); });
  connect(sb_BorrarObjeto, &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(cb_objeto, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    EditorDocument* doc = fondo_.Documento();
    if (doc && doc->IsOpen() && i >= 0 && i < static_cast<int>(doc->Mapa()->Objetos.size()))
      fondo_.Raton()->SelectObject(doc->IdOf(doc->Mapa()->Objetos[static_cast<std::size_t>(i)]));
  });
  return pagina;
}

QWidget* TF_ControlesEditor::PaginaEnemigos() {
  auto* pagina = new QWidget(pc_controles);
  auto* forma = new QFormLayout(pagina);
  cb_Clase = Named(new QComboBox(pagina), "cb_Clase");
  for (const char* c : {"Enemy", "Base", "Boss"}) cb_Clase->addItem(QString::fromLatin1(c));
  cb_GraficoEnemigo = Named(new QComboBox(pagina), "cb_GraficoEnemigo");
  for (int n = 1; n <= 30; ++n) cb_GraficoEnemigo->addItem(QString("%1").arg(n, 2, 10, QChar('0')));
  auto* variantes = new QHBoxLayout;
  rb_a = Named(new QRadioButton(QStringLiteral("A"), pagina), "rb_a");
  rb_b = Named(new QRadioButton(QStringLiteral("B"), pagina), "rb_b");
  rb_c = Named(new QRadioButton(QStringLiteral("C"), pagina), "rb_c");
  rb_d = Named(new QRadioButton(QStringLiteral("D"), pagina), "rb_d");
  rb_a->setChecked(true);
  for (QRadioButton* r : {rb_a, rb_b, rb_c, rb_d}) variantes->addWidget(r);
  en_IEnemigoDefecto = Spin(pagina, "en_IEnemigoDefecto", 0, 15, 0);
  en_VelocidadEnemigo = Spin(pagina, "en_VelocidadEnemigo", 0, 32767, 32);
  en_DisparoDefecto = Spin(pagina, "en_DisparoDefecto", 0, 32767, 25);
  forma->addRow(QStringLiteral("Class"), cb_Clase);
  forma->addRow(QStringLiteral("Number"), cb_GraficoEnemigo);
  forma->addRow(QStringLiteral("Variant"), variantes);
  forma->addRow(QStringLiteral("# Inst."), en_IEnemigoDefecto);
  forma->addRow(QStringLiteral("Speed"), en_VelocidadEnemigo);
  forma->addRow(QStringLiteral("%Sht"), en_DisparoDefecto);
  auto* botones = new QHBoxLayout;
  sb_AddEnemigo = Button(pagina, "sb_AddEnemigo", "Add");
  sb_MoverEnemigo = Button(pagina, "sb_MoverEnemigo", "Move");
  sb_BorrarEnemigo = Button(pagina, "sb_BorrarEnemigo", "Delete");
  for (QPushButton* b : {sb_AddEnemigo, sb_MoverEnemigo, sb_BorrarEnemigo}) botones->addWidget(b);
  forma->addRow(botones);
  cb_enemigo = Named(new QComboBox(pagina), "cb_enemigo");
  forma->addRow(QStringLiteral("Entry"), cb_enemigo);
  i_PreviewEnemigo = Named(new QLabel(pagina), "i_PreviewEnemigo");
  i_PreviewEnemigo->setMinimumSize(96, 96);
  i_PreviewEnemigo->setAlignment(Qt::AlignCenter);
  forma->addRow(QStringLiteral("Preview"), i_PreviewEnemigo);
  auto* grafico = new QHBoxLayout;
  cb_GraficoAux = Named(new QComboBox(pagina), "cb_GraficoAux");
  cb_Separador = Check(pagina, "cb_Separador", "Sep.");
  sb_UpdateAux = Button(pagina, "sb_UpdateAux", "Update");
  grafico->addWidget(cb_GraficoAux, 1);
  grafico->addWidget(cb_Separador);
  grafico->addWidget(sb_UpdateAux);
  forma->addRow(QStringLiteral("Picture"), grafico);
  auto* idioma = new QHBoxLayout;
  cb_Lenguaje = Named(new QComboBox(pagina), "cb_Lenguaje");
  bb_Show = Button(pagina, "bb_Show", "Help >>");
  idioma->addWidget(cb_Lenguaje, 1);
  idioma->addWidget(bb_Show);
  forma->addRow(QStringLiteral("Help"), idioma);
  connect(cb_Lenguaje, qOverload<int>(&QComboBox::activated), this,
          [this] { cb_LenguajeChange(); });
  connect(bb_Show, &QPushButton::clicked, this, [this] { bb_ShowClick(); });
  for (QComboBox* c : {cb_Clase, cb_GraficoEnemigo})
    connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ShowHelpText(); });
  auto* area = new QGridLayout;
  // The starts show a 0 a new entry may have; a value typed in is at least 1.
  en_CIXEnemigo = Spin(pagina, "en_CIXEnemigo", 0, 999999, 0);
  en_CFXEnemigo = Spin(pagina, "en_CFXEnemigo", 0, 999999, 0);
  en_CIYEnemigo = Spin(pagina, "en_CIYEnemigo", 0, 999999, 0);
  en_CFYEnemigo = Spin(pagina, "en_CFYEnemigo", 0, 999999, 0);
  area->addWidget(new QLabel(QStringLiteral("CX"), pagina), 0, 0);
  area->addWidget(en_CIXEnemigo, 0, 1);
  area->addWidget(new QLabel(QStringLiteral("to"), pagina), 0, 2);
  area->addWidget(en_CFXEnemigo, 0, 3);
  area->addWidget(new QLabel(QStringLiteral("CY"), pagina), 1, 0);
  area->addWidget(en_CIYEnemigo, 1, 1);
  area->addWidget(new QLabel(QStringLiteral("to"), pagina), 1, 2);
  area->addWidget(en_CFYEnemigo, 1, 3);
  forma->addRow(QStringLiteral("Area"), area);
  for (QSpinBox* campo : {en_CIXEnemigo, en_CFXEnemigo, en_CIYEnemigo, en_CFYEnemigo}) {
    campo->setProperty(kTagProperty, kAreaFieldTag);
    connect(campo, &QSpinBox::editingFinished, this, [this, campo] { AreaFieldExit(campo); });
  }
  connect(sb_UpdateAux, &QPushButton::clicked, this, [this] { sb_UpdateAuxClick(); });
  connect(sb_AddEnemigo, &QPushButton::clicked, this, [this] { AddEnemyClick(); });
  connect(sb_MoverEnemigo, &QPushButton::clicked, this,
          [this] { fondo_.Raton()->StartMovingSelected(); });
  connect(sb_BorrarEnemigo, &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(cb_enemigo, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    EditorDocument* doc = fondo_.Documento();
    if (doc && doc->IsOpen() && i >= 0 && i < static_cast<int>(doc->Mapa()->Enemigos.size()))
      fondo_.Raton()->SelectEntry(
          doc->IdOf(doc->Mapa()->Enemigos[static_cast<std::size_t>(i)].get()));
    FillAreaFields();
  });
  return pagina;
}

QWidget* TF_ControlesEditor::PaginaOpciones() {
  auto* pagina = new QWidget(pc_controles);
  auto* rejilla = new QGridLayout(pagina);
  cb_Fondos = Check(pagina, "cb_Fondos", "Backgrounds");
  cb_Objetos = Check(pagina, "cb_Objetos", "Objects");
  cb_Enemigos = Check(pagina, "cb_Enemigos", "Enemies");
  cb_Jugadores = Check(pagina, "cb_Jugadores", "Players");
  cb_ObjetoSel = Check(pagina, "cb_ObjetoSel", "Selected object lines");
  cb_AreaPantalla = Check(pagina, "cb_AreaPantalla", "Screen size lines");
  cb_EnemigoSel = Check(pagina, "cb_EnemigoSel", "Selected enemy lines");
  cb_AreaEnemigo = Check(pagina, "cb_AreaEnemigo", "Selected enemy area");
  cb_AreaEvento = Check(pagina, "cb_AreaEvento", "Selected event area");
  cb_Animaciones = Check(pagina, "cb_Animaciones", "Animations in stage");
  cb_AnimacionesMapa = Check(pagina, "cb_AnimacionesMapa", "Animations in editor");
  cb_StayOnTop = Check(pagina, "cb_StayOnTop", "Stay on top");
  int f = 0;
  for (QCheckBox* c : {cb_Fondos, cb_Objetos, cb_Enemigos, cb_Jugadores, cb_ObjetoSel,
                       cb_AreaPantalla, cb_EnemigoSel, cb_AreaEnemigo, cb_AreaEvento,
                       cb_Animaciones, cb_AnimacionesMapa, cb_StayOnTop}) {
    rejilla->addWidget(c, f / 2, f % 2);
    ++f;
    connect(c, &QCheckBox::toggled, this, [this] { ApplyViewOptions(); });
  }
  int fila = (f + 1) / 2;
  en_VelocidadScroll = Spin(pagina, "en_VelocidadScroll", 1, 2000, 16);
  en_MarcoScroll = Spin(pagina, "en_MarcoScroll", 1, 500, 20);
  sb_MoverScroll = Button(pagina, "sb_MoverScroll", "Move scroll with mouse");
  sb_MoverScroll->setCheckable(true);
  rejilla->addWidget(new QLabel(QStringLiteral("Scroll speed"), pagina), fila, 0);
  rejilla->addWidget(en_VelocidadScroll, fila++, 1);
  rejilla->addWidget(new QLabel(QStringLiteral("Scroll border"), pagina), fila, 0);
  rejilla->addWidget(en_MarcoScroll, fila++, 1);
  rejilla->addWidget(sb_MoverScroll, fila++, 0, 1, 2);
  en_XGrid = Spin(pagina, "en_XGrid", 1, 512, 1);
  en_YGrid = Spin(pagina, "en_YGrid", 1, 512, 1);
  en_XGridDesp = Spin(pagina, "en_XGridDesp", 0, 512, 0);
  en_YGridDesp = Spin(pagina, "en_YGridDesp", 0, 512, 0);
  rejilla->addWidget(new QLabel(QStringLiteral("Grid X / offset"), pagina), fila, 0);
  auto* gx = new QHBoxLayout;
  gx->addWidget(en_XGrid);
  gx->addWidget(en_XGridDesp);
  rejilla->addLayout(gx, fila++, 1);
  rejilla->addWidget(new QLabel(QStringLiteral("Grid Y / offset"), pagina), fila, 0);
  auto* gy = new QHBoxLayout;
  gy->addWidget(en_YGrid);
  gy->addWidget(en_YGridDesp);
  rejilla->addLayout(gy, fila++, 1);
  sb_mas = Button(pagina, "sb_mas", "Zoom +");
  sb_menos = Button(pagina, "sb_menos", "Zoom -");
  l_Zoom = Named(new QLabel(QStringLiteral("100%"), pagina), "l_Zoom");
  auto* zoom = new QHBoxLayout;
  zoom->addWidget(sb_mas);
  zoom->addWidget(sb_menos);
  zoom->addWidget(l_Zoom);
  rejilla->addLayout(zoom, fila++, 0, 1, 2);
  rejilla->setRowStretch(fila, 1);
  connect(sb_mas, &QPushButton::clicked, this, [this] { fondo_.sb_masClick(); });
  connect(sb_menos, &QPushButton::clicked, this, [this] { fondo_.sb_menosClick(); });
  connect(sb_MoverScroll, &QPushButton::toggled, this,
          [this](bool b) { fondo_.MoverScrollConRaton = b; });
  for (QSpinBox* s : {en_XGrid, en_YGrid, en_XGridDesp, en_YGridDesp})
    connect(s, &QSpinBox::editingFinished, this, [this] { GridChanged(); });
  connect(cb_StayOnTop, &QCheckBox::toggled, this, [this] { cb_StayOnTopClick(); });
  return pagina;
}

QWidget* TF_ControlesEditor::PaginaEventos() {
  auto* pagina = new QWidget(pc_controles);
  auto* capas = new QVBoxLayout(pagina);
  lb_eventos = Named(new QListWidget(pagina), "lb_eventos");
  lb_eventos->setProperty(kTagProperty, kAreaFieldTag);
  capas->addWidget(lb_eventos, 1);
  return pagina;
}

const TEvento* TF_ControlesEditor::SelectedEvent() const {
  EditorDocument* doc = fondo_.Documento();
  const int fila = lb_eventos->currentRow();
  if (!doc || !doc->IsOpen() || fila < 0 || fila >= static_cast<int>(doc->Mapa()->Eventos.size()))
    return nullptr;
  return doc->Mapa()->Eventos[static_cast<std::size_t>(fila)].get();
}

void TF_ControlesEditor::FillAreaFields() {
  EditorDocument* doc = fondo_.Documento();
  const TEvento* e = doc && fondo_.Raton() ? doc->Entry(fondo_.Raton()->SelectedEntry()) : nullptr;
  const std::array<std::pair<QSpinBox*, std::int32_t>, 4> campos = {
      {{en_CIXEnemigo, e ? e->PosXIni : 0},
       {en_CFXEnemigo, e ? e->PosXFin : 0},
       {en_CIYEnemigo, e ? e->PosYIni : 0},
       {en_CFYEnemigo, e ? e->PosYFin : 0}}};
  for (const auto& [campo, valor] : campos) {
    campo->setEnabled(e != nullptr);
    // A field being typed in keeps its text until it is left.
    if (!campo->hasFocus()) {
      const QSignalBlocker quieto(campo);
      campo->setValue(valor);
    }
  }
}

void TF_ControlesEditor::AreaFieldExit(QSpinBox* campo) {
  EditorDocument* doc = fondo_.Documento();
  if (llenando_ || !doc || !doc->IsOpen() || !fondo_.Raton()) return;
  const ItemId id = fondo_.Raton()->SelectedEntry();
  const TEvento* e = doc->Entry(id);
  if (!e) return;
  const TEvento antes = EditorDocument::RecordOf(*e);
  TEvento despues = antes;
  const int v = campo->value();
  // A start moves its end along, so the area keeps its size; an end stays past its start.
  if (campo == en_CIXEnemigo) {
    if (v == antes.PosXIni) return;  // left unchanged: no edit
    despues.PosXIni = std::max(1, v);
    despues.PosXFin = antes.PosXFin + despues.PosXIni - antes.PosXIni;
  } else if (campo == en_CFXEnemigo) {
    despues.PosXFin = std::max(antes.PosXIni, v);
  } else if (campo == en_CIYEnemigo) {
    if (v == antes.PosYIni) return;
    despues.PosYIni = std::max(1, v);
    despues.PosYFin = antes.PosYFin + despues.PosYIni - antes.PosYIni;
  } else {
    despues.PosYFin = std::max(antes.PosYIni, v);
  }
  if (despues.PosXIni != antes.PosXIni || despues.PosXFin != antes.PosXFin ||
      despues.PosYIni != antes.PosYIni || despues.PosYFin != antes.PosYFin)
    doc->Apply(std::make_unique<ChangeEntriesStep>(
        "Enemy area", std::vector<ChangeEntriesStep::Item>{{id, antes, despues}}));
  const QSignalBlocker quieto(campo);
  FillAreaFields();
  campo->setValue(campo == en_CIXEnemigo   ? despues.PosXIni
                  : campo == en_CFXEnemigo ? despues.PosXFin
                  : campo == en_CIYEnemigo ? despues.PosYIni
                                           : despues.PosYFin);
}

void TF_ControlesEditor::TickPreviews(int ms) {
  EditorDocument* doc = fondo_.Documento();
  QLabel* destino = nullptr;
  const Image* imagen = nullptr;
  std::string nombre;
  bool transparente = true;
  auto frames = PanelPreview::Frames::All;
  if (doc && doc->IsOpen()) {
    TMapa& m = *doc->Mapa();
    if (CurrentPage() == PanelPage::Objects) {
      destino = i_PreviewObjeto;
      nombre = L(cb_ImagenObjeto->currentText());
      imagen = nombre.empty() ? nullptr : m.ImagenesMapa.Find(nombre);
      transparente = !imagen || imagen->Transparent();
    } else if (CurrentPage() == PanelPage::Enemies) {
      destino = i_PreviewEnemigo;
      static const char* const kLetras[] = {"N", "B", "M"};
      const std::string clase = kLetras[std::clamp(cb_Clase->currentIndex(), 0, 2)];
      const int numero = cb_GraficoEnemigo->currentIndex() + 1;
      nombre = ClassPictureName(clase, numero) + VarianteElegida();
      imagen = m.ImagenesEnemigos.Find(nombre);
      // A variant no entry uses yet is read now; one already there is left as it is.
      if (!imagen) {
        m.PrepararGraficosEnemigo(clase, numero, VarianteElegida());
        imagen = m.ImagenesEnemigos.Find(nombre);
      }
      if (m.TipoJuego != kOrvantaKind) frames = PanelPreview::Frames::FirstHalf;
    }
  }
  if (!previa_.Tick(ms, imagen, nombre, cb_Animaciones->isChecked(), frames) || !destino) return;
  ++dibujosPrevia_;
  const QImage frame =
      imagen ? PanelPreview::FrameOf(*imagen, previa_.Frame(), transparente) : QImage();
  destino->setPixmap(frame.isNull() ? QPixmap()
                                    : QPixmap::fromImage(frame.scaled(destino->minimumSize(),
                                                                      Qt::KeepAspectRatio)));
}

void TF_ControlesEditor::FillHelpLanguages() {
  const QSignalBlocker quieto(cb_Lenguaje);
  cb_Lenguaje->clear();
  if (fondo_.CarpetaJuego.empty()) return;
  for (const std::string& n : HelpLanguages(fondo_.CarpetaJuego)) cb_Lenguaje->addItem(Q(n));
  const int elegido =
      cb_Lenguaje->findText(Q(ReadHelpFile(fondo_.IniPath(), fondo_.TipoJuegoActual)));
  cb_Lenguaje->setCurrentIndex(std::max(0, elegido));
  fondo_.IdiomaAyuda = L(cb_Lenguaje->currentText());
  ShowHelpText();
}

void TF_ControlesEditor::cb_LenguajeChange() {
  fondo_.IdiomaAyuda = L(cb_Lenguaje->currentText());
  if (!fondo_.TipoJuegoActual.empty())
    WriteHelpFile(fondo_.IniPath(), fondo_.TipoJuegoActual, fondo_.IdiomaAyuda);
  ShowHelpText();
}

std::string TF_ControlesEditor::HelpSectionChosen() const {
  static const char* const kLetras[] = {"N", "B", "M"};
  return ClassPictureName(kLetras[std::clamp(cb_Clase->currentIndex(), 0, 2)],
                          cb_GraficoEnemigo->currentIndex() + 1);
}

void TF_ControlesEditor::ShowHelpText() {
  if (fondo_.CarpetaJuego.empty() || fondo_.IdiomaAyuda.empty()) {
    m_Ayuda->clear();
    return;
  }
  m_Ayuda->setPlainText(
      Q(ReadEnemyHelp(HelpFilePath(fondo_.CarpetaJuego, fondo_.IdiomaAyuda), HelpSectionChosen())));
}

void TF_ControlesEditor::bb_ShowClick() {
  ShowHelpText();
  if (!p_Ayuda->isVisible()) {
    const int ancho = width();
    p_Ayuda->show();
    resize(ancho + p_Ayuda->width() + 1, height());
  }
  bb_Show->setEnabled(false);
  m_Ayuda->setFocus();
}

void TF_ControlesEditor::bb_HideClick() {
  if (p_Ayuda->isVisible()) {
    const int ancho = width() - p_Ayuda->width() - 1;
    p_Ayuda->hide();
    resize(std::max(minimumSizeHint().width(), ancho), height());
  }
  bb_Show->setEnabled(true);
  m_Ayuda->setFocus();
}

void TF_ControlesEditor::bb_SaveHelpClick() {
  if (fondo_.CarpetaJuego.empty() || fondo_.IdiomaAyuda.empty()) return;
  const std::string fichero = HelpFilePath(fondo_.CarpetaJuego, fondo_.IdiomaAyuda);
  if (!WriteEnemyHelp(fichero, HelpSectionChosen(), L(m_Ayuda->toPlainText())))
    fondo_.Dialogos().Error("The help file cannot be written.");
}

void TF_ControlesEditor::SetHint(PanelPage pagina) {
  l_Hint->setText(QString::fromLatin1(kHints[static_cast<int>(pagina)]));
}

PanelPage TF_ControlesEditor::CurrentPage() const {
  return static_cast<PanelPage>(std::max(0, pc_controles->currentIndex()));
}

void TF_ControlesEditor::EnableStageCommands(bool activos) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{sb_Game, lb_Mapas, sb_cargar, sb_Grabar, sb_crear})
    w->setEnabled(activos);
}

void TF_ControlesEditor::ShowSettings(const EditorSettings& s) {
  llenando_ = true;
  cb_Fondos->setChecked(s.Fondos);
  cb_Objetos->setChecked(s.Objetos);
  cb_Enemigos->setChecked(s.Enemigos);
  cb_Jugadores->setChecked(s.Jugadores);
  cb_AreaPantalla->setChecked(s.AreaPantalla);
  cb_ObjetoSel->setChecked(s.ObjetoSel);
  cb_EnemigoSel->setChecked(s.EnemigoSel);
  cb_AreaEnemigo->setChecked(s.AreaEnemigo);
  cb_AreaEvento->setChecked(s.AreaEvento);
  cb_Animaciones->setChecked(s.Animaciones);
  cb_AnimacionesMapa->setChecked(s.AnimacionesMapa);
  cb_BorrarNoUsados->setChecked(s.BorrarNoUsados);
  cb_StayOnTop->setChecked(s.StayOnTop);
  en_VelocidadScroll->setValue(s.VelocidadScroll);
  en_MarcoScroll->setValue(s.MarcoScroll);
  llenando_ = false;
}

void TF_ControlesEditor::ReadSettings(EditorSettings& s) const {
  s.Fondos = cb_Fondos->isChecked();
  s.Objetos = cb_Objetos->isChecked();
  s.Enemigos = cb_Enemigos->isChecked();
  s.Jugadores = cb_Jugadores->isChecked();
  s.AreaPantalla = cb_AreaPantalla->isChecked();
  s.ObjetoSel = cb_ObjetoSel->isChecked();
  s.EnemigoSel = cb_EnemigoSel->isChecked();
  s.AreaEnemigo = cb_AreaEnemigo->isChecked();
  s.AreaEvento = cb_AreaEvento->isChecked();
  s.Animaciones = cb_Animaciones->isChecked();
  s.AnimacionesMapa = cb_AnimacionesMapa->isChecked();
  s.BorrarNoUsados = cb_BorrarNoUsados->isChecked();
  s.StayOnTop = cb_StayOnTop->isChecked();
  s.VelocidadScroll = en_VelocidadScroll->value();
  s.MarcoScroll = en_MarcoScroll->value();
}

void TF_ControlesEditor::cb_StayOnTopClick() {
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, cb_StayOnTop->isChecked());
  if (visible) show();
}

void TF_ControlesEditor::ApplyViewOptions() {
  if (llenando_) return;
  ReadSettings(fondo_.Ajustes());
  EditorDocument* doc = fondo_.Documento();
  if (!doc || !doc->IsOpen()) return;
  TMapa& m = *doc->Mapa();
  for (TObjetoMapa* o : m.Objetos) o->Visible = cb_Objetos->isChecked();
  for (const auto& e : m.Enemigos) {
    if (e->Sprite) e->Sprite->Visible = cb_Enemigos->isChecked();
  }
  for (int n = 1; n <= 8; ++n) {
    if (Sprite* s = doc->Marker(n)) s->Visible = cb_Jugadores->isChecked();
  }
  fondo_.MostrarFondosPorEventos();
}

void TF_ControlesEditor::GridChanged() {
  EditorDocument* doc = fondo_.Documento();
  if (llenando_ || !doc || !doc->IsOpen()) return;
  const int gx = ClampGrid(en_XGrid->value());
  const int gy = ClampGrid(en_YGrid->value());
  const std::array<int, 4> antes = {doc->Mapa()->XGrid, doc->Mapa()->YGrid, doc->Mapa()->XGridDesp,
                                    doc->Mapa()->YGridDesp};
  const std::array<int, 4> despues = {gx, gy, ClampGridOffset(en_XGridDesp->value(), gx),
                                      ClampGridOffset(en_YGridDesp->value(), gy)};
  if (antes == despues) return;
  doc->Apply(std::make_unique<ValueStep<std::array<int, 4>>>(
      "Grid",
      [](EditorDocument& d, const std::array<int, 4>& g) {
        d.Mapa()->XGrid = g[0];
        d.Mapa()->YGrid = g[1];
        d.Mapa()->XGridDesp = g[2];
        d.Mapa()->YGridDesp = g[3];
      },
      antes, despues));
  RefillFromStage();
}

void TF_ControlesEditor::pc_controlesChange(int pagina) {
  if (fondo_.Raton()) fondo_.Raton()->SetPage(static_cast<PanelPage>(pagina));
  EditorDocument* doc = fondo_.Documento();
  const bool abierto = doc && doc->IsOpen();
  const auto p = static_cast<PanelPage>(pagina);
  if (!abierto && p != PanelPage::LoadSave && p != PanelPage::Options) {
    pc_controles->setCurrentIndex(static_cast<int>(PanelPage::LoadSave));
    fondo_.Dialogos().Warn("First you has to load a stage.");
    return;
  }
  SetHint(p);
  if (p == PanelPage::Players && abierto) {
    // Player 1's start in the middle of the view.
    const TMapa& m = *doc->Mapa();
    const Surface& s = fondo_.Superficie();
    const double x = std::min(0.0, std::max<double>(-m.AnchoMapa, s.Width() / 2.0 - m.JugadorX[1]));
    const double y = std::min(0.0, std::max<double>(-m.AltoMapa, s.Height() / 2.0 - m.JugadorY[1]));
    fondo_.SetScroll(static_cast<int>(-x), static_cast<int>(-y));
  }
  paginaAnterior_ = pagina;
}

void TF_ControlesEditor::ListarMapas() {
  lb_Mapas->clear();
  if (fondo_.CarpetaJuego.empty()) return;
  for (const std::string& id : ListStages(fondo_.CarpetaJuego))
    lb_Mapas->addItem(QString::fromStdString(id));
  if (lb_Mapas->count() > 0) lb_Mapas->setCurrentRow(0);
}

void TF_ControlesEditor::sb_cargarClick() {
  EditorDialogs& d = fondo_.Dialogos();
  if (!lb_Mapas->currentItem()) {
    d.Error("First select stage.");
    return;
  }
  EditorDocument* doc = fondo_.Documento();
  if (doc && doc->IsOpen() && !doc->Guardado() &&
      !d.Ask("If you load another stage you will lose the changes in the current one.\rDo you "
             "want continue?"))
    return;
  if (!fondo_.AbrirMapa(lb_Mapas->currentItem()->text().toStdString(), false)) {
    d.Error("Error loading stage.");
    return;
  }
  fondo_.MostrarFondosPorEventos();
}

void TF_ControlesEditor::sb_crearClick() {
  EditorDialogs& d = fondo_.Dialogos();
  EditorDocument* doc = fondo_.Documento();
  if (doc && doc->IsOpen() && !doc->Guardado() &&
      !d.Ask("If you create a new stage, changes will be lost in the current stage.\rAre you "
             "sure you want to continue ?"))
    return;
  const auto tecleado = d.AskText("Name folder of Stage", "ID of Stage:");
  std::string sinBlancos;
  if (tecleado) {
    for (char c : *tecleado) {
      if (c != ' ') sinBlancos += c;
    }
  }
  if (sinBlancos.empty()) {
    d.Warn("It is necessary to indicate the identifier of stage.");
    return;
  }
  const std::string id = NewStageName(sinBlancos);
  if (id.empty()) {
    d.Warn("The identifier of stage must be one folder name: no separators, \".\" or \"..\".");
    return;
  }
  // The folder name on disk is UTF-8; the typed text is the code page's.
  const std::string carpeta = Latin1AUtf8(id);
  const std::string error = CreateStageFolder(fondo_.CarpetaJuego, carpeta);
  if (!error.empty()) {
    d.Warn(error);
    pc_controles->setCurrentIndex(static_cast<int>(PanelPage::LoadSave));
    return;
  }
  lb_Mapas->addItem(QString::fromStdString(carpeta));
  lb_Mapas->setCurrentRow(lb_Mapas->count() - 1);
  if (fondo_.AbrirMapa(carpeta, true)) {
    d.Inform("Put graphs in new folder stage and clic on scan button.");
    fondo_.Documento()->MarkChanged();
  }
}

bool TF_ControlesEditor::ConfirmPassword() {
  EditorDocument& doc = *fondo_.Documento();
  TMapa& m = *doc.Mapa();
  const auto trim = [](std::string t) {
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  };
  if (trim(m.Password).empty()) return true;
  EditorDialogs& d = fondo_.Dialogos();
  const auto tecleado = d.AskPassword();
  std::string problema;
  if (!tecleado) {
    problema = "It is necessary to confirm the password or delete it.";
  } else if (m.PasswordEnClaro ? trim(*tecleado) != trim(m.Password)
                               : !PasswordMatches(*tecleado, m.Password, "")) {
    problema = "The password does not match.";
  }
  if (problema.empty()) return true;
  d.Warn(problema);
  pc_controles->setCurrentIndex(static_cast<int>(PanelPage::StageData));
  lb_datos->setCurrentRow(1);
  return false;
}

void TF_ControlesEditor::sb_GrabarClick() {
  EditorDialogs& d = fondo_.Dialogos();
  EditorDocument* doc = fondo_.Documento();
  if (!doc || !doc->IsOpen()) {
    d.Warn("First you has to load a stage.");
    return;
  }
  TMapa& m = *doc->Mapa();
  if (m.Autor.find_first_not_of(' ') == std::string::npos) {
    d.Warn("You first has to specify the Author of Stage.");
    pc_controles->setCurrentIndex(static_cast<int>(PanelPage::StageData));
    lb_datos->setCurrentRow(3);
    e_datos->setFocus();
    return;
  }
  if (!ConfirmPassword()) return;

  // What is unused is listed before anything is written, and deleted only after the save.
  UnusedResources sobrantes;
  bool borrar = false;
  if (cb_BorrarNoUsados->isChecked()) {
    sobrantes = FindUnusedResources(m, doc->WorkingCopy("Enemigos_temp.ini"));
    if (!sobrantes.Empty())
      borrar = d.AskWithList(
          "You are sure to delete all resources (graphics, enemies, lasers and musics) not used ?",
          DescribeResources(sobrantes, m.Carpeta));
  }
  const WriteOutcome resultado = doc->Save();
  if (!resultado.Ok) {
    d.Error("Error saving stage\r" + resultado.Error);
    return;
  }
  fondo_.Recuperacion().Remove(doc->TipoJuego(), doc->Id());
  for (const char* sub : {"", "Enemigos/", "Graficos/", "Lasers/", "Explosiones/", "Fondos/"}) {
    std::error_code error;
    std::filesystem::remove(m.Carpeta + sub + "Thumbs.db", error);
  }
  std::string resumen;
  if (borrar) resumen = DeleteResources(sobrantes);
  RefillFromStage();
  d.Inform("The stage have been saved.\r" + resumen);
}

void TF_ControlesEditor::sb_BuscarGraficosClick() {
  EditorDialogs& d = fondo_.Dialogos();
  EditorDocument* doc = fondo_.Documento();
  if (!doc || !doc->IsOpen()) {
    d.Warn("First you has to load a stage.");
    return;
  }
  if (!d.Ask("Scan for new graphs and musics in folder of stage ? ")) return;
  const std::string copia = "Graficos_temp.ini";
  PictureSet antes = TakePictures(*doc, PictureList::Map, {}, copia);
  const auto nuevas = ScanNewPictures(*doc->Mapa(), doc->WorkingCopy(copia));
  if (!nuevas.empty()) {
    doc->Apply(std::make_unique<PicturesStep>("Scan for pictures", PictureList::Map, copia,
                                              std::move(antes),
                                              TakePictures(*doc, PictureList::Map, nuevas, copia)));
  }
  RefillFromStage();
}

void TF_ControlesEditor::sb_DesplazarClick() {
  EditorDialogs& d = fondo_.Dialogos();
  EditorDocument* doc = fondo_.Documento();
  if (!doc || !doc->IsOpen()) {
    d.Warn("First you has to load a stage.");
    return;
  }
  const int dx = en_DesplazarX->value();
  const int dy = en_DesplazarY->value();
  if (dx == 0 && dy == 0) {
    d.Warn("You have to indicate the displacement horizontal or vertical.");
    en_DesplazarX->setFocus();
    return;
  }
  if (!d.Ask("Displace stage " + std::to_string(dx) + " pixels in Horizontal and " +
             std::to_string(dy) + " pixels in Verical ?"))
    return;
  doc->Apply(std::make_unique<DisplaceStep>(dx, dy));
  RefreshLists();
}

void TF_ControlesEditor::AddObjectClick() {
  ObjectChoice c;
  c.Imagen = L(cb_ImagenObjeto->currentText());
  c.Plano = static_cast<std::int16_t>(std::max(0, cb_Plano->currentIndex()));
  c.Tipo = static_cast<std::int16_t>(std::max(0, cb_TipoDefecto->currentIndex()));
  c.VelocidadAnim = static_cast<std::int16_t>(en_VelocidadDefecto->value());
  const std::string aviso = fondo_.Raton()->StartPlacingObject(c);
  if (!aviso.empty()) fondo_.Dialogos().Warn(aviso);
}

std::string TF_ControlesEditor::VarianteElegida() const {
  if (rb_b->isChecked()) return "B";
  if (rb_c->isChecked()) return "C";
  if (rb_d->isChecked()) return "D";
  return "A";
}

void TF_ControlesEditor::AddEnemyClick() {
  EnemyChoice c;
  static const char* const kLetras[] = {"N", "B", "M"};
  c.Clase = kLetras[std::clamp(cb_Clase->currentIndex(), 0, 2)];
  c.Numero = cb_GraficoEnemigo->currentIndex() + 1;
  c.Variante = VarianteElegida();
  c.Instancias = en_IEnemigoDefecto->value();
  c.Velocidad = static_cast<std::int16_t>(en_VelocidadEnemigo->value());
  c.Disparo = static_cast<std::int16_t>(en_DisparoDefecto->value());
  const std::string aviso = fondo_.Raton()->StartPlacingEnemy(c);
  if (!aviso.empty()) fondo_.Dialogos().Warn(aviso);
}

void TF_ControlesEditor::sb_UpdateAuxClick() {
  EditorDocument* doc = fondo_.Documento();
  if (!doc || !doc->IsOpen()) return;
  static const char* const kLetras[] = {"N", "B", "M"};
  const std::string variante = ClassPictureName(kLetras[std::clamp(cb_Clase->currentIndex(), 0, 2)],
                                                cb_GraficoEnemigo->currentIndex() + 1) +
                               VarianteElegida();
  const std::string elegido = L(cb_GraficoAux->currentText());
  std::string fuente;
  if (!elegido.empty()) {
    fuente = doc->Mapa()->RutaEnFase("Enemigos/" + Latin1AUtf8(elegido));
  } else {
    // The shared picture the load left in the editor's picture folder.
    const std::string temp = fondo_.CarpetaEditor() + "Temp/";
    fuente = temp + Latin1AUtf8(variante) + ".bmp";
    if (!std::filesystem::exists(fuente))
      fuente = temp + Latin1AUtf8(variante.substr(0, variante.size() - 1)) + "A.bmp";
  }
  // Only a picture that was replaced is a change, and one step of the history.
  const std::string copia = "Enemigos_temp.ini";
  PictureSet antes = TakePictures(*doc, PictureList::Enemies, {variante}, copia);
  const std::string aviso = ReplaceEnemyPicture(*doc->Mapa(), variante, fuente, elegido,
                                                cb_Separador->isChecked(), doc->WorkingCopy(copia));
  if (!aviso.empty()) {
    fondo_.Dialogos().Warn(aviso);
    return;
  }
  doc->Apply(std::make_unique<PicturesStep>(
      "Replace enemy picture", PictureList::Enemies, copia, std::move(antes),
      TakePictures(*doc, PictureList::Enemies, {variante}, copia)));
  RefreshLists();
}

void TF_ControlesEditor::DeleteClick() {
  EditorDocument* doc = fondo_.Documento();
  MouseEditing* raton = fondo_.Raton();
  if (!doc || !doc->IsOpen()) return;
  if (CurrentPage() == PanelPage::Objects && doc->Object(raton->SelectedObject())) {
    raton->Cancel();
    doc->Apply(
        std::make_unique<RemoveObjectsStep>(*doc, std::vector<ItemId>{raton->SelectedObject()}));
    raton->SelectObject(0);
  } else if (CurrentPage() == PanelPage::Enemies && doc->Entry(raton->SelectedEntry())) {
    raton->Cancel();
    doc->Apply(
        std::make_unique<RemoveEntriesStep>(*doc, std::vector<ItemId>{raton->SelectedEntry()}));
    raton->SelectEntry(0);
  }
  RefreshLists();
}

void TF_ControlesEditor::FillLabels() {
  EditorDocument* doc = fondo_.Documento();
  if (!doc || !doc->IsOpen()) {
    for (QLabel* l : {l_Nombre, l_Nivel, l_Version, l_Autor, l_Actualizado}) l->clear();
    return;
  }
  const TMapa& m = *doc->Mapa();
  l_Nombre->setText(Q(m.Nombre));
  l_Nivel->setText(QStringLiteral("Nivel: %1").arg(m.Nivel));
  l_Version->setText(QStringLiteral("Version: %1").arg(m.Version));
  l_Autor->setText(QStringLiteral("Author: ") + Q(m.Autor));
  l_Actualizado->setText(
      QStringLiteral("Update: ") +
      DateOf(static_cast<long long>(m.FechaActualizacion)).toString(Qt::ISODate));
}

void TF_ControlesEditor::RefreshLists() {
  EditorDocument* doc = fondo_.Documento();
  cb_objeto->clear();
  cb_enemigo->clear();
  sb_Deshacer->setEnabled(doc && doc->History().CanUndo());
  sb_Rehacer->setEnabled(doc && doc->History().CanRedo());
  FillLabels();
  if (!doc || !doc->IsOpen()) {
    lb_eventos->clear();
    FillAreaFields();
    return;
  }
  const TMapa& m = *doc->Mapa();
  int i = 0;
  for (const TObjetoMapa* o : m.Objetos)
    cb_objeto->addItem(QString("%1-").arg(i++, 4, 10, QChar('0')) + Q(o->Imagen));
  for (const auto& e : m.Enemigos)
    cb_enemigo->addItem(QString("%1-").arg(e->Id, 4, 10, QChar('0')) + Q(e->NombreImagen));
  cb_objeto->setCurrentIndex(doc->ObjectIndex(fondo_.Raton()->SelectedObject()));
  cb_enemigo->setCurrentIndex(doc->EntryIndex(fondo_.Raton()->SelectedEntry()));
  FillAreaFields();
  // The event list, its selection kept by row.
  const int fila = lb_eventos->currentRow();
  const auto& tipos = EventKinds(m.TipoJuego);
  QStringList lineas;
  for (const auto& ev : m.Eventos) {
    const auto t = static_cast<std::size_t>(ev->Tipo - 1);
    lineas << QString("[(%1,%2),(%3,%4)] - ")
                      .arg(ev->PosXIni)
                      .arg(ev->PosYIni)
                      .arg(ev->PosXFin)
                      .arg(ev->PosYFin) +
                  (t < tipos.size() ? Q(tipos[t]) : QString()) + QString("  %1").arg(ev->Id);
  }
  if (lineas.size() != lb_eventos->count() || [&] {
        for (int k = 0; k < lineas.size(); ++k)
          if (lb_eventos->item(k)->text() != lineas[k]) return true;
        return false;
      }()) {
    const QSignalBlocker quieto(lb_eventos);
    lb_eventos->clear();
    lb_eventos->addItems(lineas);
    lb_eventos->setCurrentRow(std::min(fila, lb_eventos->count() - 1));
  }
}

void TF_ControlesEditor::RefillFromStage() {
  llenando_ = true;
  EditorDocument* doc = fondo_.Documento();
  const bool abierto = doc && doc->IsOpen();
  const int filaDatos = std::max(0, lb_datos->currentRow());
  lb_datos->clear();
  cb_ImagenObjeto->clear();
  cb_TipoDefecto->clear();
  if (const GameKind* k = FindGameKind(fondo_.TipoJuegoActual)) {
    for (const std::string& t : k->ObjectKinds) cb_TipoDefecto->addItem(Q(t));
    cb_TipoDefecto->setToolTip(Q(ObjectKindHint(*k)));
  }
  if (abierto) {
    const TMapa& m = *doc->Mapa();
    for (const DataItemInfo& item : DataItems(m.TipoJuego))
      lb_datos->addItem(QString::fromLatin1(item.Texto));
    for (int i = 0; i < m.ImagenesMapa.Count(); ++i)
      cb_ImagenObjeto->addItem(Q(m.ImagenesMapa[i].Name()));
    cb_GraficoAux->clear();
    cb_GraficoAux->addItem(QString());
    for (const std::string& f : EnemyPictureChoices(m)) cb_GraficoAux->addItem(Q(f));
    en_XGrid->setValue(m.XGrid);
    en_YGrid->setValue(m.YGrid);
    en_XGridDesp->setValue(m.XGridDesp);
    en_YGridDesp->setValue(m.YGridDesp);
    const auto preview = FindPath(m.Carpeta, Latin1AUtf8(m.Preview));
    i_Preview->setPixmap(preview && !m.Preview.empty() ? QPixmap(QString::fromStdString(*preview))
                                                       : QPixmap());
  } else {
    lb_datos->addItem(QStringLiteral("Identifying"));
    i_Preview->setPixmap(QPixmap());
  }
  llenando_ = false;
  lb_datos->setCurrentRow(std::min(filaDatos, lb_datos->count() - 1));
  RefreshLists();
}

void TF_ControlesEditor::cb_datosClick(int fila) {
  EditorDocument* doc = fondo_.Documento();
  e_datos->hide();
  cb_datosValor->hide();
  de_datos->hide();
  if (llenando_ || !doc || !doc->IsOpen() || fila < 0) return;
  const TMapa& m = *doc->Mapa();
  const auto items = DataItems(m.TipoJuego);
  if (fila >= static_cast<int>(items.size())) return;
  const DataItemInfo& item = items[static_cast<std::size_t>(fila)];
  const std::string valor = ReadDataItem(m, item.Item);
  llenando_ = true;
  switch (item.Editor) {
    case DataEditor::None:
    case DataEditor::Text:
    case DataEditor::Secret:
      e_datos->setText(Q(valor));
      e_datos->setEchoMode(item.Editor == DataEditor::Secret ? QLineEdit::Password
                                                             : QLineEdit::Normal);
      e_datos->setReadOnly(item.Editor == DataEditor::None);
      e_datos->show();
      break;
    case DataEditor::List:
      cb_datosValor->clear();
      if (item.Item == DataItem::Preview) {
        cb_datosValor->addItem(QString());
        std::error_code error;
        for (const auto& e : std::filesystem::directory_iterator(m.Carpeta, error)) {
          if (LowerLatin1(e.path().extension().string()) == ".bmp")
            cb_datosValor->addItem(QString::fromStdString(e.path().filename().string()));
        }
      } else {
        for (int n = 1; n <= 20; ++n) cb_datosValor->addItem(QString::number(n));
      }
      cb_datosValor->setCurrentIndex(std::max(0, cb_datosValor->findText(Q(valor))));
      cb_datosValor->show();
      break;
    case DataEditor::Date:
      de_datos->setDate(DateOf(std::stoll(valor.empty() ? "0" : valor)));
      de_datos->show();
      break;
  }
  llenando_ = false;
}

void TF_ControlesEditor::e_datosExit() {
  EditorDocument* doc = fondo_.Documento();
  const int fila = lb_datos->currentRow();
  if (llenando_ || !doc || !doc->IsOpen() || fila < 0) return;
  const auto items = DataItems(doc->Mapa()->TipoJuego);
  if (fila >= static_cast<int>(items.size())) return;
  const DataItemInfo item = items[static_cast<std::size_t>(fila)];
  std::string valor;
  switch (item.Editor) {
    case DataEditor::None: return;
    case DataEditor::Text:
    case DataEditor::Secret: valor = L(e_datos->text()); break;
    case DataEditor::List: valor = L(cb_datosValor->currentText()); break;
    case DataEditor::Date: valor = std::to_string(DayOf(de_datos->date())); break;
  }
  const std::string antes = ReadDataItem(*doc->Mapa(), item.Item);
  if (valor == antes) return;
  if (item.Item == DataItem::Preview && !valor.empty() &&
      !FindPath(doc->Mapa()->Carpeta, Latin1AUtf8(valor)))
    return;
  // The step stores what the stage held, so an undo gives the same bytes back.
  struct Estado {
    std::string Valor;
    bool EnClaro;
    bool operator==(const Estado&) const = default;
  };
  const Estado previo{antes, doc->Mapa()->PasswordEnClaro};
  doc->Apply(std::make_unique<ValueStep<Estado>>(
      std::string("Stage data: ") + item.Texto,
      [it = item.Item](EditorDocument& d, const Estado& e) {
        if (it == DataItem::Password) {
          d.Mapa()->Password = e.Valor;
          d.Mapa()->PasswordEnClaro = e.EnClaro;
        } else {
          WriteDataItem(*d.Mapa(), it, e.Valor);
        }
      },
      previo, Estado{valor, true}));
  FillLabels();
}

bool TF_ControlesEditor::TakeKey(const QKeyEvent* tecla) {
  QWidget* campo = focusWidget();
  // Only fields take typed keys; a button would be pressed and never released.
  if (!campo || !campo->isEnabled() || !campo->isVisible() || qobject_cast<QAbstractButton*>(campo))
    return false;
  if (isVisible()) {
    raise();
    activateWindow();
  }
  campo->setFocus(Qt::OtherFocusReason);
  if (auto* numero = qobject_cast<QAbstractSpinBox*>(campo)) numero->selectAll();
  QKeyEvent copia(tecla->type(), tecla->key(), tecla->modifiers(), tecla->text(),
                  tecla->isAutoRepeat(), static_cast<ushort>(tecla->count()));
  QApplication::sendEvent(campo, &copia);
  return true;
}

void TF_ControlesEditor::closeEvent(QCloseEvent* event) {
  if (!fondo_.RequestExit()) event->ignore();
}

void TF_ControlesEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && !qobject_cast<QSpinBox*>(focusWidget()) &&
      !qobject_cast<QLineEdit*>(focusWidget()) && focusWidget() != m_Ayuda) {
    DeleteClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace vm
