/*
 * Builds the Load/Save page and passes its commands to the session, the session's view and the
 * open document. The game kind, the game folder, opening stages, undo and redo go through the
 * view. New and save call session methods whose results choose the dialog and the signal to emit.
 * Scan and displace apply steps to the document's history. Refresh enables undo and redo from that
 * history and fills the stage labels.
 */
#include "editor/pages/LoadSavePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/Latin1.h"
#include "common/TextHelpers.h"
#include "editor/EditSteps.h"
#include "editor/EditorSession.h"
#include "editor/GameKinds.h"
#include "editor/StageCommands.h"
#include "view/QtText.h"

namespace vm {

LoadSavePage::LoadSavePage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "LoadSavePage", parent) {
  auto* column = new QVBoxLayout(this);
  cb_NombreJuego = Named(new QComboBox(this), "cb_NombreJuego");
  // The items follow GameKinds order, so a list index is a kind index. Index -1 shows no kind
  // until ShowKind sets one.
  for (const GameKind& k : GameKinds()) cb_NombreJuego->addItem(ToQt(k.ItemText));
  cb_NombreJuego->setCurrentIndex(-1);
  sb_Game = NewButton(this, "sb_Game", "Game folder...");
  auto* row = new QHBoxLayout;
  row->addWidget(cb_NombreJuego, 1);
  row->addWidget(sb_Game);
  column->addLayout(row);
  lb_Mapas = Named(new QListWidget(this), "lb_Mapas");
  column->addWidget(lb_Mapas, 1);
  auto* buttons = new QGridLayout;
  sb_cargar = NewButton(this, "sb_cargar", "Load");
  sb_Grabar = NewButton(this, "sb_Grabar", "Save");
  sb_crear = NewButton(this, "sb_crear", "New");
  sb_BuscarGraficos = NewButton(this, "sb_BuscarGraficos", "Scan");
  sb_Deshacer = NewButton(this, "sb_Deshacer", "Undo");
  sb_Rehacer = NewButton(this, "sb_Rehacer", "Redo");
  buttons->addWidget(sb_cargar, 0, 0);
  buttons->addWidget(sb_Grabar, 0, 1);
  buttons->addWidget(sb_crear, 0, 2);
  buttons->addWidget(sb_BuscarGraficos, 1, 0);
  buttons->addWidget(sb_Deshacer, 1, 1);
  buttons->addWidget(sb_Rehacer, 1, 2);
  column->addLayout(buttons);
  cb_BorrarNoUsados = NewCheck(this, "cb_BorrarNoUsados", "Delete all resources not used");
  column->addWidget(cb_BorrarNoUsados);
  auto* displace = new QHBoxLayout;
  // The displacement may be negative, from -999999 to 999999 in each direction.
  en_DesplazarX = NewSpin(this, "en_DesplazarX", -999999, 999999, 0);
  en_DesplazarY = NewSpin(this, "en_DesplazarY", -999999, 999999, 0);
  sb_Desplazar = NewButton(this, "sb_Desplazar", "Displace");
  displace->addWidget(new QLabel(QStringLiteral("H:"), this));
  displace->addWidget(en_DesplazarX);
  displace->addWidget(new QLabel(QStringLiteral("V:"), this));
  displace->addWidget(en_DesplazarY);
  displace->addWidget(sb_Desplazar);
  column->addLayout(displace);
  l_Nombre = Named(new QLabel(this), "l_Nombre");
  l_Nivel = Named(new QLabel(this), "l_Nivel");
  l_Version = Named(new QLabel(this), "l_Version");
  l_Autor = Named(new QLabel(this), "l_Autor");
  l_Actualizado = Named(new QLabel(this), "l_Actualizado");
  for (QLabel* l : {l_Nombre, l_Nivel, l_Version, l_Autor, l_Actualizado}) column->addWidget(l);
  l_VersionEditor = Named(new QLabel(QString("V %1").arg(1.5, 0, 'f', 1), this), "l_VersionEditor");
  column->addWidget(l_VersionEditor);

  connect(cb_NombreJuego, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { session_.View().cb_NombreJuegoChange(i); });
  connect(sb_Game, &QPushButton::clicked, this, [this] { session_.View().sb_GameClick(); });
  connect(sb_cargar, &QPushButton::clicked, this, [this] { sb_cargarClick(); });
  // A double click loads the stage just as the Load button does.
  connect(lb_Mapas, &QListWidget::itemDoubleClicked, this, [this] { sb_cargarClick(); });
  connect(sb_Grabar, &QPushButton::clicked, this, [this] { sb_GrabarClick(); });
  connect(sb_crear, &QPushButton::clicked, this, [this] { sb_crearClick(); });
  connect(sb_BuscarGraficos, &QPushButton::clicked, this, [this] { sb_BuscarGraficosClick(); });
  connect(sb_Desplazar, &QPushButton::clicked, this, [this] { sb_DesplazarClick(); });
  connect(sb_Deshacer, &QPushButton::clicked, this, [this] { session_.View().UndoEdit(); });
  connect(sb_Rehacer, &QPushButton::clicked, this, [this] { session_.View().RedoEdit(); });
}

