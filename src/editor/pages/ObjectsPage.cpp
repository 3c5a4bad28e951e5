/*
 * Builds the objects page's form and connects its buttons and object list to the session's mouse
 * editing and the open document. Refill loads the image and default-kind choices from the
 * session's game kind and the stage's images. Refresh rebuilds the numbered list of placed objects
 * and reselects the mouse's selected one. Preview reports the chosen image for the panel's
 * preview. Add reads the form into an ObjectChoice for placing, and Delete removes the selected
 * object as one undoable step; both Delete and the list work through the mouse's selection id.
 */
#include "editor/pages/ObjectsPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "editor/EditSteps.h"
#include "editor/EditorSession.h"
#include "editor/GameKinds.h"
#include "view/QtText.h"

namespace vm {

ObjectsPage::ObjectsPage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "ObjectsPage", parent) {
  auto* form = new QFormLayout(this);
  cb_ImagenObjeto = Named(new QComboBox(this), "cb_ImagenObjeto");
  cb_TipoDefecto = Named(new QComboBox(this), "cb_TipoDefecto");
  cb_Plano = Named(new QComboBox(this), "cb_Plano");
  // The depth choices are the numbers 0 to 5, so a combo index equals its depth, and Add reads the
  // index rather than the text.
  for (int p = 0; p <= 5; ++p) cb_Plano->addItem(QString::number(p));
  cb_Plano->setCurrentIndex(0);
  en_VelocidadDefecto = NewSpin(this, "en_VelocidadDefecto", 0, 32767, 0);
  form->addRow(QStringLiteral("Graphic"), cb_ImagenObjeto);
  form->addRow(QStringLiteral("Default type"), cb_TipoDefecto);
  form->addRow(QStringLiteral("Depth"), cb_Plano);
  form->addRow(QStringLiteral("Default speed"), en_VelocidadDefecto);
  auto* buttons = new QHBoxLayout;
  sb_AddObjeto = NewButton(this, "sb_AddObjeto", "Add");
  sb_MoverObjeto = NewButton(this, "sb_MoverObjeto", "Move");
  sb_BorrarObjeto = NewButton(this, "sb_BorrarObjeto", "Delete");
  for (QPushButton* b : {sb_AddObjeto, sb_MoverObjeto, sb_BorrarObjeto}) buttons->addWidget(b);
  form->addRow(buttons);
  cb_objeto = Named(new QComboBox(this), "cb_objeto");
  form->addRow(QStringLiteral("Object"), cb_objeto);
  i_PreviewObjeto = Named(new QLabel(this), "i_PreviewObjeto");
  i_PreviewObjeto->setMinimumSize(96, 96);
  i_PreviewObjeto->setAlignment(Qt::AlignCenter);
  form->addRow(QStringLiteral("Preview"), i_PreviewObjeto);
  connect(sb_AddObjeto, &QPushButton::clicked, this, [this] { bb_AnyadirObjetoClick(); });
  connect(sb_MoverObjeto, &QPushButton::clicked, this,
          [this] { session_.Mouse()->StartMovingSelected(); });
  connect(sb_BorrarObjeto, &QPushButton::clicked, this, [this] { bb_BorrarObjetoClick(); });
  // List rows follow the order of the stage's Objetos, so row i selects the id of the i-th object;
  // the activation is ignored with no stage open or a row outside that vector.
  connect(cb_objeto, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    EditorDocument* doc = OpenDocument();
    if (doc && i >= 0 && i < static_cast<int>(doc->Mapa()->Objetos.size()))
      session_.Mouse()->SelectObject(doc->IdOf(doc->Mapa()->Objetos[static_cast<std::size_t>(i)]));
  });
}

void ObjectsPage::bb_AnyadirObjetoClick() {
  ObjectChoice choice;
  choice.Imagen = FromQt(cb_ImagenObjeto->currentText());
  // currentIndex is -1 on an empty combo, and max turns that into 0; the kind below is read the
  // same way.
  choice.Plano = static_cast<std::int16_t>(std::max(0, cb_Plano->currentIndex()));
  choice.Tipo = static_cast<std::int16_t>(std::max(0, cb_TipoDefecto->currentIndex()));
  choice.VelocidadAnim = static_cast<std::int16_t>(en_VelocidadDefecto->value());
  // StartPlacingObject answers with a warning text, and an empty text means there is nothing to
  // tell the user.
  const std::string warning = session_.Mouse()->StartPlacingObject(choice);
  if (!warning.empty()) session_.Dialogs().Warn(warning);
}

void ObjectsPage::bb_BorrarObjetoClick() {
  EditorDocument* doc = OpenDocument();
  MouseEditing* mouse = session_.Mouse();
  if (!doc) return;
  // Only an id the document still resolves to an object is removed; otherwise the click only
  // signals the edit.
  if (doc->Object(mouse->SelectedObject())) {
    // The mouse's current action is cancelled first, then the removal is applied as one document
    // step, and the selection is cleared with id 0.
    mouse->Cancel();
    doc->Apply(
        std::make_unique<RemoveObjectsStep>(*doc, std::vector<ItemId>{mouse->SelectedObject()}));
    mouse->SelectObject(0);
  }
  // StageEdited is emitted even when nothing was removed, so every page refreshes its lists.
  emit StageEdited();
}

void ObjectsPage::Refill() {
  cb_ImagenObjeto->clear();
  cb_TipoDefecto->clear();
  // Both combos are emptied first, so the kind list stays empty when the game kind isn't found,
  // and the image list stays empty with no stage open.
  if (const GameKind* k = FindGameKind(session_.TipoJuegoActual)) {
    for (const std::string& t : k->ObjectKinds) cb_TipoDefecto->addItem(ToQt(t));
    cb_TipoDefecto->setToolTip(ToQt(ObjectKindHint(*k)));
  }
  if (EditorDocument* doc = OpenDocument()) {
    const TMapa& m = *doc->Mapa();
    for (int i = 0; i < m.ImagenesMapa.Count(); ++i)
      cb_ImagenObjeto->addItem(ToQt(m.ImagenesMapa[i].Name()));
  }
}

void ObjectsPage::Refresh() {
  cb_objeto->clear();
  EditorDocument* doc = OpenDocument();
  if (!doc) return;
  int i = 0;
  // Each entry is the index padded to four digits, a dash and the image name; for example, the
  // eighth object with image tree reads 0007-tree.
  for (const TObjetoMapa* o : doc->Mapa()->Objetos)
    cb_objeto->addItem(QString("%1-").arg(i++, 4, 10, QChar('0')) + ToQt(o->Imagen));
  // The current row comes from the document's index of the mouse's selected object.
  cb_objeto->setCurrentIndex(doc->ObjectIndex(session_.Mouse()->SelectedObject()));
}

PreviewTarget ObjectsPage::Preview() {
  PreviewTarget target;
  EditorDocument* doc = OpenDocument();
  if (!doc) return target;
  target.Label = i_PreviewObjeto;
  target.Name = FromQt(cb_ImagenObjeto->currentText());
  // An empty image name looks nothing up, so the picture stays null and Transparent is then true.
  target.Picture = target.Name.empty() ? nullptr : doc->Mapa()->ImagenesMapa.Find(target.Name);
  target.Transparent = !target.Picture || target.Picture->Transparent();
  return target;
}

}  // namespace vm
