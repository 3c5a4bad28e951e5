/*
 * Builds the enemies page's form and ties its widgets to the session's mouse editing, the open
 * document's history and the dialogs. The choices made in the form go, as one EnemyChoice, to the
 * mouse when Add is pressed. Delete, the area fields and the picture Update each change the
 * document through one history step. Refresh rebuilds the entry list and area fields from the
 * document and the mouse's selected entry, and Refill refills the picture file choices. Changes of
 * class, number or help language emit HelpTextChanged so the help column can reload its section.
 */
#include "editor/pages/EnemiesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <array>
#include <filesystem>

#include "common/Latin1.h"
#include "editor/EditSteps.h"
#include "editor/EditorSession.h"
#include "editor/StageCommands.h"
#include "stage/EnemyTables.h"
#include "stage/TSpriteEvento.h"
#include "view/QtText.h"

namespace vm {

EnemiesPage::EnemiesPage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "EnemiesPage", parent) {
  auto* form = new QFormLayout(this);
  cb_Clase = Named(new QComboBox(this), "cb_Clase");
  // The order of these items matters: ClassLetter receives the index, not the text.
  for (const char* c : {"Enemy", "Base", "Boss"}) cb_Clase->addItem(QString::fromLatin1(c));
  cb_GraficoEnemigo = Named(new QComboBox(this), "cb_GraficoEnemigo");
  // The items are "01" to "30", and the code adds 1 to the index to get the number: for example,
  // index 4 shows "05" and gives number 5.
  for (int n = 1; n <= 30; ++n) cb_GraficoEnemigo->addItem(QString("%1").arg(n, 2, 10, QChar('0')));
  auto* variants = new QHBoxLayout;
  rb_a = Named(new QRadioButton(QStringLiteral("A"), this), "rb_a");
  rb_b = Named(new QRadioButton(QStringLiteral("B"), this), "rb_b");
  rb_c = Named(new QRadioButton(QStringLiteral("C"), this), "rb_c");
  rb_d = Named(new QRadioButton(QStringLiteral("D"), this), "rb_d");
  // ChosenVariant also returns "A" whenever none of B, C or D is checked.
  rb_a->setChecked(true);
  for (QRadioButton* r : {rb_a, rb_b, rb_c, rb_d}) variants->addWidget(r);
  en_IEnemigoDefecto = NewSpin(this, "en_IEnemigoDefecto", 0, 15, 0);
  // Speed and shot are cast to std::int16_t when an enemy is added, so the maximum of 32767 keeps
  // them in range.
  en_VelocidadEnemigo = NewSpin(this, "en_VelocidadEnemigo", 0, 32767, 32);
  en_DisparoDefecto = NewSpin(this, "en_DisparoDefecto", 0, 32767, 25);
  form->addRow(QStringLiteral("Class"), cb_Clase);
  form->addRow(QStringLiteral("Number"), cb_GraficoEnemigo);
  form->addRow(QStringLiteral("Variant"), variants);
  form->addRow(QStringLiteral("# Inst."), en_IEnemigoDefecto);
  form->addRow(QStringLiteral("Speed"), en_VelocidadEnemigo);
  form->addRow(QStringLiteral("%Sht"), en_DisparoDefecto);
  auto* buttons = new QHBoxLayout;
  sb_AddEnemigo = NewButton(this, "sb_AddEnemigo", "Add");
  sb_MoverEnemigo = NewButton(this, "sb_MoverEnemigo", "Move");
  sb_BorrarEnemigo = NewButton(this, "sb_BorrarEnemigo", "Delete");
  for (QPushButton* b : {sb_AddEnemigo, sb_MoverEnemigo, sb_BorrarEnemigo}) buttons->addWidget(b);
  form->addRow(buttons);
  cb_enemigo = Named(new QComboBox(this), "cb_enemigo");
  form->addRow(QStringLiteral("Entry"), cb_enemigo);
  i_PreviewEnemigo = Named(new QLabel(this), "i_PreviewEnemigo");
  i_PreviewEnemigo->setMinimumSize(96, 96);
  i_PreviewEnemigo->setAlignment(Qt::AlignCenter);
  form->addRow(QStringLiteral("Preview"), i_PreviewEnemigo);
  auto* picture = new QHBoxLayout;
  cb_GraficoAux = Named(new QComboBox(this), "cb_GraficoAux");
  cb_Separador = NewCheck(this, "cb_Separador", "Sep.");
  sb_UpdateAux = NewButton(this, "sb_UpdateAux", "Update");
  picture->addWidget(cb_GraficoAux, 1);
  picture->addWidget(cb_Separador);
  picture->addWidget(sb_UpdateAux);
  form->addRow(QStringLiteral("Picture"), picture);
  auto* language = new QHBoxLayout;
  cb_Lenguaje = Named(new QComboBox(this), "cb_Lenguaje");
  bb_Show = NewButton(this, "bb_Show", "Help >>");
  language->addWidget(cb_Lenguaje, 1);
  language->addWidget(bb_Show);
  form->addRow(QStringLiteral("Help"), language);
  // activated comes only from a user choice, so the list refill in FillHelpLanguages does not
  // reach ChooseHelpLanguage.
  connect(cb_Lenguaje, qOverload<int>(&QComboBox::activated), this,
          [this] { cb_LenguajeChange(); });
  connect(bb_Show, &QPushButton::clicked, this, [this] { emit HelpWanted(); });
  // HelpSection is built from these two lists, so either change means another help section.
  for (QComboBox* c : {cb_Clase, cb_GraficoEnemigo})
    connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { emit HelpTextChanged(); });
  auto* area = new QGridLayout;
  // The starts show a 0 a new entry may have; a value typed in is at least 1.
  en_CIXEnemigo = NewSpin(this, "en_CIXEnemigo", 0, 999999, 0);
  en_CFXEnemigo = NewSpin(this, "en_CFXEnemigo", 0, 999999, 0);
  en_CIYEnemigo = NewSpin(this, "en_CIYEnemigo", 0, 999999, 0);
  en_CFYEnemigo = NewSpin(this, "en_CFYEnemigo", 0, 999999, 0);
  area->addWidget(new QLabel(QStringLiteral("CX"), this), 0, 0);
  area->addWidget(en_CIXEnemigo, 0, 1);
  area->addWidget(new QLabel(QStringLiteral("to"), this), 0, 2);
  area->addWidget(en_CFXEnemigo, 0, 3);
  area->addWidget(new QLabel(QStringLiteral("CY"), this), 1, 0);
  area->addWidget(en_CIYEnemigo, 1, 1);
  area->addWidget(new QLabel(QStringLiteral("to"), this), 1, 2);
  area->addWidget(en_CFYEnemigo, 1, 3);
  form->addRow(QStringLiteral("Area"), area);
  // Each area field commits on editingFinished through AreaFieldExit, which is told which field
  // was left.
  for (QSpinBox* field : {en_CIXEnemigo, en_CFXEnemigo, en_CIYEnemigo, en_CFYEnemigo}) {
    field->setProperty(kTagProperty, kAreaFieldTag);
    connect(field, &QSpinBox::editingFinished, this, [this, field] { AreaFieldExit(field); });
  }
  connect(sb_UpdateAux, &QPushButton::clicked, this, [this] { sb_UpdateAuxClick(); });
  connect(sb_AddEnemigo, &QPushButton::clicked, this, [this] { bb_AnyadirEnemigoClick(); });
  connect(sb_MoverEnemigo, &QPushButton::clicked, this,
          [this] { session_.Mouse()->StartMovingSelected(); });
  connect(sb_BorrarEnemigo, &QPushButton::clicked, this, [this] { bb_BorrarEnemigoClick(); });
  // The index is a position in Enemigos, because Refresh adds one item per entry in that order.
  // The bounds check skips a list that no longer matches, and the area fields are refilled either
  // way.
  connect(cb_enemigo, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    EditorDocument* doc = OpenDocument();
    if (doc && i >= 0 && i < static_cast<int>(doc->Mapa()->Enemigos.size()))
      session_.Mouse()->SelectEntry(
          doc->IdOf(doc->Mapa()->Enemigos[static_cast<std::size_t>(i)].get()));
    FillAreaFields();
  });
}

