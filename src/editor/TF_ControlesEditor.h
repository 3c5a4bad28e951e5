// TF_ControlesEditor: the editor's control panel, a page control with the pages for loading and
// saving, stage data, backgrounds, objects, enemies, players, lasers, musics, events and options.
// Its handlers read their fields, call the stage view and the document, and show what changed.
#pragma once

#include <QWidget>
#include <string>

#include "editor/PanelPage.h"
#include "editor/PanelPreview.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace vm {

class TF_FondoEditor;
struct TEvento;
struct EditorSettings;

class TF_ControlesEditor : public QWidget {
  Q_OBJECT

 public:
  TF_ControlesEditor(TF_FondoEditor& fondo, QWidget* parent = nullptr);

  // Load/Save page.
  void ListarMapas();
  void sb_cargarClick();
  void sb_crearClick();
  void sb_GrabarClick();
  void sb_BuscarGraficosClick();
  void sb_DesplazarClick();
  // Page change: modes left; without a stage only Load/Save and Options.
  void pc_controlesChange(int pagina);
  // Everything the panel shows of the open stage, after it opened or was undone.
  void RefillFromStage();
  // Only the lists of objects and entries and the labels, after an edit.
  void RefreshLists();
  // Stage-data page.
  void cb_datosClick(int fila);
  void e_datosExit();
  // Options page to and from the settings.
  void ShowSettings(const EditorSettings& s);
  void ReadSettings(EditorSettings& s) const;
  void cb_StayOnTopClick();
  // Enables the stage commands (a game kind is chosen) or not.
  void EnableStageCommands(bool activos);
  void SetHint(PanelPage pagina);
  // The Delete button of the current page (objects or enemies).
  void DeleteClick();
  // The view options of the page applied to the open stage's sprites.
  void ApplyViewOptionsNow() { ApplyViewOptions(); }
  PanelPage CurrentPage() const;
  // A key typed in the stage view that belongs to the panel: the panel comes forward, its field
  // with the focus takes the focus again (a numeric field with all its text selected) and gets
  // the key. False when no field of the panel had the focus.
  bool TakeKey(const QKeyEvent* tecla);

  QTabWidget* pc_controles;
  QLabel* l_Hint;
  // Load/Save.
  QComboBox* cb_NombreJuego;
  QPushButton* sb_Game;
  QListWidget* lb_Mapas;
  QPushButton *sb_cargar, *sb_Grabar, *sb_crear, *sb_BuscarGraficos, *sb_Desplazar;
  QPushButton *sb_Deshacer, *sb_Rehacer;
  QCheckBox* cb_BorrarNoUsados;
  QSpinBox *en_DesplazarX, *en_DesplazarY;
  QLabel *l_Nombre, *l_Nivel, *l_Version, *l_Autor, *l_Actualizado, *l_VersionEditor;
  // Stage data.
  QListWidget* lb_datos;
  QLineEdit* e_datos;
  QComboBox* cb_datosValor;
  QDateEdit* de_datos;
  QLabel* i_Preview;
  // The view's tick: every 500 ms the preview of the current page shows its next frame.
  void TickPreviews(int ms);
  // Times a preview was drawn; the view ticks 33 times a second, the previews far less.
  int PreviewDraws() const { return dibujosPrevia_; }

  // Objects (what the mouse places).
  QLabel* i_PreviewObjeto;
  QComboBox *cb_ImagenObjeto, *cb_TipoDefecto, *cb_Plano, *cb_objeto;
  QSpinBox* en_VelocidadDefecto;
  QPushButton *sb_AddObjeto, *sb_MoverObjeto, *sb_BorrarObjeto;
  // Enemies (what the mouse places).
  QLabel* i_PreviewEnemigo;
  QComboBox *cb_Clase, *cb_GraficoEnemigo, *cb_enemigo;
  QRadioButton *rb_a, *rb_b, *rb_c, *rb_d;
  QSpinBox *en_IEnemigoDefecto, *en_VelocidadEnemigo, *en_DisparoDefecto;
  QPushButton *sb_AddEnemigo, *sb_MoverEnemigo, *sb_BorrarEnemigo;
  // The chosen variant's picture replaced from a file of the stage's Enemigos folder (first
  // entry: the shared picture).
  QComboBox* cb_GraficoAux;
  // The selected entry's area; the stage view hatches it while one of them has the focus.
  QSpinBox *en_CIXEnemigo, *en_CFXEnemigo, *en_CIYEnemigo, *en_CFYEnemigo;
  // Events: the list of the stage's events (its other fields come with the events page).
  QListWidget* lb_eventos;
  // The event chosen in the list; null when none.
  const TEvento* SelectedEvent() const;
  QCheckBox* cb_Separador;
  QPushButton* sb_UpdateAux;
  void sb_UpdateAuxClick();
  // The help text of the chosen enemy class and number, from the help file the language list
  // names: shown beside the pages (the panel widens) and saved back.
  QComboBox* cb_Lenguaje;
  QPushButton *bb_Show, *bb_Hide, *bb_SaveHelp;
  QPlainTextEdit* m_Ayuda;
  QWidget* p_Ayuda;  // the help box's column
  void FillHelpLanguages();
  void cb_LenguajeChange();
  void bb_ShowClick();
  void bb_HideClick();
  void bb_SaveHelpClick();
  // Options.
  QCheckBox *cb_Fondos, *cb_Objetos, *cb_Enemigos, *cb_Jugadores, *cb_AreaPantalla, *cb_ObjetoSel,
      *cb_EnemigoSel, *cb_AreaEnemigo, *cb_AreaEvento, *cb_Animaciones, *cb_AnimacionesMapa,
      *cb_StayOnTop;
  QSpinBox *en_VelocidadScroll, *en_MarcoScroll, *en_XGrid, *en_YGrid, *en_XGridDesp, *en_YGridDesp;
  QPushButton *sb_MoverScroll, *sb_mas, *sb_menos;
  QLabel* l_Zoom;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* PaginaCargar();
  QWidget* PaginaDatos();
  QWidget* PaginaObjetos();
  QWidget* PaginaEnemigos();
  QWidget* PaginaOpciones();
  QWidget* PaginaEventos();
  void AreaFieldExit(QSpinBox* campo);
  void FillAreaFields();
  void ShowHelpText();
  std::string HelpSectionChosen() const;
  void AddObjectClick();
  void AddEnemyClick();
  void GridChanged();
  void ApplyViewOptions();
  void FillLabels();
  std::string VarianteElegida() const;
  bool ConfirmPassword();

  TF_FondoEditor& fondo_;
  int paginaAnterior_ = 0;
  bool llenando_ = false;
  PanelPreview previa_;
  int dibujosPrevia_ = 0;
};

}  // namespace vm
