// TF_FondoEditor: the editor's stage view and main window. It owns the editor's state (game kind
// and folder, the open stage, the zoom), the surface the stage is drawn on every 30 ms with its
// overlays, the scroll bars, the mouse and keys of the view, and the control panel. The stage
// itself lives in an EditorDocument; the mouse rules in MouseEditing.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "editor/EditorDialogs.h"
#include "editor/EditorDocument.h"
#include "editor/EditorRules.h"
#include "editor/EditorSettings.h"
#include "editor/MouseEditing.h"
#include "editor/RecoveryStore.h"
#include "editor/StageViewFrame.h"
#include "platform/ImageList.h"
#include "platform/Surface.h"
#include "stage/StageServices.h"

class QLabel;
class QScrollBar;
class QSpinBox;

namespace vm {

class EditorDialogs;
class SurfaceView;
class TF_ControlesEditor;

class TF_FondoEditor : public QWidget, private StageNotices {
  Q_OBJECT

 public:
  static constexpr int kTimerMs = 30;
  static constexpr int kClientWidth = 720;
  static constexpr int kClientHeight = 480;

  // `carpetaEditor`: the folder of the program (Mapwright.ini, Temp, Recovery). `dialogos` null:
  // the desktop's boxes.
  explicit TF_FondoEditor(const std::string& carpetaEditor,
                          std::unique_ptr<EditorDialogs> dialogos = nullptr,
                          QWidget* parent = nullptr);
  ~TF_FondoEditor() override;

  // The start-up: the panel, Mapwright.ini, the game kind it names.
  void FormCreate();
  // The game list changed (index into GameKinds, -1 none).
  void cb_NombreJuegoChange(int indice);
  // The game-folder button; true when a folder was chosen and the kind set up again.
  bool sb_GameClick();
  // Opens a stage of the game folder, offering its recovery copy when there is one.
  bool AbrirMapa(const std::string& id, bool nuevo);
  void CerrarMapa();
  // One view tick of `ms` milliseconds: animation, drawing, overlays, autosave.
  void DXTimerTimer(int ms);
  void sb_masClick();
  void sb_menosClick();
  void SetScroll(int x, int y);
  void MostrarFondosPorEventos();
  // The exit: the question when there are unsaved changes; false when the user stays.
  bool RequestExit();
  void UndoEdit();
  void RedoEdit();

  EditorDocument* Documento() const { return doc_.get(); }
  MouseEditing* Raton() const { return raton_.get(); }
  TF_ControlesEditor* Panel() const { return panel_; }
  SurfaceView* Vista() const { return vista_; }
  Surface& Superficie() { return superficie_; }
  EditorDialogs& Dialogos() { return *dialogos_; }
  EditorSettings& Ajustes() { return ajustes_; }
  RecoveryStore& Recuperacion() { return recuperacion_; }
  const std::string& IniPath() const { return ini_; }
  const std::string& CarpetaEditor() const { return carpetaEditor_; }

  std::string TipoJuegoActual;
  std::string CarpetaJuego;
  std::string IdiomaAyuda;  // the enemy help file in use
  double Escala = 1.0;
  bool Arrancando = true;
  bool MoverScrollConRaton = false;
  // The clock autosave measures with; tests set their own.
  std::function<std::int64_t()> Reloj;
  AutosaveTiming Autoguardado;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* objeto, QEvent* event) override;

 private:
  void MostrarError(const std::string& texto) override;
  void InicializarSuperficie();
  void AlTemporizador();
  void FormMouseMove(Qt::MouseButtons botones, Qt::KeyboardModifiers teclas, QPoint punto);
  void EdgeScroll(QPoint punto);
  ViewOverlays Overlays() const;
  void FollowRevision();
  void UpdateScrollRanges();
  void OfferRecovery(const std::string& id);
  void FormClose();

  std::string carpetaEditor_;
  std::string ini_;
  std::unique_ptr<EditorDialogs> dialogos_;
  EditorSettings ajustes_;
  RecoveryStore recuperacion_;
  bool tempCreada_ = false;  // the Temp folder beside the program was made by this run
  std::unique_ptr<EditorDocument> doc_;
  std::unique_ptr<MouseEditing> raton_;
  ImageList marcas_;
  Surface superficie_;
  SurfaceView* vista_ = nullptr;
  QScrollBar* sb_ScrollH = nullptr;
  QScrollBar* sb_ScrollV = nullptr;
  QSpinBox* en_ScrollH = nullptr;
  QSpinBox* en_ScrollV = nullptr;
  QLabel* l_Posicion = nullptr;
  QLabel* l_Zoom = nullptr;
  TF_ControlesEditor* panel_ = nullptr;
  QTimer timer_;
  QElapsedTimer reloj_;
  qint64 ultimoTick_ = 0;
  int parpadeo_ = 0;
  std::uint64_t revisionVista_ = 0;
  std::int64_t ultimaCopia_ = 0;
  bool cerrado_ = false;

 public:
  // Exposed for the panel and tests.
  QScrollBar* ScrollH() const { return sb_ScrollH; }
  QScrollBar* ScrollV() const { return sb_ScrollV; }
  QLabel* Posicion() const { return l_Posicion; }
  QLabel* Zoom() const { return l_Zoom; }
  int BlinkCounter() const { return parpadeo_; }
};

}  // namespace vm
