/*
 * Implements the preview's timing and its frame copying. Tick turns elapsed milliseconds into
 * whole kStepMs steps of the counter and reports whether the image or the frame on show changed.
 * FrameOf copies one pattern of an Image into an ARGB32 QImage.
 */
#include "editor/PanelPreview.h"

#include <algorithm>

namespace vm {

bool PanelPreview::Tick(int ms, const Image* image, const std::string& name, bool animate,
                        Frames frames) {
  // Negative ticks count as zero, and any remainder carries over: three ticks of 300 ms raise the
  // counter on the second tick (100 ms left) and again on the third tick (200 ms left).
  accumulated_ += std::max(0, ms);
  while (accumulated_ >= kStepMs) {
    accumulated_ -= kStepMs;
    ++counter_;
  }
  const bool otherImage = (image != nullptr) != had_ || name != name_;
  int count = image ? image->PatternCount() : 0;
  // With FirstHalf, an image of 8 patterns cycles through frames 0 to 3 only.
  if (frames == Frames::FirstHalf) count /= 2;
  const int frame = count > 0 ? counter_ % count : 0;
  if (!otherImage && (!animate || frame == frame_)) return false;
  had_ = image != nullptr;
  name_ = name;
  frame_ = frame;
  return true;
}

QImage PanelPreview::FrameOf(const Image& image, int frame, bool transparent) {
  const Rect border = image.PatternRect(frame);
  if (border.W <= 0 || border.H <= 0) return {};
  QImage copy(border.W, border.H, QImage::Format_ARGB32);
  // The alpha byte is ignored when comparing; every pixel is written fully opaque except those
  // matching the key when transparent is set.
  const Pixel key = image.TransparentColor() & 0x00FFFFFFu;
  for (int y = 0; y < border.H; ++y) {
    auto* row = reinterpret_cast<Pixel*>(copy.scanLine(y));
    const Pixel* source = image.Row(border.Y + y) + border.X;
    for (int x = 0; x < border.W; ++x) {
      const Pixel p = source[x] & 0x00FFFFFFu;
      row[x] = transparent && p == key ? 0u : (p | 0xFF000000u);
    }
  }
  return copy;
}

}  // namespace vm
