// ObjectsPage: the objects page of the control panel: what the mouse places (image, default
// kind, depth, animation speed), the Add, Move and Delete buttons, the list of the stage's
// objects and the preview of the chosen image.
#pragma once

#include "editor/pages/PageWidget.h"

class QComboBox;
class QLabel;

namespace vm {

class ObjectsPage : public PageWidget {
  Q_OBJECT

 public:
  ObjectsPage(EditorSession& session, QWidget* parent);

  void bb_AnyadirObjetoClick();
  void bb_BorrarObjetoClick();
  void Refill() override;
  void Refresh() override;
  PreviewTarget Preview() override;

 private:
  QLabel* i_PreviewObjeto;
  QComboBox *cb_ImagenObjeto, *cb_TipoDefecto, *cb_Plano, *cb_objeto;
  QSpinBox* en_VelocidadDefecto;
  QPushButton *sb_AddObjeto, *sb_MoverObjeto, *sb_BorrarObjeto;
};

}  // namespace vm
