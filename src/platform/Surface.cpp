#include "platform/Surface.h"

#include <QImage>

namespace vm {

void Surface::SetSize(int ancho, int alto) {
  ancho_ = std::max(0, ancho);
  alto_ = std::max(0, alto);
  pixels_.assign(static_cast<std::size_t>(ancho_) * alto_, Rgb(0, 0, 0));
  ResetClip();
}

QImage Surface::AsQImage() {
  if (pixels_.empty()) return QImage();
  return QImage(reinterpret_cast<uchar*>(pixels_.data()), ancho_, alto_, ancho_ * 4,
                QImage::Format_RGB32);
}

}  // namespace vm
