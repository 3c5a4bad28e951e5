// OptionsPage: the options page of the control panel: what the stage view shows (groups of
// sprites, guide lines, areas, animations), the panel staying on top, edge scrolling, the grid
// of the open stage and the zoom.
#pragma once

#include "editor/pages/PageWidget.h"

class QLabel;

namespace vm {

struct EditorSettings;

class OptionsPage : public PageWidget {
  Q_OBJECT

 public:
  OptionsPage(EditorSession& session, QWidget* parent);

  // The page's options to and from the settings kept in Mapwright.ini.
  void ShowSettings(const EditorSettings& settings);
  void ReadSettings(EditorSettings& settings) const;
  void cb_StayOnTopClick();
  // The view options of the page applied to the open stage's sprites.
  void ApplyViewOptions();
  void ShowZoom(const QString& text);
  void Refill() override;

 private:
  void GridChanged();

  QCheckBox *cb_Fondos, *cb_Objetos, *cb_Enemigos, *cb_Jugadores, *cb_AreaPantalla, *cb_ObjetoSel,
      *cb_EnemigoSel, *cb_AreaEnemigo, *cb_AreaEvento, *cb_Animaciones, *cb_AnimacionesMapa,
      *cb_StayOnTop;
  QSpinBox *en_VelocidadScroll, *en_MarcoScroll, *en_XGrid, *en_YGrid, *en_XGridDesp, *en_YGridDesp;
  QPushButton *sb_MoverScroll, *sb_mas, *sb_menos;
  QLabel* l_Zoom;
  bool filling_ = false;
};

}  // namespace vm
