#include "view/SurfaceView.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstdint>

#include "platform/Surface.h"

namespace vm {
namespace {

// Integer division rounding towards minus and plus infinity; divisor positive. Exact integers keep
// the mapping and the drawn picture agreeing pixel for pixel at every scale.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted each frame (picture or bars): no erase, so no flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SurfaceView::SetSurface(Surface* surface) {
  surface_ = surface;
  update();
}

QRect SurfaceView::TargetRect() const {
  if (surface_ == nullptr) return QRect();
  const std::int64_t sw = surface_->Width(), sh = surface_->Height();
  const std::int64_t w = width(), h = height();
  if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return QRect();
  std::int64_t tw = w, th = h;
  if (w * sh <= h * sw) {
    th = std::clamp<std::int64_t>((2 * w * sh + sw) / (2 * sw), 1, h);  // bars above and below
  } else {
    tw = std::clamp<std::int64_t>((2 * h * sw + sh) / (2 * sh), 1, w);  // bars left and right
  }
  return QRect(static_cast<int>((w - tw) / 2), static_cast<int>((h - th) / 2), static_cast<int>(tw),
               static_cast<int>(th));
}

QPoint SurfaceView::ToSurface(QPoint widgetPoint) const {
  const QRect t = TargetRect();
  if (t.isEmpty()) return QPoint(-1, -1);
  // The surface pixel under the centre of the widget pixel, as nearest-neighbour drawing picks it.
  const std::int64_t sw = surface_->Width(), sh = surface_->Height();
  const std::int64_t dx = widgetPoint.x() - t.x(), dy = widgetPoint.y() - t.y();
  return QPoint(static_cast<int>(FloorDiv((2 * dx + 1) * sw, 2 * std::int64_t{t.width()})),
                static_cast<int>(FloorDiv((2 * dy + 1) * sh, 2 * std::int64_t{t.height()})));
}

QPoint SurfaceView::ToWidget(QPoint surfacePoint) const {
  const QRect t = TargetRect();
  if (t.isEmpty()) return QPoint(-1, -1);
  // The first widget pixel whose centre falls inside the surface pixel.
  const std::int64_t sw = surface_->Width(), sh = surface_->Height();
  const std::int64_t sx = surfacePoint.x(), sy = surfacePoint.y();
  return QPoint(t.x() + static_cast<int>(CeilDiv(2 * sx * t.width() - sw, 2 * sw)),
                t.y() + static_cast<int>(CeilDiv(2 * sy * t.height() - sh, 2 * sh)));
}

QSize SurfaceView::sizeHint() const {
  if (surface_ != nullptr && surface_->Width() > 0 && surface_->Height() > 0) {
    return QSize(surface_->Width(), surface_->Height());
  }
  return QSize(640, 480);
}

void SurfaceView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect t = TargetRect();
  for (const QRect& bar : QRegion(rect()).subtracted(QRegion(t))) {
    painter.fillRect(bar, Qt::black);
  }
  if (t.isEmpty()) return;
  // Wrapped, not copied: the image is only valid for this paint, until the surface is resized.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(t, surface_->AsQImage());
}

}  // namespace vm
