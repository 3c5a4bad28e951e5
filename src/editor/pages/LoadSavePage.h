// LoadSavePage: the Load/Save page of the control panel: the game kind and its folder, the stage
// list, load, new, save, the scan for new pictures, the displacement of the whole stage, undo and
// redo, and the labels of the open stage.
#pragma once

#include "editor/pages/PageWidget.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace vm {

struct EditorSettings;

class LoadSavePage : public PageWidget {
  Q_OBJECT

 public:
  LoadSavePage(EditorSession& session, QWidget* parent);

  void ListarMapas();
  void ClearStageList();
  // The game list shows the kind (index into GameKinds, -1 none).
  void ShowKind(int index);
  // Enables the stage commands (a game kind is chosen) or not.
  void EnableStageCommands(bool enabled);
  void sb_cargarClick();
  void sb_crearClick();
  void sb_GrabarClick();
  void sb_BuscarGraficosClick();
  void sb_DesplazarClick();
  void FillLabels();
  void Refresh() override;
  // The page's option, kept in Mapwright.ini.
  void ShowSettings(const EditorSettings& settings);
  void ReadSettings(EditorSettings& settings) const;

 signals:
  // The save needs an item of the stage-data page (its row), with the focus in its field or not.
  void DataItemWanted(int row, bool focus);
  void PageWanted(PanelPage page);

 private:
  QComboBox* cb_NombreJuego;
  QPushButton* sb_Game;
  QListWidget* lb_Mapas;
  QPushButton *sb_cargar, *sb_Grabar, *sb_crear, *sb_BuscarGraficos, *sb_Desplazar;
  QPushButton *sb_Deshacer, *sb_Rehacer;
  QCheckBox* cb_BorrarNoUsados;
  QSpinBox *en_DesplazarX, *en_DesplazarY;
  QLabel *l_Nombre, *l_Nivel, *l_Version, *l_Autor, *l_Actualizado, *l_VersionEditor;
};

}  // namespace vm