// Checks B, C and D in turn; every other state gives "A".
std::string EnemiesPage::ChosenVariant() const {
  if (rb_b->isChecked()) return "B";
  if (rb_c->isChecked()) return "C";
  if (rb_d->isChecked()) return "D";
  return "A";
}

// The number is the list index plus 1, so the first class with the first number gives
// ClassPictureName(ClassLetter(0), 1).
std::string EnemiesPage::HelpSection() const {
  return ClassPictureName(ClassLetter(cb_Clase->currentIndex()),
                          cb_GraficoEnemigo->currentIndex() + 1);
}

void EnemiesPage::EnableHelpButton(bool enabled) { bb_Show->setEnabled(enabled); }

// Only starts the placing: the mouse gets the chosen class, number, variant, instances, speed and
// shot. A non-empty text returned by StartPlacingEnemy is shown as a warning.
void EnemiesPage::bb_AnyadirEnemigoClick() {
  EnemyChoice choice;
  choice.Clase = ClassLetter(cb_Clase->currentIndex());
  choice.Numero = cb_GraficoEnemigo->currentIndex() + 1;
  choice.Variante = ChosenVariant();
  choice.Instancias = en_IEnemigoDefecto->value();
  choice.Velocidad = static_cast<std::int16_t>(en_VelocidadEnemigo->value());
  choice.Disparo = static_cast<std::int16_t>(en_DisparoDefecto->value());
  const std::string warning = session_.Mouse()->StartPlacingEnemy(choice);
  if (!warning.empty()) session_.Dialogs().Warn(warning);
}

