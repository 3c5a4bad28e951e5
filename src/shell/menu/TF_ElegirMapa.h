// TF_ElegirMapa: the stage selection window. Eight stages a page with their previews, the locked
// and cleared overlays, the highlight of the selected and the playing stage, long names that
// scroll, a panel with the selected stage's details; the keyboard, a joystick and the mouse move
// the selection, and the window answers load, continue or exit. The rules are `StageChooser`'s.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <memory>

#include "game/GameServices.h"
#include "game/menu/StageChooser.h"
#include "view/SmallWindow.h"

class QFrame;

namespace vm {

class Juego;
class DeviceInput;

// A label whose text, when wider than the label, scrolls from right to left.
class MarqueeLabel : public QLabel {
  Q_OBJECT

 public:
  explicit MarqueeLabel(QWidget* parent = nullptr);
  void SetText(const QString& texto);
  void Tick(int ms);
  const Marquee& TitleMarquee() const { return marquee_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  Marquee marquee_;
};

class TF_ElegirMapa : public SmallWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 413;

  explicit TF_ElegirMapa(SelectionInput entrada, QWidget* parent = nullptr);
  ~TF_ElegirMapa() override;

  StageSelection::Result Outcome() const { return result_; }
  const StageChooser& Chooser() const { return chooser_; }

  // What the buttons and the cells do, also for the keys, the joystick and the tests.
  void ChangeStage();
  void Continue();
  void Salir();
  void Anterior();
  void Next();
  void Mover(StageChooser::Move direccion);
  void ClickCell(int n, bool doubleClick);
  // One pass of the window's clock: the marquees and the joystick.
  void Tick(int ms);

  QLabel* CellLabel(int n) const { return i_Mapa[n]; }
  MarqueeLabel* Label(int n) const { return l_Mapa[n + 1]; }
  QLabel* LockLabel(int n) const { return i_Mascara[n]; }
  QLabel* Superada(int n) const { return i_Pass[n]; }
  QFrame* Marco(int n) const { return sh_Mapa[n]; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void RefrescarSeleccion();
  void Finish(StageSelection::Result result);

  SelectionInput input_;
  StageChooser chooser_;
  StageSelection::Result result_ = StageSelection::Result::Continue;
  std::array<QFrame*, 8> sh_Mapa{};
  std::array<QLabel*, 8> i_Mapa{};
  std::array<QLabel*, 8> i_Mascara{};
  std::array<QLabel*, 8> i_Pass{};
  std::array<MarqueeLabel*, 9> l_Mapa{};  // 0 is the remarks of the panel
  QLabel* l_Nombre;
  QLabel* l_Autor;
  QLabel* l_Version;
  QLabel* l_Nivel;
  QLabel* l_Fecha;
  QPushButton* sb_Anterior;
  QPushButton* sb_Siguiente;
  QPushButton* sb_CambiarMapa;
  QPushButton* sb_Continuar;
  QPushButton* sb_Salir;
  QTimer clock_;
  qint64 lastTick_ = 0;
  std::unique_ptr<DeviceInput> pad_;
  int previousPad_ = 0;
};

// The stage selection the main window installs: the window above, shown modally.
class WindowSelection : public StageSelection {
 public:
  explicit WindowSelection(QWidget* principal) : principal_(principal) {}
  Choice Choose(const SelectionInput& entrada) override;

 private:
  QWidget* principal_;
};

}  // namespace vm
