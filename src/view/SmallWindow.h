// The base of the game's own small windows (messages, waits, the splash, stage selection): black,
// without a frame, above the other windows, moved by dragging its background, and centred on its
// parent window (or on the screen) each time it is shown. Subclasses add the controls.
#pragma once

#include <QDialog>
#include <QPoint>

namespace vm {

class SmallWindow : public QDialog {
  Q_OBJECT

 public:
  // Opacity of a see-through small window.
  static constexpr double kTranslucentOpacity = 0.85;

  explicit SmallWindow(QWidget* parent = nullptr);

  // See-through (85 % opaque) or fully opaque; opaque by default.
  void SetTranslucent(bool translucent);
  bool IsTranslucent() const { return translucent_; }

  // Puts the window's centre on its parent window's centre, or on the screen's without a parent.
  void Centre();

 protected:
  void showEvent(QShowEvent* event) override;
  // Presses that child controls take never reach these, so only the background drags.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool translucent_ = false;
  bool dragging_ = false;
  QPoint dragStartMouse_;   // global position of the press
  QPoint dragStartWindow_;  // window position at the press
};

}  // namespace vm