// Without an open document nothing happens. With no selected entry, StageEdited is still emitted.
void EnemiesPage::bb_BorrarEnemigoClick() {
  EditorDocument* doc = OpenDocument();
  MouseEditing* mouse = session_.Mouse();
  if (!doc) return;
  if (doc->Entry(mouse->SelectedEntry())) {
    // Any mouse action is cancelled before the entry is removed as one history step. The selection
    // is then cleared to id 0.
    mouse->Cancel();
    doc->Apply(
        std::make_unique<RemoveEntriesStep>(*doc, std::vector<ItemId>{mouse->SelectedEntry()}));
    mouse->SelectEntry(0);
  }
  emit StageEdited();
}

void EnemiesPage::sb_UpdateAuxClick() {
  EditorDocument* doc = OpenDocument();
  if (!doc) return;
  // The variant's picture name: section plus letter, for example "Enemy01" + "B" = "Enemy01B".
  const std::string variant = HelpSection() + ChosenVariant();
  const std::string chosen = FromQt(cb_GraficoAux->currentText());
  std::string source;
  if (!chosen.empty()) {
    // The name is converted with Latin1AUtf8 before it joins the stage path.
    source = doc->Mapa()->RutaEnFase("Enemigos/" + Latin1AUtf8(chosen));
  } else {
    // The shared picture the load left in the editor's picture folder.
    const std::string temp = session_.EditorFolder() + "Temp/";
    source = temp + Latin1AUtf8(variant) + ".bmp";
    if (!std::filesystem::exists(source))
      source = temp + Latin1AUtf8(variant.substr(0, variant.size() - 1)) + "A.bmp";
  }
  // Only a picture that was replaced is a change, and one step of the history.
  const std::string copy = "Enemigos_temp.ini";
  // The before set must be taken before ReplaceEnemyPicture writes the working copy, or it would
  // match the after set. A warning returns without any step.
  PictureSet before = TakePictures(*doc, PictureList::Enemies, {variant}, copy);
  const std::string warning = ReplaceEnemyPicture(
      *doc->Mapa(), variant, source, chosen, cb_Separador->isChecked(), doc->WorkingCopy(copy));
  if (!warning.empty()) {
    session_.Dialogs().Warn(warning);
    return;
  }
  doc->Apply(std::make_unique<PicturesStep>(
      "Replace enemy picture", PictureList::Enemies, copy, std::move(before),
      TakePictures(*doc, PictureList::Enemies, {variant}, copy)));
  emit StageEdited();
}

void EnemiesPage::FillHelpLanguages() {
  // The blocker keeps clear and setCurrentIndex from emitting the list's signals.
  const QSignalBlocker still(cb_Lenguaje);
  cb_Lenguaje->clear();
  // Without a game folder the list stays empty and no HelpTextChanged is emitted.
  if (session_.CarpetaJuego.empty()) return;
  for (const std::string& n : session_.HelpLanguages()) cb_Lenguaje->addItem(ToQt(n));
  const int chosen = cb_Lenguaje->findText(ToQt(session_.HelpFileOfKind()));
  // findText gives -1 when the kind's help file is not listed, and max turns that into the first
  // item. When the list is empty, currentText is empty, so IdiomaAyuda becomes empty and the help
  // column clears.
  cb_Lenguaje->setCurrentIndex(std::max(0, chosen));
  session_.IdiomaAyuda = FromQt(cb_Lenguaje->currentText());
  emit HelpTextChanged();
}

void EnemiesPage::cb_LenguajeChange() {
  // A user's choice goes through ChooseHelpLanguage, unlike the direct assignment made when the
  // list is filled.
  session_.ChooseHelpLanguage(FromQt(cb_Lenguaje->currentText()));
  emit HelpTextChanged();
}

// With no document, no mouse or no selected entry, all four fields are disabled and show 0.
void EnemiesPage::FillAreaFields() {
  EditorDocument* doc = session_.Document();
  const TEvento* e =
      doc && session_.Mouse() ? doc->Entry(session_.Mouse()->SelectedEntry()) : nullptr;
  const std::array<std::pair<QSpinBox*, std::int32_t>, 4> fields = {
      {{en_CIXEnemigo, e ? e->PosXIni : 0},
       {en_CFXEnemigo, e ? e->PosXFin : 0},
       {en_CIYEnemigo, e ? e->PosYIni : 0},
       {en_CFYEnemigo, e ? e->PosYFin : 0}}};
  for (const auto& [field, value] : fields) {
    field->setEnabled(e != nullptr);
    // A field being typed in keeps its text until it is left.
    if (!field->hasFocus()) {
      // The blocker keeps setValue from emitting valueChanged while the field is filled.
      const QSignalBlocker still(field);
      field->setValue(value);
    }
  }
}

