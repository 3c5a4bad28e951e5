// The widget that presents a drawing surface: stretched to the widget keeping its proportions,
// with black bars on the spare sides, pixels kept square and sharp. The game and the editor draw
// into the surface and call update(); the widget never draws anything of its own.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace vm {

class Surface;

class SurfaceView : public QWidget {
  Q_OBJECT

 public:
  explicit SurfaceView(QWidget* parent = nullptr);

  // The surface shown, not owned; null shows black. It may change size between frames.
  void SetSurface(Surface* surface);
  Surface* GetSurface() const { return surface_; }

  // Where the surface lands in the widget now; empty when there is nothing to show.
  QRect TargetRect() const;

  // A widget pixel to the surface pixel drawn there. Points in the bars map outside the surface
  // (negative or past its size) so a drag may leave the picture; (-1, -1) when nothing is shown.
  QPoint ToSurface(QPoint widgetPoint) const;
  // A surface pixel to the first widget pixel that shows it (its top-left corner on screen).
  QPoint ToWidget(QPoint surfacePoint) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Surface* surface_ = nullptr;
};

}  // namespace vm
