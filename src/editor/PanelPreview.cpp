#include "editor/PanelPreview.h"

#include <algorithm>

namespace vm {

bool PanelPreview::Tick(int ms, const Image* imagen, const std::string& nombre, bool animar,
                        Frames frames) {
  acumulado_ += std::max(0, ms);
  while (acumulado_ >= kStepMs) {
    acumulado_ -= kStepMs;
    ++contador_;
  }
  const bool otraImagen = (imagen != nullptr) != tenia_ || nombre != nombre_;
  int cuantos = imagen ? imagen->PatternCount() : 0;
  if (frames == Frames::FirstHalf) cuantos /= 2;
  const int frame = cuantos > 0 ? contador_ % cuantos : 0;
  if (!otraImagen && (!animar || frame == frame_)) return false;
  tenia_ = imagen != nullptr;
  nombre_ = nombre;
  frame_ = frame;
  return true;
}

QImage PanelPreview::FrameOf(const Image& imagen, int frame, bool transparente) {
  const Rect marco = imagen.PatternRect(frame);
  if (marco.W <= 0 || marco.H <= 0) return {};
  QImage copia(marco.W, marco.H, QImage::Format_ARGB32);
  const Pixel clave = imagen.TransparentColor() & 0x00FFFFFFu;
  for (int y = 0; y < marco.H; ++y) {
    auto* fila = reinterpret_cast<Pixel*>(copia.scanLine(y));
    const Pixel* origen = imagen.Row(marco.Y + y) + marco.X;
    for (int x = 0; x < marco.W; ++x) {
      const Pixel p = origen[x] & 0x00FFFFFFu;
      fila[x] = transparente && p == clave ? 0u : (p | 0xFF000000u);
    }
  }
  return copia;
}

}  // namespace vm