// Example: start 100 and end 300, and 150 is typed as start. The start becomes 150 and the end 300
// + 150 - 100 = 350. A typed 0 becomes max(1, 0) = 1. An end of 50 typed under a start of 100
// becomes 100.
void EnemiesPage::AreaFieldExit(QSpinBox* field) {
  EditorDocument* doc = OpenDocument();
  if (!doc || !session_.Mouse()) return;
  const ItemId id = session_.Mouse()->SelectedEntry();
  const TEvento* e = doc->Entry(id);
  if (!e) return;
  // The step keeps both the before and after records of the entry.
  const TEvento before = EditorDocument::RecordOf(*e);
  TEvento after = before;
  const int v = field->value();
  // A start moves its end along, so the area keeps its size; an end stays past its start.
  if (field == en_CIXEnemigo) {
    if (v == before.PosXIni) return;  // left unchanged: no edit
    after.PosXIni = std::max(1, v);
    after.PosXFin = before.PosXFin + after.PosXIni - before.PosXIni;
  } else if (field == en_CFXEnemigo) {
    after.PosXFin = std::max(before.PosXIni, v);
  } else if (field == en_CIYEnemigo) {
    if (v == before.PosYIni) return;
    after.PosYIni = std::max(1, v);
    after.PosYFin = before.PosYFin + after.PosYIni - before.PosYIni;
  } else {
    after.PosYFin = std::max(before.PosYIni, v);
  }
  // A step is applied only when a coordinate really changed. An end left at its old value, or
  // clamped back to it, adds no step.
  if (after.PosXIni != before.PosXIni || after.PosXFin != before.PosXFin ||
      after.PosYIni != before.PosYIni || after.PosYFin != before.PosYFin)
    doc->Apply(std::make_unique<ChangeEntriesStep>(
        "Enemy area", std::vector<ChangeEntriesStep::Item>{{id, before, after}}));
  // FillAreaFields skips the field that still has the focus, so that field is set here to the
  // value kept. For example, a typed 0 in a start shows 1.
  const QSignalBlocker still(field);
  FillAreaFields();
  field->setValue(field == en_CIXEnemigo   ? after.PosXIni
                  : field == en_CFXEnemigo ? after.PosXFin
                  : field == en_CIYEnemigo ? after.PosYIni
                                           : after.PosYFin);
}

// The empty first item leaves the chosen text empty in sb_UpdateAuxClick, which selects the
// picture from the temp folder. Without an open document the list is left as it is.
void EnemiesPage::Refill() {
  if (EditorDocument* doc = OpenDocument()) {
    cb_GraficoAux->clear();
    cb_GraficoAux->addItem(QString());
    for (const std::string& f : EnemyPictureChoices(*doc->Mapa())) cb_GraficoAux->addItem(ToQt(f));
  }
}

void EnemiesPage::Refresh() {
  cb_enemigo->clear();
  if (EditorDocument* doc = OpenDocument()) {
    for (const auto& e : doc->Mapa()->Enemigos)
      cb_enemigo->addItem(QString("%1-").arg(e->Id, 4, 10, QChar('0')) + ToQt(e->NombreImagen));
    cb_enemigo->setCurrentIndex(doc->EntryIndex(session_.Mouse()->SelectedEntry()));
  }
  // Runs even without a document, so the area fields are emptied and disabled.
  FillAreaFields();
}

// Without an open document the default target is returned. The name joins section and variant, for
// example "Enemy01A".
PreviewTarget EnemiesPage::Preview() {
  PreviewTarget target;
  EditorDocument* doc = OpenDocument();
  if (!doc) return target;
  TMapa& m = *doc->Mapa();
  target.Label = i_PreviewEnemigo;
  const std::string letter = ClassLetter(cb_Clase->currentIndex());
  const int number = cb_GraficoEnemigo->currentIndex() + 1;
  target.Name = ClassPictureName(letter, number) + ChosenVariant();
  target.Picture = m.ImagenesEnemigos.Find(target.Name);
  // A variant no entry uses yet is read now; one already there is left as it is.
  if (!target.Picture) {
    // Picture may still be null after preparing, and the caller receives it as it is.
    m.PrepararGraficosEnemigo(letter, number, ChosenVariant());
    target.Picture = m.ImagenesEnemigos.Find(target.Name);
  }
  // Game kinds other than kOrvantaKind show only the first half of the frames.
  if (m.TipoJuego != kOrvantaKind) target.Frames = PanelPreview::Frames::FirstHalf;
  return target;
}

}  // namespace vm