void LoadSavePage::ListarMapas() {
  lb_Mapas->clear();
  // Without a game folder the list stays empty. Otherwise the first row is selected, so Load works
  // at once.
  if (session_.CarpetaJuego.empty()) return;
  for (const std::string& id : session_.ListStages()) lb_Mapas->addItem(QString::fromStdString(id));
  if (lb_Mapas->count() > 0) lb_Mapas->setCurrentRow(0);
}

void LoadSavePage::ClearStageList() { lb_Mapas->clear(); }

void LoadSavePage::ShowKind(int index) { cb_NombreJuego->setCurrentIndex(index); }

// Only the folder, list, load, save and new widgets are switched; undo, redo, scan and displace
// keep their state.
void LoadSavePage::EnableStageCommands(bool enabled) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{sb_Game, lb_Mapas, sb_cargar, sb_Grabar, sb_crear})
    w->setEnabled(enabled);
}

void LoadSavePage::ShowSettings(const EditorSettings& settings) {
  cb_BorrarNoUsados->setChecked(settings.BorrarNoUsados);
}

void LoadSavePage::ReadSettings(EditorSettings& settings) const {
  settings.BorrarNoUsados = cb_BorrarNoUsados->isChecked();
}

void LoadSavePage::sb_cargarClick() {
  EditorDialogs& d = session_.Dialogs();
  // Loading needs a selected stage, and unsaved changes in the open stage need a yes first.
  if (!lb_Mapas->currentItem()) {
    d.Error("First select stage.");
    return;
  }
  EditorDocument* doc = session_.Document();
  if (doc && doc->IsOpen() && !doc->Guardado() &&
      !d.Ask("If you load another stage you will lose the changes in the current one.\rDo you "
             "want continue?"))
    return;
  // The item text was added with fromStdString, so toStdString gives back the same folder name.
  // The background display is updated only after a successful open.
  if (!session_.View().AbrirMapa(lb_Mapas->currentItem()->text().toStdString(), false)) {
    d.Error("Error loading stage.");
    return;
  }
  session_.View().MostrarFondosPorEventos();
}

void LoadSavePage::sb_crearClick() {
  EditorDialogs& d = session_.Dialogs();
  EditorDocument* doc = session_.Document();
  if (doc && doc->IsOpen() && !doc->Guardado() &&
      !d.Ask("If you create a new stage, changes will be lost in the current stage.\rAre you "
             "sure you want to continue ?"))
    return;
  const auto typed = d.AskText("Name folder of Stage", "ID of Stage:");
  // Blanks are removed, so "my stage" becomes "mystage". A cancelled or blank answer gives an
  // empty name and a warning.
  const std::string withoutBlanks = typed ? Reemplazar(" ", "", *typed) : std::string();
  if (withoutBlanks.empty()) {
    d.Warn("It is necessary to indicate the identifier of stage.");
    return;
  }
  const std::string id = NewStageName(withoutBlanks);
  // NewStageName gives an empty name when the identifier is rejected.
  if (id.empty()) {
    d.Warn("The identifier of stage must be one folder name: no separators, \".\" or \"..\".");
    return;
  }
  // The folder name on disk is UTF-8; the typed text is the code page's.
  const std::string folder = Latin1AUtf8(id);
  const std::string error = session_.CreateStage(folder);
  if (!error.empty()) {
    d.Warn(error);
    // A failed creation asks for the Load/Save page.
    emit PageWanted(PanelPage::LoadSave);
    return;
  }
  // The new folder is added at the end of the list and selected before it is opened with true.
  // After a successful open it is marked changed.
  lb_Mapas->addItem(QString::fromStdString(folder));
  lb_Mapas->setCurrentRow(lb_Mapas->count() - 1);
  if (session_.View().AbrirMapa(folder, true)) {
    d.Inform("Put graphs in new folder stage and clic on scan button.");
    session_.Document()->MarkChanged();
  }
}

void LoadSavePage::sb_GrabarClick() {
  EditorDialogs& d = session_.Dialogs();
  const SaveOutcome outcome = session_.SaveStage(cb_BorrarNoUsados->isChecked());
  // Each verdict chooses its dialog. The author and password verdicts also ask for the matching
  // stage-data row: Author (3) with the focus, Password (1) without it. A successful save emits
  // StageRefilled before the message.
  switch (outcome.Verdict) {
    case SaveVerdict::NoStage: d.Warn(outcome.Message); return;
    case SaveVerdict::NoAuthor:
      d.Warn(outcome.Message);
      emit DataItemWanted(3, true);  // Author
      return;
    case SaveVerdict::PasswordNotConfirmed:
    case SaveVerdict::PasswordMismatch:
      d.Warn(outcome.Message);
      emit DataItemWanted(1, false);  // Password
      return;
    case SaveVerdict::WriteFailed: d.Error(outcome.Message); return;
    case SaveVerdict::Saved:
      emit StageRefilled();
      d.Inform(outcome.Message);
      return;
  }
}

void LoadSavePage::sb_BuscarGraficosClick() {
  EditorDialogs& d = session_.Dialogs();
  EditorDocument* doc = OpenDocument();
  if (!doc) {
    d.Warn("First you has to load a stage.");
    return;
  }
  if (!d.Ask("Scan for new graphs and musics in folder of stage ? ")) return;
  const std::string copy = "Graficos_temp.ini";
  // The before set is taken before ScanNewPictures writes the working copy. A step is applied only
  // when pictures were added, and its after set covers those names. StageRefilled is emitted
  // either way.
  PictureSet before = TakePictures(*doc, PictureList::Map, {}, copy);
  const auto added = ScanNewPictures(*doc->Mapa(), doc->WorkingCopy(copy));
  if (!added.empty()) {
    doc->Apply(std::make_unique<PicturesStep>("Scan for pictures", PictureList::Map, copy,
                                              std::move(before),
                                              TakePictures(*doc, PictureList::Map, added, copy)));
  }
  emit StageRefilled();
}

void LoadSavePage::sb_DesplazarClick() {
  EditorDialogs& d = session_.Dialogs();
  EditorDocument* doc = OpenDocument();
  if (!doc) {
    d.Warn("First you has to load a stage.");
    return;
  }
  const int dx = en_DesplazarX->value();
  const int dy = en_DesplazarY->value();
  // When both values are 0 there is nothing to move, so the code warns and puts the focus on the
  // horizontal field.
  if (dx == 0 && dy == 0) {
    d.Warn("You have to indicate the displacement horizontal or vertical.");
    en_DesplazarX->setFocus();
    return;
  }
  if (!d.Ask("Displace stage " + std::to_string(dx) + " pixels in Horizontal and " +
             std::to_string(dy) + " pixels in Verical ?"))
    return;
  // The whole displacement is one history step after it is confirmed.
  doc->Apply(std::make_unique<DisplaceStep>(dx, dy));
  emit StageEdited();
}

void LoadSavePage::FillLabels() {
  EditorDocument* doc = OpenDocument();
  if (!doc) {
    // With no open stage every label is cleared.
    for (QLabel* l : {l_Nombre, l_Nivel, l_Version, l_Autor, l_Actualizado}) l->clear();
    return;
  }
  const TMapa& m = *doc->Mapa();
  l_Nombre->setText(ToQt(m.Nombre));
  l_Nivel->setText(QStringLiteral("Nivel: %1").arg(m.Nivel));
  l_Version->setText(QStringLiteral("Version: %1").arg(m.Version));
  l_Autor->setText(QStringLiteral("Author: ") + ToQt(m.Autor));
  l_Actualizado->setText(
      QStringLiteral("Update: ") +
      DateOfDay(static_cast<long long>(m.FechaActualizacion)).toString(Qt::ISODate));
}

void LoadSavePage::Refresh() {
  EditorDocument* doc = session_.Document();
  // Uses Document rather than OpenDocument, so undo and redo follow the history of any document
  // the session holds.
  sb_Deshacer->setEnabled(doc && doc->History().CanUndo());
  sb_Rehacer->setEnabled(doc && doc->History().CanRedo());
  FillLabels();
}

}  // namespace vm
